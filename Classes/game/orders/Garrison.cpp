/*
 * Sends soldiers home and charges the leader's prestige for the soldiers and wounded who really
 * left, a number that may differ from the men ordered.
 */
#include "game/orders/Garrison.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/RecordsChanged.h"

namespace orders {

GarrisonDismissal releaseSoldiers(const TReleaseOrder& order)
{
    const GarrisonDismissal removed = dismissGarrisonSoldiers(order.armyType, order.city, order.men, 1);
    if (CGeneral* leader = order.camp ? order.camp->getLeader() : nullptr)
        leader->addPrestige(-dismissalPrestigeLoss(removed.soldiers + removed.wounded));
    records::noteChanged();
    return removed;
}

} // namespace orders
