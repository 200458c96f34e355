/*
 * Moves a general between cities while keeping his camp's leadership and the old city's satrap in
 * order, and recognises the player's capital.
 */
#include "game/works/CityMoves.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

void moveOfficerInto(CCity* city, CGeneral* general)
{
    if (!CCity::isValid(city) || !general)
        return;
    CCity* old = general->getCity();
    CCamp* camp = general->getCamp();
    const bool leads = CCamp::isValid(camp) && camp->getLeader() == general;
    if (CCity::isValid(old) && old != city) {
        old->removeGeneral(general, false);
        // A new satrap is chosen only if the removal left the post empty.
        if (!old->getSatrap())
            old->chooseSatrap(false);
    }
    // Leaving his city takes the leader's post away; he keeps it, and addOfficer moves the capital.
    if (leads)
        camp->setLeader(general);
    if (old != city)
        city->addOfficer(general);
}

bool isPlayerCapitalCity(const CCity* city)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // Without the test of player, a city with no owner would match a missing player camp.
    return CCity::isValid(city) && player && city->getCityOwner() == player && city->isCapital();
}
