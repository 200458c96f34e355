/*
 * Costs the satrap and the camp's leader prestige for a lost city, then empties it of work. A city
 * without a satrap costs nobody prestige, and a leader who is himself the satrap pays only the
 * satrap's 200.
 */
#include "game/orders/CityAbandonment.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <vector>

void abandonCity(CCity* city)
{
    if (city == nullptr)
        return;
    CCamp* owner = city->getCityOwner();
    CGeneral* leader = owner ? owner->getLeader() : nullptr;
    if (CGeneral* satrap = city->getSatrap()) {
        satrap->addPrestige(-cityabandonment::kSatrapPrestigeLoss);
        if (leader && leader != satrap)
            leader->addPrestige(-cityabandonment::kLeaderPrestigeLoss);
    }
    CCity* capital = owner ? owner->getCapital() : nullptr;
    // A copy: a general sent away leaves the city's list while it is walked.
    const std::vector<CGeneral*> officers = city->getOfficerList();
    for (CGeneral* officer : officers) {
        if (officer == nullptr)
            continue;
        officer->cancelWork();
        // Idleness is tested after cancelWork, so an officer still busy stays behind, as everyone
        // does when the city is itself the capital.
        if (officer->isIdle() && officer != leader && capital && capital != city)
            officer->startGoToCityWork(capital);
    }
}
