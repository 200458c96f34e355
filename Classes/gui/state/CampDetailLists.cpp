// The camp details' seven lists: what each shows, how it is sorted and which screen a chosen row opens.
#include "gui/state/CCampDetailUI.h"

#include "gui/pages/PageOpener.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "general/CArmyUnit.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/MapWorks.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/RecordCellText.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/WidgetTips.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

// One row of the button table. The shared table is kept as a function to call, not as a pointer,
// so it is fetched when its button is clicked and the array below can still be constexpr.
struct CampList {
    int button;
    CGameElementList* (*table)();
    int columns;
    int sortColumn;
    bool selectAll;
};

// Tags 1000 and 1002 to 1006 are matched by value in onListButton, so the order of the rows
// carries no meaning. A new tag also needs a case in campElements, or its list opens empty, and a
// case in onListAnswer if a chosen row should open something.
constexpr CampList kCampLists[] = {
    {1000, &CGameElementList::getCityList, 1, 172, false},
    {1002, &CGameElementList::getTroopsList, 39, 559, false},
    {1003, &CGameElementList::getUnitList, 9, 431, true},
    {1004, &CGameElementList::getMain, 0, 1, false},
    {1005, &CGameElementList::getEquipList, 2, 405, false},
    {1006, &CGameElementList::getSubCampList, 200, 831, false},
};

// The pointers returned are untyped and their real type depends on the button: a city, a work's
// troops, an army unit, a general, an item or a sub-camp record. The casts in onListAnswer must
// agree with what is pushed here. An unknown button gives an empty vector.
std::vector<void*> campElements(CCamp* camp, int button)
{
    std::vector<void*> elements;
    switch (button) {
    case 1000:
        for (CCity* city : camp->getCities())
            if (city)
                elements.push_back(city);
        break;
    case 1002: {
        // All works of kind 6 are gathered first and then narrowed to this camp. The row is the
        // troops member inside the work, so it lives no longer than the work does.
        std::vector<CWork*> works;
        collectWorks(6, works);
        for (CWork* work : works)
            if (work && work->getCamp() == camp)
                elements.push_back(&work->troops);
        break;
    }
    case 1003:
        for (CCity* city : camp->getCities()) {
            // Cities with an intel level of 2 or less are left out, so their units do not appear
            // in the list.
            if (city == nullptr || city->getIntelLevel() <= 2)
                continue;
            CArmyUnit* slots = city->getArmySlots();
            // Slots run from 1 to 31; slot 0 is never read. A slot without soldiers counts as
            // empty.
            for (int slot = 1; slot <= 31; ++slot) {
                CArmyUnit& unit = slots[slot];
                if (unit.getSoldiers() <= 0)
                    continue;
                // The row is the live unit and not a copy, so the camp and city ids are written
                // into the city's own slot before it is listed.
                unit.campId = camp->id;
                unit.cityId = city->id;
                elements.push_back(&unit);
            }
        }
        break;
    case 1004: {
        std::vector<CGeneral*> persons;
        camp->gatherPersons(persons);
        elements.assign(persons.begin(), persons.end());
        break;
    }
    case 1005: {
        // The camp's own items, then what its officers wear; each item once, in id order. Every listed item is
        // marked as the camp's, equipment included.
        std::vector<CGameItem*> items;
        // Drops nulls and repeats, so an item found both in the camp's store and on an officer
        // gets a single row.
        auto add = [&](CGameItem* item) {
            if (item && std::find(items.begin(), items.end(), item) == items.end())
                items.push_back(item);
        };
        for (const CampItemEntry& entry : camp->getItemList())
            add(entry.item);
        for (CCity* city : camp->getCities())
            if (city)
                for (CGeneral* officer : city->getOfficerList())
                    for (int slot = 0; officer && slot < CGeneral::kEquipSlots; ++slot)
                        add(officer->getEquippedItem(slot));
        std::sort(items.begin(), items.end(), [](const CGameItem* a, const CGameItem* b) { return a->id < b->id; });
        for (CGameItem* item : items) {
            item->setOwnerCamp(camp);
            elements.push_back(item);
        }
        break;
    }
    case 1006: {
        // The sub-camp table reads rows of sub-camp records, which live here while it is open.
        static std::deque<TSubcampRecord> records;
        // Clearing ends the life of the records handed out by the previous opening, so no pointer
        // from that opening may be used after this.
        records.clear();
        std::vector<CSubcamp*> subcamps;
        camp->collectSubcamps(subcamps);
        for (CSubcamp* subcamp : subcamps) {
            // Adding at the end of a deque leaves the existing elements where they are, so the
            // addresses taken below stay valid while the loop goes on. A vector could move its
            // records when it grows and leave dangling rows.
            records.push_back(TSubcampRecord{camp, subcamp->getSubcampPolicy(), subcamp->getId(), subcamp->getSeat()});
            elements.push_back(&records.back());
        }
        break;
    }
    default:
        break;
    }
    return elements;
}

} // namespace

