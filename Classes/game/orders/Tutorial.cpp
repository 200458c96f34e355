/*
 * Looks up the live camp or general by id and changes that record in place, keeping nothing
 * between calls.
 */
#include "game/orders/Tutorial.h"

#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

namespace orders {

namespace {
constexpr int kVisitorKinds = 6;
}

void giveTutorialItems(int campId, int itemId, int count)
{
    CCampManager* camps = CCampManager::getInstance();
    if (CCamp* camp = camps->findCampById(campId))
        camp->addItemById(itemId, count);
    // The tokens belong to the camp manager, not to a camp, so a failed lookup above does not stop
    // them.
    for (int kind = 0; kind < kVisitorKinds; ++kind)
        camps->addCallTypeCount(kind, 1);
}

void worsenTutorialHealth(int generalId, int healthState)
{
    if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId))
        general->worsenHealth(healthState);
}

} // namespace orders
