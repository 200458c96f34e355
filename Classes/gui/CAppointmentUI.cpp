/*
 * Runs the page where the player fills three offices of the camp. The choices live in m_chosen and
 * stay on the page until confirmed, while m_initial keeps the holders they started from, so
 * comparing the two tells whether there is anything to confirm. A click on an office's head opens
 * a pick list, and its answer comes back through onOfficeChosen into the slot remembered in
 * m_currentSlot. Each change to a choice is followed by a refresh of the panels and of the confirm
 * button. Confirming writes all three slots to the camp and loads them back.
 */
#include "gui/CAppointmentUI.h"

#include "bigmap/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/CGameElementList.h"
#include "gui/CGeneralHead.h"
#include "gui/MyRichText.h"
#include "gui/OpenScreenStack.h"
#include "gui/PageSingleton.h"
#include "gui/PageCaptions.h"
#include "gui/PageColumns.h"
#include "gui/PageMarkup.h"
#include "gui/PageWidgets.h"
#include "gui/ScreenPattern.h"
#include "gui/ScreenSingleton.h"
#include "gui/StyleCodes.h"
#include "gui/TabFrameMenus.h"
#include "gui/TabPages.h"
#include "common/IllustrationManager.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <new>
#include <vector>

using namespace cocos2d;

namespace {

// The mode nodes carry tags 200 to 203 under the root, while their tabs carry tags 1 to 4 under
// the tab holder.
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
};

// The panel tags must stay consecutive in slot order, because the click handlers find the slot by
// subtracting the first row's tag. A bonus text of 0 leaves that line empty.
const OfficeSlot kSlotRules[CAppointmentUI::kSlots] = {
    {2, 110, 114, {136, 139, 67}, 8473, {8109, 8110, 8111}},
    {3, 111, 115, {137, 138, 138}, 8474, {8112, 8113, 0}},
    {4, 112, 112, {134, 57, 56}, 8475, {8115, 8116, 0}},
};

CAppointmentUI* s_instance = nullptr;

} // namespace

CAppointmentUI* CAppointmentUI::getInstance()
{
    return screenSingleton(
        s_instance, [] { return new (std::nothrow) CAppointmentUI(); },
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
    dropScreenSingleton(s_instance);
}

// Builds the page once and returns false as soon as a required part of the layout is missing. The
// page joins the public layer only at the end, so a half-built one is never added there.
bool CAppointmentUI::initPage()
{
    if (!Layer::init())
        return false;
    CLanguageManager::getInstance();
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    Node* tabs = root ? root->getChildByTag(kTabHolderTag) : nullptr;
    if (tabs == nullptr)
        return false;
    for (int mode = 0; mode < kModes; ++mode) {
        m_modeNodes[static_cast<std::size_t>(mode)] = root->getChildByTag(kFirstModeNodeTag + mode);
        m_tabs[static_cast<std::size_t>(mode)] = dynamic_cast<ui::CheckBox*>(tabs->getChildByTag(mode + 1));
        if (!m_modeNodes[static_cast<std::size_t>(mode)] || !m_tabs[static_cast<std::size_t>(mode)])
            return false;
        m_modeNodes[static_cast<std::size_t>(mode)]->setVisible(false);
        // A tab reports both being ticked and being unticked. Either way its mode is selected, but
        // only ticking plays the click sound.
        m_tabs[static_cast<std::size_t>(mode)]->addEventListener([this, mode](Ref*, ui::CheckBox::EventType event) {
            selectMode(mode, event != ui::CheckBox::EventType::SELECTED);
        });
    }
    Node* officers = m_modeNodes[kCampOfficerMode];
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!initOfficePanel(slot, officers->getChildByTag(kSlotRules[slot].panelTag)))
            return false;
    }
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Accepts a null panel, which fails like a missing head holder or clear button, and that failure
// makes initPage fail too.
bool CAppointmentUI::initOfficePanel(int slot, Node* panel)
{
    Node* headHolder = panel ? panel->getChildByTag(kHeadHolderTag) : nullptr;
    auto* clear = panel ? dynamic_cast<ui::Button*>(panel->getChildByTag(kClearTag)) : nullptr;
    CGeneralHead* head = CGeneralHead::createHead(4);
    if (headHolder == nullptr || clear == nullptr || head == nullptr)
        return false;
    head->setTag(0);
    head->setClickCallback([this](Ref* sender) { onOfficeHeadClicked(sender); });
    headHolder->addChild(head);
    clear->addClickEventListener([this](Ref* sender) { onOfficeClearClicked(sender); });
    const auto s = static_cast<std::size_t>(slot);
    m_heads[s] = head;
    m_clears[s] = clear;
    m_names[s] = dynamic_cast<ui::Text*>(panel->getChildByTag(kNameTag));
    for (int k = 0; k < 3; ++k) {
        m_columns[s][static_cast<std::size_t>(k)] = dynamic_cast<ui::Text*>(panel->getChildByTag(kColumnTags[k]));
        m_bonuses[s][static_cast<std::size_t>(k)] = addPageRichText(panel->getChildByTag(kFirstBonusHolderTag + k),
                                                                    0, 1, 24, Color4B(255, 255, 255, 255), Vec2(0, 0));
    }
    return true;
}

