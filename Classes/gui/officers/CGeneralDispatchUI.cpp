/*
 * Drives the dispatch page, which switches between an overview of areas and troop slots and the
 * task view of one area. Clicking an open area lists its tasks, clicking a task fills the detail,
 * and clicking a head opens the general table whose answer decides whether the confirm is allowed.
 * Confirming starts one work for the first chosen general and follower works for the rest. Nothing
 * about running troops is stored here: they are read from the camp's works at each refresh. The
 * chosen generals and the selected task are the state these steps share, so they are cleared or
 * set in a fixed order.
 */
#include "gui/officers/CGeneralDispatchUI.h"
#include "common/LanguageId.h"

#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "game/CWorkDispatch.h"
#include "general/works/DispatchWorkData.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/DispatchTables.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageCaptions.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIListView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/RecordsChanged.h"

#include <algorithm>

using namespace cocos2d;

namespace {

// Child tags under the page root. The three templates are hidden when the page is built and serve
// as sources for clone(); the other two are the views that take turns on screen.
constexpr int kSlotTemplateTag = 5000;
constexpr int kTaskTemplateTag = 5001;
constexpr int kRewardTemplateTag = 5002;
constexpr int kOverviewTag = 1000;
constexpr int kAreaPanelTag = 2000;
constexpr int kHeadKind = 6;
constexpr int kDispatchDaysText = 80950;
constexpr int kUnlockText = 80955;
constexpr int kBadgeText = 81107;
constexpr int kRefreshText = 81105;
constexpr int kMonthsText = 71104;
constexpr int kDispatchText = 81062;
// 2837 already counts the searchers on the roads: the troop's count has a text of its own.
constexpr int kMoreText = 81108;
constexpr int kMoneyName = 5626;
constexpr int kFoodName = 5629;
constexpr int kTableLayout = 13;
constexpr int kSortColumn = 112;
// Picture styles of a task entry's background: open for clicking, currently chosen, and closed by
// an unmet opening condition.
constexpr int kOpenStyle = 11;
constexpr int kChosenStyle = 13;
constexpr int kClosedStyle = 14;
constexpr int kLeadershipAbility = 8;
// Indexed by requirement kind minus 7, so kind 7 reads ability 0 and kind 11 reads ability 22. The
// length must match the kinds 7 to 11 in isRequirementMet.
constexpr int kRequirementAbilities[] = {0, 1, 2, 3, 22};
constexpr const char* kNone = "---";
constexpr const char* kNoIcon = "res/itemicon/0.jpg";

// May be null, so callers here test it before use.
CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// A reference to the live campaign counters: slot states are indexed by slot, area tasks and
// refresh times by area, all from 0.
CCampaignCounters& counters()
{
    return CCampManager::getInstance()->counters;
}

// The board and troop tables are keyed from 1, while areas and slots count from 0 here; hence the
// + 1 at each lookup.
const TDispatchTables& tables()
{
    return CGameItemManager::getInstance()->getDispatchTables();
}

ui::Text* textAt(Node* root, std::initializer_list<int> path)
{
    return pageWidgetAt<ui::Text>(root, path);
}

// A missing text widget is passed over, which lets callers hand in the result of textAt unchecked.
void setText(ui::Text* text, const std::string& words)
{
    if (text)
        text->setString(words);
}

// The path is turned into a std::string before the local buffer goes out of scope; a null item
// gives the placeholder icon.
std::string itemIcon(const CGameItem* item)
{
    char buffer[256] = "";
    return item ? item->getIconPath(buffer, sizeof buffer) : kNoIcon;
}

void loadIcon(ui::ImageView* icon, const std::string& path)
{
    if (icon)
        icon->loadTexture(path);
}

// Only state 1 counts as a place for a troop; showRequirementChecks compares the number with the
// troops already out.
int unlockedSlots()
{
    int n = 0;
    for (int state : counters().dispatchtroopsstate)
        n += state == 1 ? 1 : 0;
    return n;
}

} // namespace

