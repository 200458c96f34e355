// The information tables of the desk: read-only overviews of the campaign whose rows open their details with
// the whole table to browse, and the tables that lead into the editors.
#include "city/CMainUI.h"

#include "gui/pages/PageOpener.h"

#include "common/Delegate.h"
#include "common/OfficialManager.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/MapWorks.h"
#include "general/CArmyTypeManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/GeneralSkillTable.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementDetailRows.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/ElementRecords.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/TechnologyTable.h"

#include <map>
#include <utility>

namespace {

using RowDelegate = galehold::IDelegate3<CGameElementList*, int, int*>;

constexpr int kFullIntelligence = 3;
// Garrison slots count from 1, so this is the last valid slot and not a size.
constexpr int kLastGarrisonSlot = 31;

struct TableSpec {
    int layout;
    int sortKey; // -1: unsorted
    bool ascending;
    int rowSound;
};

// The element table takes untyped pointers, so a list must be opened with a layout and a row page
// that expect the type gathered here. The same holds for the other gatherers below.
std::vector<void*> campsInPlay()
{
    const auto& camps = CCampManager::getInstance()->getCampsInPlay();
    return {camps.begin(), camps.end()};
}

std::vector<void*> personsOfCampsInPlay()
{
    std::vector<CGeneral*> persons;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        camp->gatherPersons(persons);
    return {persons.begin(), persons.end()};
}

// Gaps in the id range come back null and are skipped; cities with an id above kMaxInfoCityId
// exist but are not listed.
std::vector<void*> informationCities()
{
    std::vector<void*> cities;
    CCityManager* manager = CCityManager::getInstance();
    for (int i = 1; i <= CCityManager::kMaxCityId; ++i)
        if (CCity* city = manager->findCity(i); city && city->id <= CMainUI::kMaxInfoCityId)
            cities.push_back(city);
    return cities;
}

// Collects the items for which keep returns true. The manager goes on owning them; the list only
// borrows their pointers.
template <class Keep> std::vector<void*> itemsWhere(Keep keep)
{
    std::vector<void*> items;
    for (const auto& [id, item] : CGameItemManager::getInstance()->getItems())
        if (item && keep(*item))
            items.push_back(item.get());
    return items;
}

// The garrisons the player knows fully, each unit stamped with its camp and city.
std::vector<void*> knownGarrisonUnits()
{
    std::vector<void*> units;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        for (CCity* city : camp->getCities()) {
            if (!city || city->getIntelLevel() != kFullIntelligence)
                continue;
            for (int slot = 1; slot <= kLastGarrisonSlot; ++slot) {
                // A reference to the city's own unit, not a copy: the stamps are written into live
                // data and the row pointer stays usable after this function returns. Empty slots
                // are stamped too but not listed.
                CArmyUnit& unit = city->getArmySlot(slot);
                unit.campId = camp->id;
                unit.cityId = city->id;
                if (unit.soldiers > 0)
                    units.push_back(&unit);
            }
        }
    return units;
}

std::vector<void*> openTechnologies()
{
    std::vector<void*> techs;
    const CTechnologyTable* table = CTechnologyTable::getInstance();
    // NoOpen equal to 1 is what puts a technology in the list, whatever the name suggests.
    for (int id = 1; id <= CTechnologyTable::kMaxId; ++id)
        if (const TTechnology* tech = table->find(id); tech && tech->NoOpen == 1)
            techs.push_back(const_cast<TTechnology*>(tech));
    return techs;
}

std::vector<void*> allOffices()
{
    std::vector<void*> offices;
    COfficialManager* manager = COfficialManager::getInstance();
    for (int i = 0; i < manager->count(); ++i)
        offices.push_back(manager->getOfficial(i));
    return offices;
}

// Keeps the first office met for each Level and returns them in ascending order of Level. Levels
// 3, 2, 3 in the manager's order give two rows: the 2 and the first 3.
std::vector<void*> firstOfficeOfEachRank()
{
    std::map<int, COfficial*> byRank;
    COfficialManager* manager = COfficialManager::getInstance();
    for (int i = 0; i < manager->count(); ++i) {
        COfficial* office = manager->getOfficial(i);
        // Level -1 is accepted only while nothing has been collected, so an office with it appears
        // only if it is the very first one.
        if (office->Level == -1 ? byRank.empty() : !byRank.count(office->Level))
            byRank.emplace(office->Level, office);
    }
    std::vector<void*> offices;
    for (const auto& [rank, office] : byRank)
        offices.push_back(office);
    return offices;
}

std::vector<void*> marchingForces()
{
    std::vector<void*> forces;
    // Gathers works of type 6 before those of type 7. The rows point at the troops inside each
    // work, so they are valid only as long as the work lives.
    for (int type : {6, 7}) {
        std::vector<CWork*> works;
        collectWorks(type, works);
        for (CWork* work : works)
            forces.push_back(&work->troops);
    }
    return forces;
}

// Keeps the order of the ids and skips those without an army type. The army type tables are opened
// unsorted, so this is the order the player sees.
std::vector<void*> armyTypes(const std::vector<int>& ids)
{
    std::vector<void*> types;
    for (int id : ids)
        if (CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(id))
            types.push_back(type);
    return types;
}

// Ids 1 to 31 without 11, 12 and 20 to 23, which leaves 25.
std::vector<int> fightingArmyTypeIds()
{
    std::vector<int> ids;
    for (int id = 1; id <= 31; ++id)
        if (id != 11 && id != 12 && (id < 20 || id > 23))
            ids.push_back(id);
    return ids;
}

// Leaves out classes 11 and 14 and the ids 93000 to 94000, both ends included: 92999 passes, 93000
// does not. Class 11 has a table of its own under id 611.
bool isPlainItem(const CGameItem& item)
{
    const int itemClass = item.getClass();
    return itemClass != 11 && itemClass != 14 && (item.id < 93000 || item.id > 94000);
}

// The skill table's listed rows as the element table reads them. The table never changes, so its records are
// made once and stay for every opening.
std::vector<void*> skillReferenceRows()
{
    static std::vector<TAttributeInfoRecord> records = [] {
        std::vector<TAttributeInfoRecord> listed;
        for (int index = 0; index < generalskills::kRows; ++index)
            if (generalskills::isListed(index)) {
                const generalskills::Row row = generalskills::row(index);
                listed.push_back({row.nameText, row.value, row.descriptionText});
            }
        return listed;
    }();
    // Only this pointer list is new on each call. The records vector never grows after its first
    // build, so the addresses stay good while a table is open.
    std::vector<void*> elements;
    for (TAttributeInfoRecord& record : records)
        elements.push_back(&record);
    return elements;
}

// A row delegate that keeps the table open and does nothing: only its cancel button closes it.
RowDelegate* viewOnly()
{
    // A new delegate for every call, because openTable takes ownership of the one it is given.
    return new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [](CGameElementList*, int, int* keep) { *keep = 1; });
}

} // namespace