CCamp* CAppointmentUI::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Slot 0 reads ds, slot 1 im and any other number gov. Without a camp the answer is null, so the
// page then shows each office as vacant.
CGeneral* CAppointmentUI::campHolder(const CCamp* camp, int slot)
{
    if (camp == nullptr)
        return nullptr;
    return slot == 0 ? camp->getDs() : slot == 1 ? camp->getIm() : camp->getGov();
}

// Selects the mode before raising the page, so the panels are already filled from the camp. An
// invalid mode keeps the previous selection, yet the page is still raised.
void CAppointmentUI::open(int mode)
{
    selectMode(mode, true);
    raisePage(this);
}

// Reloads the holders from the camp on each call, so changing tabs, or clicking the current tab
// again, drops choices that were not confirmed.
void CAppointmentUI::selectMode(int mode, bool silent)
{
    if (mode < 0 || mode >= kModes)
        return;
    if (!silent)
        SoundManager::getInstance()->playUISound(0);
    m_mode = mode;
    for (int k = 0; k < kModes; ++k) {
        // Sets each tab explicitly, so exactly one ends up ticked; clicking the current tab, which
        // unticks it, ticks it again here.
        m_tabs[static_cast<std::size_t>(k)]->setSelected(k == mode);
        applyWidgetStyle(m_tabs[static_cast<std::size_t>(k)]);
        m_modeNodes[static_cast<std::size_t>(k)]->setVisible(k == mode);
    }
    loadCampOfficers();
    refreshCampOfficers();
    updateConfirmButton();
}

// Makes the choices and their starting point equal, which is also how closing the page discards
// unconfirmed choices.
void CAppointmentUI::loadCampOfficers()
{
    const CCamp* camp = playerCamp();
    for (int slot = 0; slot < kSlots; ++slot)
        m_initial[static_cast<std::size_t>(slot)] = m_chosen[static_cast<std::size_t>(slot)] = campHolder(camp, slot);
    m_currentSlot = 0;
}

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
                        holder ? pagetext::formatPlain("%s: %s", pagetext::columnCaption(column), pagetext::cellText(holder, column)) : "---");
            const int text = kSlotRules[slot].bonusTexts[k];
            // The office bonus table is not in this build: a held office shows its bonus as unknown too.
            setPageMarkup(m_bonuses[s][static_cast<std::size_t>(k)],
                          text ? pagetext::formatMarkup("<codelist><code ts=\"2\">%s </code><code ts=\"3\">%s%s"
                                                        "</code></codelist>",
                                                        pagetext::text(text), "---", "%")
                               : std::string());
        }
    }
}