// Looks up the nodes by tag once and keeps the pointers for later refreshes. Returning false gives
// up the page when a node that later code uses without a test is absent.
bool CGeneralDispatchUI::buildPage()
{
    Node* root = pageRoot();
    m_slotTemplate = dynamic_cast<ui::Widget*>(root->getChildByTag(kSlotTemplateTag));
    m_taskTemplate = dynamic_cast<ui::Widget*>(root->getChildByTag(kTaskTemplateTag));
    m_rewardTemplate = dynamic_cast<ui::Widget*>(root->getChildByTag(kRewardTemplateTag));
    m_overview = root->getChildByTag(kOverviewTag);
    m_areaPanel = root->getChildByTag(kAreaPanelTag);
    m_count = textAt(m_overview, {0, 0});
    m_slotList = pageWidgetAt<ui::ListView>(m_overview, {2000});
    m_rewardPanel = pageWidgetAt<ui::Layout>(m_overview, {3000});
    if (!m_slotTemplate || !m_taskTemplate || !m_rewardTemplate || !m_areaPanel || !m_count || !m_slotList ||
        !m_rewardPanel)
        return false;
    // The originals stay hidden for good. A clone copies that hidden state, which is why each use
    // calls setVisible(true) on its copy.
    for (ui::Widget* tmpl : {m_slotTemplate, m_taskTemplate, m_rewardTemplate})
        tmpl->setVisible(false);
    m_rewardPanel->setVisible(false);
    // A layout takes no touches by default, so this is needed for a click anywhere on the panel to
    // close it.
    m_rewardPanel->setTouchEnabled(true);
    m_rewardPanel->addClickEventListener([this](Ref*) { onRewardPanelClicked(); });
    for (int k = 0; k < 3; ++k) {
        m_rewardLists[static_cast<std::size_t>(k)] = pageWidgetAt<ui::ListView>(m_rewardPanel, {k});
        if (m_rewardLists[static_cast<std::size_t>(k)] == nullptr)
            return false;
        m_rewardLists[static_cast<std::size_t>(k)]->setArrowHintsEnabled(false);
    }
    // The picture is required; lock, name and badge may be null and are tested at each use.
    for (int a = 0; a < kAreas; ++a) {
        Area& area = m_areas[static_cast<std::size_t>(a)];
        area.picture = pageWidgetAt<ui::ImageView>(m_overview, {1000, a});
        if (area.picture == nullptr)
            return false;
        // Lets a touch that starts on a picture travel on to the nodes beneath it.
        area.picture->setSwallowTouches(false);
        area.lock = area.picture->getChildByTag(1);
        area.name = textAt(area.picture, {0, 0});
        area.badge = area.picture->getChildByTag(2);
        area.badgeText = area.badge ? dynamic_cast<ui::Text*>(area.badge->getChildByTag(0)) : nullptr;
    }
    // The area view.
    const Color4B ink(243, 225, 182, 255);
    m_refresh = addPageRichText(m_areaPanel->getChildByTag(443), 0, 1, 30, ink, Vec2(0, 0));
    m_areaName = textAt(m_areaPanel, {0, 0});
    m_taskContainer = pageNodeAt(m_areaPanel, {2000, 0});
    m_detail = m_areaPanel->getChildByTag(1000);
    if (!m_refresh || !m_areaName || !m_taskContainer || !m_detail)
        return false;
    for (int i = 0; i < 4; ++i) {
        m_reqNames[static_cast<std::size_t>(i)] = addPageRichText(pageNodeAt(m_detail, {1, i, 0}), 0, 1, 24, ink, Vec2(0, 0));
        m_reqValues[static_cast<std::size_t>(i)] = addPageRichText(pageNodeAt(m_detail, {1, i, 1}), 2, 1, 24, ink, Vec2(0, 0));
    }
    for (int i = 0; i < 2; ++i)
        m_extraTexts[static_cast<std::size_t>(i)] = addPageRichText(pageNodeAt(m_detail, {2, i, 0}), 0, 1, 24, ink, Vec2(0, 0));
    // The heads are created once and stay for the page's life. Later code changes just their
    // general, visibility and click callback, so whatever a task sets on a head must be reset for
    // the next one.
    for (int k = 0; k < kTroopSize; ++k) {
        Node* holder = pageNodeAt(m_areaPanel, {2, k});
        CGeneralHead* head = holder ? CGeneralHead::createHead(kHeadKind) : nullptr;
        if (head == nullptr)
            return false;
        head->setTag(0);
        holder->addChild(head);
        m_heads[static_cast<std::size_t>(k)] = head;
    }
    return true;
}

// Forgets the selected task before drawing, since onTaskClicked ignores a click on the task it
// still remembers.
void CGeneralDispatchUI::refreshPage()
{
    m_selectedTask = 0;
    setConfirm(false);
    resetOverview();
    refreshOverview();
}

// Stores the flag before the button is updated. confirmDispatch tests the same flag again, so the
// button's look is not the sole guard.
void CGeneralDispatchUI::setConfirm(bool allowed)
{
    m_confirmAllowed = allowed;
    updateConfirmButton();
}

// Puts the overview in front with the confirm off. The count is a starting text that
// refreshOverview replaces with the real number.
void CGeneralDispatchUI::resetOverview()
{
    setConfirm(false);
    m_overview->setVisible(true);
    m_areaPanel->setVisible(false);
    setText(m_count, "0/6");
}

// Gives a fresh vector at each call, in the camp's order. That order decides which slot a troop is
// shown in; without a camp the result is empty.
std::vector<CWork*> CGeneralDispatchUI::troopsOut() const
{
    std::vector<CWork*> works;
    if (const CCamp* camp = playerCamp())
        camp->collectActiveType38Works(works);
    return works;
}

