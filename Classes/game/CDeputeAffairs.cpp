/*
 * Lets the AI manage the camp's cities outside the capital during a turn of about one second, and
 * answers the march and battle questions that come up meanwhile. beginTurn has to run first: it
 * zeroes the elapsed time, and updateTurn takes zero as the sign to govern the cities before it
 * starts counting. Battle questions go on to the playeranswers functions with this object as the
 * one asking, an intercept is decided here, and a proposal gets a null result at once.
 */
#include "game/CDeputeAffairs.h"

#include "game/AffairsServices.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/PlayerAffairsAnswers.h"
#include "game/TurnServices.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kInterceptForm = 1;

// A null work or city counts as not owned, so callers need no check of their own.
bool ownsCity(const CWork* work, const CCity* city)
{
    return work && city && city->getCityOwner() == work->getCamp();
}

} // namespace

void CDeputeAffairs::beginTurn()
{
    done = 0;
    elapsed = 0;
}

// An id of 0 or below means no target is set. An id that finds no city is left as it is, because
// ownership can't be judged without one.
void CDeputeAffairs::tidyPolicies(CCity* city) const
{
    CCityManager* cities = CCityManager::getInstance();
    TCityPolicy& policy = city->getPolicy();
    if (policy.targetcity > 0) {
        const CCity* target = cities->findCity(policy.targetcity);
        if (target && target->getCityOwner() == camp)
            policy.targetcity = 0;
    }
    if (policy.transport > 0) {
        const CCity* target = cities->findCity(policy.transport);
        if (target && target->getCityOwner() != camp)
            policy.transport = 0;
    }
}

void CDeputeAffairs::governCities()
{
    if (!camp)
        return;
    IAffairsAI* ai = affairsservices::ai();
    const CCity* capital = camp->getCapital();
    // The AI may hand cities over while it decides: walk the list as it was.
    const std::vector<CCity*> cities = camp->getCities();
    for (CCity* city : cities) {
        if (city == capital)
            continue;
        // Cities with subcampid 1 are finished in this pass. The others get only their camp
        // affairs here; their city affairs wait for the second loop, after every city has had its
        // first pass.
        if (city->subcampid == 1) {
            tidyPolicies(city);
            // The player may keep a city of his own domain for himself.
            if (city->getPolicy().depute == 0)
                ai->runCityAffairs(*this, city);
        } else {
            // Any earlier depute choice is dropped before the AI runs, so it holds only for cities
            // with subcampid 1.
            city->getPolicy().depute = 0;
            ai->runCampCityAffairs(city);
        }
    }
    for (CCity* city : cities)
        if (city->subcampid != 1)
            ai->runCityAffairs(*this, city);
}

int CDeputeAffairs::updateTurn(float dt)
{
    if (elapsed == 0)
        governCities();
    elapsed += dt;
    // The limit itself doesn't end the turn: with frames of 0.25 the fourth reaches 1.0 and the
    // fifth, at 1.25, ends it. Elapsed is then 0 again, so a further call would govern the cities
    // anew; stop at the first 1.
    if (elapsed > kTurnSeconds) {
        done = 1;
        elapsed = 0;
        return 1;
    }
    return done;
}

void CDeputeAffairs::onMarchAnnounced(CWork* work, CCity* city)
{
    playeranswers::marchNotice(*this, work, city, true);
}

void CDeputeAffairs::askSortie(CWork* work, CCity* city, int value)
{
    playeranswers::sortie(*this, work, city, value);
}

void CDeputeAffairs::askAfterBattle(CWork* work, CWork* other, int side, int atCity, int outcome, int flag)
{
    playeranswers::afterBattle(*this, work, other, side, atCity, outcome, flag);
}

void CDeputeAffairs::askFormation(CWork* work, CWork* other, int value)
{
    playeranswers::formation(*this, work, other, value);
}

void CDeputeAffairs::onBattleRound(int round)
{
    affairsservices::battleScreen()->showRound(round);
}

void CDeputeAffairs::onBattleScreen(int hide)
{
    affairsservices::battleScreen()->setHidden(hide);
}

int CDeputeAffairs::battleModeCode(int mode)
{
    return playeranswers::battleModeCode(mode);
}

void CDeputeAffairs::askBattleMode(CWork* work, CWork* other, CCity* city, CCombatStatistics* stats)
{
    playeranswers::battleMode(*this, work, other, city, stats);
}

void CDeputeAffairs::askConfirm()
{
    playeranswers::confirm(*this);
}

// Two paths answer at once; the third leaves the answer to the alert's callback, which holds this
// object, so it must outlive the alert.
void CDeputeAffairs::askInterceptMarch(CCity* city, CWork* work)
{
    if (ownsCity(work, city)) {
        answerOnce(interceptReply, FWQ_NO_RESISTANCE);
        return;
    }
    // A total of 30001 soldiers strikes, while 30000 lets the march pass, as does a missing city.
    if (playeranswers::decidesWithoutPlayer(city)) {
        // No chance here: only a strong city strikes when the player is not asked.
        if (city && city->getTotalTroops() >= kInterceptSoldiers) {
            affairsservices::ai()->sendAttackForce(city, work);
            answerOnce(interceptReply, FWQ_NO_ANSWER);
        } else {
            answerOnce(interceptReply, FWQ_NO_RESISTANCE);
        }
        return;
    }
    // The threatened city itself, not the capital: the alert and the dispatch it opens are that city's.
    turnservices::screens()->attackAlert(city, work, kInterceptForm,
                                         playeranswers::nextAlertNumber(),
                                         [this](int code) { answerOnce(interceptReply, code); });
}

// Both arguments are ignored.
void CDeputeAffairs::askProposal(CWork*, DiplomacyResult*)
{
    answerKeep(proposalReply, static_cast<DiplomacyResult*>(nullptr));
}

void CDeputeAffairs::askAcceptProposal(CWork*, DiplomacyResult*)
{
    answerKeep(answerReply, static_cast<DiplomacyResult*>(nullptr));
}
