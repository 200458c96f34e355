/*
 * Drives a page of four tabs, of which one mode is active at a time, and turns the player's picks
 * into appointment orders. A tab click runs through selectMode, canLeaveMode, applyMode and
 * enterMode, which reloads the mode's data and shows its node. Office picks only change m_chosen;
 * the camp is touched when confirmPage dispatches on m_mode and an order is sent. The confirm
 * button follows from comparing m_chosen with m_initial, or from the choices of the other modes,
 * so each change of a choice has to be followed by updateConfirmButton.
 */
#include "gui/officers/CAppointmentUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "common/IllustrationManager.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "game/OfficerRatio.h"

#include <algorithm>
#include <new>
#include <vector>

using namespace cocos2d;

namespace {

// Mode nodes have consecutive tags from here, and the tabs count from 1 inside their holder: mode
// 2 is node 202 and tab 3.
constexpr int kFirstModeNodeTag = 200;
constexpr int kTabHolderTag = 329;
constexpr int kHeadHolderTag = 1;
constexpr int kClearTag = 7;
constexpr int kNameTag = 3;
constexpr int kColumnTags[] = {5, 6, 479};
constexpr int kFirstBonusHolderTag = 2000;

// The three camp offices by slot: panel tag, pick table, sort column, the column lines, the line announcing
// a new holder and the bonus lines' texts.
struct OfficeSlot {
    int panelTag;
    int tableLayout;
    int sortColumn;
    int columns[3];
    int captionLine;
    int bonusTexts[3];
    int bonusEffects[3];
};

// The row index is the slot. Panel tags must stay consecutive, because the click handlers subtract
// the first row's tag: panel 4 gives 4 - 2 = slot 2. A bonus text of 0 leaves that line blank.
const OfficeSlot kSlotRules[CAppointmentUI::kSlots] = {
    {2, 110, 114, {136, 139, 67}, 8473, {8109, 8110, 8111}, {2, 8, 7}},
    {3, 111, 115, {137, 138, 138}, 8474, {8112, 8113, 0}, {0, 1, 0}},
    {4, 112, 112, {134, 57, 56}, 8475, {8115, 8116, 0}, {3, 4, 0}},
};

CAppointmentUI* s_appointmentUI = nullptr;

} // namespace

CAppointmentUI::CAppointmentUI() = default;
CAppointmentUI::~CAppointmentUI() = default;

CAppointmentUI* CAppointmentUI::getInstance()
{
    return screenSingleton(
        s_appointmentUI, [] { return new (std::nothrow) CAppointmentUI(); },
        [](CAppointmentUI* page) { return page->initPage(); });
}

void CAppointmentUI::registerPage()
{
    registerTabPage<CAppointmentUI>(true);
}

void CAppointmentUI::unregisterPage()
{
    registerTabPage<CAppointmentUI>(false);
}

void CAppointmentUI::destroyInstance()
{
    dropScreenSingleton(s_appointmentUI);
}

// Binds the layout's widgets and builds the modes. Nodes and tabs are collected first because the
// later init steps look up their widgets below m_modeNodes. The page joins the public layer last,
// so a failed init never attaches it.
bool CAppointmentUI::initPage()
{
    if (!Layer::init())
        return false;
    CLanguageManager::getInstance();
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    Node* tabs = m_root ? m_root->getChildByTag(kTabHolderTag) : nullptr;
    if (tabs == nullptr)
        return false;
    for (int mode = 0; mode < kModes; ++mode) {
        m_modeNodes[static_cast<std::size_t>(mode)] = m_root->getChildByTag(kFirstModeNodeTag + mode);
        m_tabs[static_cast<std::size_t>(mode)] = dynamic_cast<ui::CheckBox*>(tabs->getChildByTag(mode + 1));
        if (!m_modeNodes[static_cast<std::size_t>(mode)] || !m_tabs[static_cast<std::size_t>(mode)])
            return false;
        m_modeNodes[static_cast<std::size_t>(mode)]->setVisible(false);
        // Clicking the active tab unselects its check box and arrives here as a silent call;
        // applyMode then selects the box again. setSelected itself raises no event, so this
        // doesn't recurse.
        m_tabs[static_cast<std::size_t>(mode)]->addEventListener([this, mode](Ref*, ui::CheckBox::EventType event) {
            selectMode(mode, event != ui::CheckBox::EventType::SELECTED);
        });
    }
    if (!initSatrapMode())
        return false;
    Node* officers = m_modeNodes[kCampOfficerMode];
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!initOfficePanel(slot, officers->getChildByTag(kSlotRules[slot].panelTag)))
            return false;
    }
    if (!initRankModes())
        return false;
    updateConfirmButton();
    refreshOfficeBonuses();
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Accepts a null panel and returns false for it, as it does when the head holder, the clear button
// or the head is missing.
bool CAppointmentUI::initOfficePanel(int slot, Node* panel)
{
    Node* headHolder = panel ? panel->getChildByTag(kHeadHolderTag) : nullptr;
    auto* clear = panel ? dynamic_cast<ui::Button*>(panel->getChildByTag(kClearTag)) : nullptr;
    CGeneralHead* head = CGeneralHead::createHead(4);
    if (headHolder == nullptr || clear == nullptr || head == nullptr)
        return false;
    head->setTag(0);
    head->setClickCallback([this](Ref* sender) { onOfficeHeadClicked(sender); });
    // onOfficeHeadClicked finds the panel as the head's grandparent, so the head must stay a
    // direct child of its holder.
    headHolder->addChild(head);
    clear->addClickEventListener([this](Ref* sender) { onOfficeClearClicked(sender); });
    const auto s = static_cast<std::size_t>(slot);
    m_heads[s] = head;
    m_clears[s] = clear;
    m_names[s] = dynamic_cast<ui::Text*>(panel->getChildByTag(kNameTag));
    for (int k = 0; k < 3; ++k) {
        m_columns[s][static_cast<std::size_t>(k)] = dynamic_cast<ui::Text*>(panel->getChildByTag(kColumnTags[k]));
        m_bonuses[s][static_cast<std::size_t>(k)] = addPageRichText(panel->getChildByTag(kFirstBonusHolderTag + k), 0,
                                                                    1, 24, Color4B(255, 255, 255, 255), Vec2(0, 0));
    }
    return true;
}

