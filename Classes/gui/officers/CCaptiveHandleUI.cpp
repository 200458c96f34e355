/*
 * Runs the screen on which the captives in a fight work's capturedNow list are dealt with, one at
 * a time or in a batch. setFightWork turns that list into CaptiveEntry records, and refresh picks
 * the one on show and sets the buttons from its flags. A click stores the action in m_action and
 * reaches applyAction, either directly or through the pick table and a short timer. applyAction
 * passes each chosen entry to handleCaptive, which gives the order and updates the flags, then has
 * reportResult speak about the outcome. setFightWork has to come before show, since show only
 * draws the entries already collected.
 */
#include "gui/officers/CCaptiveHandleUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "common/SoundManager.h"
#include "general/CWork.h"
#include "game/orders/Captives.h"
#include "general/RelationRules.h"
#include "general/CGeneral.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/GeneralSixMap.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CCaptiveHandleUI* s_captiveHandleUI = nullptr;

constexpr int kHeadTag = 0;
constexpr int kFlagTag = 1;
constexpr int kCaptiveNameTag = 2;
constexpr int kApplyChild = 0;
constexpr int kPickChild = 1;
// Indexed by Action, so the order must stay recruit, execute, keep, release. A batch in which
// nobody was won over uses kNoneJoinedText instead.
constexpr int kBatchTexts[] = {25130, 25131, 25132, 25133};
constexpr int kNoneJoinedText = 25134;
// The single form's three texts per action; a recruit has a set for success and one for failure.
constexpr int kRecruitJoinedTexts = 25111;
constexpr int kRecruitRefusedTexts = 25114;
// Also indexed by Action. The leading 0 only fills the recruit place, because reportResult picks
// one of the two recruit bases itself. Bases lie three ids apart, one set of three texts each:
// keep starts at 25120 and release at 25123.
constexpr int kSingleTexts[] = {0, 25117, 25120, 25123};

CCamp* playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

} // namespace

CCaptiveHandleUI* CCaptiveHandleUI::getInstance()
{
    return screenSingleton(
        s_captiveHandleUI, [] { return new (std::nothrow) CCaptiveHandleUI(); },
        [](CCaptiveHandleUI* screen) { return screen->initScreen(); });
}

void CCaptiveHandleUI::destroyInstance()
{
    dropScreenSingleton(s_captiveHandleUI);
}

