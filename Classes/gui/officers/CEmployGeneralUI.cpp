/*
 * Runs the tab page that pairs a general to be won over with an idle officer of the city and sends
 * the officer out. The candidate list leads: choosing a row there refills the recruiter list with
 * chances for that candidate, and refreshSelection copies both selections into m_candidate and
 * m_recruiter, on which the frame's button depends. confirm starts the work for the chosen pair,
 * while the auto panel takes a rate and a distance option and leaves the pairing to autoEmploy.
 * After either, the lists are filled again, because the works just started change who is idle or
 * already sought. Filling candidates empties the recruiters, so fillRecruiters has to follow
 * fillCandidates.
 */
#include "gui/officers/CEmployGeneralUI.h"

#include "common/Delegate.h"
#include "common/GameRandom.h"
#include "common/IllustrationManager.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"
#include "game/CityRecruitment.h"
#include "general/CWork.h"
#include "game/RecruitChances.h"
#include "general/MapWorks.h"
#include "general/CGeneral.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/elements/GeneralCellTextList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageSortKeys.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CEmployGeneralUI* s_employGeneralUI = nullptr;

constexpr int kCandidateHolderTag = 0;
constexpr int kRecruiterHolderTag = 1;
constexpr int kDaysHolderTag = 2;
constexpr int kOptionsTag = 0;
constexpr int kPanelZOrder = 999999;
constexpr int kCandidateSorts[] = {126, 36, 146};
constexpr int kRecruiterSorts[] = {79, 75};
constexpr int kCandidateLayout = 44;
constexpr int kRecruiterLayout = 45;
constexpr int kDaysText = 71249;
constexpr int kDaysFormat = 1609;
constexpr int kChanceCaption = 2852;
constexpr int kLeaderRelationCaption = 5177;
constexpr int kOwnRelationCaption = 5178;
// The filter bar after "all": serving, free, captive (personal states 3, 2, 4).
constexpr int kFilterEntries[][2] = {{8657, 3}, {515, 2}, {5616, 4}};
// Personal state for each filter index, with index 0 standing for all. It must keep the order of
// kFilterEntries, since that is the order in which the options are added: index 1 is state 3,
// index 2 state 2, index 3 state 4.
constexpr int kFilterStates[] = {0, 3, 2, 4};
constexpr int kEmployLeaderVoice = 3;

CCity* playerCapital()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// Road days between two cities; none within one city (the road table has no row from a city to itself).
// -1 when the table has no road between them: it knows only neighbours' roads, and its no-road mark would
// show as a journey of 49999999 days.
int days(const CCity* a, const CCity* b)
{
    if (a && a == b)
        return 0;
    // The distance counts two steps to a day and an odd step is dropped, so 7 steps show as 3
    // days.
    const int steps = CCityManager::getInstance()->getDistance(a, b);
    return steps < CCityManager::kNoRoute ? steps / 2 : -1;
}

// A leader who goes himself has a clip of his own; others get a random one from 20 up. A null
// speaker is silent.
void playEmployVoice(const CGeneral* speaker, bool leads)
{
    if (speaker)
        speaker->playVoice(leads ? kEmployLeaderVoice : 20 + randomBelow(2));
}

} // namespace

CEmployGeneralUI* CEmployGeneralUI::getInstance()
{
    return screenSingleton(
        s_employGeneralUI, [] { return new (std::nothrow) CEmployGeneralUI(); },
        [](CEmployGeneralUI* page) { return page->initPage(); });
}

void CEmployGeneralUI::registerPage()
{
    registerTabPage<CEmployGeneralUI>(true);
}

void CEmployGeneralUI::unregisterPage()
{
    registerTabPage<CEmployGeneralUI>(false);
}

// The open screen stack may still hold the auto panel, which belongs to this page's layout. It is
// taken off the stack before the page is dropped, so that the stack keeps no pointer to a
// destroyed node.
void CEmployGeneralUI::destroyInstance()
{
    if (s_employGeneralUI && s_employGeneralUI->m_autoPanel)
        removeOpenScreen(s_employGeneralUI->m_autoPanel);
    dropScreenSingleton(s_employGeneralUI);
}

