/*
 * Keeps the fake items in the order they were made and answers lookups and owner changes from
 * those records. Hand-overs to a general are only appended to the list, so the item's own owner
 * field stays as it was.
 */
#include "FakeStoreItems.h"

#include <cstdio>

FakeItem& FakeStoreItems::make(int id, int level, int slot, bool unique)
{
    auto item = std::make_unique<FakeItem>();
    item->id = id;
    item->level = level;
    item->slot = slot;
    item->unique = unique;
    // The vector holds pointers, so the reference returned here stays good when later calls make
    // it grow.
    m_items.push_back(std::move(item));
    return *m_items.back();
}

CGameItem* FakeStoreItems::findItem(int id)
{
    // Of several items with the same id, the one made first is found.
    for (const std::unique_ptr<FakeItem>& item : m_items)
        if (item->id == id)
            return as(*item);
    return nullptr;
}

void FakeStoreItems::setOwnerCamp(CGameItem* item, CCamp* camp)
{
    if (item)
        of(item).ownerCamp = camp;
}

void FakeStoreItems::setOwner(CGameItem* item, CGeneral* general)
{
    if (item)
        of(item).owner = general;
}

const char* FakeStoreItems::itemName(const CGameItem* item, char* buffer, std::size_t size)
{
    // A null item is written as Item0, and a name longer than the buffer is cut.
    std::snprintf(buffer, size, "Item%d", item ? of(item).id : 0);
    return buffer;
}

void FakeStoreItems::receiveItem(CGeneral* general, CGameItem* item, bool apply)
{
    handovers.push_back({general, itemId(item), false, apply});
}

void FakeStoreItems::receiveExtraItem(CGeneral* general, CGameItem* item)
{
    handovers.push_back({general, itemId(item), true, false});
}
