#pragma once

#include <cstddef>

class CCamp;
class CGameItem;
class CGeneral;

// What a camp's storehouse asks of the item records and of the generals who take items, kept behind one small
// interface so the camp needs neither header. The item manager installs its answers; until it does, no item
// exists (and tests install small stand-ins).
class IStoreItemLinks {
public:
    virtual ~IStoreItemLinks() = default;

    // The instance of that id held by the item manager, or null.
    virtual CGameItem* findItem(int /*id*/) { return nullptr; }
    virtual int itemId(const CGameItem* /*item*/) { return 0; }
    virtual bool isUnique(const CGameItem* /*item*/) { return false; }
    virtual int level(const CGameItem* /*item*/) { return 0; }
    // Class 11 = extra-slot items.
    virtual int itemClass(const CGameItem* /*item*/) { return 0; }
    // Item type 0..56.
    virtual int itemType(const CGameItem* /*item*/) { return 0; }
    // 0..5, or 7 when the item is not equipment.
    virtual int equipSlot(const CGameItem* /*item*/) { return 7; }
    virtual void setOwnerCamp(CGameItem* /*item*/, CCamp* /*camp*/) {}
    virtual void setOwner(CGameItem* /*item*/, CGeneral* /*general*/) {}
    // The camp whose storehouse holds a unique item, or null.
    virtual CCamp* ownerCamp(const CGameItem* /*item*/) { return nullptr; }
    // A unique item leaves the hands (equipment or extra slot) of the general who holds it.
    virtual void releaseFromHolder(CGameItem* /*item*/) {}
    // The item's display name in the buffer.
    virtual const char* itemName(const CGameItem* /*item*/, char* buffer, std::size_t size)
    {
        if (size > 0)
            buffer[0] = '\0';
        return buffer;
    }
    // The general takes the item (with apply, a non-equipment item is used at once).
    virtual void receiveItem(CGeneral* /*general*/, CGameItem* /*item*/, bool /*apply*/) {}
    // The item goes into the general's first free extra slot.
    virtual void receiveExtraItem(CGeneral* /*general*/, CGameItem* /*item*/) {}
};

// The installed links (a default answering "none" while nothing is installed).
IStoreItemLinks& storeItemLinks();
// Installs links (null restores the default) and returns the previous ones; the caller keeps ownership.
IStoreItemLinks* setStoreItemLinks(IStoreItemLinks* links);
