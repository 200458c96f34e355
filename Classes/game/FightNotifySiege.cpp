#include "game/FightNotifySiege.h"

#include "game/CampAffairs.h"
#include "world/CCity.h"

void CFightWorkNotify0::create(CWork* work, CCity* city, int cityFlag)
{
    *m_code = FWQ_PENDING;
    // A city already besieged, or one without a camp to speak for it, does not resist.
    CAffairs* affairs = city && city->isNotBesieged()
                            ? campaffairs::affairsFor(city->getCityOwner(), city, campaffairs::kAnyCity)
                            : nullptr;
    if (!affairs) {
        *m_code = FWQ_NO_RESISTANCE;
        return;
    }
    fightnotify::install(*affairs, &CAffairs::sortieReply, m_code);
    affairs->askSortie(work, city, cityFlag);
}