// Compares against the starting holders, not against whether something was clicked: replacing A
// with B and then picking A again counts as no change. Emptying a held office does count.
void CAppointmentUI::updateConfirmButton()
{
    bool changed = false;
    if (m_mode == kCampOfficerMode)
        for (int slot = 0; slot < kSlots; ++slot)
            changed = changed || m_chosen[static_cast<std::size_t>(slot)] != m_initial[static_cast<std::size_t>(slot)];
    setFrameButton(0, changed ? 1 : 0);
}

void CAppointmentUI::onOfficeHeadClicked(Ref* sender)
{
    SoundManager::getInstance()->playUISound(0);
    auto* headNode = dynamic_cast<Node*>(sender);
    // The head sits in a holder inside the panel, so the panel is two levels up.
    Node* panel = headNode && headNode->getParent() ? headNode->getParent()->getParent() : nullptr;
    CCamp* camp = playerCamp();
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (panel == nullptr || capital == nullptr)
        return;
    // A panel tagged 3 gives 3 - 2 = slot 1; the range check turns away a tag from outside the
    // three panels.
    const int slot = panel->getTag() - kSlotRules[0].panelTag;
    if (slot < 0 || slot >= kSlots)
        return;
    // The list's answer does not say which office it is for, so the slot is kept here until
    // onOfficeChosen runs.
    m_currentSlot = slot;
    CGeneral* own = m_chosen[static_cast<std::size_t>(slot)];
    std::vector<void*> candidates;
    for (CGeneral* officer : capital->getOfficerList()) {
        // Checks the choices on the page, not the camp's holders, so one general can't be picked
        // for two offices. Clearing an office makes its general available to the others at once,
        // before any confirm.
        const bool holds = std::find(m_chosen.begin(), m_chosen.end(), officer) != m_chosen.end();
        if (officer && officer != camp->getLeader() && !holds)
            candidates.push_back(officer);
    }
    std::vector<void*> preselected;
    // The slot's own holder was left out by the loop above, so he is added back and preselected.
    // This also keeps him on the list when he is not among the capital's officers.
    if (own) {
        candidates.push_back(own);
        preselected.push_back(own);
    }
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keepOpen) { onOfficeChosen(list, answer, keepOpen); }));
    // Sorting comes after the own holder is added, so he takes his place in the order instead of
    // always standing last.
    CGameElementList::sortElements(candidates, kSlotRules[slot].sortColumn, false);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kSlotRules[slot].tableLayout, groups);
    table->openList(candidates, groups, 1, &preselected, nullptr, 0, true, true, 0);
}

// Cancelling leaves the slot as it was, while an answer with nothing selected empties it.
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
    // The clear button is a direct child of the panel, so one step up is enough here, unlike for
    // the head. A missing parent gives -1, which the range check rejects.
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
    if (m_mode == kCampOfficerMode)
        confirmCampOfficers();
}

// Gives one line for each office whose chosen general differs from the camp's present holder. An
// emptied office gets none: with ds replaced and gov cleared, the caption holds a single line.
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

void CAppointmentUI::confirmCampOfficers()
{
    CCamp* camp = playerCamp();
    if (camp == nullptr)
        return;
    bool changed = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        CGeneral* chosen = m_chosen[static_cast<std::size_t>(slot)];
        // Only a new holder triggers the announcement. Clearing offices alone enables the confirm
        // button and is written to the camp, but shows no illustration.
        changed = changed || (chosen && chosen != campHolder(camp, slot));
    }
    if (changed) {
        // The lines are taken now, against the holders before the change.
        const std::string caption = campOfficerCaption();
        showPageIllustration(kAnnouncement, [caption](const TIllustrationInfo& page) {
            return page.TextID == kCaptionText ? caption : std::string();
        });
    }
    // All three slots are written, changed or not, and an emptied one passes null. This must come
    // after the caption is built, since campHolder would otherwise return the new holders and no
    // line would differ.
    camp->setDs(m_chosen[0]);
    camp->setIm(m_chosen[1]);
    camp->setGov(m_chosen[2]);
    // Reading back from the camp makes the starting holders match the new ones, so the confirm
    // button gets 0 again and the page shows what the camp now holds.
    loadCampOfficers();
    refreshCampOfficers();
    updateConfirmButton();
}
