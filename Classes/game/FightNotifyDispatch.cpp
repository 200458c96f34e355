/*
 * Puts a march to the affairs of the target city's owner and leaves them the slot that poll()
 * reads; without affairs the slot holds 15 at once.
 */
#include "game/FightNotifyDispatch.h"

#include "game/CampAffairs.h"
#include "world/CCity.h"

void CTroopsDispatchNotify::create(CWork* work, CCity* city)
{
    *m_code = FWQ_PENDING;
    CAffairs* affairs = city ? campaffairs::affairsFor(city->getCityOwner(), city, campaffairs::kAnyCity) : nullptr;
    if (!affairs) {
        *m_code = FWQ_ACKNOWLEDGED;
        return;
    }
    // The reply goes in before the announcement, so an answer given during that call already lands
    // in the slot.
    fightnotify::install(*affairs, &CAffairs::marchNoticeReply, m_code);
    affairs->onMarchAnnounced(work, city);
}
