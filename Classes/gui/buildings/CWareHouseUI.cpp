/*
 * Drives a screen that lists item stacks beside a panel of chosen ones, with tabs on top and two
 * buttons that open a question box. Clicking a stack toggles it in m_selection, whose entries
 * point back at the stock records; the chosen list is then refilled and the buttons are switched
 * by how much is chosen. Showing the page or changing the tab empties both lists and the
 * selection. The list widgets are given bare pointers into m_stock and m_selection, so they must
 * be cleared or refilled whenever those change. initPage has to succeed first, because the display
 * methods use the widgets without null checks.
 */
#include "gui/buildings/CWareHouseUI.h"

#include "city/CMainUI.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/AbilityNames.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItem.h"
#include "general/CItemManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/RecordCellText.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CSellItemList2.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <algorithm>

using namespace cocos2d;

namespace {

// The single page object, handed to screenSingleton by getInstance and to dropScreenSingleton by
// destroyInstance.
CWareHouseUI* s_wareHouseUI = nullptr;

const char* wareText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

} // namespace

CWareHouseUI::~CWareHouseUI() = default;

CWareHouseUI* CWareHouseUI::getInstance()
{
    // The nothrow form yields null when memory runs out instead of throwing.
    return screenSingleton(
        s_wareHouseUI, [] { return new (std::nothrow) CWareHouseUI(); },
        [](CWareHouseUI* page) { return page->initPage(); });
}

void CWareHouseUI::registerPage()
{
    registerTabPage<CWareHouseUI>(true);
}

void CWareHouseUI::unregisterPage()
{
    registerTabPage<CWareHouseUI>(false);
}

void CWareHouseUI::destroyInstance()
{
    dropScreenSingleton(s_wareHouseUI);
}

// Finds the widgets by tag, creates the two lists and only then wires the handlers. A missing or
// wrongly typed widget makes it return false, so after a true result the pointers used elsewhere
// are set.
bool CWareHouseUI::initPage()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    // Each lookup tolerates a null parent, so a layout that fails to load ends in the one check
    // below instead of a crash.
    Node* stockHolder = m_root ? m_root->getChildByTag(kStockHolderTag) : nullptr;
    Node* tabs = m_root ? m_root->getChildByTag(kTabHolderTag) : nullptr;
    m_panel = m_root ? m_root->getChildByTag(kPanelTag) : nullptr;
    Node* selectionHolder = m_panel ? m_panel->getChildByTag(kSelectionHolderTag) : nullptr;
    if (stockHolder == nullptr || tabs == nullptr || selectionHolder == nullptr)
        return false;
    m_first = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kFirstButtonTag));
    m_second = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kSecondButtonTag));
    for (std::size_t n = 0; n < m_tabs.size(); ++n)
        if ((m_tabs[n] = dynamic_cast<ui::CheckBox*>(tabs->getChildByTag(kTabTags[n]))) == nullptr)
            return false;
    if (m_first == nullptr || m_second == nullptr)
        return false;

    // The stock list takes the shared page rectangle and gets its holder at creation, while the
    // selection list fills its own holder and is added to it further down.
    const Rect rect = getPageListRect(0);
    m_stockList = CLiteItemListVertical::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                                static_cast<int>(rect.size.width),
                                                static_cast<int>(rect.size.height), this, stockHolder);
    const Size room = selectionHolder->getContentSize();
    m_selectionList = CSellItemList2::create(0, 0, static_cast<int>(room.width), static_cast<int>(room.height), this);
    if (m_stockList == nullptr || m_selectionList == nullptr)
        return false;
    m_stockList->addSortOption(pagetext::columnCaption(kSortColumn), kSortColumn);
    m_stockList->tableLayoutKind = kTableLayout;
    m_stockList->resetFilters();
    m_stockList->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([](int, void*) {}));
    m_stockList->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>(
        [this](void* element) { toggleSelection(static_cast<TItemHolderRecord*>(element)); }));
    selectionHolder->addChild(m_selectionList);
    m_selectionList->onRemove = [this](TItemHolderRecord* stack) { removeSelection(stack); };
    m_selectionList->onCountChanged = [] {};

    // The index is captured by value, so each listener keeps its own tab number after the loop has
    // ended.
    for (std::size_t n = 0; n < m_tabs.size(); ++n)
        m_tabs[n]->addEventListener([this, n](Ref*, ui::CheckBox::EventType) {
            SoundManager::getInstance()->playUISound(0);
            selectTab(static_cast<int>(n));
        });
    m_first->addClickEventListener([this](Ref*) { onButton(kFirstButtonTag); });
    m_second->addClickEventListener([this](Ref*) { onButton(kSecondButtonTag); });
    return true;
}

