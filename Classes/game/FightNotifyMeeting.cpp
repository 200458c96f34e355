/*
 * Puts the formation question to both camps, the other side first, and joins the two slots into
 * one verdict. create() starts the round; poll() may then be repeated, since it changes nothing
 * but m_result.
 */
#include "game/FightNotifyMeeting.h"

#include "game/CampAffairs.h"
#include "general/CWork.h"

void CFightWorkNotify1::create(CWork* work, CWork* other, int cityFlag)
{
    *m_this = *m_other = m_result = FWQ_PENDING;
    CAffairs* theirs =
        other ? campaffairs::affairsFor(other->getCamp(), other->getCity(), campaffairs::kAnyCity) : nullptr;
    if (theirs) {
        fightnotify::install(*theirs, &CAffairs::formationReply, m_other);
        theirs->askFormation(work, other, cityFlag);
    } else {
        *m_other = FWQ_NO_ANSWER;
    }
    CAffairs* ours = work ? campaffairs::affairsFor(work->getCamp(), work->getCity(), campaffairs::kAnyCity) : nullptr;
    if (ours) {
        fightnotify::install(*ours, &CAffairs::formationReply, m_this);
        ours->askFormation(work, other, cityFlag);
    } else {
        *m_this = FWQ_OWN_CAMP_GONE;
    }
}

int CFightWorkNotify1::poll()
{
    if (*m_this == FWQ_PENDING || *m_other == FWQ_PENDING)
        return m_result = FWQ_PENDING;
    // This side's 12 or 16 wins outright; otherwise a 12 from the other side is enough for the
    // battle map. Own 11 with other 10 gives 11.
    if (*m_this == FWQ_BATTLE_MAP || *m_this == FWQ_OWN_CAMP_GONE)
        return m_result = *m_this;
    return m_result = *m_other == FWQ_BATTLE_MAP ? FWQ_BATTLE_MAP : FWQ_AUTO_FIGHT;
}