// Builds the page once and returns false when a needed node is absent. m_root must be set before
// initAutoPanel runs, as the panel is looked up below it. m_days may stay null without failing the
// page.
bool CEmployGeneralUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    Node* daysHolder = m_root ? m_root->getChildByTag(kDaysHolderTag) : nullptr;
    auto* autoButton = m_root ? dynamic_cast<ui::Button*>(m_root->getChildByTag(kAutoButtonTag)) : nullptr;
    if (daysHolder == nullptr || autoButton == nullptr || !initAutoPanel())
        return false;
    m_days = dynamic_cast<ui::Text*>(daysHolder->getChildByTag(0));
    autoButton->addClickEventListener([this](Ref*) { openAutoPanel(); });
    // Side 0 is the candidate list and side 1 the recruiter list. They differ in holder, sort
    // columns and row layout, and their callbacks are attached after the loop.
    for (int side = 0; side < 2; ++side) {
        const Rect rect = getPageListRect(side);
        Node* holder = m_root->getChildByTag(side == 0 ? kCandidateHolderTag : kRecruiterHolderTag);
        CGeneralListVertical* list = CGeneralListVertical::create(
            static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
            static_cast<int>(rect.size.height), this, holder);
        if (list == nullptr || holder == nullptr)
            return false;
        for (int column : side == 0 ? std::vector<int>(std::begin(kCandidateSorts), std::end(kCandidateSorts))
                                    : std::vector<int>(std::begin(kRecruiterSorts), std::end(kRecruiterSorts)))
            list->addSortOption(pagetext::columnCaption(column), column);
        list->resetFilters();
        list->tableLayoutKind = side == 0 ? kCandidateLayout : kRecruiterLayout;
        holder->addChild(list);
        (side == 0 ? m_candidates : m_recruiters) = list;
    }
    m_candidates->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onCandidateFilterChanged(); }));
    m_candidates->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onCandidateChosen(static_cast<CGeneral*>(g)); }));
    // Rows ask for their text through this callback, so the values it reads have to be in place
    // before a list is filled.
    m_candidates->rowTextProvider = [this](void* g, int line, std::vector<RichTextSegment>& out) {
        writeCandidateCell(g, line, out);
    };
    m_recruiters->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onRecruiterFilterChanged(); }));
    m_recruiters->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void*) { onRecruiterChosen(); }));
    m_recruiters->rowTextProvider = [this](void* g, int line, std::vector<RichTextSegment>& out) {
        writeRecruiterCell(g, line, out);
    };
    return true;
}

// Finds every option box and both buttons or fails, which lets the option handlers go through
// m_rates and m_distances without null checks. Rate boxes are tagged from 0, distance boxes from
// kFirstDistanceTag.
bool CEmployGeneralUI::initAutoPanel()
{
    m_autoPanel = m_root ? m_root->getChildByTag(kAutoPanelTag) : nullptr;
    Node* options = m_autoPanel ? m_autoPanel->getChildByTag(kOptionsTag) : nullptr;
    if (options == nullptr)
        return false;
    m_autoPanel->setLocalZOrder(kPanelZOrder);
    m_autoPanel->setVisible(false);
    for (int n = 0; n < kRateOptions; ++n) {
        auto* box = dynamic_cast<ui::CheckBox*>(options->getChildByTag(n));
        if (box == nullptr)
            return false;
        box->addEventListener([this, n](Ref*, ui::CheckBox::EventType) { onRateOption(n); });
        m_rates[static_cast<std::size_t>(n)] = box;
    }
    for (int n = 0; n < kDistanceOptions; ++n) {
        auto* box = dynamic_cast<ui::CheckBox*>(options->getChildByTag(kFirstDistanceTag + n));
        if (box == nullptr)
            return false;
        box->addEventListener([this, n](Ref*, ui::CheckBox::EventType) { onDistanceOption(kFirstDistanceTag + n); });
        m_distances[static_cast<std::size_t>(n)] = box;
    }
    m_autoConfirm = dynamic_cast<ui::Button*>(options->getChildByTag(kPanelConfirmTag));
    auto* cancel = dynamic_cast<ui::Button*>(options->getChildByTag(kPanelCancelTag));
    if (m_autoConfirm == nullptr || cancel == nullptr)
        return false;
    m_autoConfirm->addClickEventListener([this](Ref*) { confirmAutoPanel(); });
    cancel->addClickEventListener([this](Ref*) { cancelAutoPanel(); });
    return true;
}

void CEmployGeneralUI::attachPage(int, CCity* city, int)
{
    m_city = city;
}

