// The camp's questions about its storehouse, its officers' items and its technologies.
#include "world/CCamp.h"

#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "world/CCity.h"
#include "world/StoreItemLinks.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <set>

int CCamp::getItemCount(int itemId) const
{
    IStoreItemLinks& links = storeItemLinks();
    // The search stops at the first match, so later lines with the same id are not added to the
    // count.
    for (const CampItemEntry& line : items)
        if (line.item && links.itemId(line.item) == itemId)
            return line.count;
    return 0;
}

int CCamp::getItemCountOf(const CGameItem* item) const
{
    if (!item)
        return 0;
    // Compares pointers, so two instances that share an item id are told apart, unlike in
    // getItemCount.
    for (const CampItemEntry& line : items)
        if (line.item == item)
            return line.count;
    return 0;
}

int CCamp::getTotalStoredItems() const
{
    int sum = 0;
    // Lines without an item still add their count.
    for (const CampItemEntry& line : items)
        sum += line.count;
    return sum;
}

bool CCamp::hasItemOfClass(int itemClass) const
{
    IStoreItemLinks& links = storeItemLinks();
    // The line's count is not looked at, so a line standing at 0 still answers true.
    return std::any_of(items.begin(), items.end(),
                       [&](const CampItemEntry& line) { return line.item && links.itemClass(line.item) == itemClass; });
}

int CCamp::countDistinctItems() const
{
    IStoreItemLinks& links = storeItemLinks();
    // The set merges equal ids: an id stored three times and worn by two officers counts once.
    std::set<int> ids;
    for (const CampItemEntry& line : items)
        if (line.item)
            ids.insert(links.itemId(line.item));
    for (const CCity* city : citys)
        for (const CGeneral* g : city->officers) {
            for (int slot = 0; slot < CGeneral::kEquipSlots; ++slot)
                if (const CGameItem* item = g->getEquippedItem(slot))
                    ids.insert(links.itemId(item));
            for (int slot = 0; slot < CGeneral::kExtSlots; ++slot)
                if (const CGameItem* item = g->getExtItem(slot))
                    ids.insert(links.itemId(item));
        }
    return static_cast<int>(ids.size());
}

bool CCamp::allTechsResearched() const
{
    const CTechnologyTable* table = CTechnologyTable::getInstance();
    for (int index = 1; index < kTechCount; ++index) {
        // A technology with no table record, or with NoOpen other than 1, cannot hold the answer
        // back. Index 0 is left out; the constructor sets it.
        const TTechnology* tech = table->find(index);
        if (tech && tech->NoOpen == 1 && techs[index] == 0)
            return false;
    }
    return true;
}

int CCamp::collectOfficersWithSuitEquip(std::vector<CGeneral*>& list) const
{
    const CItemManager* tables = CItemManager::getInstance();
    // Covers the officers listed in the camp's cities, in city order; entries already in the list
    // stay in front and count toward the result.
    for (const CCity* city : citys)
        for (CGeneral* g : city->officers)
            if (tables->isCpEquipGeneral(g->getId()))
                list.push_back(g);
    return static_cast<int>(list.size());
}
