/*
 * Reads an item's class and level, with default traits for null.
 */
#include "general/ItemTraits.h"

#include "general/CGameItem.h"

ItemTraits itemTraitsOf(const CGameItem* item)
{
    return item ? ItemTraits{item->getClass(), item->getLevel()} : ItemTraits{};
}