// Builds the screen once, hidden, and returns false when a needed part of the layout is absent.
// Later code leans on that: refresh uses the apply buttons, m_head and m_flag without a null
// check. The name text is the exception, it may be absent, which is why shownName tests it.
bool CCaptiveHandleUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kPanelTag) : nullptr;
    Node* info = m_panel ? m_panel->getChildByTag(kInfoTag) : nullptr;
    auto* close = m_panel ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(kCloseTag)) : nullptr;
    if (backdrop == nullptr || info == nullptr || close == nullptr || info->getChildByTag(kHeadTag) == nullptr ||
        info->getChildByTag(kFlagTag) == nullptr)
        return false;
    centerOnScreen(backdrop, true);
    centerOnScreen(m_panel, false);
    m_head = CGeneralHead::createHead(2);
    m_flag = CCampFlagIcon::create();
    m_name = dynamic_cast<ui::Text*>(info->getChildByTag(kCaptiveNameTag));
    if (m_head == nullptr || m_flag == nullptr)
        return false;
    info->getChildByTag(kHeadTag)->addChild(m_head);
    info->getChildByTag(kFlagTag)->addChild(m_flag);
    m_chart = loadGeneralSixMap(m_panel->getChildByTag(kChartTag));
    close->addClickEventListener([this](Ref*) { onCloseClicked(); });
    // actionButton looks rows up below m_panel, so this loop has to follow the panel lookup. All
    // four rows need both buttons. The action is captured by value, because the loop variable is
    // gone by the time a click arrives.
    for (int action = kRecruit; action <= kRelease; ++action) {
        ui::Button* apply = actionButton(action, kApplyChild);
        ui::Button* pick = actionButton(action, kPickChild);
        if (apply == nullptr || pick == nullptr)
            return false;
        apply->addClickEventListener([this, action](Ref*) { onActionClicked(action); });
        pick->addClickEventListener([this, action](Ref*) { onChooseClicked(action); });
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Rows are tagged kFirstRowTag plus the action, so keep (2) is row 102; within a row, child 0
// applies the action to the captive on show and child 1 opens the pick table. Gives null when the
// row or button is absent or is no button.
ui::Button* CCaptiveHandleUI::actionButton(int action, int child) const
{
    Node* row = m_panel ? m_panel->getChildByTag(kFirstRowTag + action) : nullptr;
    return row ? dynamic_cast<ui::Button*>(row->getChildByTag(child)) : nullptr;
}

// Starts afresh for a new fight: m_current is an index into the old entries and must not outlive
// them. A null work leaves the list empty, and refresh then shows no captive and disables the four
// apply buttons.
void CCaptiveHandleUI::setFightWork(CWork* work)
{
    m_fightWork = work;
    m_current = -1;
    m_entries.clear();
    collectCaptives();
}

void CCaptiveHandleUI::collectCaptives()
{
    if (m_fightWork == nullptr)
        return;
    for (CGeneral* g : m_fightWork->capturedNow)
        if (g)
            m_entries.push_back(CaptiveEntry{g});
}

void CCaptiveHandleUI::show()
{
    refresh();
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

// Leaves at most one entry chosen, whatever a batch had marked before. A captive remembered in
// m_current and still open stays on show; otherwise the first unhandled one comes up. With entries
// 0 and 1 handled and m_current at -1, entry 2 is chosen. When all are handled none is chosen, and
// the screen goes blank.
void CCaptiveHandleUI::selectCurrent()
{
    if (m_entries.empty())
        return;
    for (CaptiveEntry& entry : m_entries)
        entry.chosen = false;
    if (m_current < 0 || m_entries[static_cast<std::size_t>(m_current)].handled) {
        auto open = std::find_if(m_entries.begin(), m_entries.end(), [](const CaptiveEntry& e) { return !e.handled; });
        if (open != m_entries.end())
            open->chosen = true;
        return;
    }
    m_entries[static_cast<std::size_t>(m_current)].chosen = true;
}

// Bit 2 means he may still be recruited, bit 4 that he may still be kept. A fresh captive gives 6,
// one who refused to join gives 4, a handled one gives 0. Execute and release have no bit, as they
// are open for whichever captive is on show.
int CCaptiveHandleUI::actionMask(const CaptiveEntry& entry)
{
    if (entry.handled)
        return 0;
    return (entry.recruitTried ? 0 : 2) | (entry.kept ? 0 : 4);
}

// The same rules as actionMask, asked for one action. It decides who is listed in the pick table
// and is asked again in applyAction, so a second recruit attempt on the same man is passed over.
bool CCaptiveHandleUI::allows(const CaptiveEntry& entry, int action)
{
    if (entry.handled)
        return false;
    if (action == kRecruit)
        return !entry.recruitTried;
    return action != kKeep || !entry.kept;
}

// selectCurrent must run first, since everything below reads the chosen flag it sets. The entry
// pointer points into m_entries and is used only within this call.
void CCaptiveHandleUI::refresh()
{
    selectCurrent();
    auto shown = std::find_if(m_entries.begin(), m_entries.end(), [](const CaptiveEntry& e) { return e.chosen; });
    const CaptiveEntry* entry = shown != m_entries.end() ? &*shown : nullptr;
    drawGeneralSixMap(m_chart, entry ? entry->general : nullptr, true, true);
    showCaptiveInfo(entry);
    const int mask = entry ? actionMask(*entry) : 0;
    actionButton(kRecruit, kApplyChild)->setEnabled(entry && (mask & 2) != 0);
    actionButton(kExecute, kApplyChild)->setEnabled(entry != nullptr);
    actionButton(kKeep, kApplyChild)->setEnabled(entry && (mask & 4) != 0);
    actionButton(kRelease, kApplyChild)->setEnabled(entry != nullptr);
}

void CCaptiveHandleUI::showCaptiveInfo(const CaptiveEntry* entry)
{
    const CGeneral* g = entry ? entry->general : nullptr;
    m_head->setGeneral(g, 0);
    m_flag->setCamp(g ? g->getCamp() : nullptr);
    setPageText(m_name, pagetext::fullName(g));
}

CGeneral* CCaptiveHandleUI::shownCaptive() const
{
    auto shown = std::find_if(m_entries.begin(), m_entries.end(), [](const CaptiveEntry& e) { return e.chosen; });
    return shown != m_entries.end() ? shown->general : nullptr;
}

std::string CCaptiveHandleUI::shownName() const
{
    return m_name ? m_name->getString() : "";
}

void CCaptiveHandleUI::onActionClicked(int action)
{
    SoundManager::getInstance()->playUISound(0);
    m_action = action;
    applyAction(false);
}

// Lists the captives this action is still open for, with the one on show already picked. m_action
// is set here and read again by onChosenDelay, once the table has given its answer.
void CCaptiveHandleUI::onChooseClicked(int action)
{
    SoundManager::getInstance()->playUISound(0);
    m_action = action;
    std::vector<void*> elements;
    std::vector<void*> preselected;
    for (const CaptiveEntry& entry : m_entries) {
        if (!allows(entry, action))
            continue;
        elements.push_back(entry.general);
        if (entry.chosen)
            preselected.push_back(entry.general);
    }
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keepOpen) { onCaptivesChosen(list, answer, keepOpen); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kPickLayout, groups);
    table->openList(elements, groups, static_cast<int>(elements.size()), &preselected, nullptr, 0, true, true, 0);
}

void CCaptiveHandleUI::onCaptivesChosen(CGameElementList* table, int answer, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 0;
    if (table == nullptr)
        return;
    // Answer 0 with at least one row picked counts as a confirmed choice. Any other answer leaves
    // the chosen flags alone, so the same captive stays on show.
    if (answer == 0 && table->getSelectedCount() > 0) {
        for (CaptiveEntry& entry : m_entries)
            entry.chosen = false;
        // The table hands back bare general pointers, so each is matched to its entry by address.
        // This has to happen before clearSelection below empties the picks.
        for (int n = 0; n < table->getSelectedCount(); ++n)
            for (CaptiveEntry& entry : m_entries)
                if (entry.general == table->getSelected(n))
                    entry.chosen = true;
        // The batch runs after the table has closed, so its talk box comes over the screen, not under the table.
        unschedule("captives");
        scheduleOnce([this](float) { onChosenDelay(); }, 0.01f, "captives");
    }
    table->clearSelection();
}

void CCaptiveHandleUI::onChosenDelay()
{
    applyAction(true);
}

// Works through the chosen entries that still allow m_action; the single and the batch path share
// it. m_current ends as the index of the last captive whose recruiting failed, or -1. If entries 0
// and 2 are picked and only 0 joins, m_current becomes 2, and the next refresh shows that man with
// his recruit button off.
void CCaptiveHandleUI::applyAction(bool batch)
{
    m_current = -1;
    std::vector<CaptiveEntry*> processed;
    for (std::size_t n = 0; n < m_entries.size(); ++n) {
        CaptiveEntry& entry = m_entries[n];
        if (!entry.chosen || !allows(entry, m_action))
            continue;
        // The pointer stays valid through reportResult because nothing adds to or removes from
        // m_entries in between.
        processed.push_back(&entry);
        handleCaptive(entry, m_action);
        if (!entry.done)
            m_current = static_cast<int>(n);
    }
    reportResult(processed, batch);
    if (batch)
        refresh();
}

// Sends one order per captive, so that success can be told for each man separately. done is
// assumed true and is taken back only when a recruit order settles nobody.
void CCaptiveHandleUI::handleCaptive(CaptiveEntry& entry, int action)
{
    entry.done = true;
    orders::TCaptivesOrder order;
    order.generals = {entry.general};
    order.holder = playerCamp();
    order.fightWork = m_fightWork;
    switch (action) {
    case kRecruit:
        entry.recruitTried = true;
        order.fate = orders::CaptiveFate::kRecruit;
        // An empty settled list means he refused. He is not marked handled, so the other three
        // fates remain open, while recruitTried rules out another attempt.
        if (orders::carryOutCaptives(order).settled.empty()) {
            entry.done = false;
            return;
        }
        entry.handled = true;
        return;
    // Keeping gives no order at all; only the flags of the entry change.
    case kKeep:
        entry.kept = true;
        entry.chosen = false;
        entry.handled = true;
        return;
    default:
        entry.chosen = false;
        entry.handled = true;
        order.fate = action == kExecute ? orders::CaptiveFate::kExecute : orders::CaptiveFate::kRelease;
        orders::carryOutCaptives(order);
        return;
    }
}

void CCaptiveHandleUI::reportResult(const std::vector<CaptiveEntry*>& processed, bool batch)
{
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    if (talk == nullptr || processed.empty()) {
        // Nothing to wait for: the screen shows what changed at once.
        if (!batch)
            refresh();
        return;
    }
    int count = 0;
    const CGeneral* first = nullptr;
    // count++ == 0 holds only for the first entry that was done, so one pass finds both the number
    // and the man to be named. With three recruits tried and two won over, count is 2 and first is
    // the earlier of the two.
    for (const CaptiveEntry* entry : processed)
        if (entry->done && count++ == 0)
            first = entry->general;
    if (batch) {
        talk->setSpeakerByOffice(playerCamp(), 0);
        const int textId = count > 0 ? kBatchTexts[m_action] : kNoneJoinedText;
        const std::string format = pagetext::text(textId);
        // A language text may be markup or plain words; plain words given as markup would show nothing.
        if (!format.empty() && format.front() == '<') {
            const std::string words = count > 0
                                          ? pagetext::formatMarkup(format.c_str(), pagetext::fullName(first), count)
                                          : pagetext::formatMarkup(format.c_str(), 0);
            talk->setMarkup(words.c_str());
        } else {
            const std::string words = count > 0
                                          ? pagetext::formatPlain(format.c_str(), pagetext::fullName(first), count)
                                          : pagetext::formatPlain(format.c_str(), 0);
            talk->setText(words.c_str());
        }
        // No callback is needed here, because applyAction refreshes the screen itself after a
        // batch.
        talk->show(nullptr, true);
        return;
    }
    // In a single action the captive himself speaks. The screen is not redrawn until his talk box
    // closes, so he stays on show while he talks.
    talk->setSpeaker(processed.back()->general);
    int base = kSingleTexts[m_action];
    if (m_action == kRecruit)
        base = count > 0 ? kRecruitJoinedTexts : kRecruitRefusedTexts;
    const std::string words = pagetext::formatTextPlain(base + randomRange(0, 3));
    talk->setText(words.c_str());
    talk->show(new galehold::CFunctionDelegate<>([this] { onTalkClosed(); }), false);
}

void CCaptiveHandleUI::onTalkClosed()
{
    refresh();
}

void CCaptiveHandleUI::onCloseClicked()
{
    setVisible(false);
    // The callback is taken out and the member cleared before it runs, so it fires once and may
    // itself set a new onClose. It is called last, from a local, so nothing of this screen is
    // touched after it returns.
    std::function<void()> closing = std::move(onClose);
    onClose = nullptr;
    removeOpenScreen(this);
    SoundManager::getInstance()->playUISound(1);
    if (closing)
        closing();
}
