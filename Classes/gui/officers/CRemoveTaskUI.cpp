/*
 * Lists the busy officers of a city with what their works cost, filtered by tab and sorted by
 * column, and calls a chosen work off. showForCity resets the tab and sort state and fills the
 * list; from then on a tab change or a removal goes through collectTasks, which gathers the
 * officers and totals afresh and sorts them, while a header click only sorts what is already
 * shown. The work is cancelled at once in removeTask, but the records and task markers are told
 * only in close(). One instance, held in a static pointer, serves whichever city was shown last.
 */
#include "gui/officers/CRemoveTaskUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/SoundManager.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WindowFit.h"
#include "gui/lists/CTaskSelectList.h"
#include "story/MissionScreens.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/RecordsChanged.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kFirstTabTag = 10;
constexpr int kFirstHeaderTag = 20;
constexpr int kSummaryTag = 101;
constexpr int kListHolderTag = 2000;
constexpr int kCloseTag = 1001;
constexpr int kIdleButtonTag = 1;
constexpr int kStretchedImageTag = 4;

CRemoveTaskUI* s_removeTaskUI = nullptr;

} // namespace

CRemoveTaskUI* CRemoveTaskUI::getInstance()
{
    return screenSingleton(
        s_removeTaskUI, [] { return new (std::nothrow) CRemoveTaskUI(); },
        [](CRemoveTaskUI* screen) { return screen->initScreen(); });
}

void CRemoveTaskUI::destroyInstance()
{
    dropScreenSingleton(s_removeTaskUI);
}