CCamp* CAppointmentUI::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CGeneral* CAppointmentUI::campHolder(const CCamp* camp, int slot)
{
    if (camp == nullptr)
        return nullptr;
    return slot == 0 ? camp->getDs() : slot == 1 ? camp->getIm() : camp->getGov();
}

// Goes straight to applyMode, without the question selectMode may ask, so pending state is reset
// here first. A mode out of range, such as 7, opens mode 0, whereas selectMode ignores it.
void CAppointmentUI::open(int mode)
{
    if (mode < 0 || mode >= kModes)
        mode = 0;
    clearSatrapChoice();
    m_changesPending = false;
    m_pendingTab = -1;
    applyMode(mode);
    raisePage(this);
}

void CAppointmentUI::selectMode(int mode, bool silent)
{
    if (mode < 0 || mode >= kModes)
        return;
    if (!silent)
        SoundManager::getInstance()->playUISound(0);
    if (!canLeaveMode()) {
        // Remembered for onLeaveAnswer, which switches to this tab if the player agrees.
        m_pendingTab = mode;
        // The tab the player clicked keeps showing the mode he is still in.
        for (int k = 0; k < kModes; ++k)
            m_tabs[static_cast<std::size_t>(k)]->setSelected(k == m_mode);
        return;
    }
    applyMode(mode);
}

// m_mode is set before enterMode, whose helpers call updateConfirmButton, and that method switches
// on it. The final update is needed as well: enterMode changes the nodes' visibility at its very
// end, and the two rank buttons depend on it.
void CAppointmentUI::applyMode(int mode)
{
    m_mode = mode;
    for (int k = 0; k < kModes; ++k) {
        m_tabs[static_cast<std::size_t>(k)]->setSelected(k == mode);
        applyWidgetStyle(m_tabs[static_cast<std::size_t>(k)]);
    }
    enterMode(mode);
    updateConfirmButton();
}

void CAppointmentUI::enterMode(int mode)
{
    switch (mode) {
    case kSatrapMode:
        clearSatrapChoice();
        fillSatrapCities();
        break;
    case kCampOfficerMode:
        loadCampOfficers();
        refreshCampOfficers();
        revertOffices();
        // Computed again after revertOffices, so the lines reflect the officers once their ranks
        // have been put back.
        refreshOfficeBonuses();
        break;
    case kRankMode:
        m_changesPending = false;
        updateConfirmButton();
        // Reverting comes before recording: the records must be put back before new ones replace
        // them as the baseline.
        revertOffices();
        recordOffices();
        clearPositionChoice();
        fillOfficialPositions();
        break;
    default:
        m_changesPending = false;
        clearRewardChoice();
        fillRewardItems();
        fillRewardGenerals();
        break;
    }
    for (int k = 0; k < kModes; ++k)
        m_modeNodes[static_cast<std::size_t>(k)]->setVisible(k == mode);
}

// Returns true unless the rank node is visible with unconfirmed changes. Otherwise it opens the
// query and returns false at once; the answer arrives later in onLeaveAnswer. If there is no query
// box, the page stays in its mode.
bool CAppointmentUI::canLeaveMode()
{
    if (!m_modeNodes[kRankMode]->isVisible() || !m_changesPending)
        return true;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return false;
    const CCamp* camp = playerCamp();
    box->showQuery();
    box->setQueryGeneral(camp ? camp->getLeader() : nullptr, pagetext::formatTextPlain(kLeaveQueryText, 0).c_str(), 1);
    box->setResultCallback([this](int answer) { onLeaveAnswer(answer); });
    return false;
}

