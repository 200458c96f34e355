/*
 * Runs the officer handling page, whose five modes each have a check box and a panel with the same
 * index. buildPage creates the widgets once; after that enterMode is the hub through which a mode
 * is entered: it drops the old selection, refills the mode's list, redraws its preview and updates
 * the confirm button. A toggle in a list is copied into the page's selection, which the preview,
 * confirmAllowed and onConfirm then read. Dismissal, release and execution end in a captives
 * order, the first only after a question; the equipment and extra item modes hand the confirm to
 * their own methods.
 */
#include "gui/guide/GuideHelp.h"
#include "gui/officers/CHandleUI.h"

#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/IllustrationManager.h"
#include "gui/pages/PageCaptions.h"
#include "common/TextConvert.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/works/AwayWorkData.h"
#include "general/MapWorks.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageColumns.h"
#include "game/orders/Captives.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UICheckBox.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cstdint>
#include <string>

using namespace cocos2d;

namespace {

// Boxes have the tags 1 to 5 below this group and panels the tags 77 to 81, both in the order of
// the modes.
constexpr int kHandleBoxGroupTag = 243;
constexpr int kHandleFirstPanelTag = 77;
// One captive list serves release and execution. Its holder is not looked up inside either panel,
// and enterMode shows it separately.
constexpr int kHandleCaptiveHolderTag = 100;
constexpr int kHandleListTag = 1;
constexpr int kHandlePreviewTag = 2;
// The preview lines of the release and execution panels: (holder, line) tag pairs.
constexpr int kHandleReleaseLines[3][2] = {{304, 305}, {306, 307}, {146, 147}};
constexpr int kHandleExecuteLines[3][2] = {{308, 309}, {150, 151}, {152, 153}};
constexpr int kHandleDismissLayout = 43;
constexpr int kHandleCaptiveLayout = 46;
// The lists end below the row of mode boxes: their filter and table buttons stand on the list's top edge.
constexpr int kHandleListShrink = 120;
constexpr int kHandleAnyNumber = 10000;

constexpr int kOfficerCountText = 8124;
constexpr int kDismissOneText = 8259;
constexpr int kDismissManyText = 5313;
constexpr int kDismissCountText = 353;
constexpr int kCountSuffixText = 352;

constexpr const char* kHandleNone = "---";
constexpr const char* kHandleChangeLine =
    "<codelist><code ts=\"2\">%d</code><code ts=\"2\">%s</code><code ts=\"21\">%d</code></codelist>";
constexpr const char* kHandleNoneLine = "<codelist><code ts=\"2\">%s</code></codelist>";

CCamp* handleCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CGeneral* handleLeader()
{
    CCamp* camp = handleCamp();
    return camp ? camp->getLeader() : nullptr;
}

std::string handleArrow()
{
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

// A language text filled in; the texts are the language table's, so they go through the checked formatter.
template <class... Args> std::string languageLine(int textId, const Args&... args)
{
    char line[1024] = "";
    formatText(line, sizeof line, pagetext::text(textId), args...);
    return line;
}

// The elements are cast back to generals, which holds because the fill methods of these lists pass
// nothing else. The list's order is kept, and it matters: generalsCaption and dismissQuestion name
// the first general.
std::vector<CGeneral*> selectionOf(const CGeneralListVertical* list)
{
    std::vector<void*> chosen;
    list->getSelectedItemsInOrder(chosen);
    std::vector<CGeneral*> out;
    for (void* element : chosen)
        out.push_back(static_cast<CGeneral*>(element));
    return out;
}

} // namespace

void CHandleUI::destroyInstance()
{
    TabPageBase<CHandleUI>::destroyInstance();
}

// ---- the captive operations

std::string CHandleUI::generalsCaption(int textId, const std::vector<CGeneral*>& generals)
{
    // Names the first general and adds a count only when there are more: one general gives his
    // name with an empty suffix, three give the first one's name with a suffix made from 3.
    if (generals.empty())
        return "";
    const std::string suffix = generals.size() > 1 ? languageLine(kCountSuffixText, static_cast<int>(generals.size())) : "";
    return languageLine(textId, pagetext::fullName(generals.front()), suffix);
}

namespace {

// Shared by release and execution. A nonzero announce both shows the illustration and asks the
// order for reports; with 0 the order is carried out without either. An empty list does nothing.
void postCaptives(orders::CaptiveFate fate, int illustration, const std::vector<CGeneral*>& generals, int announce)
{
    if (generals.empty())
        return;
    // The lambda copies the vector, so the caption can be made later, when the caller's selection
    // may already be cleared.
    if (announce)
        showPageIllustration(illustration, [generals](const TIllustrationInfo& page) {
            return CHandleUI::generalsCaption(page.TextID, generals);
        });
    orders::TCaptivesOrder order;
    order.fate = fate;
    order.generals = generals;
    order.holder = handleCamp();
    order.report = announce != 0;
    orders::carryOutCaptives(order);
}

} // namespace

void CHandleUI::executeGenerals(const std::vector<CGeneral*>& generals, int announce)
{
    postCaptives(orders::CaptiveFate::kExecute, kExecuteIllustration, generals, announce);
}

void CHandleUI::releaseGenerals(const std::vector<CGeneral*>& generals, int announce)
{
    postCaptives(orders::CaptiveFate::kRelease, kReleaseIllustration, generals, announce);
}

// ---- the page

bool CHandleUI::buildPage()
{
    Node* root = pageRoot();
    for (int i = 0; i < 5; ++i) {
        m_boxes[static_cast<std::size_t>(i)] = pageWidgetAt<ui::CheckBox>(root, {kHandleBoxGroupTag, i + 1});
        m_panels[static_cast<std::size_t>(i)] = pageNodeAt(root, {kHandleFirstPanelTag + i});
        if (m_boxes[static_cast<std::size_t>(i)] == nullptr || m_panels[static_cast<std::size_t>(i)] == nullptr)
            return false;
        // A click on the box of the current mode unchecks it and arrives as event 1; enterMode
        // then checks it again, so the page is not left without a checked box. Only a click that
        // checks a box plays the sound.
        m_boxes[static_cast<std::size_t>(i)]->addEventListener(
            [this](Ref* box, ui::CheckBox::EventType type) { onModeBox(box, type == ui::CheckBox::EventType::SELECTED ? 0 : 1); });
    }
    if (!buildExtraItemMode() || !buildEquipmentMode())
        return false;
    m_captiveHolder = pageNodeAt(root, {kHandleCaptiveHolderTag});
    Node* dismissHolder = pageNodeAt(root, {kHandleFirstPanelTag + kDismissMode, kHandleListTag});
    if (m_captiveHolder == nullptr || dismissHolder == nullptr)
        return false;
    const Color4B black(0, 0, 0, 255);
    m_dismissPreview = addPageRichText(pageNodeAt(root, {kHandleFirstPanelTag + kDismissMode, kHandlePreviewTag}), 0, 1,
                                       24, black, Vec2(0, 0));
    if (m_dismissPreview == nullptr)
        return false;
    // Index 0 holds the release lines and 1 the execution lines; showCaptivePreview and
    // previewText pick by the same rule.
    for (int line = 0; line < 3; ++line) {
        const int (&release)[2] = kHandleReleaseLines[line];
        const int (&execute)[2] = kHandleExecuteLines[line];
        m_captiveLines[0][static_cast<std::size_t>(line)] = addPageRichText(
            pageNodeAt(root, {kHandleFirstPanelTag + kReleaseMode, release[0], release[1]}), 0, 1, 24, black, Vec2(0, 0));
        m_captiveLines[1][static_cast<std::size_t>(line)] = addPageRichText(
            pageNodeAt(root, {kHandleFirstPanelTag + kExecuteMode, execute[0], execute[1]}), 0, 1, 24, black, Vec2(0, 0));
        if (m_captiveLines[0][static_cast<std::size_t>(line)] == nullptr ||
            m_captiveLines[1][static_cast<std::size_t>(line)] == nullptr)
            return false;
    }

    m_dismissList = createPageGeneralList(0, kHandleListShrink, this, dismissHolder, {12, 18});
    m_captiveList = createPageGeneralList(0, kHandleListShrink, this, m_captiveHolder, {126, 41});
    if (m_dismissList == nullptr || m_captiveList == nullptr)
        return false;
    m_dismissList->tableLayoutKind = kHandleDismissLayout;
    m_dismissList->setShowItemIcons(true);
    m_dismissList->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillDismissList(); }));
    m_dismissList->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void*) { takeDismissSelection(); }));
    m_dismissList->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) {
        writeDismissRow(g, kind, out);
    };
    dismissHolder->addChild(m_dismissList);

    m_captiveList->setDefaultSortDirection(0);
    m_captiveList->tableLayoutKind = kHandleCaptiveLayout;
    m_captiveList->setShowItemIcons(false);
    // enterMode drops the selection and fills the list again for the new filter. This works
    // because it leaves the captive list's filters alone; were they reset there, as the dismissal
    // list's are, the player's choice would be undone at once.
    m_captiveList->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) {
        fillCaptiveList();
        enterMode(m_mode);
    }));
    m_captiveList->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void*) { takeCaptiveSelection(); }));
    m_captiveList->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) {
        writeCaptiveRow(g, kind, out);
    };
    m_captiveHolder->addChild(m_captiveList);
    return true;
}

