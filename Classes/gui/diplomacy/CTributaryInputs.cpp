/*
 * Turns slider, number pad and table input into the pending choice of a tab: m_money, m_item,
 * m_prestige, m_notoriety, m_office, m_countryId and m_sides. An open method shows a pad or table;
 * the choice comes back later through a delegate to the matching entered or chosen handler, which
 * stores it and, except for the country, calls refreshTab to redraw the preview and the confirm
 * button. Nothing is paid or bought here. The delegates hold the page by raw pointer, and the item
 * and country tables show records kept in page members, so both must outlive the open table.
 */
#include "gui/diplomacy/CTributaryuiUI.h"

// The inputs of the tributary page's tabs: the tribute's money and treasure, the prestige and notoriety spent,
// the office bought and the two sides of an armistice.

#include "common/Delegate.h"
#include "common/OfficialManager.h"
#include "game/CourtContribution.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/diplomacy/TributaryPageParts.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementRecords.h"
#include "gui/pages/PageColumns.h"
#include "ui/UISlider.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

using namespace cocos2d;

namespace {

constexpr int kCountryLayout = 99;
constexpr int kItemLayout = 18;
constexpr int kItemSortColumn = 405;
constexpr int kOfficeLayout = 1027;
constexpr int kOfficeSortColumn = 548;
constexpr int kSideLayout = 0;
constexpr int kSideSortColumn = 117;
// Item classes the court does not take: the kinds that are not treasures.
constexpr int kRefusedClasses[] = {9, 11, 12, 13};

// Whole percent of value in limit, rounded down and held to 0..100: 333 of 1000 gives 33, 1500 of
// 1000 gives 100.
int percentOf(int value, int limit)
{
    // A limit of zero or less has no meaningful share and could divide by zero, so it counts as 0
    // percent.
    if (limit <= 0)
        return 0;
    // The product is taken in 64 bits because value * 100 leaves the range of int above about 21.4
    // million.
    return std::clamp(static_cast<int>(static_cast<long long>(value) * 100 / limit), 0, 100);
}

} // namespace

// ---- tribute inputs

int CTributaryuiUI::moneyLimit() const
{
    return court::tributeMoneyLimit(tributarypage::capital(), court::tributeMoneyBase());
}

// Makes an amount of the percent the slider was released at: 33 percent of a limit of 1500 stores
// 495. The limit is asked for again on each release, and the 64-bit product keeps a large limit
// from overflowing before the division.
void CTributaryuiUI::onMoneySlider(int percent)
{
    m_money = static_cast<int>(static_cast<long long>(moneyLimit()) * std::clamp(percent, 0, 100) / 100);
    refreshTab();
}

void CTributaryuiUI::onMoneyEntered(int value)
{
    // Clamped again although the pad had an upper end: the limit is computed anew and may differ
    // from the one the pad was opened with.
    m_money = std::clamp(value, 0, moneyLimit());
    const CCity* city = tributarypage::capital();
    const int money = city ? city->getMoney() : 0;
    // Moves just the knob: the listener bound in buildPage reacts to a release, so this does not
    // come back through onMoneySlider and round the typed amount. With a range of 1000, a typed
    // 333 puts the knob at 33 while m_money stays 333.
    tributarypage::setSlider(slider(kTribute, 0),
                             percentOf(m_money, std::min(money > 0 ? money : 1, court::tributeMoneyBase())));
    refreshTab();
}

// Opens the number pad for a value from 0 to most and sends the result to the given member
// function, so money, prestige and notoriety can share this code.
void CTributaryuiUI::openPad(int most, int iconKind, void (CTributaryuiUI::*entered)(int))
{
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this, entered](CNumberInputdlgUI*, int v) { (this->*entered)(v); }));
    // The pad instance may still carry a cancel delegate from an earlier opening. This page wants
    // no call on cancel; the amount then stays as it was.
    pad->clearCancelDelegate();
    pad->showNumberInput(0, most, 0, iconKind, 0);
}

void CTributaryuiUI::openMoneyPad()
{
    SoundManager::getInstance()->playUISound(0);
    openPad(moneyLimit(), 1, &CTributaryuiUI::onMoneyEntered);
}

