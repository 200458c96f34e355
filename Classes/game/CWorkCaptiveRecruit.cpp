// Seeking out a captive general and winning him over (19), and the outcomes both recruiting works share.
#include "game/works/RecruitOutcome.h"

#include "game/works/AwayText.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/orders/Service.h"
#include "game/RecruitChances.h"
#include "game/WorkAwards.h"
#include "game/AwayWorkSteps.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>

namespace {

using awaytext::fullName;
using awaytext::inPlayerCapital;
using awaytext::text;

// Returns a string of its own, because the buffer ends with the call while callers still pass the
// text on.
std::string amountLine(int amount)
{
    char line[256];
    formatText(line, sizeof line, text(5137), amount);
    return line;
}

// The captive must still be held in the city recorded in d, and belong to the recorded camp or to
// none. If he was freed, moved or taken into another camp meanwhile, the attempt fails without a
// roll.
bool captiveCanJoin(const CWork& work, const TEmployData& d)
{
    const CGeneral* t = d.targetGeneral;
    (void)work;
    return t->getPersonalState() == CGeneral::kCaptiveInCity && t->getCity() == d.targetCity &&
           (t->getCamp() == d.targetCamp || t->getCamp() == nullptr);
}

} // namespace

// Raises the relation by 8 in both directions; the line about it is reported only for a recruiter
// of the player's camp.
void recruitRelations(const CWork& work, CGeneral* r, CGeneral* t)
{
    r->addRelationWith(t, 8);
    t->addRelationWith(r, 8);
    if (!r->isInPlayerCamp())
        return;
    char line[1024];
    AwayWorkSteps::report(work, nullptr, work.workClass,
                          formatText(line, sizeof line, text(5141), fullName(r), fullName(t), amountLine(8)));
}

// Brings the target into the recruiter's city through the common service order. The result tells
// whether he really joined, so callers must test it before they reward anyone.
bool joinRecruiter(CGeneral* r, CGeneral* t, const CCity* targetCity, bool captive)
{
    orders::TServiceOrder order;
    order.general = t;
    order.city = r->getCity();
    order.halvesExperience = true;
    // A captive leaves a cell, not a post: only a city losing an officer needs a new satrap.
    order.leftCityChoosesSatrap = !captive;
    // With no valid city to come from, he starts in the city he is joining.
    order.walksFrom = CCity::isValid(targetCity) ? targetCity : order.city;
    return orders::enterService(order).joined;
}

// A refusal still brings recruiter and target 2 points each way, and the target 2 toward the
// recruiter's leader if there is one. The first report needs a recruiter in the player's capital,
// the second only one in the player's camp.
void recruitRefused(const CWork& work, CGeneral* r, CGeneral* t)
{
    char line[1024];
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (player && r->getCamp() == player && inPlayerCapital(r))
        AwayWorkSteps::report(work, r->getCity(), work.workClass,
                              formatText(line, sizeof line, text(1717), fullName(r), fullName(t)));
    const CCamp* camp = r->getCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    r->addRelationWith(t, 2);
    t->addRelationWith(r, 2);
    if (leader)
        t->addRelationWith(leader, 2);
    if (!r->isInPlayerCamp())
        return;
    char regard[512];
    formatText(regard, sizeof regard, text(5135), fullName(t), fullName(leader), 2);
    AwayWorkSteps::report(work, nullptr, work.workClass,
                          formatText(line, sizeof line, text(5140), fullName(r), fullName(t), amountLine(2), regard));
}

// Checks the captive, rolls, and then either records the refusal or moves him over.
void resolveCaptiveRecruit(CWork& work, TEmployData& d)
{
    CGeneral* r = work.general;
    CGeneral* t = d.targetGeneral;
    bool success = false;
    if (captiveCanJoin(work, d)) {
        // Any health state other than 0 sets the chance to zero, whatever the recruit rate would
        // be.
        const float chance = t->getHealthState() != 0 ? 0.0f : getRecruitRate(r, t);
        success = randomChance(chance);
    }
    if (!success) {
        recruitRefused(work, r, t);
        return;
    }
    // A won roll is not yet a recruit: if the service order fails, there is no experience, report
    // or relation gain, and no refusal either.
    if (!joinRecruiter(r, t, d.targetCity, true))
        return;
    awardAffairExp(9, r, 1.0f);
    if (inPlayerCapital(r)) {
        char line[1024];
        AwayWorkSteps::report(work, r->getCity(), work.workClass,
                              formatText(line, sizeof line, text(1716), fullName(r), fullName(t)));
    }
    recruitRelations(work, r, t);
}
