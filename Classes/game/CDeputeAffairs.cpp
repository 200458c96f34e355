#include "game/CDeputeAffairs.h"

#include "game/PlayerAffairsAnswers.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

void CDeputeAffairs::beginTurn()
{
    done = 0;
    elapsed = 0;
}

void CDeputeAffairs::tidyPolicies()
{
    if (!camp)
        return;
    CCityManager* cities = CCityManager::getInstance();
    for (CCity* city : camp->getCities()) {
        if (city == camp->getCapital())
            continue;
        TCityPolicy& policy = city->getPolicy();
        if (city->subcampid != 1) {
            policy.depute = 0;
            continue;
        }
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
}

int CDeputeAffairs::updateTurn(float dt)
{
    if (elapsed == 0)
        tidyPolicies();
    elapsed += dt;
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

void CDeputeAffairs::askConfirm()
{
    playeranswers::confirm(*this);
}

void CDeputeAffairs::askInterceptMarch(CCity* city, CWork* work)
{
    playeranswers::intercept(*this, city, work);
}

void CDeputeAffairs::askProposal(CWork*, DiplomacyResult*)
{
    answerKeep(proposalReply, static_cast<DiplomacyResult*>(nullptr));
}

void CDeputeAffairs::askAcceptProposal(CWork*, DiplomacyResult*)
{
    answerKeep(answerReply, static_cast<DiplomacyResult*>(nullptr));
}