void CWareHouseUI::showPage(int)
{
    clearLists();
    // The depth is taken again at each showing, not kept from the first one.
    setLocalZOrder(static_cast<int>(takeScreenZOrder()));
    selectTab(0);
    setVisible(true);
}

// Makes the check boxes act as one choice and starts the new tab with nothing chosen.
void CWareHouseUI::selectTab(int tab)
{
    m_tab = tab;
    for (std::size_t n = 0; n < m_tabs.size(); ++n) {
        // Every box is set, not just the new one: a click on the tab already open would otherwise
        // leave it unticked.
        m_tabs[n]->setSelected(static_cast<int>(n) == tab);
        applyWidgetStyle(m_tabs[n]);
    }
    clearLists();
    refreshStockList();
    // The panel with the chosen stacks and both buttons is visible on tab 1 alone.
    m_panel->setVisible(tab == 1);
    if (tab == 0)
        refreshSelectionList();
    updateButtons();
}

void CWareHouseUI::clearLists()
{
    // The widgets are emptied before the records they point at are destroyed, and the selection
    // goes before the stock its entries refer to.
    m_stockList->clearItems();
    m_selectionList->clearItems();
    m_stockList->resetFilters();
    m_selection.clear();
    m_stock.clear();
}

void CWareHouseUI::refreshStockList()
{
    m_stockList->resetFilters();
    m_stockList->clearItems();
    // The warehouse is stocked afresh at every refresh, and nothing stocks it yet.
    m_stock.clear();
    const int filterIndex = m_stockList->getFilterIndex();
    const std::uint64_t filterValue = m_stockList->getFilterValue();
    m_stockList->resetFilters();
    std::vector<void*> shown;
    for (const auto& entry : m_stock) {
        CGameItem* item = entry->record.item;
        if (filterIndex != 0 && static_cast<std::uint64_t>(item->getType()) != filterValue)
            continue;
        entry->spareA = 0;
        entry->spareB = 0;
        shown.push_back(&entry->record);
        char caption[256];
        getItemCellText(&entry->record, kTypeColumn, caption, sizeof caption);
        m_stockList->addFilterOption(caption, static_cast<std::uint64_t>(item->getType()));
    }
    m_stockList->setTipProvider([this](void* element, int kind, std::vector<std::string>& lines) {
        getStockTip(element, kind, lines);
    });
    const std::vector<void*> none;
    m_stockList->setItems(TGameListItems{&shown, 0, &none, &none, false});
    // The last clicked record may have been released with the old stock, so the pointer must not
    // outlive this refresh.
    m_lastClicked = nullptr;
}

void CWareHouseUI::refreshSelectionList()
{
    std::vector<void*> chosen;
    // The list gets raw pointers while m_selection keeps ownership, so any change to m_selection
    // needs this refill.
    for (const auto& entry : m_selection)
        chosen.push_back(entry.get());
    const std::vector<void*> none;
    m_selectionList->setItems(TGameListItems{&chosen, 0, &none, &none, false});
}

// Adds the stack if it is not chosen yet and drops it if it is; null is ignored.
void CWareHouseUI::toggleSelection(TItemHolderRecord* entry)
{
    if (entry == nullptr)
        return;
    m_lastClicked = entry;
    // Stacks are matched by record address, not by item, so two records of the same item are
    // chosen separately.
    auto found = std::find_if(m_selection.begin(), m_selection.end(),
                              [entry](const std::unique_ptr<TSaleEntry>& chosen) { return chosen->stack == entry; });
    if (found != m_selection.end())
        m_selection.erase(found);
    else
        m_selection.push_back(std::make_unique<TSaleEntry>(TSaleEntry{entry, 1}));
    refreshSelectionList();
    updateButtons();
}

// Called from the chosen list, where the stack is already selected, so the toggle takes it out.
// The stock list did not see that click and has to be told to drop its mark and redraw.
void CWareHouseUI::removeSelection(TItemHolderRecord* entry)
{
    toggleSelection(entry);
    m_stockList->deselectItem(entry);
    m_stockList->refreshRows();
}