ui::CheckBox* CHandleUI::modeBox(int mode) const
{
    return mode >= 0 && mode < 5 ? m_boxes[static_cast<std::size_t>(mode)] : nullptr;
}

// The captive list's filters are reset here and not in enterMode, so a filter lasts through a
// change between release and execution but not past a new opening of the page.
void CHandleUI::refreshPage()
{
    m_captiveList->resetFilters();
    resetPageState();
    enterMode(kEquipmentMode);
}

void CHandleUI::openPage()
{
    raisePage(this);
    setVisible(true);
    refreshPage();
}

// Clears the selections and the state of the modes without entering one. refreshPage calls
// enterMode straight after, which fills the first mode's list.
void CHandleUI::resetPageState()
{
    m_dismissSelection.clear();
    m_captiveSelection.clear();
    m_dismissList->resetFilters();
    m_equipmentList->resetFilters();
    m_equipmentList->clearItems();
    resetEquipmentSlots();
    resetExtraItemMode();
}

// Event 0 is a click that checks a box and sounds; the order methods pass 1 to re-enter their mode
// silently.
void CHandleUI::onModeBox(Ref* box, int event)
{
    if (event == 0)
        SoundManager::getInstance()->playUISound(0);
    for (int i = 0; i < 5; ++i)
        if (m_boxes[static_cast<std::size_t>(i)] == box)
            enterMode(i);
}