// The common way to open a table: set the delegate, build the columns, sort, then open. The
// elements come by value, so sorting does not disturb the caller's list.
void CMainUI::openTable(CGameElementList* table, std::vector<void*> elements, const TableLayout& layout,
                        RowDelegate* rowDelegate, bool emptyLists)
{
    // The table takes the delegate; without one it goes here.
    std::unique_ptr<RowDelegate> owned(rowDelegate);
    if (!table)
        return;
    // Set even when null: several openings share one table, and this replaces whatever delegate
    // the previous one left there.
    table->setResultDelegate(owned.release());
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(layout.kind, groups);
    // A negative key leaves the rows in the order they were gathered.
    if (layout.sortKey >= 0)
        CGameElementList::sortElements(elements, layout.sortKey, layout.ascending);
    const std::vector<void*> none;
    table->openList(elements, groups, 1, emptyLists ? &none : nullptr, emptyLists ? &none : nullptr, 0,
                    layout.confirmShown, layout.selectAllEnabled, layout.rowSound);
}

CMainUI::RowDelegate* CMainUI::detailRow(const char* page, std::vector<int> numbers)
{
    return newDetailRowDelegate(page, std::move(numbers));
}

// The values in L are column layout, sort key, ascending and row sound, so 600 uses layout 3
// sorted upwards by key 285. Ids 803 and 805 list camps and persons like 600 and 602 but lead to
// the editors. An unlisted id opens nothing.
void CMainUI::openInformationTable(int id)
{
    using L = TableLayout;
    switch (id) {
    case 600:
        return openTable(CGameElementList::getCampList(), campsInPlay(), L{3, 285, true, 0},
                         detailRow("CCampDetailUI::showCamp"));
    case 601:
        return openTable(CGameElementList::getCityList(), informationCities(), L{1, 171, true, 0},
                         detailRow("CCityDetailInfoUI::showCity"));
    case 602:
        return openTable(CGameElementList::getMain(), personsOfCampsInPlay(), L{0, 0, true, 0},
                         detailRow("CGernalDetailsUI::showGeneral", {1}));
    case 603:
        return openTable(CGameElementList::getEquipList(), itemsWhere(isPlainItem), L{2, 404, true, 0},
                         detailRow("CItemdetailinfoUI::showItem"));
    case 604:
        return openTable(CGameElementList::getUnitList(), knownGarrisonUnits(), L{9, 431, true, 2}, viewOnly());
    case 605:
        return openTable(CGameElementList::getTechnologyList(), openTechnologies(), L{37, 529, true, 2}, viewOnly());
    case 606:
        return openTable(CGameElementList::getOfficeList(), allOffices(), L{38, 548, false, 2}, viewOnly());
    case 607:
        return openTable(CGameElementList::getOfficeBriefList(), firstOfficeOfEachRank(), L{1001, 548, false, 2},
                         nullptr);
    case 608:
        return openTable(CGameElementList::getTroopsList(), marchingForces(), L{39, 559, true, 0},
                         detailRow("CTroopsDetailinfoUI::showTroops"));
    // 609 and 610 share one table and differ in ids, layout and what a row does: here it opens a
    // page, there it does nothing.
    case 609:
        return openTable(CGameElementList::getArmyTypeList(), armyTypes(fightingArmyTypeIds()), L{41, -1, true, 0},
                         detailRow("CArmyDetailinfoUI::showArmyType"), true);
    case 610:
        return openTable(CGameElementList::getArmyTypeList(), armyTypes({32, 33, 34, 35, 38, 39, 40}),
                         L{40, -1, true, 2}, viewOnly(), true);
    // Shows exactly the class that isPlainItem keeps out of table 603.
    case 611:
        return openTable(CGameElementList::getEquipList(),
                         itemsWhere([](const CGameItem& item) { return item.getClass() == 11; }), L{97, 404, true, 0},
                         detailRow("CItemdetailinfoUI::showItem"));
    case 612:
        return openTable(CGameElementList::getCampList(), campsInPlay(), L{1004, 285, true, 0},
                         detailRow("CSubCampDetailUI::showSubCamp"));
    case 803:
        return openTable(CGameElementList::getCampList(), campsInPlay(), L{1006, 285, true, 0},
                         detailRow("CCampEditUI::editCamp"));
    case 805:
        return openTable(CGameElementList::getMain(), personsOfCampsInPlay(), L{1008, 0, true, 0},
                         detailRow("CGeneralEditUI::editGeneral"));
    default:
        return;
    }
}