// Brings the page back to a clean start on each opening. Filters are reset before the fill because
// fillCandidates reads the filter index, and a leftover one would hide candidates. The selection
// is read only after both lists are filled, and the frame's button is set from it.
void CEmployGeneralUI::open()
{
    // Command 100 can come before any frame gave the page a city: the player's capital is the one meant.
    if (m_city == nullptr)
        m_city = playerCapital();
    m_autoPanel->setVisible(false);
    m_candidates->setDefaultSortDirection(0);
    m_candidates->resetFilters();
    m_recruiters->resetFilters();
    m_candidates->clearItems();
    fillCandidates(nullptr);
    fillRecruiters(nullptr);
    refreshSelection();
    setFrameButton(0, m_candidate && m_recruiter ? 1 : 0);
    raisePage(this);
    setVisible(true);
}

// Appends the recruitable generals whom no busy work is already aimed at, so that a second officer
// is not sent after the same man. Without a city, only the seek works count as busy and the list
// value is -1.
void CEmployGeneralUI::gatherCandidates(std::vector<CGeneral*>& out) const
{
    std::vector<CGeneral*> found;
    CCampManager::getInstance()->collectRecruitCandidates(found);
    // Busy: this city's employ works and every seek work on the map; another city's employ work is not.
    std::vector<CWork*> busy;
    if (m_city)
        for (CGeneral* officer : m_city->getOfficerList())
            if (officer && officer->getWork()->getType() == kEmployWork)
                busy.push_back(officer->getWork());
    collectWorks(kSeekWork, busy);
    for (CGeneral* g : found) {
        // Set on each general found, before he is tested, so it is in place for those passed on.
        setGeneralListValue(g, m_city ? m_city->getId() : -1);
        if (std::none_of(busy.begin(), busy.end(), [g](const CWork* w) { return w->getTargetGeneral() == g; }))
            out.push_back(g);
    }
}

// With null, the candidates are gathered anew, filtered and sorted. A given list is shown exactly
// as it stands, with no filter, sorting or new filter options; confirm uses this to take one man
// out without disturbing the rest. The recruiters are emptied in both cases, because their chances
// belonged to the earlier candidate.
void CEmployGeneralUI::fillCandidates(const std::vector<void*>* given)
{
    m_recruiters->clearItems();
    std::vector<void*> shown;
    if (given == nullptr) {
        const int filter = m_candidates->getFilterIndex();
        std::vector<CGeneral*> gathered;
        gatherCandidates(gathered);
        std::vector<CGeneral*> kept;
        // The bound of 4 protects kFilterStates, which has four places; an index beyond it keeps
        // nobody. With filter 2, only generals in personal state 2 remain.
        for (CGeneral* g : gathered)
            if (filter == 0 || (filter < 4 && g->getPersonalState() == kFilterStates[filter]))
                kept.push_back(g);
        for (const auto& entry : kFilterEntries)
            m_candidates->addFilterOption(pagetext::text(entry[0]), static_cast<std::uint64_t>(entry[1]));
        std::stable_sort(kept.begin(), kept.end(), officerTargetBefore);
        shown.assign(kept.begin(), kept.end());
    } else {
        shown = *given;
    }
    CGameListVertical2::fillGameList(m_candidates, &shown, 1, nullptr, nullptr, false);
}

// Lists the city's idle officers and, when a candidate is given, works out each one's chance with
// him and the candidate's relation to that officer. The results go into m_recruiterValues by
// officer id. Sorting and row texts both read from there, so it is emptied first and filled before
// the list is. Without a city the list ends up empty.
void CEmployGeneralUI::fillRecruiters(CGeneral* candidate)
{
    m_recruiterValues.clear();
    std::vector<CGeneral*> officers;
    // Before a candidate is chosen the idle officers are listed without a chance, so the player sees at once who
    // could go rather than an empty list.
    if (m_city) {
        const int filter = m_recruiters->getFilterIndex();
        // The filter value is the address of a city, carried as a number. It matches the value
        // given to addFilterOption below, so both casts must stay alike.
        const std::uint64_t value = m_recruiters->getFilterValue();
        for (CGeneral* officer : m_city->getOfficerList()) {
            if (officer == nullptr || !officer->isIdle())
                continue;
            if (filter != 0 && reinterpret_cast<std::uint64_t>(officer->getCity()) != value)
                continue;
            if (candidate)
                m_recruiterValues[officer->getId()] = {getRecruitRate(officer, candidate),
                                                       candidate->getRelation(officer->getId())};
            officers.push_back(officer);
            CCity* home = officer->getCity();
            m_recruiters->addFilterOption(home ? home->getName() : "", reinterpret_cast<std::uint64_t>(home));
        }
        // Highest chance first. Without a candidate every rate reads as 0, and the stable sort
        // then keeps the order of the city's officer list.
        std::stable_sort(officers.begin(), officers.end(),
                         [this](const CGeneral* a, const CGeneral* b) { return recruiterRate(a) > recruiterRate(b); });
    }
    std::vector<void*> shown(officers.begin(), officers.end());
    CGameListVertical2::fillGameList(m_recruiters, &shown, 1, nullptr, nullptr, false);
}