// Finds the slot for the troop at this position among the running ones. With slot states 1, 0, 1,
// troop 1 passes slot 0 (seen becomes 1), skips slot 1 without counting it, and lands in slot 2.
// The result is -1 when there are more troops than unlocked slots.
int CGeneralDispatchUI::slotOfTroop(int troop) const
{
    // Troops take the unlocked slots in their order: a locked slot holds none.
    int seen = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (counters().dispatchtroopsstate[slot] != 0 && seen++ == troop)
            return slot;
    return -1;
}

// Rebuilds the slot rows from nothing and updates the area pictures in place. It can be called
// repeatedly: the rows are removed first, and a click listener replaces the earlier one instead of
// adding to it.
void CGeneralDispatchUI::refreshOverview()
{
    m_slotList->removeAllItems();
    CGameItemManager* items = CGameItemManager::getInstance();
    for (int a = 0; a < kAreas; ++a) {
        Area& area = m_areas[static_cast<std::size_t>(a)];
        // Boards are keyed from 1, so area 0 looks up board 1. An area without a board is skipped.
        auto board = tables().dispatchBoards.find(a + 1);
        if (board == tables().dispatchBoards.end())
            continue;
        setText(area.name, pagetext::text(board->second.name));
        // A long area's name goes on two lines rather than over its board's edges.
        if (area.name && area.name->getParent()) {
            wrapTextToWidth(area.name, area.name->getParent()->getContentSize().width);
            area.name->setTextHorizontalAlignment(TextHAlignment::CENTER);
        }
        if (area.badge)
            area.badge->setVisible(false);
        const bool open = CCityManager::getInstance()->areaHasPlayerCity(a);
        if (area.lock)
            area.lock->setVisible(!open);
        // An area that is no longer open loses its click as well as showing its lock.
        area.picture->setTouchEnabled(open);
        if (!open) {
            area.picture->addClickEventListener(nullptr);
            area.bound = false;
            continue;
        }
        // The index is captured by value because the loop variable is gone when the click comes.
        area.picture->addClickEventListener([this, a](Ref*) { onAreaClicked(a); });
        area.bound = true;
        int running = 0;
        // Counts the area's tasks that have a troop out. An id of 0 is an empty place on the board
        // and is dropped before any lookup.
        for (int id : counters().dispatchAreaTasks[a])
            if (id != 0 && items->findDispatchTask(id) && items->isDispatchTaskOpen(id) && items->findRunningDispatchWork(id))
                ++running;
        if (running > 0 && area.badge) {
            area.badge->setVisible(true);
            setText(area.badgeText, pagetext::formatTextPlain(kBadgeText, std::to_string(running)));
        }
    }
    const std::vector<CWork*> troops = troopsOut();
    setText(m_count, pagetext::formatPlain("%d/6", static_cast<int>(troops.size())));
    // Starts out as all nulls, so a slot that gets no troop below reaches fillSlot with null and
    // is drawn as unlocked but empty.
    std::array<CWork*, kSlots> bySlot{};
    for (int j = 0; j < static_cast<int>(troops.size()); ++j)
        if (const int slot = slotOfTroop(j); slot >= 0)
            bySlot[static_cast<std::size_t>(slot)] = troops[static_cast<std::size_t>(j)];
    for (int slot = 0; slot < kSlots; ++slot) {
        Node* row = m_slotTemplate->clone();
        auto* widget = dynamic_cast<ui::Widget*>(row);
        if (widget == nullptr)
            continue;
        row->setVisible(true);
        // The tag carries the slot number, which slotRow searches for instead of relying on the
        // position in the list.
        row->setTag(slot);
        fillSlot(row, slot, bySlot[static_cast<std::size_t>(slot)]);
        m_slotList->pushBackCustomItem(widget);
    }
}

