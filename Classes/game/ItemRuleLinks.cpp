/*
 * Connects the price, duel and tournament rules to the item manager, the generals' equipment and
 * the camp's store. installItemRuleLinks hands over three plain functions, which the rules can
 * then call back when they need an item's price, a fighter's gear or a prize.
 */
#include "game/ItemRuleLinks.h"

#include "duel/DuelRound.h"
#include "game/DiplomacyChances.h"
#include "game/TournamentRules.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"

namespace {

constexpr int kWeaponSlot = 1;

int itemPrice(int itemId)
{
    const CGameItem* item = CGameItemManager::getInstance()->findItem(itemId);
    // An unknown id answers -1, which keeps it apart from an item priced 0.
    return item ? item->price : -1;
}

int levelInSlot(const CGeneral* general, int slot)
{
    const CGameItem* item = general->getEquippedItem(slot);
    return item ? item->getLevel() : 0;
}

void readDuelGear(const CGeneral* general, DuelFighter& fighter)
{
    // Without a general the fighter keeps the levels it came with, while an empty slot reads as
    // level 0.
    if (!general)
        return;
    fighter.weaponLevel = levelInSlot(general, kWeaponSlot);
    // The horse and the armour are read where the item table wears them, as every other reader of them does.
    fighter.horseLevel = levelInSlot(general, CGameItem::slotOfType(CGameItem::kHorseType));
    fighter.armourLevel = levelInSlot(general, CGameItem::slotOfType(CGameItem::kArmourType));
}

void givePrize(int definitionId, CCamp* camp)
{
    // Checked before the creation, so no prize is made without a camp to hold it.
    if (!camp)
        return;
    if (CGameItem* prize = CGameItemManager::getInstance()->createItemFromDefinition(definitionId))
        camp->addItem(prize, 1);
}

} // namespace

void installItemRuleLinks()
{
    setItemPriceLookup(&itemPrice);
    setDuelGearReader(&readDuelGear);
    setTournamentPrizeGiver(&givePrize);
}