void CAppointmentUI::onLeaveAnswer(int answer)
{
    // The target is copied and cleared before the box closes, so no answer can use it twice. With
    // tab 3 pending, answer 1 discards the changes and enters mode 3; another answer stays in rank
    // mode with the changes still pending.
    const int pending = m_pendingTab;
    m_pendingTab = -1;
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    if (answer != 1 || pending < 0)
        return;
    m_changesPending = false;
    discardChanges();
    applyMode(pending);
}

// Resets the choices of all modes, not just the active one. The office panels aren't redrawn here;
// enterMode does that when their mode is entered.
void CAppointmentUI::discardChanges()
{
    clearSatrapChoice();
    loadCampOfficers();
    clearPositionChoice();
    clearRewardChoice();
    revertOffices();
}

// Both arrays get the same holders, so no slot differs and the confirm button goes off at the next
// update. Without a camp all slots are null.
void CAppointmentUI::loadCampOfficers()
{
    const CCamp* camp = playerCamp();
    for (int slot = 0; slot < kSlots; ++slot)
        m_initial[static_cast<std::size_t>(slot)] = m_chosen[static_cast<std::size_t>(slot)] = campHolder(camp, slot);
    m_currentSlot = 0;
}

// Draws from m_chosen rather than from the camp, so picks show before they are confirmed.
void CAppointmentUI::refreshCampOfficers()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        CGeneral* holder = m_chosen[s];
        m_heads[s]->setGeneral(holder, 0);
        setPageText(m_names[s], holder ? pagetext::fullName(holder) : "---");
        for (int k = 0; k < 3; ++k) {
            const int column = kSlotRules[slot].columns[k];
            setPageText(m_columns[s][static_cast<std::size_t>(k)],
                        holder ? pagetext::formatPlain("%s: %s", pagetext::columnCaption(column),
                                                       pagetext::cellText(holder, column))
                               : "---");
        }
    }
    refreshOfficeBonuses();
}

void CAppointmentUI::refreshOfficeBonuses()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        const CGeneral* holder = m_chosen[s];
        for (int k = 0; k < 3; ++k) {
            const int text = kSlotRules[slot].bonusTexts[k];
            std::string markup;
            if (text != 0 && holder != nullptr) {
                // What the holder adds, truncated to whole percent as the ratio table gives it.
                const float bonus = officerRatioOf(holder, slot + 1, kSlotRules[slot].bonusEffects[k]);
                markup = pagetext::formatMarkup("<codelist><code ts=\"2\">%s </code><code ts=\"3\">%d%s"
                                                "</code></codelist>",
                                                pagetext::text(text), static_cast<int>(100.f * bonus), "%");
            } else if (text != 0) {
                markup = pagetext::formatMarkup("<codelist><code ts=\"2\">%s </code><code ts=\"3\">%s%s"
                                                "</code></codelist>",
                                                pagetext::text(text), "---", "%");
            }
            setPageMarkup(m_bonuses[s][static_cast<std::size_t>(k)], markup);
        }
    }
}

void CAppointmentUI::updateConfirmButton()
{
    bool enabled = false;
    switch (m_mode) {
    case kSatrapMode:
        enabled = m_satrapCity != nullptr && m_satrapGeneral != nullptr;
        break;
    case kCampOfficerMode:
        // One differing slot is enough, and vacating an office counts; picking the initial holder
        // again turns the button back off.
        for (int slot = 0; slot < kSlots; ++slot)
            enabled = enabled || m_chosen[static_cast<std::size_t>(slot)] != m_initial[static_cast<std::size_t>(slot)];
        break;
    case kRankMode:
        enabled = m_changesPending;
        break;
    default:
        enabled = m_rewardItem != nullptr && m_rewardGeneral != nullptr;
        break;
    }
    setFrameButton(0, enabled ? 1 : 0);
    ui::Button* autoAssign = rankButton(kAutoAssignTag);
    ui::Button* dismissAll = rankButton(kDismissAllTag);
    const CCamp* camp = playerCamp();
    // Includes the check for a camp, so the calls on camp below are reached only when it exists.
    const bool ranks = m_modeNodes[kRankMode] && m_modeNodes[kRankMode]->isVisible() && camp != nullptr;
    if (autoAssign)
        autoAssign->setEnabled(ranks && camp->canAutoAssignOffices());
    if (dismissAll)
        dismissAll->setEnabled(ranks && camp->hasOfficedGenerals());
}