// Draws a row in one of four states: locked, empty, under way or finished. It expects a fresh
// clone, because it adds a new head to the row each time.
void CGeneralDispatchUI::fillSlot(Node* row, int slot, CWork* troop)
{
    Node* busy = row->getChildByTag(0);
    Node* locked = row->getChildByTag(1);
    if (busy == nullptr || locked == nullptr)
        return;
    // A locked slot shows the number from its first opening condition, or 0 if the table has none,
    // and gets no head.
    if (counters().dispatchtroopsstate[slot] == 0) {
        busy->setVisible(false);
        locked->setVisible(true);
        auto troopInfo = tables().dispatchTroops.find(slot + 1);
        const int prestige = troopInfo != tables().dispatchTroops.end() && !troopInfo->second.openConditions.empty()
                                 ? troopInfo->second.openConditions.front().second
                                 : 0;
        setText(textAt(locked, {0, 0}), pagetext::formatTextPlain(kUnlockText, std::to_string(prestige)));
        return;
    }
    busy->setVisible(true);
    locked->setVisible(false);
    CGeneralHead* head = CGeneralHead::createHead(kHeadKind);
    if (Node* holder = busy->getChildByTag(3); holder && head) {
        head->setTag(0);
        holder->addChild(head);
    }
    Node* collect = busy->getChildByTag(1);
    Node* days = busy->getChildByTag(2);
    const auto* d = troop ? troop->data<TDispatchData>() : nullptr;
    // No troop, or a work without dispatch data, is drawn as an empty slot with dashes.
    if (d == nullptr) {
        setText(textAt(busy, {0, 0}), kNone);
        if (collect)
            collect->setVisible(false);
        if (days)
            days->setVisible(true);
        setText(textAt(busy, {2, 0}), kNone);
        if (head)
            head->setGeneral(nullptr, 0);
        return;
    }
    if (head)
        head->setGeneral(troop->getGeneral(), 0);
    const TDispatchTaskInfo* task = CGameItemManager::getInstance()->findDispatchTask(d->taskid);
    setText(textAt(busy, {0, 0}), task ? pagetext::text(task->name) : kNone);
    // The collect part and the remaining time exclude each other: 3 left shows the time, 0 or less
    // shows the button.
    const bool done = d->remaindtime <= 0;
    if (collect)
        collect->setVisible(done);
    if (days)
        days->setVisible(!done);
    if (done) {
        if (auto* button = pageWidgetAt<ui::Button>(busy, {1, 6})) {
            // The listener keeps the task id, not the work's pointer. onCollectRewards looks the
            // troop up again at the click, so a work that has ended since is simply not found.
            const int taskId = d->taskid;
            button->setTag(6);
            button->addClickEventListener([this, taskId](Ref*) { onCollectRewards(taskId); });
        }
    } else {
        setText(textAt(busy, {2, 0}), pagetext::formatTextPlain(kDispatchDaysText, std::to_string(d->remaindtime)));
    }
}

Node* CGeneralDispatchUI::slotRow(int slot) const
{
    for (Node* item : m_slotList->getItems())
        if (item->getTag() == slot)
            return item;
    return nullptr;
}

std::string CGeneralDispatchUI::countText() const
{
    return m_count ? m_count->getString() : "";
}

// Clears the old detail and fills the task list before the views are swapped, so the area panel
// appears with its own content.
void CGeneralDispatchUI::onAreaClicked(int area)
{
    if (area < 0 || area >= kAreas)
        return;
    m_selectedArea = area;
    clearTaskDetail();
    refreshAreaTasks(area);
    m_overview->setVisible(false);
    m_areaPanel->setVisible(true);
}

// Adds one entry to reward list 0, 1 or 2. The second argument is a currency kind when the flag is
// set (1 money, 2 food) and an item id otherwise.
void CGeneralDispatchUI::addReward(int list, int itemOrKind, int amount, bool currency)
{
    Node* entry = m_rewardTemplate->clone();
    auto* widget = dynamic_cast<ui::Widget*>(entry);
    if (widget == nullptr)
        return;
    entry->setVisible(true);
    auto* icon = dynamic_cast<ui::ImageView*>(entry->getChildByTag(0));
    auto* count = dynamic_cast<ui::Text*>(entry->getChildByTag(1));
    auto* name = dynamic_cast<ui::Text*>(entry->getChildByTag(2));
    if (currency) {
        if (itemOrKind == 1 || itemOrKind == 2) {
            loadIcon(icon, itemOrKind == 1 ? "res/itemicon/2048.jpg" : "res/itemicon/2050.jpg");
            setText(name, pagetext::text(itemOrKind == 1 ? kMoneyName : kFoodName));
        }
        setText(count, pagetext::formatPlain("x%d", amount));
    } else if (const CGameItem* item = CGameItemManager::getInstance()->findItem(itemOrKind)) {
        loadIcon(icon, itemIcon(item));
        setText(count, pagetext::formatPlain("x%d", amount));
        char buffer[256] = "";
        setText(name, item->getName(buffer, sizeof buffer));
    }
    m_rewardLists[static_cast<std::size_t>(list)]->pushBackCustomItem(widget);
}

// Finds the troop by its task, shows what it brings and sends it home. If no troop has that task,
// the panel stays as it was and the overview is still redrawn.
void CGeneralDispatchUI::onCollectRewards(int taskId)
{
    for (CWork* troop : troopsOut()) {
        const auto* d = troop->data<TDispatchData>();
        if (d == nullptr || d->taskid != taskId)
            continue;
        std::vector<CDispatchTaskWork::Entry> items1;
        std::vector<CDispatchTaskWork::Entry> items2;
        std::vector<CDispatchTaskWork::Entry> currencies;
        // The rewards are gathered while the work is still running, before cancel() changes it
        // below.
        CDispatchTaskWork::collectRewards(*troop, items1, items2, currencies);
        // The lists outlive each showing, so the entries of an earlier collection must go first.
        for (ui::ListView* list : m_rewardLists)
            list->removeAllItems();
        for (const auto& [id, n] : items1)
            addReward(0, id, n, false);
        for (const auto& [id, n] : items2)
            addReward(1, id, n, false);
        for (const auto& [kind, n] : currencies)
            addReward(2, kind, n, true);
        m_rewardPanel->setVisible(true);
        // The troop comes home: the leader's work and his followers' turn to the way back.
        troop->cancel();
        // One troop is handled per click. The loop runs over the vector troopsOut returned, so the
        // cancel does not disturb it.
        break;
    }
    // Runs after the cancel, so the slots and the count are drawn from the works as they now
    // stand.
    resetOverview();
    refreshOverview();
    refreshDesk();
}