// Enters a mode and doubles as the refresh after an order, so it runs in full even when the mode
// is already current. The range test guards the arrays indexed by mode below.
void CHandleUI::enterMode(int mode)
{
    if (mode < kEquipmentMode || mode > kExecuteMode)
        return;
    m_mode = mode;
    constexpr int kTabGuides[5] = {8, 9, 26, 21, 22};
    bindHelpButton(pageRoot(), kTabGuides[mode]);
    startFirstVisitGuide(pageRoot(), kTabGuides[mode]);
    // Makes the boxes act as a radio group. setSelected does not fire the box's listener, so this
    // does not come back into onModeBox.
    for (int i = 0; i < 5; ++i) {
        m_boxes[static_cast<std::size_t>(i)]->setSelected(i == mode);
        m_panels[static_cast<std::size_t>(i)]->setVisible(i == mode);
    }
    m_captiveHolder->setVisible(mode == kReleaseMode || mode == kExecuteMode);
    if (mode == kDismissMode) {
        // The selection goes before the preview is drawn, or it would still count officers who
        // have just been dismissed.
        m_dismissSelection.clear();
        m_dismissList->resetFilters();
        fillDismissList();
        showDismissPreview();
    } else if (mode == kEquipmentMode) {
        resetEquipmentSlots();
        fillEquipmentList();
        showEquipmentEffects();
    } else if (mode == kExtraItemMode) {
        resetExtraItemMode();
        fillHolderList();
        showHolderPanel();
    } else {
        m_captiveSelection.clear();
        fillCaptiveList();
        showCaptivePreview();
    }
    // Comes last, as confirmAllowed judges by m_mode and the selections set above.
    updateConfirmButton();
}

