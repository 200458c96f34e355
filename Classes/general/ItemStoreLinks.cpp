/*
 * Connects the storehouse's item interface to the real CGameItem, CGeneral and item manager
 * objects. Most methods forward one call and put a neutral answer or no action in place of a null
 * item or general. releaseFromHolder does more: it undoes the link between an item and its general
 * on both sides.
 */
#include "general/ItemStoreLinks.h"

#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "world/StoreItemLinks.h"

namespace {

class ItemStoreLinks final : public IStoreItemLinks {
public:
    CGameItem* findItem(int id) override { return CGameItemManager::getInstance()->findItem(id); }
    int itemId(const CGameItem* item) override { return item ? item->id : 0; }
    bool isUnique(const CGameItem* item) override { return item && item->unique != 0; }
    int level(const CGameItem* item) override { return item ? item->getLevel() : 0; }
    int itemClass(const CGameItem* item) override { return item ? item->getClass() : 0; }
    int itemType(const CGameItem* item) override { return item ? item->getType() : 0; }
    // Equipment slots count from 0, so a null item answers kNotWorn instead of the plain 0 that
    // the other number queries give.
    int equipSlot(const CGameItem* item) override { return item ? item->getEquipSlot() : CGameItem::kNotWorn; }
    void setOwnerCamp(CGameItem* item, CCamp* camp) override
    {
        if (item)
            item->setOwnerCamp(camp);
    }
    void setOwner(CGameItem* item, CGeneral* general) override
    {
        if (item)
            item->setOwner(general);
    }
    CCamp* ownerCamp(const CGameItem* item) override { return item ? item->getOwnerCamp() : nullptr; }
    void releaseFromHolder(CGameItem* item) override
    {
        CGeneral* holder = item ? item->getOwner() : nullptr;
        // This one test covers both a null item and an item nobody holds.
        if (!holder)
            return;
        // Both the worn slots and the extra items are searched to the end without stopping at a
        // match, so no pointer to the item stays with the general. The item's own owner is cleared
        // afterwards; leaving out either side would make the two records disagree.
        for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot)
            if (holder->getEquippedItem(slot) == item)
                holder->item[slot] = nullptr;
        for (CGameItem*& held : holder->extitem)
            if (held == item)
                held = nullptr;
        item->setOwner(nullptr);
    }
    const char* itemName(const CGameItem* item, char* buffer, std::size_t size) override
    {
        if (item)
            return item->getName(buffer, size);
        return IStoreItemLinks::itemName(item, buffer, size);
    }
    void receiveItem(CGeneral* general, CGameItem* item, bool apply) override
    {
        if (general)
            general->receiveItem(item, apply);
    }
    void receiveExtraItem(CGeneral* general, CGameItem* item) override
    {
        if (general)
            general->giveExtItem(item);
    }
};

} // namespace

void installItemStoreLinks()
{
    // Static because setStoreItemLinks receives its address, which must stay valid after this
    // function returns; a repeated call passes the same object.
    static ItemStoreLinks links;
    setStoreItemLinks(&links);
}
