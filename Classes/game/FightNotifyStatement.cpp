/*
 * Asks the camps of both works what follows a fight and reduces their answers to one code.
 * create() notes which side is the player's, marks both works' fight data as pending and asks the
 * other side, then this one. poll() afterwards reads only the slot of the side that decides, and
 * carries out a retreat or hold on the other work when that side is the player's.
 */
#include "game/FightNotifyStatement.h"

#include "game/CampAffairs.h"
#include "game/CFightWork.h"
#include "general/CWork.h"
#include "game/WorkStates.h"
#include "world/CCamp.h"

namespace {

constexpr int kMarchWork = 6;
constexpr int kAgainstForce = 3;
using workstate::kReturning;
constexpr int kWonFight = 3;

void markPending(CWork* work)
{
    // A null work, or one without fight data, is passed over.
    if (auto* d = work ? work->data<TFightData>() : nullptr)
        d->statementResult = FWQ_PENDING;
}

// The player's side is told when its own march went out against a force.
int playerForceFlag(const CWork* work)
{
    const CCamp* camp = work ? work->getCamp() : nullptr;
    return camp && camp->isPlayerCamp() && work->fightworktype == kAgainstForce ? 1 : 0;
}

} // namespace

void CFightWorkNotify2::create(CWork* work, CWork* other, int cityFlag, int fightResult)
{
    *m_other = *m_this = m_result = FWQ_PENDING;
    m_playerSide = kNone;
    m_otherWork = other;
    m_applied = false;
    markPending(work);
    markPending(other);
    CCamp* theirCamp = other ? other->getCamp() : nullptr;
    CAffairs* theirs = other ? campaffairs::affairsFor(theirCamp, other->getCity(), campaffairs::kAnyCity) : nullptr;
    if (theirs) {
        if (theirCamp->isPlayerCamp())
            m_playerSide = kOther;
        fightnotify::install(*theirs, &CAffairs::afterBattleReply, m_other);
        // The result is turned round for the other side: a 3 here is told there as 2, any other
        // value as 3.
        theirs->askAfterBattle(work, other, other->getType() == kMarchWork ? 1 : 0, cityFlag,
                               fightResult == kWonFight ? 2 : 3, playerForceFlag(other));
    } else {
        *m_other = FWQ_NO_ANSWER;
    }
    CCamp* ourCamp = work ? work->getCamp() : nullptr;
    CAffairs* ours = work ? campaffairs::affairsFor(ourCamp, work->getCity(), campaffairs::kAnyCity) : nullptr;
    if (ours) {
        // Set after the other side's check, so this side decides if both camps are the player's.
        if (ourCamp->isPlayerCamp())
            m_playerSide = kThis;
        fightnotify::install(*ours, &CAffairs::afterBattleReply, m_this);
        ours->askAfterBattle(work, other, 1, cityFlag, fightResult, playerForceFlag(work));
    } else {
        *m_this = FWQ_NO_ANSWER;
    }
}

int CFightWorkNotify2::poll()
{
    switch (m_playerSide) {
    case kOther:
        if (*m_other == FWQ_PENDING)
            return m_result = FWQ_PENDING;
        m_result = *m_other;
        if (!m_applied && m_otherWork) {
            // Raised before acting, so that later polls do not force the state or the pause on the
            // work again.
            m_applied = true;
            if (m_result == FWQ_RETREAT)
                m_otherWork->state = kReturning;
            else if (m_result == FWQ_HOLD)
                CFightWork::setPaused(*m_otherWork, 1);
        }
        return m_result;
    default:
        // Also taken when neither camp is the player's: this side's slot decides and the other's
        // answer is not waited for.
        return m_result = *m_this;
    }
}