void CGeneralDispatchUI::onRewardPanelClicked()
{
    m_rewardPanel->setVisible(false);
}

// ---- the area view

void CGeneralDispatchUI::refreshAreaTasks(int area)
{
    m_taskContainer->removeAllChildren();
    auto board = tables().dispatchBoards.find(area + 1);
    setText(m_areaName, board != tables().dispatchBoards.end() ? pagetext::text(board->second.name) : kNone);
    // The counter holds a month on the campaign's running count, so the text gets the difference:
    // a refresh at month 30 seen in month 27 shows 3.
    if (const int when = counters().dispatchrefreshtime[area]; when != 0)
        setPageMarkup(m_refresh, pagetext::formatTextMarkup(kRefreshText, when - campaignInPlay().getMonthsElapsed()));
    CGameItemManager* items = CGameItemManager::getInstance();
    float y = 0.f;
    for (int id : counters().dispatchAreaTasks[area]) {
        const TDispatchTaskInfo* task = id != 0 ? items->findDispatchTask(id) : nullptr;
        if (task == nullptr)
            continue;
        auto* entry = dynamic_cast<ui::Widget*>(m_taskTemplate->clone());
        if (entry == nullptr)
            continue;
        entry->setSwallowTouches(false);
        entry->setVisible(true);
        // Entries are stacked downward from 0 by their lower edge with a gap of 4. With a height
        // of 100 the first stands at -100, y becomes 104, and the second stands at -204.
        entry->setPosition(Vec2(0.f, -y - entry->getContentSize().height));
        y += entry->getContentSize().height + 4.f;
        setText(dynamic_cast<ui::Text*>(entry->getChildByTag(0)), pagetext::text(task->name));
        // Hides the optional parts of the clone; tag 3 comes back for a running task and tag 4 for
        // a closed one.
        for (int tag : {1, 3, 4})
            if (Node* n = entry->getChildByTag(tag))
                n->setVisible(false);
        // Two rows of marks show the level, one with five places and one with four. Level 2 lights
        // two in both; level 5 lights five here and four in the next row.
        for (int k = 0; k < 5; ++k)
            if (Node* mark = entry->getChildByTag(100 + k))
                mark->setVisible(k < std::min(task->level, 5));
        for (int k = 0; k < 4; ++k)
            if (Node* mark = entry->getChildByTag(200 + k))
                mark->setVisible(k < std::min(task->level, 4));
        Node* back = entry->getChildByTag(1000);
        auto* days = dynamic_cast<ui::Text*>(entry->getChildByTag(2));
        if (items->isDispatchTaskOpen(id)) {
            const CWork* running = items->findRunningDispatchWork(id);
            const auto* d = running ? running->data<TDispatchData>() : nullptr;
            if (d != nullptr) {
                entry->getChildByTag(3)->setVisible(true);
                setConfirm(false);
            }
            // A running task shows the time it has left, one not yet taken shows its full
            // duration.
            setText(days, pagetext::formatPlain("%d%s", d ? d->remaindtime : task->duration, pagetext::text(kMonthsText)));
            entry->setUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
            // The task id doubles as the node's tag, which taskEntry and the restyling in
            // onTaskClicked depend on.
            entry->setTag(id);
            entry->setTouchEnabled(true);
            entry->addClickEventListener([this, id](Ref*) { onTaskClicked(id); });
            applyPictureStyle(back, kOpenStyle);
        } else {
            char condition[CGameItemManager::kConditionTextSize] = "";
            items->formatOpenConditionText(id, condition, sizeof condition);
            if (Node* closed = entry->getChildByTag(4)) {
                closed->setVisible(true);
                setText(textAt(closed, {0, 0}), condition);
            }
            // Tag 0 marks a closed entry: taskEntry refuses ids below 1, and onTaskClicked leaves
            // such entries in their closed style.
            entry->setTag(0);
            applyPictureStyle(back, kClosedStyle);
        }
        m_taskContainer->addChild(entry);
    }
}

Node* CGeneralDispatchUI::taskEntry(int taskId) const
{
    return taskId > 0 ? m_taskContainer->getChildByTag(taskId) : nullptr;
}

Node* CGeneralDispatchUI::requirementCheck(int k) const
{
    return pageNodeAt(m_detail, {1, k, 2});
}