// A reference list in the skill table's own order. It has no row delegate, and the confirm button
// is shown while select-all is off.
void CMainUI::openSkillTable()
{
    TableLayout layout{201, -1, true, 2};
    layout.confirmShown = true;
    layout.selectAllEnabled = false;
    openTable(CGameElementList::getAttributeInfoList(), skillReferenceRows(), layout, nullptr, true);
}

// Lists only items with isnew set; a chosen row goes to onEditItemRow instead of a detail page.
void CMainUI::openNewItemTable()
{
    openTable(CGameElementList::getEquipList(), itemsWhere([](const CGameItem& item) { return item.isnew != 0; }),
              TableLayout{2, 404, true, 0}, galehold::newDelegate(this, &CMainUI::onEditItemRow));
}

void CMainUI::onEditItemRow(CGameElementList* table, int, int* keep)
{
    *keep = 1;
    // With nothing selected the table is allowed to close; in the other cases it stays open behind
    // the editor.
    if (table->getSelectedCount() == 0) {
        *keep = 0;
        return;
    }
    auto* chosen = static_cast<CGameItem*>(table->getSelected(0));
    if (!chosen)
        return;
    // The list is gathered afresh so the editor can browse the current new items, and the chosen
    // one is looked up in it by id.
    std::vector<void*> newItems = itemsWhere([](const CGameItem& item) { return item.isnew != 0; });
    CGameItem* found = nullptr;
    for (void* element : newItems)
        if (static_cast<CGameItem*>(element)->id == chosen->id)
            found = static_cast<CGameItem*>(element);
    // The editor's completion refreshes the equipment table's rows; its page keeps the callback.
    pages::openPage("CEditorGameItemUI::editItem", {}, {found}, newItems);
    // With the selection cleared, a further confirm without a new pick takes the branch above that
    // closes the table.
    table->clearSelection();
}

