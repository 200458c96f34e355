/*
 * Decides whether a general meets an army type's item need, looking first at what he holds and
 * then, under narrow conditions, at his camp's stock.
 */
#include "world/ArmyTypeItems.h"

#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

constexpr int kGarrisonLendingItems = 1000;

} // namespace

bool hasArmyTypeItem(CGeneral* general, int armyType, bool take)
{
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(armyType);
    // An unknown army type counts as needing nothing, so the answer is true.
    int needed = type ? type->NeedItemId : 0;
    if (needed == 0)
        return true;
    for (const CGameItem* held : general->extitem)
        if (held && held->id == needed)
            return true;
    CCamp* camp = general->getCamp();
    CCity* city = general->getCity();
    // A general whose first slot is filled gets nothing from the stock, and exactly 1000 soldiers
    // of this type in the city are too few: 1001 is the least.
    if (general->extitem[0] || !camp || general->isInPlayerCamp() || needed <= 0 || !city ||
        city->getArmySoldiers(armyType) <= kGarrisonLendingItems)
        return false;
    for (const CampItemEntry& entry : camp->getItemList()) {
        if (entry.item && entry.item->id == needed && entry.count > 0) {
            if (take) {
                camp->giveItemToGeneral(entry.item, general, 1);
            }
            return true;
        }
    }
    return false;
}
