// Sowing discord between two camps (29): a walk to the target camp's capital, one attempt, a few days of
// waiting, the outcome's illustration and the walk home.
#include "game/AwayWorkSteps.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "game/DiplomacyChances.h"
#include "general/RelationRules.h"
#include "game/SwayQueries.h"
#include "game/works/AwayPhases.h"
#include "game/SwayPhases.h"
#include "game/WorkAwards.h"
#include "game/works/AwayText.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <string>

namespace {

using awaytext::campName;
using awaytext::fullName;
using awaytext::text;

constexpr int kType = 29;
using awayphase::kWalkOut;
// The discord item scales the whole new relation value, not only the damage done.
constexpr float kItemScale = 1.6f;

CCity* playerCapital()
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player ? player->getCapital() : nullptr;
}

// Filed as kind 5 under the player's capital, whichever camp the work belongs to; the city is null
// when there is no player camp.
void reportToPlayer(const CWork& work, const char* line)
{
    AwayWorkSteps::report(work, playerCapital(), 5, line);
}

// The loss is taken from the value as it stands now and then clamped, so repeated losses stop at
// the end of the range.
void lowerRelation(CCamp* a, CCamp* b, int by)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setRelationValue(a, b, clampRelation(relations->getRelationValue(a, b) - by));
}

// Works out the new relation between the two camps from their current one and is the only place
// that sets the result to 1.
void succeed(CWork& work, TAlienateData& d)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    int v = relations->getRelationValue(d.targetCamp, d.alienaCamp) -
            static_cast<int>(alienateRelationLoss(work.general, d.targetCamp, d.alienaCamp));
    if (d.isusedliteitem != 0)
        v = static_cast<int>(static_cast<float>(v) * kItemScale);
    // Clamped last, because the subtraction and the scaling can both carry the value out of the
    // range.
    relations->setRelationValue(d.targetCamp, d.alienaCamp, clampRelation(v));
    char line[512];
    reportToPlayer(work, formatText(line, sizeof line, text(8643), campName(d.targetCamp), campName(d.alienaCamp)));
    awardAffairExp(21, work.general, 1.0f);
    d.result = 1;
}

// A failed attempt falls back on the sender: both camps think less of his camp, both leaders less
// of his leader and of himself, and he and his leader lose prestige.
void fail(CWork& work, TAlienateData& d)
{
    CGeneral* g = work.general;
    CCamp* own = g->getCamp();
    CGeneral* lt = d.targetCamp->getLeader();
    CGeneral* la = d.alienaCamp->getLeader();
    CGeneral* lo = own ? own->getLeader() : nullptr;
    // Computed once and cut to a whole number, so both camps lose the same amount even though the
    // first call already changes a relation.
    const int x = static_cast<int>(alienateOwnRelationLoss(g));
    lowerRelation(d.targetCamp, own, x);
    lowerRelation(d.alienaCamp, own, x);
    // Either camp may be without a leader; skipping one still lets the other take offence.
    for (CGeneral* offended : {lt, la}) {
        if (!offended)
            continue;
        if (lo)
            offended->addRelationWith(lo, -10);
        offended->addRelationWith(g, -5);
    }
    if (lo)
        lo->addPrestige(-100);
    g->addPrestige(-100);
    // The 10 and 5 printed here repeat the relation losses applied above, so the two places must
    // change together. Each gets its own buffer because both stand in the same line.
    if (lo && lo->isInPlayerCamp()) {
        char ten[1024];
        char five[1024];
        char line[1024];
        formatText(ten, sizeof ten, text(5134), 10);
        formatText(five, sizeof five, text(5134), 5);
        AwayWorkSteps::report(work, nullptr, work.workClass,
                              formatText(line, sizeof line, text(5173), fullName(lt), fullName(la), fullName(lo), ten,
                                         fullName(g), five));
    }
    char line[512];
    reportToPlayer(work, formatText(line, sizeof line, text(8644), campName(d.targetCamp), campName(d.alienaCamp)));
    d.result = 0;
}

