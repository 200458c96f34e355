/*
 * Installs itself as the storehouse's item links when constructed and puts the previous links back
 * when destroyed, so nested instances must go in reverse order. The CGameItem pointers it deals in
 * are really addresses of FakeItem records, converted by as() and of(), and a genuine CGameItem
 * must not be passed in.
 */
#pragma once

// Item stand-ins for the camp storehouse tests: plain records the storehouse sees as items, with the
// hand-overs to generals recorded instead of carried out.

#include "world/StoreItemLinks.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct FakeItem {
    int id = 0;
    bool unique = false;
    int level = 0;
    int itemClass = 0;
    int type = 0;
    // The same value equipSlot() gives for a null item.
    int slot = 7;
    CCamp* ownerCamp = nullptr;
    CGeneral* owner = nullptr;
};

class FakeStoreItems final : public IStoreItemLinks {
public:
    // One recorded call: extra tells receiveExtraItem from receiveItem, apply is false for the
    // extra kind, and itemId is 0 when the item was null.
    struct Handover {
        CGeneral* general;
        int itemId;
        bool extra;
        bool apply;
    };

    FakeStoreItems() { m_previous = setStoreItemLinks(this); }
    ~FakeStoreItems() override { setStoreItemLinks(m_previous); }
    // A copy's destructor would put the previous links back while the original is still in use.
    FakeStoreItems(const FakeStoreItems&) = delete;
    FakeStoreItems& operator=(const FakeStoreItems&) = delete;

    // A new item known to findItem by its id.
    FakeItem& make(int id, int level = 0, int slot = 7, bool unique = false);
    // Only the address changes type; nothing may read it as a CGameItem before of() turns it back.
    static CGameItem* as(FakeItem& item) { return reinterpret_cast<CGameItem*>(&item); }
    static FakeItem& of(const CGameItem* item) { return *reinterpret_cast<FakeItem*>(const_cast<CGameItem*>(item)); }

    CGameItem* findItem(int id) override;
    int itemId(const CGameItem* item) override { return item ? of(item).id : 0; }
    bool isUnique(const CGameItem* item) override { return item && of(item).unique; }
    int level(const CGameItem* item) override { return item ? of(item).level : 0; }
    int itemClass(const CGameItem* item) override { return item ? of(item).itemClass : 0; }
    int itemType(const CGameItem* item) override { return item ? of(item).type : 0; }
    int equipSlot(const CGameItem* item) override { return item ? of(item).slot : 7; }
    void setOwnerCamp(CGameItem* item, CCamp* camp) override;
    void setOwner(CGameItem* item, CGeneral* general) override;
    const char* itemName(const CGameItem* item, char* buffer, std::size_t size) override;
    void receiveItem(CGeneral* general, CGameItem* item, bool apply) override;
    void receiveExtraItem(CGeneral* general, CGameItem* item) override;

    std::vector<Handover> handovers;

private:
    // Owns the records, so pointers from as() end with this object.
    std::vector<std::unique_ptr<FakeItem>> m_items;
    IStoreItemLinks* m_previous = nullptr;
};