// An officer with no stored value gives 0, the same as a real chance of 0. writeRecruiterCell
// therefore asks the map itself whether there is a value to show.
float CEmployGeneralUI::recruiterRate(const CGeneral* officer) const
{
    auto found = officer ? m_recruiterValues.find(officer->getId()) : m_recruiterValues.end();
    return found != m_recruiterValues.end() ? found->second.first : 0.f;
}

int CEmployGeneralUI::recruiterRelation(const CGeneral* officer) const
{
    auto found = officer ? m_recruiterValues.find(officer->getId()) : m_recruiterValues.end();
    return found != m_recruiterValues.end() ? found->second.second : 0;
}

void CEmployGeneralUI::writeCandidateCell(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* g = static_cast<CGeneral*>(element);
    if (g == nullptr || (line != 0 && line != 1))
        return;
    std::string markup;
    const int away = line == 0 ? days(g->getCity(), m_city) : 0;
    if (line == 0 && away < 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::columnCaption(13), pagetext::cellText(g, 13));
    else if (line == 0)
        markup = pagetext::formatMarkup(
            "<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code><code ts=\"5\">(%s)</code></codelist>",
            pagetext::columnCaption(13), pagetext::cellText(g, 13), pagetext::formatTextPlain(kDaysFormat, away));
    else
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code "
                                        "ts=\"1\">%s </code><code ts=\"2\">%d</code></codelist>",
                                        pagetext::columnCaption(12), pagetext::cellText(g, 12),
                                        pagetext::text(kLeaderRelationCaption), g->getRelationWithPlayerLeader());
    out.push_back(RichTextSegment{markup, 0, true});
}

void CEmployGeneralUI::writeRecruiterCell(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* g = static_cast<CGeneral*>(element);
    if (g == nullptr || (line != 0 && line != 1 && line != 4))
        return;
    // Without a chosen candidate an officer has no chance and no relation to show: "---" stands for nothing.
    const bool valued = m_recruiterValues.count(g->getId()) != 0;
    std::string markup;
    // The rate is a fraction, so 0.456 is shown as 45.6%.
    if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::text(kChanceCaption),
                                        valued ? pagetext::formatPlain("%.1f%%", recruiterRate(g) * 100.0f) : "---");
    else if (line == 1)
        markup = pagetext::formatMarkup(
            "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s  </code><code ts=\"1\">%s </code><code "
            "ts=\"2\">%s</code></codelist>",
            pagetext::columnCaption(79), pagetext::cellText(g, 79), pagetext::columnCaption(75),
            pagetext::cellText(g, 75));
    // His relation to the candidate would run past a narrow row's edge after the two abilities.
    else if (line == 4)
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
                                        pagetext::text(kOwnRelationCaption),
                                        valued ? pagetext::formatPlain("%d", recruiterRelation(g)) : "---");
    out.push_back(RichTextSegment{markup, 0, true});
}

// The filter index is read inside fillCandidates, so refilling is enough to apply it. The
// recruiters then follow whichever candidate is selected in the new list, or are listed without
// chances if there is none.
void CEmployGeneralUI::onCandidateFilterChanged()
{
    m_candidates->clearItems();
    fillCandidates(nullptr);
    fillRecruiters(static_cast<CGeneral*>(m_candidates->getSelectedItem(0)));
}

// A null candidate leaves the recruiter rows as they are. refreshSelection then reads both lists
// again, so what they have selected has the last word over the pointer passed in.
void CEmployGeneralUI::onCandidateChosen(CGeneral* candidate)
{
    if (candidate) {
        m_candidate = candidate;
        fillRecruiters(candidate);
    }
    refreshSelection();
    setFrameButton(0, m_candidate && m_recruiter ? 1 : 0);
}