// The backdrop, the panel, all the tab boxes, the list and its holder are required, and a missing
// one fails the init. Headers, summary texts and the close button are optional and are skipped
// when the layout lacks them.
bool CRemoveTaskUI::initScreen()
{
    if (!Layer::init())
        return false;
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    Node* panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    if (backdrop == nullptr || panel == nullptr)
        return false;
    setVisible(false);
    centerOnScreen(backdrop, true);
    centerOnScreen(panel, false);
    for (int tab = 0; tab < kTabs; ++tab) {
        auto* box = dynamic_cast<ui::CheckBox*>(panel->getChildByTag(kFirstTabTag + tab));
        if (box == nullptr)
            return false;
        // Tapping the tab already shown unticks its box, so both event types lead to selectTab,
        // which ticks it again through showTabs. Only a real selection makes the sound.
        box->addEventListener([this, tab](Ref*, ui::CheckBox::EventType type) {
            if (type == ui::CheckBox::EventType::SELECTED)
                SoundManager::getInstance()->playUISound(0);
            selectTab(tab);
        });
        // Every slot is filled before init can succeed, which is why showTabs uses the boxes
        // without a null check.
        m_tabBoxes[static_cast<std::size_t>(tab)] = box;
    }
    for (int column = 0; column < CTaskSelectList::kColumns; ++column)
        if (auto* header = dynamic_cast<ui::Button*>(panel->getChildByTag(kFirstHeaderTag + column)))
            header->addClickEventListener([this, column](Ref*) {
                SoundManager::getInstance()->playUISound(0);
                sortBy(column);
            });
    Node* summary = panel->getChildByTag(kSummaryTag);
    // A missing text leaves null in its slot, which collectTasks and summaryText both allow for.
    for (int n = 0; n < 5; ++n)
        m_summary[static_cast<std::size_t>(n)] = summary ? dynamic_cast<ui::Text*>(summary->getChildByTag(n)) : nullptr;
    if (auto* closeButton = dynamic_cast<ui::Button*>(panel->getChildByTag(kCloseTag)))
        closeButton->addClickEventListener([this](Ref*) { close(); });
    if (auto* idle = dynamic_cast<ui::Button*>(panel->getChildByTag(kIdleButtonTag)))
        idle->addClickEventListener([](Ref*) {});
    if (auto* image = dynamic_cast<ui::Widget*>(panel->getChildByTag(kStretchedImageTag)))
        image->ignoreContentAdaptWithSize(true);
    Node* holder = panel->getChildByTag(kListHolderTag);
    m_list = CTaskSelectList::create(320, 140, 1540, 800, this);
    if (holder == nullptr || m_list == nullptr)
        return false;
    m_list->onRemove = [this](CGeneral* general) { removeTask(general); };
    holder->addChild(m_list);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

void CRemoveTaskUI::showForCity(CCity* city)
{
    m_city = city;
    m_sortColumn = 0;
    m_descending = true;
    // With this false, the first click on header 0 keeps the descending order instead of flipping
    // it, although column 0 is already the sort column.
    m_sorted = false;
    m_tab = 0;
    showTabs();
    collectTasks();
    showScreen(this, this);
}

void CRemoveTaskUI::showTabs()
{
    for (int tab = 0; tab < kTabs; ++tab) {
        ui::CheckBox* box = m_tabBoxes[static_cast<std::size_t>(tab)];
        // setSelected raises no event, so this loop does not call selectTab again.
        box->setSelected(tab == m_tab);
        applyWidgetStyle(box);
    }
}

void CRemoveTaskUI::selectTab(int tab)
{
    if (tab < 0 || tab >= kTabs)
        return;
    m_tab = tab;
    showTabs();
    collectTasks();
}

void CRemoveTaskUI::collectTasks()
{
    std::vector<CGeneral*> taken;
    int money = 0;
    int food = 0;
    if (m_city)
        for (CGeneral* officer : m_city->getOfficerList()) {
            // An officer who is not idle must have a work, since the work is read below without a
            // check.
            if (officer == nullptr || officer->isIdle())
                continue;
            const CWork* work = officer->getWork();
            // Tab 0 takes every work, and any other tab only those whose class equals its number:
            // tab 3 keeps works of class 3.
            if (m_tab != 0 && work->workClass != m_tab)
                continue;
            taken.push_back(officer);
            // The totals cover only the rows of the current tab. Works costing 300 and 500 money
            // sum to 800 on tab 0, but to 500 on a tab that keeps just the second.
            money += work->getMoney();
            food += work->getFood();
        }
    m_list->setGenerals(&taken);
    // The officers were gathered in the city's own order, so the chosen sort has to be applied
    // again after each gathering.
    sortShown();
    // The slash belongs to the text of the city's stock: costs of 800 against 5000 are written as
    // "800" and "/5000". Without a city the stock reads "/0".
    auto set = [this](int n, const std::string& words) {
        if (ui::Text* text = m_summary[static_cast<std::size_t>(n)])
            text->setString(words);
    };
    set(0, pagetext::formatPlain("%d", static_cast<int>(taken.size())));
    set(1, pagetext::formatPlain("%d", money));
    set(2, pagetext::formatPlain("/%d", m_city ? m_city->getEffectiveMoney() : 0));
    set(3, pagetext::formatPlain("%d", food));
    set(4, pagetext::formatPlain("/%d", m_city ? m_city->getEffectiveFood() : 0));
}

void CRemoveTaskUI::sortShown()
{
    std::vector<CGeneral*>& shown = m_list->shownGenerals();
    const int column = m_sortColumn;
    const bool descending = m_descending;
    // The ids go into the comparison along with the column texts, and the stable sort keeps
    // officers that compare as equal in their earlier order.
    std::stable_sort(shown.begin(), shown.end(), [column, descending](const CGeneral* a, const CGeneral* b) {
        return CTaskSelectList::sortsBefore(CTaskSelectList::columnText(a, column), a->id,
                                            CTaskSelectList::columnText(b, column), b->id, descending);
    });
    // The list's own vector has just been reordered in place, so null is passed here where
    // collectTasks hands over a new set.
    m_list->setGenerals(nullptr);
}

void CRemoveTaskUI::sortBy(int column)
{
    if (column < 0 || column >= CTaskSelectList::kColumns)
        return;
    // Only a repeated click on the same header turns the order round: column 3 gives descending,
    // column 3 again ascending, then column 1 starts at descending.
    if (column == m_sortColumn && m_sorted) {
        m_descending = !m_descending;
    } else {
        m_descending = true;
        m_sortColumn = column;
    }
    m_sorted = true;
    sortShown();
}

void CRemoveTaskUI::removeTask(CGeneral* general)
{
    SoundManager::getInstance()->playUISound(1);
    if (general)
        general->cancelWork();
    // Everything is gathered anew instead of dropping one row, because an officer whose work was
    // under way may still be busy on the way back, and the totals change as well.
    collectTasks();
}

void CRemoveTaskUI::close()
{
    m_list->close();
    // The works called off free their officers and give back what was left of their money.
    records::noteChanged();
    // This and the note above run on every close, even when no work was called off.
    missionscreens::screens()->refreshTaskMarkers();
    closeScreen(this);
    SoundManager::getInstance()->playUISound(1);
}

void CRemoveTaskUI::onMouseRightUp(EventMouse*, int)
{
    close();
}

std::string CRemoveTaskUI::summaryText(int n) const
{
    // An index outside 0 to 4 or a text missing from the layout gives an empty string.
    const ui::Text* text = n >= 0 && n < 5 ? m_summary[static_cast<std::size_t>(n)] : nullptr;
    return text ? text->getString() : std::string();
}