// Offers the capital's officers except the leader and anyone in m_chosen, so nobody is picked for
// two offices, while an officer just cleared from another slot is available at once. The slot's
// own holder is then added back and preselected.
void CAppointmentUI::onOfficeHeadClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* headNode = dynamic_cast<Node*>(sender);
    Node* panel = headNode && headNode->getParent() ? headNode->getParent()->getParent() : nullptr;
    CCamp* camp = playerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (panel == nullptr || capital == nullptr)
        return;
    const int slot = panel->getTag() - kSlotRules[0].panelTag;
    if (slot < 0 || slot >= kSlots)
        return;
    // The table's answer carries no slot, so onOfficeChosen relies on this one.
    m_currentSlot = slot;
    CGeneral* own = m_chosen[static_cast<std::size_t>(slot)];
    std::vector<void*> candidates;
    for (CGeneral* officer : capital->getOfficerList()) {
        const bool holds = std::find(m_chosen.begin(), m_chosen.end(), officer) != m_chosen.end();
        if (officer && officer != camp->getLeader() && !holds)
            candidates.push_back(officer);
    }
    std::vector<void*> preselected;
    if (own) {
        candidates.push_back(own);
        preselected.push_back(own);
    }
    openPagePickTable(
        candidates, kSlotRules[slot].tableLayout, kSlotRules[slot].sortColumn, false, &preselected, 0,
        [this](CGameElementList* list, int answer, int* keepOpen) { onOfficeChosen(list, answer, keepOpen); });
}

// Cancelling keeps the current choice, but confirming with nothing selected vacates the slot.
void CAppointmentUI::onOfficeChosen(CGameElementList* table, int answer, int*)
{
    if (answer == CGameElementList::kCancel || table == nullptr)
        return;
    m_chosen[static_cast<std::size_t>(m_currentSlot)] =
        table->getSelectedCount() > 0 ? static_cast<CGeneral*>(table->getSelected(0)) : nullptr;
    refreshCampOfficers();
    updateConfirmButton();
}

void CAppointmentUI::onOfficeClearClicked(Ref* button)
{
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(button);
    // The clear button sits directly in the panel, one level up instead of the head's two; a
    // missing parent gives -1 and is rejected.
    const int slot = node && node->getParent() ? node->getParent()->getTag() - kSlotRules[0].panelTag : -1;
    if (slot < 0 || slot >= kSlots)
        return;
    m_chosen[static_cast<std::size_t>(slot)] = nullptr;
    refreshCampOfficers();
    updateConfirmButton();
}

void CAppointmentUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    switch (m_mode) {
    case kSatrapMode:
        confirmSatrap();
        break;
    case kCampOfficerMode:
        confirmCampOfficers();
        break;
    case kRankMode:
        confirmRanks();
        break;
    default:
        confirmReward();
        break;
    }
}

// Only newly named holders get a line, judged against the camp as it is now. If ds stays, im is
// vacated and gov passes to another officer, the result holds just the gov line.
std::string CAppointmentUI::campOfficerCaption() const
{
    const CCamp* camp = playerCamp();
    std::string lines;
    for (int slot = 0; slot < kSlots; ++slot) {
        CGeneral* chosen = m_chosen[static_cast<std::size_t>(slot)];
        if (chosen && chosen != campHolder(camp, slot))
            lines += pagetext::formatTextMarkup(kSlotRules[slot].captionLine, pagetext::fullName(chosen));
    }
    return "<codelist>" + lines + "</codelist>";
}

// The announcement needs at least one new holder, but the order is sent either way, so that pure
// removals take effect without one. It carries all three posts in slot order, with null for a
// vacant one.
void CAppointmentUI::confirmCampOfficers()
{
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return;
    bool changed = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        CGeneral* chosen = m_chosen[static_cast<std::size_t>(slot)];
        changed = changed || (chosen && chosen != campHolder(camp, slot));
    }
    if (changed) {
        // The lines are taken now, against the holders before the change.
        const std::string caption = campOfficerCaption();
        showPageIllustration(kAnnouncement, [caption](const TIllustrationInfo& page) {
            return page.TextID == kCaptionText ? caption : std::string();
        });
    }
    orders::TAppointmentOrder order;
    order.kind = orders::AppointmentKind::kCapitalPosts;
    order.camp = camp;
    order.posts = {m_chosen[0], m_chosen[1], m_chosen[2]};
    orders::appoint(order);
    // Reading the holders back makes the camp's actual state the new baseline, which also turns
    // the confirm button off below.
    loadCampOfficers();
    refreshCampOfficers();
    revertOffices();
    refreshOfficeBonuses();
    updateConfirmButton();
    for (int k = 0; k < kModes; ++k)
        m_modeNodes[static_cast<std::size_t>(k)]->setVisible(k == kCampOfficerMode);
}