void CEmployGeneralUI::onRecruiterFilterChanged()
{
    fillRecruiters(static_cast<CGeneral*>(m_candidates->getSelectedItem(0)));
}

void CEmployGeneralUI::onRecruiterChosen()
{
    refreshSelection();
    setFrameButton(0, m_candidate && m_recruiter ? 1 : 0);
}

// Takes both selections from the lists, which hold the truth; m_candidate and m_recruiter are
// copies. Without a candidate the recruiter is cleared as well, even if his row is still selected,
// so the frame's button goes off.
void CEmployGeneralUI::refreshSelection()
{
    auto* candidate = static_cast<CGeneral*>(m_candidates->getSelectedItem(0));
    auto* recruiter = static_cast<CGeneral*>(m_recruiters->getSelectedItem(0));
    if (candidate == nullptr) {
        m_candidate = nullptr;
        m_recruiter = nullptr;
        setPageText(m_days, pagetext::formatTextPlain(kDaysText, "---"));
        return;
    }
    m_candidate = candidate;
    m_recruiter = recruiter;
    // Measured from the recruiter's own city, whereas the candidate rows measure to the page's
    // city. No recruiter and no known road both give -1, which is shown as dashes.
    const int away = recruiter ? days(candidate->getCity(), recruiter->getCity()) : -1;
    const std::string shown = away >= 0 ? pagetext::formatPlain("%d", away) : "---";
    setPageText(m_days, pagetext::formatTextPlain(kDaysText, shown));
}

ui::Button* CEmployGeneralUI::autoButton() const
{
    return m_root ? dynamic_cast<ui::Button*>(m_root->getChildByTag(kAutoButtonTag)) : nullptr;
}

std::string CEmployGeneralUI::daysText() const
{
    return m_days ? m_days->getString() : "";
}

// The caption is copied into the callback and the illustration's own text id is ignored, so a
// message made elsewhere can be shown as it is.
void CEmployGeneralUI::showMessageIllustration(int n, const std::string& caption)
{
    showPageIllustration(n, [caption](const TIllustrationInfo&) { return caption; });
}

// Sends the chosen pair off. A captive held in a city is won through a seek work, other candidates
// through an employ work. The captive state is read once, before the work starts, and also picks
// the illustration.
void CEmployGeneralUI::confirm()
{
    auto* candidate = static_cast<CGeneral*>(m_candidates->getSelectedItem(0));
    auto* recruiter = static_cast<CGeneral*>(m_recruiters->getSelectedItem(0));
    // The frame's button is off without both; a confirm that comes anyway does nothing.
    if (candidate == nullptr || recruiter == nullptr)
        return;
    SoundManager::getInstance()->playUISound(0);
    const bool captive = candidate->getPersonalState() == CGeneral::kCaptiveInCity;
    if (captive)
        recruiter->startSeekGeneralWork(candidate, 0);
    else
        recruiter->startEmployWork(candidate, 0);
    const std::string recruiterName = pagetext::fullName(recruiter);
    const std::string candidateName = pagetext::fullName(candidate);
    // Both names are copied into the callback as strings, so it does not depend on the generals or
    // on the selection, which changes below.
    showPageIllustration(captive ? kSeekIllustration : kEmployIllustration,
                         [recruiterName, candidateName](const TIllustrationInfo& page) {
                             return pagetext::formatTextPlain(page.TextID, recruiterName, candidateName);
                         });
    const CCamp* camp = recruiter->getCamp();
    playEmployVoice(recruiter, camp && camp->getLeader() == recruiter);
    // The shown rows are reused without the man just sought, which keeps the filter and order the
    // player had. The recruiters are gathered anew, each asked again whether he is idle, and are
    // listed without chances until a candidate is chosen.
    std::vector<void*> rest;
    m_candidates->getAllItems(rest);
    rest.erase(std::remove(rest.begin(), rest.end(), candidate), rest.end());
    fillCandidates(&rest);
    fillRecruiters(nullptr);
    refreshSelection();
    setFrameButton(0, m_candidate && m_recruiter ? 1 : 0);
}

// A right click closes the auto panel when it is open and otherwise does nothing here. Hiding it
// and taking it off the open screen stack go together, as in cancelAutoPanel.
void CEmployGeneralUI::onMouseRightUp(EventMouse*, int)
{
    if (m_autoPanel && m_autoPanel->isVisible()) {
        m_autoPanel->setVisible(false);
        removeOpenScreen(m_autoPanel);
        SoundManager::getInstance()->playUISound(1);
    }
}