// Finds the button's row in kCampLists, builds the elements, sorts them by the row's column and
// opens the shared table. A click without a camp, a matching row or a table ends after the sound
// and leaves m_listButton as it was.
void CCampDetailUI::onListButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    const CampList* list = nullptr;
    for (const CampList& candidate : kCampLists)
        if (candidate.button == tag)
            list = &candidate;
    // Button 1001 has no list of its own.
    if (m_camp == nullptr || list == nullptr)
        return;
    CGameElementList* table = list->table();
    if (table == nullptr)
        return;
    // The answer brings back just the table, so the tag is kept for onListAnswer to know which
    // type its rows have.
    m_listButton = tag;
    std::vector<void*> elements = campElements(m_camp, tag);
    CGameElementList::sortElements(elements, list->sortColumn, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(list->columns, groups);
    // The units table only shows; every other list opens the details of its chosen row.
    table->setResultDelegate(tag == 1003 ? nullptr : galehold::newDelegate(this, &CCampDetailUI::onListAnswer));
    table->openList(elements, groups, 1, nullptr, nullptr, 0, false, list->selectAll, 0);
}

// Opens the details of the first selected row. The caller's flag is set to 1 when a row was chosen
// and to 0 otherwise, and it is written without a null check, so it must point to an int.
void CCampDetailUI::onListAnswer(CGameElementList* table, int, int* keepOpen)
{
    void* chosen = table && table->getSelectedCount() > 0 ? table->getSelected(0) : nullptr;
    *keepOpen = chosen ? 1 : 0;
    if (chosen == nullptr)
        return;
    // The whole inner list goes along with the chosen row, which lets the details screen work with
    // its neighbours as well. For sub-camps these rows are not used.
    std::vector<void*> rows;
    table->getInnerList()->getAllItems(rows);
    switch (m_listButton) {
    case 1000: {
        std::vector<CCity*> cities;
        for (void* row : rows)
            cities.push_back(static_cast<CCity*>(row));
        if (CCityDetailInfoUI* details = CCityDetailInfoUI::getInstance())
            details->showCity(cities, static_cast<CCity*>(chosen));
        break;
    }
    case 1002:
        pages::openPage("CTroopsDetailinfoUI::showTroops", {}, {chosen}, rows);
        break;
    case 1004:
        pages::openPage("CGernalDetailsUI::showGeneral", {1}, {chosen}, rows);
        break;
    case 1005:
        pages::openPage("CItemdetailinfoUI::showItem", {}, {chosen}, rows);
        break;
    case 1006: {
        // The screen shows the camp's sub-camps; it browses only this camp.
        CCamp* owner = static_cast<TSubcampRecord*>(chosen)->camp;
        pages::openPage("CSubCampDetailUI::showSubCamp", {}, {owner}, {owner});
        break;
    }
    default:
        break;
    }
    // The table was told to stay open, so the row just handled is deselected before the next
    // choice.
    table->clearSelection();
}

// Empties and hides the browse list before the screen itself is closed.
void CCampDetailUI::onClose()
{
    m_browse->clearItems();
    m_browse->setVisible(false);
    closeScreen(this);
}

void CCampDetailUI::onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse*)
{
    showWidgetTip(dynamic_cast<cocos2d::ui::Widget*>(widget), m_tipPanel);
}

void CCampDetailUI::onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse*)
{
    hideWidgetTip(dynamic_cast<cocos2d::ui::Widget*>(widget), m_tipPanel);
}

void CCampDetailUI::onMouseRightUp(cocos2d::EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
    onClose();
}