// Empties the detail, hides the heads and drops the chosen generals, so anything that needs
// m_chosen must run before it. m_selectedTask is left alone: onTaskClicked sets it right
// afterwards and confirmDispatch zeroes it.
void CGeneralDispatchUI::clearTaskDetail()
{
    setConfirm(false);
    setText(textAt(m_detail, {0, 0}), kNone);
    for (int i = 0; i < 4; ++i) {
        setPageMarkup(m_reqNames[static_cast<std::size_t>(i)], pagetext::markupText(kNone));
        setPageMarkup(m_reqValues[static_cast<std::size_t>(i)], pagetext::markupText(kNone));
        if (Node* check = requirementCheck(i))
            check->setVisible(false);
    }
    for (int i = 0; i < 2; ++i) {
        setPageMarkup(m_extraTexts[static_cast<std::size_t>(i)], pagetext::markupText(kNone));
        if (Node* check = pageNodeAt(m_detail, {2, i, 1}))
            check->setVisible(false);
    }
    for (int k = 0; k < 5; ++k)
        loadIcon(pageWidgetAt<ui::ImageView>(m_detail, {3, 10 + k}), kNoIcon);
    for (CGeneralHead* head : m_heads) {
        head->setGeneral(nullptr, 0);
        head->setVisible(false);
    }
    for (int k : {0, 1}) {
        setText(textAt(m_detail, {3, k, 0}), kNone);
        setText(textAt(m_detail, {3, k, 1}), kNone);
    }
    m_chosen.clear();
}

const TDispatchTaskInfo* CGeneralDispatchUI::selectedRecord() const
{
    return m_selectedTask > 0 ? CGameItemManager::getInstance()->findDispatchTask(m_selectedTask) : nullptr;
}

// A first requirement of 3 gives three places, one of 80 is clamped to five, and a task without
// requirements gives 0.
int CGeneralDispatchUI::troopSizeOf(const TDispatchTaskInfo& task)
{
    // The first requirement's number, whatever its kind: a troop has five places.
    return task.requirements.empty() ? 0 : std::clamp(task.requirements.front().second, 0, kTroopSize);
}

// Fills the detail for a task. A running task shows the generals who are on it; any other shows as
// many empty, clickable heads as its troop needs.
void CGeneralDispatchUI::onTaskClicked(int taskId)
{
    // A second click on the same task must not pass, or clearTaskDetail would throw away the
    // generals already chosen.
    if (taskId == m_selectedTask)
        return;
    clearTaskDetail();
    m_selectedTask = taskId;
    for (Node* entry : m_taskContainer->getChildren())
        if (entry->getTag() > 0)
            applyPictureStyle(entry->getChildByTag(1000), entry->getTag() == taskId ? kChosenStyle : kOpenStyle);
    const TDispatchTaskInfo* task = selectedRecord();
    if (task == nullptr)
        return;
    CGameItemManager* items = CGameItemManager::getInstance();
    setText(textAt(m_detail, {0, 0}), pagetext::text(task->desc));
    // One buffer serves the texts below, so each result has to be used or copied before the next
    // format call writes over it.
    char buffer[CGameItemManager::kDispatchTextSize];
    for (std::size_t i = 0; i < 4 && i < task->requirements.size(); ++i) {
        const TDispatchTriple& r = task->requirements[i];
        setPageMarkup(m_reqNames[i], pagetext::markupText(items->formatRequirementText(r, buffer, sizeof buffer)));
        setPageMarkup(m_reqValues[i], items->formatRequirementProgress(r, buffer, sizeof buffer));
        // Nobody is chosen at this point, but the money and food kinds look at the capital and can
        // be ticked already.
        if (Node* check = requirementCheck(static_cast<int>(i)))
            check->setVisible(isRequirementMet(r.first, r.second));
    }
    for (std::size_t i = 0; i < 2 && i < task->extraPoints.size(); ++i) {
        const TDispatchTriple& e = task->extraPoints[i];
        setPageMarkup(m_extraTexts[i], pagetext::markupText(items->formatExtraPointText(e, buffer, sizeof buffer)));
        if (Node* check = pageNodeAt(m_detail, {2, static_cast<int>(i), 1}))
            check->setVisible(isExtraPointMet(e.first, e.second));
    }
    if (!task->itemRewardsExtra1.empty())
        if (const CGameItem* item = items->findItem(task->itemRewardsExtra1.front().first))
            loadIcon(pageWidgetAt<ui::ImageView>(m_detail, {3, 10}), itemIcon(item));
    // Place 10 belongs to the first reward list, so these icons take places 11 to 14. An item that
    // is not found uses up no place, and rewards past the fourth are left out.
    int icon = 1;
    for (const TDispatchTriple& reward : task->itemRewardsExtra2) {
        const CGameItem* item = items->findItem(reward.first);
        if (item == nullptr || icon > 4)
            continue;
        auto* picture = pageWidgetAt<ui::ImageView>(m_detail, {3, 10 + icon++});
        loadIcon(picture, itemIcon(item));
        if (picture)
            picture->setVisible(true);
    }
    for (std::size_t k = 0; k < 3 && k < task->outputShow.size(); ++k) {
        const TDispatchTriple& o = task->outputShow[k];
        // Held as a std::string because formatOutputKindText writes into the same buffer before
        // the last use of some of these texts.
        const std::string level = items->formatOutputAmountText(o, buffer, sizeof buffer);
        // The first output has one text of its own at {3, 2}. The next two fill the pairs: k = 1
        // goes to {3, 0}, k = 2 to {3, 1}, with the kind at 0 and the amount at 1.
        if (k == 0) {
            setText(textAt(m_detail, {3, 2}), level);
            continue;
        }
        setText(textAt(m_detail, {3, static_cast<int>(k) - 1, 1}), level);
        setText(textAt(m_detail, {3, static_cast<int>(k) - 1, 0}), formatOutputKindText(o, buffer, sizeof buffer));
    }
    if (const CWork* running = items->findRunningDispatchWork(taskId)) {
        setConfirm(false);
        const auto* d = running->data<TDispatchData>();
        int next = 0;
        if (d != nullptr)
            for (int id : d->workgeneral) {
                if (id <= 0 || next >= kTroopSize)
                    continue;
                // Ids of 0 or less are empty places and the rest close up: 12, 0, 7 fills heads 0
                // and 1.
                CGeneralHead* head = m_heads[static_cast<std::size_t>(next++)];
                head->setGeneral(CGeneralManager::getInstance()->getGeneral(id), 0);
                head->setVisible(true);
                // The heads are reused between tasks, so the callback that opens the general table
                // has to be replaced while the troop is out.
                head->setClickCallback([](Ref*) {});
            }
        return;
    }
    const int n = troopSizeOf(*task);
    for (int k = 0; k < n; ++k) {
        CGeneralHead* head = m_heads[static_cast<std::size_t>(k)];
        head->setVisible(true);
        head->setClickCallback([this](Ref*) { onTroopHeadClicked(); });
    }
}