// Offers the camp's items as rows, leaving out empty entries and the refused classes.
// m_itemChoices and m_itemEntries are filled side by side, so index k in one belongs to index k in
// the other; onItemChosen relies on that.
void CTributaryuiUI::openItemTable()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = tributarypage::playerCamp();
    CGameElementList* table = CGameElementList::getEquipList();
    if (camp == nullptr || table == nullptr)
        return;
    m_itemChoices.clear();
    m_itemEntries.clear();
    std::vector<void*> elements;
    for (CampItemEntry& entry : camp->getItemList()) {
        if (entry.item == nullptr)
            continue;
        const int itemClass = entry.item->getClass();
        if (std::find(std::begin(kRefusedClasses), std::end(kRefusedClasses), itemClass) != std::end(kRefusedClasses))
            continue;
        m_itemChoices.push_back(TItemHolderRecord{entry.item, entry.count, nullptr, nullptr});
        m_itemEntries.push_back(&entry);
        // The row is the address of the record inside m_itemChoices, so the records must not move
        // until the choice has been read.
        elements.push_back(&m_itemChoices.back());
    }
    // Sorts the pointers alone; m_itemChoices keeps the camp's order and with it the pairing with
    // m_itemEntries.
    CGameElementList::sortElements(elements, kItemSortColumn, true);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int, int* keep) { onItemChosen(list, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kItemLayout, groups);
    table->openList(elements, groups, 1, nullptr, nullptr, 0, false, false, 0);
}

// Finds the camp's entry behind the picked row by comparing addresses, since a row's place in the
// sorted table says nothing about its index in m_itemChoices. If the third record's address
// matches, m_item becomes the third entry.
void CTributaryuiUI::onItemChosen(CGameElementList* table, int* keepOpen)
{
    const auto* record =
        table && table->getSelectedCount() > 0 ? static_cast<const TItemHolderRecord*>(table->getSelected(0)) : nullptr;
    // Cleared first, so a result without a selection leaves m_item null and asks the table to stay
    // open.
    m_item = nullptr;
    for (std::size_t k = 0; record != nullptr && k < m_itemChoices.size(); ++k)
        if (&m_itemChoices[k] == record)
            m_item = m_itemEntries[k];
    if (keepOpen)
        *keepOpen = m_item == nullptr ? 1 : 0;
    if (m_item != nullptr)
        refreshTab();
}

// Drops the treasure but leaves m_money alone, so the preview then goes by the money.
void CTributaryuiUI::clearItem()
{
    m_item = nullptr;
    refreshTab();
}

// ---- fame inputs

int CTributaryuiUI::prestigeLimit() const
{
    // A point of prestige costs one contribution point in getActionPoints, so the points held are
    // the bound, up to the cap: 80 points under a cap of 50 would give 50.
    return std::min(tributarypage::contributionPoints(), court::kPrestigeCap);
}

int CTributaryuiUI::notorietyLimit() const
{
    return court::notorietySliderLimit(tributarypage::contributionPoints());
}

// Shared by both fame sliders; amount is the caller's member, written in place. The cast drops the
// fraction, so 50 percent of 33 stores 16.
void CTributaryuiUI::onFameSlider(int percent, int& amount, int limit)
{
    SoundManager::getInstance()->playUISound(0);
    // With no points held there is nothing to spend, and the amount stays unchanged.
    if (tributarypage::contributionPoints() == 0)
        return;
    amount = static_cast<int>(static_cast<float>(percent) / 100.f * static_cast<float>(limit));
    refreshTab();
}

void CTributaryuiUI::onPrestigeSlider(int percent)
{
    onFameSlider(percent, m_prestige, prestigeLimit());
}

// Keeps the typed value exact within the limit and gives the knob the rounded-down percent of it.
// As with the slider, nothing changes while no points are held.
void CTributaryuiUI::onPrestigeEntered(int value)
{
    if (tributarypage::contributionPoints() == 0)
        return;
    m_prestige = std::clamp(value, 0, prestigeLimit());
    tributarypage::setSlider(slider(kFame, 3), percentOf(m_prestige, prestigeLimit()));
    refreshTab();
}