// Settles the attempt once. The result is set to 0 first, so each early return leaves a failure
// behind for showResult().
void resolve(CWork& work, TAlienateData& d)
{
    d.result = 0;
    const bool targetValid = CCamp::isValid(d.targetCamp);
    const bool againstValid = CCamp::isValid(d.alienaCamp);
    // The camps are checked again on arrival, since either may have fallen during the walk. If
    // both are gone the player gets two reports, and no relation or prestige is lost.
    if (!targetValid || !againstValid) {
        char line[512];
        if (!targetValid)
            reportToPlayer(work, formatText(line, sizeof line, text(8645), campName(d.targetCamp)));
        if (!againstValid)
            reportToPlayer(work, formatText(line, sizeof line, text(8645), campName(d.alienaCamp)));
        return;
    }
    // A pair that can no longer be set against each other ends the attempt without a report or a
    // penalty; only the failure illustration follows.
    if (!sway::canBeAlienatedFrom(d.targetCamp, d.alienaCamp, work.general))
        return;
    if (randomChance(getAlienateRate(work.general, d.alienaCamp, work.general->getCamp())))
        succeed(work, d);
    else
        fail(work, d);
}

// The writer captures copies of the names and the result rather than the work data, so it can
// still run after that data has been replaced.
void showResult(const TAlienateData& d)
{
    const std::string against = campName(d.alienaCamp);
    const std::string target = campName(d.targetCamp);
    const int result = d.result;
    AwayWorkSteps::setIllustrationText([=](const TIllustrationInfo*, char* buffer, int size) {
        formatText(buffer, static_cast<std::size_t>(size), text(result == 1 ? 8840 : 8841), against, target);
    });
    CIllustrationManager::getInstance()->showIllustration(result == 1 ? 80 : 81);
}

// The capital to follow the walk to when the camp has moved it, else null.
CCity* movedCapital(const TAlienateData& d)
{
    // Null covers three cases: the camp is no longer valid, it has no valid capital, or its
    // capital is still the city being walked to.
    CCity* capital = CCamp::isValid(d.targetCamp) ? d.targetCamp->getCapital() : nullptr;
    return CCity::isValid(capital) && capital != d.targetCity ? capital : nullptr;
}

int waitCheck(CWork& work, TAlienateData& d)
{
    return sway::waitThenShow(work, d.waitday, [&] { showResult(d); });
}

} // namespace

void AwayWorkSteps::startAlienate(CWork& work, CCamp* target, CCamp* against, int amount, int isusedliteitem)
{
    work.setType(kType);
    // Fresh data replaces whatever the general's former work held, so nothing of an earlier
    // attempt carries over.
    auto& d = work.typeData.emplace<TAlienateData>();
    d.targetCamp = target;
    d.targetCity = target ? target->getCapital() : nullptr;
    d.alienaCamp = against;
    d.isusedliteitem = isusedliteitem;
    work.money = amount;
    work.food = 0;
    sway::chargeHome(work, -1);
    // Comes after the target city is known, because setOut() compares it with the work's own city
    // to decide whether to shift the starting point.
    setOut(work, d.cityx, d.cityy, d.targetCity);
}

// Returns 0 while the walk out goes on and 3 when the record is unusable, the same value
// arriveHome() gives for a finished work.
int AwayWorkSteps::updateAlienate(CWork& work)
{
    auto* found = work.data<TAlienateData>();
    if (!found || !work.general) {
        work.reset();
        work.phase = 0;
        return 3;
    }
    TAlienateData& d = *found;
    switch (work.phase) {
    case 0:
        // Falls through so that the first step of the walk is taken in the same call that begins
        // it.
        sway::beginWalkOut(work, d, kWalkOut);
        [[fallthrough]];
    case kWalkOut:
        // The moved capital is passed as a function, so it is worked out from the camp's present
        // state and not from the day of departure.
        if (!sway::walkOutEnded(work, d, [&] { return movedCapital(d); }))
            return 0;
        d.path.reset();
        work.state = 2;
        resolve(work, d);
        // The outcome is already settled here and only its showing is delayed. The days must be
        // drawn before waitCheck(), which hands them on to the shared wait.
        d.waitday = randomRange(3, 5);
        return waitCheck(work, d);
    // The remaining phases are shared with the other persuasion works; only the illustration to
    // show is this work's own.
    default:
        return sway::afterAttempt(work, d, [&] { showResult(d); });
    }
}

int AwayWorkSteps::cancelAlienate(CWork& work)
{
    return sway::cancelAway(work);
}