// Generals busy with a work that does not take them away are offered too; confirmDispatch calls
// that work off.
std::vector<CGeneral*> CGeneralDispatchUI::troopCandidates() const
{
    std::vector<CGeneral*> out;
    if (const CCamp* camp = playerCamp()) {
        std::vector<CGeneral*> officers;
        camp->appendOfficers(officers);
        for (CGeneral* g : officers)
            if (g != nullptr && !g->isAwayOnWork())
                out.push_back(g);
    }
    return out;
}

// Opens the general table with the present choice marked, so a troop can be changed without
// picking it again from the start.
void CGeneralDispatchUI::onTroopHeadClicked()
{
    SoundManager::getInstance()->playUISound(0);
    const TDispatchTaskInfo* task = selectedRecord();
    CGameElementList* table = CGameElementList::getMain();
    if (task == nullptr || table == nullptr)
        return;
    std::vector<CGeneral*> candidates = troopCandidates();
    // The table handles plain void pointers. They are made from CGeneral pointers here and
    // onTroopPicked must cast them back to that same type.
    std::vector<void*> elements(candidates.begin(), candidates.end());
    std::vector<void*> preselected(m_chosen.begin(), m_chosen.end());
    CGameElementList::sortElements(elements, kSortColumn, false);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int result, int* keep) { onTroopPicked(list, result, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kTableLayout, groups);
    table->openList(elements, groups, std::max(1, troopSizeOf(*task)), &preselected, nullptr, 0, true, true, 2);
}

// Takes over the table's selection whatever the result number is. The order of picking is kept:
// the first general becomes the leader in confirmDispatch.
void CGeneralDispatchUI::onTroopPicked(CGameElementList* table, int, int*)
{
    m_chosen.clear();
    if (table != nullptr) {
        std::vector<void*> picked;
        table->getInnerList()->getSelectedItemsInOrder(picked);
        for (void* g : picked)
            m_chosen.push_back(static_cast<CGeneral*>(g));
    }
    // Runs over each head, so places left over from a larger earlier choice are emptied.
    for (std::size_t k = 0; k < m_heads.size(); ++k)
        m_heads[k]->setGeneral(k < m_chosen.size() ? m_chosen[k] : nullptr, 0);
    showRequirementChecks();
}

// Judges the chosen troop against the task and is the one place here that can switch the confirm
// on.
void CGeneralDispatchUI::showRequirementChecks()
{
    const TDispatchTaskInfo* task = selectedRecord();
    if (task == nullptr) {
        setConfirm(false);
        return;
    }
    bool ok = true;
    for (std::size_t i = 0; i < 4 && i < task->requirements.size(); ++i) {
        const bool met = isRequirementMet(task->requirements[i].first, task->requirements[i].second);
        if (Node* check = requirementCheck(static_cast<int>(i)))
            check->setVisible(met);
        ok = ok && met;
    }
    // Extra points just get their tick; they do not enter ok, so a troop may leave without meeting
    // them.
    for (std::size_t i = 0; i < 2 && i < task->extraPoints.size(); ++i)
        if (Node* check = pageNodeAt(m_detail, {2, static_cast<int>(i), 1}))
            check->setVisible(isExtraPointMet(task->extraPoints[i].first, task->extraPoints[i].second));
    // A troop goes with its leader: requirements on the camp's stores alone send nobody.
    const int out = static_cast<int>(troopsOut().size());
    // A free slot is needed as well: with three unlocked slots, two troops out still allow a
    // dispatch and three do not.
    setConfirm(ok && !m_chosen.empty() && out < unlockedSlots());
}