// ---- dismissal

std::vector<CGeneral*> CHandleUI::dismissCandidates() const
{
    std::vector<CGeneral*> out;
    CCamp* camp = handleCamp();
    if (camp == nullptr)
        return out;
    for (CCity* city : camp->getCities()) {
        if (city == nullptr)
            continue;
        // The leader, the satrap of this very city and an officer away on work are among those who
        // cannot be dismissed; they get no row, and dismiss does not test for them again.
        for (CGeneral* officer : city->getOfficerList())
            if (officer != nullptr && officer != camp->getLeader() && officer != city->getSatrap() &&
                officer != camp->getDs() && officer != camp->getIm() && officer != camp->getGov() &&
                !officer->isAwayOnWork())
                out.push_back(officer);
    }
    return out;
}

void CHandleUI::fillDismissList()
{
    std::vector<void*> listed;
    for (CGeneral* officer : dismissCandidates())
        listed.push_back(officer);
    CGameListVertical2::fillGameList(m_dismissList, &listed, kHandleAnyNumber, nullptr, nullptr, true);
}

// Kinds 0, 1 and 4 are answered with the row's head and two lines of columns; other kinds add
// nothing.
void CHandleUI::writeDismissRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    if (element == nullptr)
        return;
    if (kind == 0)
        out.push_back(RichTextSegment{pagetext::headPair(element, 18), 0, true});
    else if (kind == 1)
        out.push_back(RichTextSegment{pagetext::columnPairs(element, {12, 17}), 0, true});
    else if (kind == 4)
        out.push_back(RichTextSegment{pagetext::columnPairs(element, {13}), 0, true});
}

// The whole selection is read anew on each toggle, so a general unticked in the list leaves it
// too.
void CHandleUI::takeDismissSelection()
{
    m_dismissSelection = selectionOf(m_dismissList);
    showDismissPreview();
    updateConfirmButton();
}

void CHandleUI::showDismissPreview()
{
    CCamp* camp = handleCamp();
    int total = 0;
    if (camp != nullptr)
        for (CCity* city : camp->getCities())
            total += city ? city->getOfficerCount() : 0;
    // The total counts the officers of all cities, also those who cannot be dismissed. With 42
    // officers and 3 chosen the line reads 42 to 39; with none chosen it shows dashes.
    const int n = static_cast<int>(m_dismissSelection.size());
    if (n == 0)
        setPageMarkup(m_dismissPreview, pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
                                                               pagetext::text(kOfficerCountText), kHandleNone));
    else
        setPageMarkup(m_dismissPreview,
                      pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%d %s </code><code "
                                             "ts=\"21\">%d</code></codelist>",
                                             pagetext::text(kOfficerCountText), total, handleArrow(), total - n));
}

// One officer is asked about by name; for more, the first one's name goes in with a second text
// made from the count, so five chosen give that name and a phrase with 5.
std::string CHandleUI::dismissQuestion() const
{
    if (m_dismissSelection.empty())
        return "";
    if (m_dismissSelection.size() == 1)
        return languageLine(kDismissOneText, pagetext::fullName(m_dismissSelection.front()));
    return languageLine(kDismissManyText, pagetext::fullName(m_dismissSelection.front()),
                        languageLine(kDismissCountText, static_cast<int>(m_dismissSelection.size())));
}