void CMainUI::onCampItemButton(cocos2d::Ref*)
{
    CCamp* camp = playerCamp();
    if (!camp)
        return;
    // Keyed by id, so an item found both in the camp's list and on an officer gives one row; the
    // first one met, from the camp's list, is kept.
    std::map<int, CGameItem*> items;
    const auto keep = [&](CGameItem* item) {
        if (!item)
            return;
        // The owner is stamped before the duplicate check, so every item met here carries the
        // player's camp.
        item->setOwnerCamp(camp);
        items.emplace(item->id, item);
    };
    for (const CampItemEntry& entry : camp->getItemList())
        keep(entry.item);
    for (CCity* city : camp->getCities())
        for (CGeneral* officer : city ? city->getOfficerList() : std::vector<CGeneral*>{})
            for (int slot = 0; slot < 6; ++slot)
                keep(officer ? officer->getEquippedItem(slot) : nullptr);
    std::vector<void*> elements;
    for (const auto& [id, item] : items)
        elements.push_back(item);
    CGameElementList* table = CGameElementList::getEquipList();
    openTable(table, elements, TableLayout{2, 405, true, 0}, nullptr);
    // openTable was given no delegate, so the one that opens an item's page is set here. The check
    // is needed because openTable returns quietly on a null table.
    if (table)
        table->setResultDelegate(detailRow("CItemdetailinfoUI::showItem"));
    SoundManager::getInstance()->playUISound(0);
}

// Lists the officers in the player's capital, followed by the free generals there who have a
// connection with the player. The click sounds even when there is no capital and no table opens.
void CMainUI::onPetitionButton(cocos2d::Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    CCity* capital = playerCapital();
    if (!capital)
        return;
    std::vector<void*> generals(capital->getOfficerList().begin(), capital->getOfficerList().end());
    for (CGeneral* g : capital->getFreeGeneralList())
        if (g && g->getConnectionWithPlayer() != 0)
            generals.push_back(g);
    openTable(CGameElementList::getMain(), generals, TableLayout{0, 0, true, 0},
              detailRow("CGernalDetailsUI::showGeneral", {1}));
}

// Maps the system menu to the editors. Items 1 and 3 go through openInformationTable, while 804
// has no table there and begins with picking a city. Other numbers do nothing.
void CMainUI::runSystemItem(int item)
{
    switch (item) {
    case 1:
        return openInformationTable(803);
    case 2:
        return startCityPick(804);
    case 3:
        return openInformationTable(805);
    case 4:
        return openNewItemTable();
    default:
        return;
    }
}