// Tests one requirement against the chosen generals or the capital's stores. An unknown kind
// counts as unmet, which keeps the task from being confirmed.
bool CGeneralDispatchUI::isRequirementMet(int kind, int param) const
{
    // One general has to reach the value alone; abilities are not added up. For 80, a troop of 75
    // and 82 passes, while one of 75 and 75 fails.
    auto anyAbility = [this, param](int ability) {
        return std::any_of(m_chosen.begin(), m_chosen.end(),
                           [ability, param](const CGeneral* g) { return g->getAbility(ability) >= param; });
    };
    // Without a camp or a capital the money and food kinds are unmet; the other kinds do not need
    // either.
    const CCamp* camp = playerCamp();
    const CCity* capital = camp ? camp->getCapital() : nullptr;
    switch (kind) {
    case 1:
        return anyAbility(kLeadershipAbility);
    case 2:
        return std::any_of(m_chosen.begin(), m_chosen.end(), [param](const CGeneral* g) { return g->getId() == param; });
    case 3:
        return static_cast<int>(m_chosen.size()) >= param;
    case 4:
        return capital != nullptr && capital->getEffectiveMoney() >= param;
    case 5:
        return capital != nullptr && capital->getEffectiveFood() >= param;
    case 6:
        return anyAbility(14);
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return anyAbility(kRequirementAbilities[kind - 7]);
    default:
        return false;
    }
}

// Kinds 1 to 3 ask for a particular general by id, kinds 4 and 5 for anyone in the troop with the
// given special attribute active.
bool CGeneralDispatchUI::isExtraPointMet(int kind, int param) const
{
    if (kind >= 1 && kind <= 3)
        return std::any_of(m_chosen.begin(), m_chosen.end(), [param](const CGeneral* g) { return g->getId() == param; });
    if (kind == 4 || kind == 5)
        return std::any_of(m_chosen.begin(), m_chosen.end(),
                           [param](const CGeneral* g) { return g->hasActiveSpecialAttribute(param); });
    return false;
}

// Builds the announcement from m_chosen, so it must be called before the choice is cleared. At
// most two names are written out; a troop of four gives two names followed by the text with the
// total, 4.
std::string CGeneralDispatchUI::dispatchText() const
{
    if (m_chosen.empty())
        return "";
    std::string names;
    for (std::size_t k = 0; k < 2 && k < m_chosen.size(); ++k)
        names += (k > 0 ? listSeparator() : "") + pagetext::fullName(m_chosen[k]);
    const int c = static_cast<int>(m_chosen.size());
    if (c >= 3)
        names += pagetext::formatTextPlain(kMoreText, c);
    return pagetext::formatTextPlain(kDispatchText, names);
}

// Sends the chosen troop off. The order matters: old works are cancelled, the leader starts, the
// followers start, the announcement is built, and then the choice is cleared.
void CGeneralDispatchUI::confirmDispatch()
{
    SoundManager::getInstance()->playUISound(0);
    if (!m_confirmAllowed || m_chosen.empty() || m_selectedArea < 0 || m_selectedArea >= kAreas)
        return;
    std::vector<int> ids;
    for (CGeneral* g : m_chosen) {
        // A work inside his city is called off first, so what it took from the city comes back.
        if (!g->isIdle() && !g->isAwayOnWork())
            g->getWork()->cancel();
        ids.push_back(g->getId());
    }
    // The first general picked leads. His work receives the ids of the whole troop, himself
    // included, and each follower's work receives the leader's id.
    CGeneral* leader = m_chosen.front();
    leader->startDispatchTaskWork(m_selectedArea, m_selectedTask, ids);
    for (std::size_t k = 1; k < m_chosen.size(); ++k)
        m_chosen[k]->startDispatchFollowerWork(m_selectedArea, m_selectedTask, leader->getId());
    // Made before clearTaskDetail empties m_chosen. The illustration's callback holds its own copy
    // of the words and does not depend on the page's state.
    const std::string announcement = dispatchText();
    showPageIllustration(kIllustration, [announcement](const TIllustrationInfo&) { return announcement; });
    clearTaskDetail();
    // The task is forgotten too, so a click on it shows its troop at once.
    m_selectedTask = 0;
    // Redrawn after the works have started, so the task just sent now shows as running with its
    // remaining time.
    refreshAreaTasks(m_selectedArea);
    refreshDesk();
}

void CGeneralDispatchUI::refreshDesk()
{
    // The capital's money and food changed.
    records::noteChanged();
}
