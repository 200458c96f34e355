/*
 * Plays a computer camp's turn and answers the questions that marches, battles and envoys put to
 * it. beginTurn resets the clock, the first updateTurn hands the decisions to the AI service, and
 * later frames only let time run until the turn counts as done. The question methods do not wait
 * for anyone: each settles its reply before it returns.
 */
#include "game/CAutoAffairs.h"

#include "common/GameRandom.h"
#include "game/AffairsServices.h"
#include "general/CWork.h"
#include "general/works/DiplomacyResult.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <vector>

namespace {

constexpr int kDiplomacyWork = 34;
// A city this strong always strikes at a march going past; a weaker one does so by chance.
constexpr int kSureInterceptSoldiers = 20000;
constexpr int kInterceptPercent = 45;

bool ownsCity(const CWork* work, const CCity* city)
{
    return work && city && work->getCamp() == city->getCityOwner();
}

} // namespace

void CAutoAffairs::decideTurn()
{
    IAffairsAI* ai = affairsservices::ai();
    if (camp->isSpecialCamp()) {
        ai->runSpecialCampTurn(camp);
        return;
    }
    ai->runCampAffairs(camp);
    // The AI may hand cities over while it decides: walk the list as it was.
    const std::vector<CCity*> cities = camp->getCities();
    for (CCity* city : cities)
        ai->runCampCityAffairs(city);
    // The capital goes first, and the loop below skips it so that it is not decided twice. Without
    // a capital the loop takes the whole list.
    CCity* capital = camp->getCapital();
    if (capital)
        ai->runCityAffairs(*this, capital);
    for (CCity* city : cities)
        if (city != capital)
            ai->runCityAffairs(*this, city);
}

bool CAutoAffairs::interceptsMarch(const CCity* city)
{
    if (!city || city->isSpecialCity())
        return false;
    return city->getTotalTroops() > kSureInterceptSoldiers || randomPercent(kInterceptPercent);
}

void CAutoAffairs::beginTurn()
{
    done = 0;
    elapsed = 0;
}

int CAutoAffairs::updateTurn(float dt)
{
    // A camp without a leader does nothing and only lets its quarter second pass.
    if (elapsed == 0 && camp && camp->getLeader())
        decideTurn();
    // With frames of 0.1 s the sum reads 0.1, 0.2 and 0.3, so the third frame ends the turn.
    elapsed += dt;
    if (elapsed > kTurnSeconds) {
        done = 1;
        return 1;
    }
    return done;
}

void CAutoAffairs::onMarchAnnounced(CWork*, CCity*)
{
    answerOnce(marchNoticeReply, FWQ_ACKNOWLEDGED);
}

void CAutoAffairs::askSortie(CWork* work, CCity* city, int)
{
    // The AI is asked only when the city exists and the march is not its owner's; if it sends no
    // force, that counts as no resistance.
    const bool sent = !ownsCity(work, city) && city && affairsservices::ai()->sendSortieForce(city, work);
    answerOnce(sortieReply, sent ? FWQ_RESIST : FWQ_NO_RESISTANCE);
}

int CAutoAffairs::afterBattleAnswer(int side, int atCity, int outcome)
{
    // At a city only side 1 gets a real answer: outcome 3 gives FWQ_GARRISON, any other
    // FWQ_RETREAT. Away from a city, side 1 with outcome 3 gets FWQ_NO_ANSWER and all other cases
    // retreat.
    if (atCity == 1) {
        if (side != 1)
            return FWQ_NO_ANSWER;
        return outcome == 3 ? FWQ_GARRISON : FWQ_RETREAT;
    }
    return outcome == 3 && side == 1 ? FWQ_NO_ANSWER : FWQ_RETREAT;
}

void CAutoAffairs::askAfterBattle(CWork* work, CWork*, int side, int atCity, int outcome, int)
{
    const CCamp* own = work ? work->getCamp() : nullptr;
    const int code = !own || own->isSpecialCamp() ? FWQ_RETREAT : afterBattleAnswer(side, atCity, outcome);
    answerOnce(afterBattleReply, code);
}

void CAutoAffairs::askFormation(CWork*, CWork*, int)
{
    answerOnce(formationReply, FWQ_AUTO_FIGHT);
}

void CAutoAffairs::askBattleMode(CWork*, CWork*, CCity*, CCombatStatistics*)
{
    answerKeep(battleModeReply, FR_UNDECIDED);
}

void CAutoAffairs::askInterceptMarch(CCity* city, CWork* work)
{
    // Ownership is tested first, so a camp's own march uses up no random draw.
    if (ownsCity(work, city) || !interceptsMarch(city)) {
        answerOnce(interceptReply, FWQ_NO_RESISTANCE);
        return;
    }
    affairsservices::ai()->sendAttackForce(city, work);
    answerOnce(interceptReply, FWQ_NO_ANSWER);
}

void CAutoAffairs::askProposal(CWork* work, DiplomacyResult* result)
{
    if (result && (!work || !work->getGeneral() || work->getType() != kDiplomacyWork))
        result->answer = FWQ_NO_ANSWER;
    answerKeep(proposalReply, result);
}

void CAutoAffairs::askAcceptProposal(CWork* work, DiplomacyResult* result)
{
    if (result) {
        const bool allowed = work && work->getGeneral() && work->getType() == kDiplomacyWork;
        result->answer = allowed ? 1 : FWQ_NO_ANSWER;
    }
    answerKeep(answerReply, result);
}