// Each opening starts with no option picked and the confirm button off, so an earlier choice is
// not carried over. The push here is matched by removeOpenScreen wherever the panel closes.
void CEmployGeneralUI::openAutoPanel()
{
    SoundManager::getInstance()->playUISound(0);
    for (ui::CheckBox* box : m_rates) {
        box->setSelected(false);
        applyWidgetStyle(box);
    }
    for (ui::CheckBox* box : m_distances) {
        box->setSelected(false);
        applyWidgetStyle(box);
    }
    m_autoConfirm->setEnabled(false);
    m_autoPanel->setVisible(true);
    pushOpenScreen(m_autoPanel, this);
}

// Needs one option from each group and somebody to pair. canAutoEmploy stands last because it
// searches the map's works, which is skipped until both groups have a choice.
void CEmployGeneralUI::updateAutoConfirm()
{
    const bool rate = std::any_of(m_rates.begin(), m_rates.end(), [](ui::CheckBox* b) { return b->isSelected(); });
    const bool distance =
        std::any_of(m_distances.begin(), m_distances.end(), [](ui::CheckBox* b) { return b->isSelected(); });
    m_autoConfirm->setEnabled(rate && distance && canAutoEmploy());
}

// Makes the check boxes act as one group: the clicked one is set and the others cleared, so
// clicking a box that is already on leaves it on.
void CEmployGeneralUI::onRateOption(int option)
{
    for (int n = 0; n < kRateOptions; ++n) {
        m_rates[static_cast<std::size_t>(n)]->setSelected(n == option);
        applyWidgetStyle(m_rates[static_cast<std::size_t>(n)]);
    }
    updateAutoConfirm();
}

void CEmployGeneralUI::onDistanceOption(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    for (int n = 0; n < kDistanceOptions; ++n) {
        m_distances[static_cast<std::size_t>(n)]->setSelected(kFirstDistanceTag + n == tag);
        applyWidgetStyle(m_distances[static_cast<std::size_t>(n)]);
    }
    updateAutoConfirm();
}

// True when there is at least one candidate and one idle officer. The candidate list's filter
// plays no part, since the candidates are gathered directly.
bool CEmployGeneralUI::canAutoEmploy() const
{
    if (m_city == nullptr)
        return false;
    std::vector<CGeneral*> candidates;
    gatherCandidates(candidates);
    std::vector<CGeneral*> idle;
    return !candidates.empty() && m_city->collectIdleOfficers(idle) > 0;
}

void CEmployGeneralUI::cancelAutoPanel()
{
    m_autoPanel->setVisible(false);
    removeOpenScreen(m_autoPanel);
}

// Turns the two choices into option numbers, lets autoEmploy send the officers, then reports and
// closes the panel. The lists are filled again before the report, because the new works take
// candidates and officers out of them.
void CEmployGeneralUI::confirmAutoPanel()
{
    SoundManager::getInstance()->playUISound(0);
    int rate = 0;
    int distance = 0;
    // Counting down leaves the lowest selected index, or 0 if none is selected. With only box 2
    // on, rate becomes 2.
    for (int n = kRateOptions - 1; n >= 0; --n)
        if (m_rates[static_cast<std::size_t>(n)]->isSelected())
            rate = n;
    for (int n = kDistanceOptions - 1; n >= 0; --n)
        if (m_distances[static_cast<std::size_t>(n)]->isSelected())
            distance = n;
    // sizeof gives the whole buffer because m_message is an array member; as a pointer it would
    // give the wrong length. Without a city the count is 0, so the branch below that uses m_city
    // is entered only when there is one.
    const int count = m_city ? autoEmploy(*m_city, distance, rate, m_message, sizeof m_message) : 0;
    m_candidates->clearItems();
    fillCandidates(nullptr);
    fillRecruiters(nullptr);
    refreshSelection();
    setFrameButton(0, m_candidate && m_recruiter ? 1 : 0);
    if (count > 0) {
        showMessageIllustration(kEmployIllustration, m_message);
        const CCamp* owner = m_city->getCityOwner();
        playEmployVoice(owner ? owner->getLeader() : nullptr, false);
    } else {
        speakPageRefusal(CCampManager::getInstance()->getPlayerCamp(), 0, pagetext::formatTextPlain(kNobodySentText));
    }
    cancelAutoPanel();
}
