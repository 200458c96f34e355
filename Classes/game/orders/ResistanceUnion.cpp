/*
 * Settles a call for a union in one pass: unionJoinChance gives an invited camp's odds, and
 * formResistanceUnion takes the payment, draws the answers, worsens relations with the target and,
 * given enough joiners, replaces the coalition list in CCampManager and allies the members
 * pairwise.
 */
#include "game/orders/ResistanceUnion.h"

#include "common/GameRandom.h"
#include "game/CoalitionForming.h"
#include "game/DiplomacyChances.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/SettingFactor.h"

namespace {

constexpr int kUnionIntrigueFactorKind = 17;

} // namespace

float unionJoinChance(const CCamp* camp, const CCamp* target)
{
    const int relation = CCampRelationManager::getInstance()->getRelationValue(camp, target);
    // At relation 0 the base is 0.5, at 40 it is 0.5 - 0.2 = 0.3 and at 100 it is 0; the setting
    // factor then scales it.
    return (0.5f - static_cast<float>(relation) * 0.005f) * getSettingFactor(kUnionIntrigueFactorKind, 0);
}

std::vector<CCamp*> formResistanceUnion(const TUnionOrder& order)
{
    // Checked against what the capital can spend, paid from what it holds.
    if (order.payer)
        order.payer->addCityMoney(-order.cost, 0);
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    std::vector<CCamp*> joiners;
    for (CCamp* camp : order.invited)
        if (CCamp::isValid(camp) && randomChance(unionJoinChance(camp, order.target)))
            joiners.push_back(camp);
    // The target holds it against every camp that said yes and against the caller, whether or not enough joined.
    const int a = unionRelationGainA();
    for (CCamp* camp : joiners)
        relations->setRelationValue(order.target, camp, -a);
    relations->setRelationValue(order.target, order.caller, -unionRelationLossA());
    // The caller is not in joiners yet, so he does not count toward the minimum. Leaving here also
    // keeps the former coalition list uncleared.
    if (static_cast<int>(joiners.size()) < resistanceunion::kMinJoiners)
        return joiners;
    CCampManager* camps = CCampManager::getInstance();
    camps->clearCoalitionMembers();
    for (CCamp* camp : joiners)
        camps->addCoalitionMember(camp);
    joiners.push_back(order.caller);
    camps->addCoalitionMember(order.caller);
    announceCoalition(*camps, order.target);
    // Starting j at i + 1 handles a pair once: three joiners and the caller make six pairs.
    for (std::size_t i = 0; i < joiners.size(); ++i)
        for (std::size_t j = i + 1; j < joiners.size(); ++j) {
            relations->setRelationValue(joiners[i], joiners[j], a);
            relations->setAllianceMonths(joiners[i], joiners[j], resistanceunion::kMonths);
        }
    return joiners;
}