void CHandleUI::onDismissAnswer(int answer)
{
    if (answer != 1 || m_dismissSelection.empty())
        return;
    // A copy, because dismiss ends in enterMode, which clears m_dismissSelection, while the
    // caption may still need the names.
    const std::vector<CGeneral*> officers = m_dismissSelection;
    showPageIllustration(kDismissIllustration, [officers](const TIllustrationInfo& page) {
        return generalsCaption(page.TextID, officers);
    });
    dismiss(officers);
}

// Needs at least one officer and a camp leader, else nothing happens; a leader also means that the
// order's holder is not null. Entering the mode again afterwards rebuilds the list, so that no
// dismissed officer stays selected.
void CHandleUI::dismiss(const std::vector<CGeneral*>& officers)
{
    if (officers.empty() || handleLeader() == nullptr)
        return;
    handledCount = static_cast<int>(officers.size());
    orders::TCaptivesOrder order;
    order.fate = orders::CaptiveFate::kDismiss;
    order.generals = officers;
    order.holder = handleCamp();
    orders::carryOutCaptives(order);
    enterMode(kDismissMode);
}

// ---- release and execution

std::vector<CGeneral*> CHandleUI::captiveCandidates(int filterIndex, const CCity* filterCity) const
{
    std::vector<CGeneral*> out;
    CCamp* camp = handleCamp();
    if (camp == nullptr)
        return out;
    // A captive some seek work is after stays where the seeker will look for him.
    std::vector<CWork*> seeks;
    collectWorks(kSeekWork, seeks);
    std::vector<const CGeneral*> sought;
    for (const CWork* work : seeks)
        if (const auto* data = work->data<TEmployData>())
            sought.push_back(data->targetGeneral);
    for (CCity* city : camp->getCities()) {
        // Index 0 passes every city; otherwise only the city chosen in the filter remains.
        if (city == nullptr || (filterIndex != 0 && city != filterCity))
            continue;
        for (CGeneral* captive : city->getCaptiveList())
            if (captive != nullptr && captive->getPersonalState() == CGeneral::kCaptiveInCity &&
                std::find(sought.begin(), sought.end(), captive) == sought.end())
                out.push_back(captive);
    }
    return out;
}

void CHandleUI::fillCaptiveList()
{
    const int filter = m_captiveList->getFilterIndex();
    // The filter value is a city's address stored as a number. It is only compared with the camp's
    // cities and never followed, so with a filter set, a value that fits no city just gives an
    // empty list.
    auto* filterCity = reinterpret_cast<CCity*>(static_cast<std::uintptr_t>(m_captiveList->getFilterValue()));
    if (CCamp* camp = handleCamp())
        for (CCity* city : camp->getCities())
            if (city != nullptr && !city->getCaptiveList().empty())
                m_captiveList->addFilterOption(city->getName(), static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(city)));
    std::vector<void*> listed;
    for (CGeneral* captive : captiveCandidates(filter, filterCity))
        listed.push_back(captive);
    CGameElementList::sortElements(listed, 12, true);
    CGameListVertical2::fillGameList(m_captiveList, &listed, kHandleAnyNumber, nullptr, nullptr, true);
}

void CHandleUI::writeCaptiveRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    if (element == nullptr)
        return;
    // The camp's name alone heads the row: with its caption it runs into the captive's name. The office takes a
    // line of its own, as an office's name is too long to share one: beside it the capture date ran out of the row.
    if (kind == 0)
        out.push_back(RichTextSegment{pagetext::formatMarkup("<codelist><code ts=\"5\">%s</code></codelist>",
                                                             pagetext::cellText(element, 6)),
                                      0, true});
    else if (kind == 1)
        out.push_back(RichTextSegment{pagetext::columnPairs(element, {12, 13, 143}), 0, true});
    else if (kind == 4)
        out.push_back(RichTextSegment{pagetext::columnPairs(element, {42}), 0, true});
}

void CHandleUI::takeCaptiveSelection()
{
    m_captiveSelection = selectionOf(m_captiveList);
    showCaptivePreview();
    updateConfirmButton();
}

