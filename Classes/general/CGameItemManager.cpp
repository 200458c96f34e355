/*
 * Keeps every item instance in one map ordered by id and hands out raw pointers that stay valid
 * until the entry is erased or replaced. Unique instances are made once per definition and found
 * again by its id, while imported items take the next free id. Between campaigns resetItems thins
 * the map and prepareNewGame fills in the unique instances that are gone. Saving splits the map by
 * isnew into two sections, which loading merges again.
 */
#include "general/CGameItemManager.h"

#include "common/GameRandom.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGameItem.h"
#include "general/CItem.h"
#include "general/CItemCityTable.h"
#include "general/CItemManager.h"
#include "general/ItemIdRanges.h"
#include "general/GeneralLinks.h"
#include "general/ItemStoreLinks.h"

#include <algorithm>

namespace {

// The last on-demand id belongs to its range, while kGiftIdEnd is one past the last gift id.
constexpr int kFirstOnDemandId = 80000, kLastOnDemandId = 84999;
constexpr int kFirstGiftId = 90000, kGiftIdEnd = 90100;

} // namespace

CGameItemManager* CGameItemManager::getInstance()
{
    static CGameItemManager* instance = [] {
        installItemStoreLinks();
        return new CGameItemManager;
    }();
    return instance;
}

// Defined here because the header only forward-declares CGameItem and CItemCityTable, and
// destroying a unique_ptr needs the complete type.
CGameItemManager::CGameItemManager() = default;
CGameItemManager::~CGameItemManager() = default;

// Assignment destroys an instance already held under the same id, so callers first make sure the
// id is free: getUniqueItem by looking it up, createImportedItem through nextItemId.
CGameItem* CGameItemManager::insert(std::unique_ptr<CGameItem> item)
{
    CGameItem* raw = item.get();
    m_items[raw->id] = std::move(item);
    return raw;
}

CGameItem* CGameItemManager::findItem(int id) const
{
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

CGameItem* CGameItemManager::getItem(int id)
{
    if (id >= kFirstOnDemandId && id <= kLastOnDemandId) {
        const CItem* definition = CItemManager::getInstance()->findItem(id);
        return definition ? getUniqueItem(*definition) : nullptr;
    }
    return findItem(id);
}

// An existing instance comes back as it is, with its present values and owner. A new one leaves
// itemclass, etype and the horse fields at their defaults, since the getters reach the definition
// for them.
CGameItem* CGameItemManager::getUniqueItem(const CItem& definition)
{
    if (CGameItem* existing = findItem(definition.id))
        return existing;
    auto item = std::make_unique<CGameItem>();
    item->id = item->modeid = definition.id;
    item->level = definition.level;
    for (int k = 0; k < CGameItem::kRows; ++k) {
        item->effect[k] = definition.effectKind[k];
        item->effect[CGameItem::kRows + k] = definition.effectValue[k];
        item->ability[k] = definition.abilityId[k];
        item->ability[CGameItem::kRows + k] = definition.abilityValue[k];
        item->skill[k] = definition.skillId[k];
    }
    item->cost = definition.cost;
    item->price = definition.price;
    item->unique = definition.unique;
    return insert(std::move(item));
}

CGameItem* CGameItemManager::createItemFromDefinition(int definitionId)
{
    const CItem* definition = CItemManager::getInstance()->findItem(definitionId);
    return definition ? getUniqueItem(*definition) : nullptr;
}

CGameItem* CGameItemManager::pickRandomGiftItem()
{
    return createItemFromDefinition(randomRange(kFirstGiftId, kGiftIdEnd));
}

// The constructor sets id to the template's number, so the fresh id must be in place before
// insert, which uses it as the key.
CGameItem* CGameItemManager::createImportedItem(const TItemTemplate& custom)
{
    auto item = std::make_unique<CGameItem>(custom);
    item->id = nextItemId();
    item->level = custom.level;
    item->modeid = custom.id;
    item->cost = custom.cost;
    item->price = custom.price;
    item->unique = custom.unique;
    return insert(std::move(item));
}

void CGameItemManager::deleteItem(CGameItem* item)
{
    if (!item || item->id < kCreatedIdBase)
        return;
    auto it = m_items.find(item->id);
    // Comparing the pointer as well as the id spares the held instance when another object carries
    // the same id.
    if (it != m_items.end() && it->second.get() == item)
        m_items.erase(it);
}

// Appends to the list without clearing it. The search list's items are added without an owner
// test; only the made items are filtered.
void CGameItemManager::collectFreeItems(std::vector<CGameItem*>& list, int n) const
{
    if (!m_searchTable || n < 0 || n >= m_searchTable->cityCount())
        return;
    const std::vector<CGameItem*>& found = m_searchTable->itemsOfCity(n);
    list.insert(list.end(), found.begin(), found.end());
    for (auto it = m_items.upper_bound(kCreatedIdBase); it != m_items.end(); ++it) {
        CGameItem* item = it->second.get();
        if (!generalLinks().isValidCamp(item->getOwnerCamp()) && !item->getOwner() && !generalLinks().isInAStorehouse(item))
            list.push_back(item);
    }
}

// An empty map gives 100,001, or 100,002 if a definition has 100,001. Deleting the item with the
// largest id can free that number for the next one, so an id kept elsewhere may later name another
// item.
int CGameItemManager::nextItemId() const
{
    int id = std::max(m_items.empty() ? 0 : m_items.rbegin()->first, kCreatedIdBase) + 1;
    // A stage's unique item above 109,999 keeps its definition's id even before its instance exists.
    const CItemManager* definitions = CItemManager::getInstance();
    while (definitions->findItem(id) || findItem(id))
        ++id;
    return id;
}

void CGameItemManager::prepareNewGame()
{
    for (const auto& [id, definition] : CItemManager::getInstance()->getDefinitions())
        if (isMadeAtLoadItemId(id))
            getUniqueItem(*definition);
}

// A fixed item loses only its owner links; its other values stay. Erasing returns the next
// iterator, so the loop header must not advance it.
void CGameItemManager::resetItems()
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (isFixedItemId(it->first)) {
            it->second->clearOwners();
            it->second->setEditorOwner(nullptr);
            ++it;
        } else {
            it = m_items.erase(it);
        }
    }
    // The present lists point at items and cities of the last world: the next request reads them anew.
    CItemPresentTables::release();
}

