/*
 * Sets the mount and skill a general takes into a race, preferring the horse he has equipped to a
 * substitute looked up by id.
 */
#include "game/orders/HorseRace.h"

#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"

namespace orders {

bool mountRaceHorse(CGeneral* general, int substituteId)
{
    if (general == nullptr)
        return false;
    if (CGameItem* horse = general->getEquippedItem(CGameItem::slotOfType(CGameItem::kHorseType))) {
        general->raceHorse = horse;
        return true;
    }
    CGameItem* substitute = CGameItemManager::getInstance()->findItem(substituteId);
    if (substitute == nullptr)
        return false;
    // These writes change the found item itself, not a copy, so riders given the same id share one
    // horse.
    substitute->ability[4] = 7;
    substitute->ability[5] = 3;
    substitute->ability[6] = 0;
    general->raceHorse = substitute;
    return true;
}

void setRaceSkill(CGeneral* general, int skill)
{
    if (general != nullptr)
        general->raceSkill = skill;
}

} // namespace orders