void CTributaryuiUI::openPrestigePad()
{
    SoundManager::getInstance()->playUISound(0);
    openPad(prestigeLimit(), 4, &CTributaryuiUI::onPrestigeEntered);
}

void CTributaryuiUI::onNotorietySlider(int percent)
{
    onFameSlider(percent, m_notoriety, notorietyLimit());
}

void CTributaryuiUI::onNotorietyEntered(int value)
{
    // The knob is measured against this divisor rather than against notorietyLimit. A divisor of 0
    // ends the handler before anything is stored.
    const int divisor = court::notorietyPadDivisor(tributarypage::contributionPoints());
    if (divisor == 0)
        return;
    m_notoriety = std::max(0, value);
    tributarypage::setSlider(slider(kFame, 0), percentOf(m_notoriety, divisor));
    refreshTab();
}

void CTributaryuiUI::openNotorietyPad()
{
    SoundManager::getInstance()->playUISound(0);
    const CCamp* camp = tributarypage::playerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    if (leader == nullptr)
        return;
    // The upper end is the smaller of what the points allow and the notoriety the leader has: 40
    // and 25 give 25. The outer max keeps a negative bound from reaching the pad.
    openPad(std::max(0, std::min(notorietyLimit(), leader->getTotalNotoriety())), 4,
            &CTributaryuiUI::onNotorietyEntered);
}

// ---- office inputs

std::vector<COfficial*> CTributaryuiUI::saleOffices() const
{
    // The result follows the order of purchasableOffices, not that of the office table; nextOffice
    // depends on this order.
    std::vector<COfficial*> out;
    COfficialManager* table = COfficialManager::getInstance();
    for (const court::PurchasableOffice& sale : court::purchasableOffices()) {
        // Looked up by id, not by place: a shorter table simply does not have the office for sale.
        COfficial* found = nullptr;
        for (int index = 0; index < table->count() && found == nullptr; ++index) {
            COfficial* office = table->getOfficial(index);
            if (office != nullptr && office->ID == sale.id)
                found = office;
        }
        if (found != nullptr)
            out.push_back(found);
    }
    return out;
}

// The next step up from the leader's present office: the first office for sale with a larger ID.
// With 3, 6 and 9 for sale and 5 held, it is 6. This takes the sale list to run upward by ID. Null
// means no leader, no present office or nothing higher for sale.
COfficial* CTributaryuiUI::nextOffice() const
{
    const CCamp* camp = tributarypage::playerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const COfficial* own = leader ? leader->getOfficial() : nullptr;
    if (own == nullptr)
        return nullptr;
    for (COfficial* office : saleOffices())
        if (office->ID > own->ID)
            return office;
    return nullptr;
}

void CTributaryuiUI::openOfficeTable()
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getOfficeList();
    if (table == nullptr)
        return;
    const COfficial* next = nextOffice();
    std::vector<void*> elements;
    std::vector<void*> marked;
    std::vector<void*> preselected;
    for (COfficial* office : saleOffices()) {
        elements.push_back(office);
        // Offices other than the next step up go in the marked list too. The present choice is
        // preselected if it is that step; when there is no next step, the whole list is marked.
        if (office != next)
            marked.push_back(office);
        else if (office == m_office)
            preselected.push_back(office);
    }
    CGameElementList::sortElements(elements, kOfficeSortColumn, false);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int, int* keep) { onOfficeChosen(list, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kOfficeLayout, groups);
    table->openList(elements, groups, 1, &preselected, &marked, 0, false, false, 0);
}

void CTributaryuiUI::onOfficeChosen(CGameElementList* table, int* keepOpen)
{
    // The table closes whether or not a row was picked; without one, m_office keeps its earlier
    // value.
    if (keepOpen)
        *keepOpen = 0;
    auto* office = table && table->getSelectedCount() > 0 ? static_cast<COfficial*>(table->getSelected(0)) : nullptr;
    if (office == nullptr)
        return;
    m_office = office;
    refreshTab();
    // This office needs a country as well, which buyOffice receives as m_countryId, so the second
    // table follows directly.
    if (office->ID == kRulerOffice)
        openCountryTable();
}

