#include "game/CAutoAffairs.h"

#include "game/CWork.h"
#include "game/DiplomacyResult.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

constexpr int kDiplomacyWork = 34;

} // namespace

void CAutoAffairs::beginTurn()
{
    done = 0;
    elapsed = 0;
}

int CAutoAffairs::updateTurn(float dt)
{
    if (elapsed == 0 && camp && camp->getLeader())
        decideTurn();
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

void CAutoAffairs::askSortie(CWork*, CCity*, int)
{
    // No sortie force is built until the cities can raise one; the city stays behind its walls.
    answerOnce(sortieReply, FWQ_NO_RESISTANCE);
}

int CAutoAffairs::afterBattleAnswer(int side, int atCity, int outcome)
{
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

void CAutoAffairs::askInterceptMarch(CCity*, CWork*)
{
    // Attack forces come with the cities' force operations; until then the march passes.
    answerOnce(interceptReply, FWQ_NO_RESISTANCE);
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