// Works the figures out here, not from the order, so they have to agree with what carryOutCaptives
// does. Releasing 3 captives takes prestige 200 to 275 and notoriety 20 to 0, since 20 - 30 is
// held at 0. Executing 2 takes 200 to 100 and 20 to 120; prestige has no lower bound here.
void CHandleUI::showCaptivePreview()
{
    if (m_mode != kReleaseMode && m_mode != kExecuteMode)
        return;
    auto& lines = m_captiveLines[m_mode == kReleaseMode ? 0 : 1];
    const int n = static_cast<int>(m_captiveSelection.size());
    CGeneral* leader = handleLeader();
    if (n == 0 || leader == nullptr) {
        for (MyRichText* line : lines)
            setPageMarkup(line, pagetext::formatMarkup(kHandleNoneLine, kHandleNone));
        return;
    }
    const int prestige = leader->getTotalPrestige();
    const int notoriety = leader->getTotalNotoriety();
    const std::string to = handleArrow();
    // The third line has no figure to show while captives are chosen.
    setPageMarkup(lines[2], pagetext::formatMarkup(kHandleNoneLine, " "));
    if (m_mode == kReleaseMode) {
        setPageMarkup(lines[0], pagetext::formatMarkup(kHandleChangeLine, prestige, to, prestige + 25 * n));
        setPageMarkup(lines[1], pagetext::formatMarkup(kHandleChangeLine, notoriety, to, std::max(0, notoriety - 10 * n)));
    } else {
        setPageMarkup(lines[0], pagetext::formatMarkup(kHandleChangeLine, prestige, to, prestige - 50 * n));
        setPageMarkup(lines[1], pagetext::formatMarkup(kHandleChangeLine, notoriety, to, notoriety + 50 * n));
    }
}

std::string CHandleUI::previewText(int mode, int line) const
{
    if (mode == kDismissMode)
        return line == 0 ? richTextWords(m_dismissPreview) : "";
    if ((mode != kReleaseMode && mode != kExecuteMode) || line < 0 || line > 2)
        return "";
    return richTextWords(m_captiveLines[mode == kReleaseMode ? 0 : 1][static_cast<std::size_t>(line)]);
}

// ---- confirming

bool CHandleUI::confirmAllowed() const
{
    if (m_mode == kDismissMode)
        return !m_dismissSelection.empty();
    if (m_mode == kExtraItemMode)
        return m_selectedHolder != nullptr;
    if (m_mode == kEquipmentMode) {
        // One marked item is enough. The marks are read afresh on each call, so the button has to
        // be updated after they change, as the slot methods do.
        for (int k = 0; k < 6; ++k)
            if (slotMarked(k))
                return true;
        return false;
    }
    return (m_mode == kReleaseMode || m_mode == kExecuteMode) && !m_captiveSelection.empty();
}

// Dismissal alone asks first and acts in the answer's callback; the other modes act at once. That
// is why its count is set in dismiss, while release and execution set handledCount here.
void CHandleUI::onConfirm()
{
    if (m_mode == kDismissMode) {
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        if (box == nullptr)
            return;
        box->setQueryGeneral(handleLeader(), dismissQuestion().c_str(), 0);
        box->showQuery();
        box->setResultCallback([this, box](int answer) {
            box->closeQuery();
            onDismissAnswer(answer);
        });
        return;
    }
    if (m_mode == kExtraItemMode) {
        reclaimExtraItem();
        return;
    }
    if (m_mode == kEquipmentMode) {
        confiscateEquipment();
        return;
    }
    const std::vector<CGeneral*> captives = m_captiveSelection;
    handledCount = static_cast<int>(captives.size());
    if (m_mode == kReleaseMode)
        releaseGenerals(captives, 1);
    else
        executeGenerals(captives, 1);
    // These generals have just been released or executed, so their pointers must not stay
    // selected; the refill rebuilds the list from the captives that remain, under the same filter.
    m_captiveSelection.clear();
    fillCaptiveList();
    updateConfirmButton();
}
