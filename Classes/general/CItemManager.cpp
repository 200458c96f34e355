/*
 * Loads the item definitions, the item sets and the equipment of generals, then lets a stage lay
 * its own items over the definitions. Definitions are read first because instances are made from
 * them, and the search and forge tables are loaded last. A second copy of each table definition is
 * kept untouched, so that the changes of one stage can be undone before the next. Lookups by id
 * return null or an empty value when the id is unknown.
 */
#include "general/CItemManager.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/XMLDocment.h"
#include "general/CGameItemManager.h"
#include "general/CItem.h"
#include "general/GeneralTableReader.h"
#include "general/ItemIdRanges.h"

#include <cstdio>

// The manager is made and loaded on first use and never deleted. Loading runs inside the
// initialiser of the static, so code called from it must not ask for this instance again.
CItemManager* CItemManager::getInstance()
{
    static CItemManager* instance = [] {
        auto* manager = new CItemManager;
        manager->loadItems();
        return manager;
    }();
    return instance;
}

CItemManager::CItemManager() = default;
CItemManager::~CItemManager() = default;

// Without an object root in the item table everything stays empty: sets and equipment are not read
// and finishLoading is not reached.
void CItemManager::loadItems()
{
    CConfigTable items;
    clearTables();
    if (loadRowTable(kItemsPath, items) != TableShape::kObject)
        return; // a text that is not JSON has ended the program in the loader
    readDefinitions(items);
    CConfigTable sets, cpEquip;
    loadRowTable(kSetsPath, sets);
    readItemSets(sets);
    loadRowTable(kCpEquipPath, cpEquip);
    readCpEquip(cpEquip);
    finishLoading();
}

// Follows the steps of loadItems with texts in place of files. Item text that is valid but has no
// object root returns true with empty tables.
bool CItemManager::loadItemsFromText(std::string_view items, std::string_view sets, std::string_view cpEquip)
{
    clearTables();
    CConfigTable table;
    TableShape shape = parseRowTable(items, table);
    if (shape != TableShape::kObject)
        return shape != TableShape::kBroken;
    readDefinitions(table);
    CConfigTable setTable, cpTable;
    // A broken set or equipment text does not stop the load. Its table is read as it stands, the
    // other steps still run, and the failure is reported only in the final result.
    bool setsParsed = parseRowTable(sets, setTable) != TableShape::kBroken;
    readItemSets(setTable);
    bool cpParsed = parseRowTable(cpEquip, cpTable) != TableShape::kBroken;
    readCpEquip(cpTable);
    finishLoading();
    return setsParsed && cpParsed;
}

void CItemManager::readDefinitions(const CConfigTable& table)
{
    CGameItemManager* instances = CGameItemManager::getInstance();
    for (int i = 0; i < table.rowCount(); ++i) {
        auto item = std::make_unique<CItem>();
        item->readRow(table.row(i));
        int id = item->id;
        if (m_items.count(id))
            continue; // the first row of an id wins
        // The plain pointer is taken before the move, which leaves item null. The record itself
        // stays at the same address.
        CItem* stored = item.get();
        m_items.emplace(id, std::move(item));
        // A copy by value of what the table said, from which applyStageItems restores the record.
        m_tableItems.emplace(id, *stored);
        if (isMadeAtLoadItemId(id))
            instances->getUniqueItem(*stored);
    }
}

void CItemManager::readItemSets(const CConfigTable& table)
{
    m_sets.clear();
    m_skillSets.clear();
    for (int i = 0; i < table.rowCount(); ++i) {
        CConfigRow row = table.row(i);
        TItemSetInfo set;
        set.id = row.getInt("ID");
        set.nameId = row.getInt("Name");
        set.effectKind[0] = row.getInt("Effect");
        set.effectKind[1] = row.getInt("Effect1");
        set.effectValue[0] = row.getInt("EffectParam");
        set.effectValue[1] = row.getInt("EffectParam1");
        m_sets.emplace(set.id, set);
        int skill = row.getInt("SpecialSkillId");
        // A skill id of 0 or less means the set has none. When two sets name the same skill, the
        // first keeps it.
        if (skill > 0)
            m_skillSets.emplace(skill, set.id);
    }
}