void CTributaryuiUI::openCountryTable()
{
    CCamp* camp = tributarypage::playerCamp();
    CGameElementList* table = CGameElementList::getCountryList();
    if (camp == nullptr || table == nullptr)
        return;
    // The rows will point into this member, so it must not be emptied or refilled while the
    // country table is open.
    m_titles.clear();
    std::vector<std::pair<int, bool>> ids;
    CCampManager::getInstance()->listCountryIds(ids, camp);
    std::vector<void*> elements;
    std::vector<void*> marked;
    for (const auto& [id, free] : ids) {
        m_titles.push_back(TCountryTitleRecord{id, free ? 0 : 1});
        elements.push_back(&m_titles.back());
        // Ids that are not free are still listed, but marked.
        if (!free)
            marked.push_back(&m_titles.back());
    }
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int, int* keep) { onCountryChosen(list, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCountryLayout, groups);
    table->openList(elements, groups, 1, nullptr, &marked, 0, true, false, 0);
    // Together with the keepOpen answer in onCountryChosen, this holds the player here until a
    // country is picked.
    table->setCancelable(false);
}

void CTributaryuiUI::onCountryChosen(CGameElementList* table, int* keepOpen)
{
    const auto* title = table && table->getSelectedCount() > 0
                            ? static_cast<const TCountryTitleRecord*>(table->getSelected(0))
                            : nullptr;
    // Id 0 stands for no choice: the table stays open and m_countryId is left alone.
    const int id = title ? title->titleId : 0;
    if (keepOpen)
        *keepOpen = id == 0 ? 1 : 0;
    if (id != 0)
        m_countryId = id;
}

void CTributaryuiUI::clearOffice()
{
    SoundManager::getInstance()->playUISound(0);
    // Runs resetTab, which sets m_office to null and restores the blank texts of the panel.
    showPanel(kOffice);
    fillEnvoyList();
}

// ---- armistice inputs

void CTributaryuiUI::openSideTable(int side)
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    // The player's own camp is not filtered out here, unlike in fillLeaderList, so its leader may
    // be one of the sides.
    std::vector<void*> leaders;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (CCamp::isValid(camp) && camp->getLeader() != nullptr)
            leaders.push_back(camp->getLeader());
    CGameElementList::sortElements(leaders, kSideSortColumn, false);
    std::vector<void*> preselected;
    std::vector<void*> marked;
    // side is 0 or 1, so 1 - side is the opposite one. The leader already on this side is
    // preselected and the opposite leader is marked.
    if (m_sides[static_cast<std::size_t>(side)])
        preselected.push_back(m_sides[static_cast<std::size_t>(side)]);
    if (m_sides[static_cast<std::size_t>(1 - side)])
        marked.push_back(m_sides[static_cast<std::size_t>(1 - side)]);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, side](CGameElementList* list, int, int* keep) { onSideChosen(side, list, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kSideLayout, groups);
    table->openList(leaders, groups, 1, &preselected, &marked, 0, true, false, 0);
}

void CTributaryuiUI::onSideChosen(int side, CGameElementList* table, int* keepOpen)
{
    auto* leader = table && table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    // Without a pick the table stays open and the side keeps the leader it had.
    if (leader == nullptr) {
        if (keepOpen)
            *keepOpen = 1;
        return;
    }
    if (keepOpen)
        *keepOpen = 0;
    m_sides[static_cast<std::size_t>(side)] = leader;
    CGeneral* a = m_sides[0];
    CGeneral* b = m_sides[1];
    // Two camps that already have an armistice cannot stand together. The leader just set is taken
    // off again, and the other side's choice stands.
    if (a && b && CCampRelationManager::getInstance()->hasArmistice(a->getCamp(), b->getCamp())) {
        speakPageRefusal(nullptr, 0, pagetext::formatTextMarkup(25104, 0), true);
        m_sides[static_cast<std::size_t>(side)] = nullptr;
    }
    refreshTab();
}
