/*
 * Turns a force order into a march and settles what it costs. sendForce runs the steps in a fixed
 * order: the source city pays, the generals leave their old works, the leader starts the new one,
 * the caller's hook runs, and the diplomatic consequences follow. sendMarch fills an order for a
 * plain march on a city and goes through the same path. The relation manager decides the price of
 * attacking a friendly camp; the code here applies the loyalty loss and writes the report.
 */
#include "game/orders/ForceDispatch.h"

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kIntelligenceWork = 10;
constexpr int kEquipmentExpense = 11;
constexpr int kSpecialCapitalSetback = -50;
// The loyalty every officer keeps after an attack on an ally.
constexpr float kAllyAttackLoyalty = 0.95f;

// The report lines an order writes.
enum OrderText { kIntelligenceEndedText = 8723, kAllyAttackReportText = 8799, kFriendAttackReportText = 8800 };

const char* orderText(OrderText id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// The general whose intelligence work in his camp's capital a dispatch ends.
const CGeneral* capitalIntelligenceOfficer(const CCamp* camp)
{
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (capital == nullptr)
        return nullptr;
    // The first officer found on this work is the one returned, so a second one in the same
    // capital would not be recognised by freeGenerals.
    for (const CGeneral* officer : capital->getOfficerList())
        if (officer && officer->getWork()->getType() == kIntelligenceWork)
            return officer;
    return nullptr;
}

void freeGenerals(const CTroops& troops)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    for (int n = 0; n < troops.usedCount(); ++n)
        for (CGeneral* g : {troops.units[n].general, troops.units[n].viceGeneral}) {
            if (g == nullptr)
                continue;
            // The report has to come before cancelWork, since the officer is recognised by the
            // type of work he is still doing. Generals of other camps are released without a
            // report.
            if (g->getCamp() && g->getCamp() == player && capitalIntelligenceOfficer(g->getCamp()) == g)
                CReportLog::getInstance()->addReport(g->getCity(), 2, orderText(kIntelligenceEndedText), false);
            g->cancelWork();
        }
}

void startMarch(const TForceOrder& order)
{
    CGeneral* leader = order.troops.leader;
    if (order.troops.getCount() == 0 || leader == nullptr)
        return;
    // A city march uses the target, while the other two aims use alertWork. Clearing startsMarch
    // holds back the city march alone.
    switch (order.aim) {
    case TForceOrder::Aim::kCity:
        if (order.startsMarch)
            leader->startAttackCityWork(order.target, order.troops);
        break;
    case TForceOrder::Aim::kForce:
        leader->startAttackTroopsWork(order.alertWork, order.troops);
        break;
    case TForceOrder::Aim::kFight:
        leader->startReinforceWork(order.alertWork, order.troops);
        break;
    }
}

TForceOutcome chargeFriendlyAttack(const TForceOrder& order)
{
    CCamp* attacker = order.source ? order.source->getCityOwner() : nullptr;
    const CCamp* owner = order.target ? order.target->getCityOwner() : nullptr;
    // Asked before sendForce declares the attack, so the cost is drawn from the relation as it
    // stood until then.
    const CCampRelationManager::AttackCost cost = CCampRelationManager::getInstance()->attackCost(attacker, owner);
    TForceOutcome outcome{cost.allied, cost.notoriety, cost.prestige};
    // Without notoriety there is neither a loyalty loss nor a report, though the outcome still
    // carries the allied flag and the prestige.
    if (cost.notoriety == 0)
        return outcome;
    if (cost.allied) {
        std::vector<CGeneral*> officers;
        attacker->appendOfficers(officers);
        // The product is truncated, so a loyalty of 90 becomes 85, not 85.5. The loss falls on the
        // attacker's whole camp, not just the generals who march.
        for (CGeneral* officer : officers)
            officer->setLoyalty(static_cast<int>(static_cast<float>(officer->getLoyalty()) * kAllyAttackLoyalty));
    }
    char name[256] = "";
    if (const CGeneral* leader = owner->getLeader())
        leader->getFullName(name, sizeof name);
    char report[1024];
    formatText(report, sizeof report, orderText(cost.allied ? kAllyAttackReportText : kFriendAttackReportText), name,
               -cost.prestige, cost.notoriety);
    CReportLog::getInstance()->addReport(order.source, 3, report, false);
    return outcome;
}

} // namespace

// The aim stays at its default, the march on a city, and the equipment cost at 0. Marking the
// generals as freed skips freeGenerals, so the caller must have ended their works already.
TForceOutcome sendMarch(CCity* source, CCity* target, const CTroops& troops)
{
    TForceOrder order;
    order.source = source;
    order.target = target;
    order.troops = troops;
    order.generalsFreed = true;
    return sendForce(order);
}

TForceOutcome sendForce(const TForceOrder& order, const std::function<void(const CTroops&)>& handOver)
{
    if (order.source) {
        // The cost is subtracted from the city's money but entered as a positive amount in the
        // expense statistics.
        order.source->addCityMoney(-order.equipmentCost, 0);
        order.source->addMoneyExpenseStat(kEquipmentExpense, std::abs(order.equipmentCost));
    }
    // Freeing must precede startMarch, or cancelWork would fall on the march just begun.
    if (!order.generalsFreed)
        freeGenerals(order.troops);
    startMarch(order);
    if (handOver)
        handOver(order.troops);
    const bool onCity = order.aim == TForceOrder::Aim::kCity;
    TForceOutcome outcome;
    if (onCity && order.friendlyCosts)
        outcome = chargeFriendlyAttack(order);
    CCamp* targetCamp = order.target ? order.target->getCityOwner() : nullptr;
    if (onCity && order.source && order.target)
        CCampRelationManager::getInstance()->onAttackDeclared(order.source->getCityOwner(), targetCamp, true);
    // Tied to the order's flag and the target's camp rather than to the aim; the camp's capital
    // must also pass the id test.
    if (order.specialCapitalSetback && targetCamp && targetCamp->capitalIdIn108To114())
        CCampManager::getInstance()->setSpecialCapitalProgress(targetCamp, kSpecialCapitalSetback);
    return outcome;
}