void CItemManager::readCpEquip(const CConfigTable& table)
{
    m_cpEquip.clear();
    m_cpGroups.clear();
    for (int i = 0; i < table.rowCount(); ++i) {
        CConfigRow row = table.row(i);
        int general = row.getInt("m_nID");
        // Reading stops at the first part that is not a number: "12,40,,7" gives 12, 40, 0, 0, and
        // the 7 is never reached.
        TCpEquipInfo info;
        // Ids the text does not give stay 0.
        std::sscanf(row.getText("m_nSuitequip"), "%d,%d,%d,%d,", &info.itemIds[0], &info.itemIds[1], &info.itemIds[2],
                    &info.itemIds[3]);
        // Both maps are filled under the same general id and the first row wins in each, so they
        // always describe the same row.
        m_cpEquip.emplace(general, info);
        m_cpGroups.emplace(general, row.getInt("m_nForce"));
    }
}

void CItemManager::finishLoading()
{
    CGameItemManager::getInstance()->loadSearchTable();
    // The forge tables never change within a run: read them with the first definitions only.
    static const bool forgeLoaded = (CGameItemManager::getInstance()->loadForgeTables(), true);
    (void)forgeLoaded;
}

// The manager keeps ownership. The pointer ends when the tables are cleared or when
// applyStageItems drops an item that only a stage had added.
CItem* CItemManager::findItem(int id) const
{
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

const TItemSetInfo* CItemManager::findItemSet(int setId) const
{
    auto it = m_sets.find(setId);
    return it == m_sets.end() ? nullptr : &it->second;
}

// An unknown general gives a default record, not an error; isCpEquipGeneral tells whether the
// general has a row.
TCpEquipInfo CItemManager::findCpEquip(int generalId) const
{
    auto it = m_cpEquip.find(generalId);
    return it == m_cpEquip.end() ? TCpEquipInfo{} : it->second;
}

bool CItemManager::isCpEquipGeneral(int generalId) const
{
    return m_cpGroups.count(generalId) != 0;
}

std::vector<std::pair<int, int>> CItemManager::listCpEquipByGroup(int group) const
{
    std::vector<std::pair<int, int>> list;
    for (const auto& [general, g] : m_cpGroups)
        if (g == group)
            list.emplace_back(general, g);
    return list;
}

// Destroys the definitions, so addresses handed out by findItem are no longer valid. The copies go
// too, since they must match the ids in m_items.
void CItemManager::clearItems()
{
    m_items.clear();
    m_tableItems.clear();
}

void CItemManager::clearTables()
{
    clearItems();
    m_sets.clear();
    m_skillSets.clear();
    m_cpEquip.clear();
    m_cpGroups.clear();
}

// The first pass undoes the previous stage, the second applies the new one. A changed table item
// gets its table values back, and an item known only to the old stage is removed.
void CItemManager::applyStageItems(const CXMLNode& iteminfo)
{
    // Back to the table's values on the same records: instances and screens may hold a definition's address.
    for (auto it = m_items.begin(); it != m_items.end();) {
        auto table = m_tableItems.find(it->first);
        // An id without a table copy came from a stage. The iterator returned by erase already
        // points at the next item, so the loop must not advance again.
        if (table == m_tableItems.end()) {
            it = m_items.erase(it);
            continue;
        }
        *it->second = table->second;
        ++it;
    }
    // Checked after the first pass, so a null element is the way to return to the plain table.
    if (iteminfo.isNull())
        return;
    for (CXMLNode element = iteminfo.firstChild("Item"); element; element = element.nextSiblingNamed("Item")) {
        // Starts from a fresh item, so fields a stage does not give, such as sort and the horse
        // values, take the class defaults and not those of the table item it replaces.
        CItem item;
        item.id = element.attributeInt("a0", 0);
        item.readStageItem(element);
        // Indexing creates an empty slot for a new id. An existing record is overwritten in place
        // to keep its address, and if two elements share an id the later one wins.
        std::unique_ptr<CItem>& slot = m_items[item.id];
        if (slot)
            *slot = item;
        else
            slot = std::make_unique<CItem>(item);
    }
}