void CGameItemManager::releaseAll()
{
    m_items.clear();
    m_searchTable.reset();
    CItemPresentTables::release();
}

// Custom items are left to saveNewItems, which writes them whatever their id; here the id must
// also be a campaign one.
void CGameItemManager::saveItems(CTextBuffer& out) const
{
    out.appendText("<gameiteminfo>\n");
    for (const auto& [id, item] : m_items)
        if (!item->isnew && isCampaignItemId(id))
            item->saveItem(out);
    out.appendText("</gameiteminfo>\n");
}

void CGameItemManager::saveNewItems(CTextBuffer& out) const
{
    out.appendText("<newgameiteminfo>\n");
    for (const auto& [id, item] : m_items)
        if (item->isnew)
            item->saveNewItem(out);
    out.appendText("</newgameiteminfo>\n");
}

// A missing section leaves the map untouched. When an id is already held, the item just read is
// dropped with its saved values, so what is in the map before loading matters.
void CGameItemManager::loadSection(const CXMLNode& section, bool longForm)
{
    if (section.isNull())
        return;
    for (CXMLNode e = section.firstChild("gameitem"); e; e = e.nextSiblingNamed("gameitem")) {
        auto item = std::make_unique<CGameItem>();
        if (longForm)
            item->loadNewItem(e);
        else
            item->loadItem(e);
        int id = item->id;
        m_items.emplace(id, std::move(item)); // an id already held keeps its instance
    }
}

void CGameItemManager::loadItems(const CXMLNode& section)
{
    loadSection(section, false);
}

void CGameItemManager::loadNewItems(const CXMLNode& section)
{
    loadSection(section, true);
}

// Replaces any earlier table, so pointers from getSearchTable end here. Until this has run,
// collectFreeItems adds nothing.
void CGameItemManager::loadSearchTable()
{
    m_searchTable = std::make_unique<CItemCityTable>();
    m_searchTable->loadSearch();
}