void CWareHouseUI::updateButtons()
{
    const int chosen = selectionCount();
    // With the main screen present both buttons follow the selection; without it the first stays
    // off and only the second can be used.
    if (CMainUI::existing() != nullptr) {
        m_first->setEnabled(chosen > 0);
        m_second->setEnabled(chosen > 0);
    } else {
        m_first->setEnabled(false);
        m_second->setEnabled(chosen >= 1);
    }
}

void CWareHouseUI::onButton(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    // The buttons are brought up to date first, because the enabled state is what decides below
    // whether the click counts.
    updateButtons();
    if (m_tab == 1 && button(tag)->isEnabled())
        showConfirm(tag);
}

void CWareHouseUI::showConfirm(int tag)
{
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    // Any tag other than the first button's gets the second question.
    query->setQueryGeneral(nullptr, wareText(tag == kFirstButtonTag ? kFirstConfirmText : kSecondConfirmText), 1);
    query->showQuery();
    query->setResultCallback([](int) { CQueryMissionUI::getInstance()->closeQuery(); });
}

// Reuses the item already known under this id, or else obtains one from its definition; an id with
// neither adds nothing. A repeated id appends another record instead of raising the earlier count.
void CWareHouseUI::addStock(int itemId, int count)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    CGameItem* item = items->findItem(itemId);
    if (item == nullptr) {
        const CItem* definition = CItemManager::getInstance()->findItem(itemId);
        if (definition == nullptr)
            return;
        item = items->getUniqueItem(*definition);
    }
    if (item == nullptr)
        return;
    // Each entry is allocated on its own, so the record's address stays valid when m_stock grows.
    auto entry = std::make_unique<WareHouseStockEntry>();
    entry->record.item = item;
    entry->record.count = count;
    m_stock.push_back(std::move(entry));
}

// Appends the tip line for one kind of tip; an unknown kind, a null record or a record without an
// item leaves the lines untouched.
void CWareHouseUI::getStockTip(void* element, int kind, std::vector<std::string>& lines) const
{
    const auto* record = static_cast<const TItemHolderRecord*>(element);
    if (record == nullptr || record->item == nullptr)
        return;
    char line[1024];
    if (kind == kCountTip) {
        char number[32];
        std::snprintf(number, sizeof number, "%d", record->count);
        // From kManyCount upwards a fixed wording replaces the number.
        const char* count = record->count >= kManyCount ? wareText(kManyText) : number;
        std::snprintf(line, sizeof line, "<codelist><code ts=\"13\">%s:</code><code ts=\"5\">%s </code></codelist>",
                      wareText(kCountText), count);
        lines.emplace_back(line);
    } else if (kind == kBonusTip) {
        std::vector<std::pair<std::string, int>> rows;
        const CItem* definition = record->item->getDefinition();
        for (int row = 0; definition != nullptr && row < 3; ++row) {
            // A negative id marks an unused ability slot, so between zero and three rows remain.
            if (definition->abilityId[row] < 0)
                continue;
            char name[128];
            getAbilityName(definition->abilityId[row], name, sizeof name);
            rows.emplace_back(name, record->item->getAbilityBonus(row));
        }
        if (rows.empty()) {
            // An item without bonuses still gives one line, a single space.
            lines.emplace_back(" ");
            return;
        }
        std::string markup = "<codelist>";
        for (std::size_t n = 0; n < rows.size(); ++n) {
            const bool last = n + 1 == rows.size();
            char value[32];
            // Spacing depends on position: bonuses 5 and 3 give "+5", seven spaces, then "+3" with
            // nothing after it. A single row has no padding, while the last of three still ends in
            // four spaces.
            std::snprintf(value, sizeof value, last ? "+%d" : "+%d   ", rows[n].second);
            markup += "<code ts = \"1\">" + rows[n].first + " </code><code ts=\"22\">" + value +
                      (rows.size() == 1 || (last && rows.size() == 2) ? "" : "    ") + "</code>";
        }
        markup += "</codelist>";
        lines.push_back(markup);
    } else if (kind == kTypeTip) {
        char type[256];
        record->item->getTypeName(type, sizeof type);
        std::snprintf(line, sizeof line, "<codelist><code ts = \"1\">%s: </code><code ts=\"2\">%s</code></codelist>",
                      wareText(kTypeText), type);
        lines.emplace_back(line);
    }
}
