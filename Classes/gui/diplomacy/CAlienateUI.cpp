/*
 * Runs a page on which the player picks two camps on the world screen, then an idle officer of the
 * capital, and starts that officer's work against the pair. The two camps and the agent are the
 * shared state: the officer list, the forecast lines, the camp panels and the confirm button are
 * all derived from them and must be refreshed when they change. Control goes from openCampChoice
 * through onCampPicked to onCampChoiceAnswer, then to onAgentChosen and confirmPage. A new choice
 * of camps drops the agent, since the chances shown for the officers depend on the pair.
 */
#include "gui/diplomacy/CAlienateUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/ReportLog.h"
#include "common/SoundManager.h"
#include "general/CWork.h"
#include "game/DiplomacyChances.h"
#include "general/works/SwayWorkData.h"
#include "general/works/WorkTypeData.h"
#include "general/CGeneral.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/PlayerCapital.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CAlienateUI* s_alienateUI = nullptr;

constexpr int kCampPanelTag = 0;
constexpr int kDiscordListHolderTag = 1;
constexpr int kForecastTag = 2;
constexpr int kNameTag = 1;
constexpr int kFirstHeadHolder = 100;
constexpr int kFirstLineHost = 10;
constexpr int kFirstLabelTag = 2;
// These ids select both the caption and the value of a camp's three figures, so the order here has
// to match the order of the text nodes in the panel.
constexpr int kCampColumns[] = {310, 298, 297};
constexpr int kDiscordCampNameColumn = 296;
constexpr int kMoneyColumn = 176;
constexpr int kDiscordSortColumns[] = {63, 76};
constexpr int kRowColumns[] = {63, 76, 12};
constexpr int kDiscordExpandLayout = 92;
constexpr int kDiscordChanceText = 2852;
constexpr int kPairText = 8580;
constexpr int kDiscordCaptionText = 8602;
constexpr int kReportText = 8642;
constexpr int kDiscordDistanceCaptionText = 8611;
constexpr int kDiscordHintText = 8612;
constexpr int kDiscordCostCaptionText = 6671;
constexpr int kDiscordRelationsCaptionText = 8613;
// Caption tags run on from here, three to a camp: 40 to 42 for the first and 43 to 45 for the
// second.
constexpr int kFirstCampCaptionTag = 40;
constexpr int kDistanceCaptionTag = 50;
constexpr int kHintTag = 51;
constexpr int kCostCaptionTag = 30;
constexpr int kRelationsCaptionTag = 31;
constexpr int kDiscordReportKind = 5;
constexpr int kDiscordListX = 225;
constexpr int kDiscordListY = 65;
constexpr int kDiscordListWidth = 768;
constexpr int kDiscordListHeight = 670;
constexpr const char* kDiscordMissing = "---";
constexpr const char* kNoData = "<codelist><code ts=\"4\">%s</code></codelist>";
constexpr const char* kRelationLine =
    "<codelist><code ts=\"21\">%d</code><code ts=\"4\">%s</code><code ts=\"4\">%d</code></codelist>";
// Both cost templates take the same arguments and differ only in the style of the last one, the
// capital's money: 4 when it covers the cost, 21 when it does not.
constexpr const char* kDiscordCostEnough =
    "<codelist><code ts=\"21\">-%d</code><code ts=\"4\">%s</code><code ts=\"4\">%s</code></codelist>";
constexpr const char* kDiscordCostShort =
    "<codelist><code ts=\"21\">-%d</code><code ts=\"4\">%s</code><code ts=\"21\">%s</code></codelist>";
constexpr const char* kDiscordArrow = "\xE2\x86\x92";

CCamp* discordPlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Returns a std::string, so the name outlives the local buffer; a null camp gives dashes.
std::string discordCampName(const CCamp* camp)
{
    char name[128] = "";
    return camp ? camp->getName(name, sizeof name) : kDiscordMissing;
}

int relation(const CCamp* a, const CCamp* b)
{
    return CCampRelationManager::getInstance()->getRelationValue(a, b);
}

} // namespace

CAlienateUI* CAlienateUI::getInstance()
{
    return screenSingleton(
        s_alienateUI, [] { return new (std::nothrow) CAlienateUI(); }, [](CAlienateUI* page) { return page->initPage(); });
}

void CAlienateUI::registerPage()
{
    registerTabPage<CAlienateUI>(true);
}

void CAlienateUI::unregisterPage()
{
    registerTabPage<CAlienateUI>(false);
}

// The session ends before the page is dropped, because its callbacks capture the page.
void CAlienateUI::destroyInstance()
{
    if (s_alienateUI)
        s_alienateUI->m_session.end();
    dropScreenSingleton(s_alienateUI);
}

// Fails as soon as the layout, the list, a head or a forecast line cannot be had, since later
// methods use these members without asking again. Camp buttons are the exception: a missing one is
// skipped and the page still opens.
bool CAlienateUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    Node* listHolder = pageNodeAt(m_root, {kDiscordListHolderTag});
    if (m_root == nullptr || listHolder == nullptr)
        return false;
    m_list = CGeneralListVertical::create(kDiscordListX, kDiscordListY, kDiscordListWidth, kDiscordListHeight, this, listHolder);
    if (m_list == nullptr)
        return false;
    for (int column : kDiscordSortColumns)
        m_list->addSortOption(pagetext::columnCaption(column), column);
    m_list->resetFilters();
    m_list->setDefaultSortDirection(1);
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onFilterChanged(); }));
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onAgentChosen(static_cast<CGeneral*>(g)); }));
    m_list->tableLayoutKind = kDiscordExpandLayout;
    listHolder->addChild(m_list);
    // Side 0 is the first camp and side 1 the second. Their buttons have tags 0 and 1, their head
    // holders 100 and 101, and either button starts the choice of both camps anew.
    for (int side = 0; side < 2; ++side) {
        if (auto* button = pageWidgetAt<ui::Button>(m_root, {kCampPanelTag, side}))
            button->addClickEventListener([this](Ref*) {
                SoundManager::getInstance()->playUISound(0);
                openCampChoice();
            });
        CGeneralHead* head = CGeneralHead::createHead(5);
        Node* holder = pageNodeAt(m_root, {kCampPanelTag, kFirstHeadHolder + side});
        if (head == nullptr || holder == nullptr)
            return false;
        // The head is drawn about its centre: at the holder's corner it would cover the camp's figures beside it.
        head->setPosition(Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
        holder->addChild(head);
        m_heads[static_cast<std::size_t>(side)] = head;
    }
    for (int n = 0; n < 4; ++n) {
        m_lines[static_cast<std::size_t>(n)] =
            addPageRichText(pageNodeAt(m_root, {kForecastTag, kFirstLineHost + n}), 0, 1, 22,
                            Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (m_lines[static_cast<std::size_t>(n)] == nullptr)
            return false;
    }
    m_cost = 0;
    m_agent = nullptr;
    refreshForecast();
    refreshCampPanels();
    return true;
}

// Refuses invalid camps, the player's own camp and a camp that an officer of the player's capital
// already has as targetCamp in work of this kind. Only the capital's officers are searched, so a
// player without a capital passes that last test.
bool CAlienateUI::canAlienateCamp(const CCamp* player, const CCamp* camp)
{
    if (!CCamp::isValid(player) || !CCamp::isValid(camp) || player == camp)
        return false;
    const CCity* capital = player->getCapital();
    if (capital == nullptr)
        return true;
    for (const CGeneral* officer : capital->officers)
        if (officer && officer->getWork()->getType() == kWorkType)
            if (const auto* d = officer->getWork()->data<TAlienateData>(); d && d->targetCamp == camp)
                return false;
    return true;
}

// The loss drops its fraction before it is subtracted, so a loss below 1 shows no change. From 30
// a loss of 7.9 gives 23; from -95 a loss of 12 gives -107, which is held at -100.
int CAlienateUI::forecastRelation(int now, float loss)
{
    return std::clamp(now - static_cast<int>(loss), -100, 100);
}

// The picker takes cities, so each camp is offered through its capital, and a camp without one is
// left out. The first camp already picked is left out too, which keeps it from being offered as
// its own partner.
std::vector<CCity*> CAlienateUI::collectTargetCapitals() const
{
    std::vector<CCity*> capitals;
    CCamp* player = discordPlayerCamp();
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != m_campA && canAlienateCamp(player, camp) && camp->getCapital())
            capitals.push_back(camp->getCapital());
    return capitals;
}

// Resets the data only; the caller has to refill the list and refresh the panels afterwards.
void CAlienateUI::clearChoice()
{
    m_cost = 0;
    m_agent = nullptr;
    m_campA = nullptr;
    m_campB = nullptr;
}

void CAlienateUI::writeCaptions()
{
    // Each camp's three figures are named as the camp tables name their columns.
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < 3; ++k)
            setPageText(pageWidgetAt<ui::Text>(m_root, {kCampPanelTag, kFirstCampCaptionTag + 3 * side + k}),
                        pagetext::columnCaption(kCampColumns[k]));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCampPanelTag, kDistanceCaptionTag}),
                pagetext::text(kDiscordDistanceCaptionText));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCampPanelTag, kHintTag}), pagetext::text(kDiscordHintText));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kForecastTag, kCostCaptionTag}),
                pagetext::text(kDiscordCostCaptionText));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kForecastTag, kRelationsCaptionTag}),
                pagetext::text(kDiscordRelationsCaptionText));
}

// The choice is cleared before the list is filled, because the row texts read both camps. The page
// is raised last, when its contents are up to date.
void CAlienateUI::showPage(int)
{
    writeCaptions();
    clearChoice();
    m_list->resetFilters();
    fillAgentList();
    refreshCampPanels();
    refreshForecast();
    raisePage(this);
}

// Offers the idle officers of the player's capital; without a capital the list is empty. Refilling
// always drops the chosen agent, so the forecast goes back to dashes and the confirm button is
// switched off until a row is chosen again.
void CAlienateUI::fillAgentList()
{
    std::vector<void*> candidates;
    if (CCity* capital = playerCapital())
        for (CGeneral* officer : capital->getOfficerList())
            if (officer && officer->isIdle())
                candidates.push_back(officer);
    // Set before the fill, so that it is in place when the list asks for row texts.
    m_list->rowTextProvider = [this](void* g, int line, std::vector<RichTextSegment>& out) {
        writeAgentCell(g, line, out);
    };
    m_list->setShowItemIcons(false);
    CGameListVertical2::fillGameList(m_list, &candidates, 1, nullptr, nullptr, true);
    m_agent = nullptr;
    refreshForecast();
    updateConfirmButton();
}

void CAlienateUI::writeAgentCell(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* g = static_cast<CGeneral*>(element);
    if (g == nullptr)
        return;
    std::string markup;
    if (line == 0 && m_campA && m_campB)
        markup = pagetext::formatMarkup(
            "<codelist><code ts=\"13\">%s </code><code ts=\"5\">%.1f%%</code></codelist>", pagetext::text(kDiscordChanceText),
            std::min(getAlienateRate(g, m_campA, m_campB), 1.0f) * 100.0f);
    else if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">---</code></codelist>",
                                        pagetext::text(kDiscordChanceText));
    else if (line == 1)
        markup = pagetext::formatMarkup(
            "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s  </code><code ts=\"1\">%s </code><code "
            "ts=\"2\">%s   </code><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
            pagetext::columnCaption(kRowColumns[0]), pagetext::cellText(g, kRowColumns[0]),
            pagetext::columnCaption(kRowColumns[1]), pagetext::cellText(g, kRowColumns[1]),
            pagetext::columnCaption(kRowColumns[2]), pagetext::cellText(g, kRowColumns[2]));
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

void CAlienateUI::setLine(int n, const std::string& markup)
{
    setPageMarkup(m_lines[static_cast<std::size_t>(n)], markup);
}

// All four lines are written together: if the agent, a camp, the player's camp or the capital is
// missing, each shows dashes. m_cost is renewed only when the forecast is complete, so the
// confirming code works out the cost itself and does not read it.
void CAlienateUI::refreshForecast()
{
    CCamp* player = discordPlayerCamp();
    CCity* capital = playerCapital();
    if (m_agent == nullptr || m_campA == nullptr || m_campB == nullptr || player == nullptr || capital == nullptr) {
        for (int n = 0; n < 4; ++n)
            setLine(n, pagetext::formatMarkup(kNoData, kDiscordMissing));
        return;
    }
    m_cost = alienateMoneyCost();
    // Money equal to the cost is enough, as in confirmAllowed: with a cost of 500, 500 is enough
    // and 499 is short. The two tests must agree, or the line's style would contradict the button.
    const bool shortOf = capital->getEffectiveMoney() < m_cost;
    setLine(0, pagetext::formatMarkup(shortOf ? kDiscordCostShort : kDiscordCostEnough, m_cost, "/",
                                      pagetext::cellText(capital, kMoneyColumn)));
    const int ab = relation(m_campA, m_campB);
    setLine(1, pagetext::formatMarkup(kRelationLine, ab, kDiscordArrow,
                                      forecastRelation(ab, alienateRelationLoss(m_agent, m_campA, m_campB))));
    // One loss, which depends on the agent alone, is taken off the player's relation with each of
    // the two camps.
    const float own = alienateOwnRelationLoss(m_agent);
    const int ap = relation(m_campA, player);
    setLine(2, pagetext::formatMarkup(kRelationLine, ap, kDiscordArrow, forecastRelation(ap, own)));
    const int bp = relation(m_campB, player);
    setLine(3, pagetext::formatMarkup(kRelationLine, bp, kDiscordArrow, forecastRelation(bp, own)));
}

// Works with no camp, one camp or both: a side without a camp gets a null general for its head and
// dashes for its texts.
void CAlienateUI::refreshCampPanels()
{
    CCamp* player = discordPlayerCamp();
    CCity* capital = playerCapital();
    const std::array<CCamp*, 2> camps{m_campA, m_campB};
    for (int side = 0; side < 2; ++side) {
        CCamp* camp = camps[static_cast<std::size_t>(side)];
        m_heads[static_cast<std::size_t>(side)]->setGeneral(camp ? camp->getLeader() : nullptr, 0);
        setPageText(pageWidgetAt<ui::Text>(m_root, {kCampPanelTag, side, kNameTag}),
                    camp ? pagetext::cellText(camp, kDiscordCampNameColumn) : kDiscordMissing);
        // The value tags step by four for three figures: 20 to 22 for the first camp and 24 to 26
        // for the second. Tag 23, which this loop skips, is the distance written below.
        for (int k = 0; k < 3; ++k)
            setPageText(pageWidgetAt<ui::Text>(m_root, {kCampPanelTag, 20 + 4 * side + k}),
                        camp ? pagetext::cellText(camp, kCampColumns[k]) : kDiscordMissing);
    }
    // Measured from the first camp's capital to the player's. The -1 stands for a missing end; it
    // and any value from kNoRoute up are shown as dashes.
    const int distance = m_campA && m_campA->getCapital() && capital
                             ? CCityManager::getInstance()->getDistance(m_campA->getCapital(), capital)
                             : -1;
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCampPanelTag, 23}),
                m_campA && distance >= 0 && distance < CCityManager::kNoRoute ? pagetext::formatPlain("%d", distance)
                                                                              : kDiscordMissing);
    auto label = [this](int tag, const CCamp* a, const CCamp* b) {
        setPageText(pageWidgetAt<ui::Text>(m_root, {kForecastTag, tag}),
                    a && b ? pagetext::formatTextPlain(kPairText, pagetext::cellText(const_cast<CCamp*>(a), kDiscordCampNameColumn),
                                                       pagetext::cellText(const_cast<CCamp*>(b), kDiscordCampNameColumn))
                           : kDiscordMissing);
    };
    label(kFirstLabelTag, m_campA, m_campB);
    label(kFirstLabelTag + 1, m_campA, player);
    label(kFirstLabelTag + 2, m_campB, player);
}

// Works out the cost afresh, so the result does not hinge on whether the forecast was refreshed
// before.
bool CAlienateUI::confirmAllowed() const
{
    const CCity* capital = playerCapital();
    return m_agent && m_campA && m_campB && capital && capital->getEffectiveMoney() >= alienateMoneyCost();
}

void CAlienateUI::updateConfirmButton()
{
    setFrameButton(0, confirmAllowed() ? 1 : 0);
}

void CAlienateUI::onAgentChosen(CGeneral* agent)
{
    m_agent = agent;
    refreshForecast();
    updateConfirmButton();
}

void CAlienateUI::onFilterChanged()
{
    fillAgentList();
}

// Begins the choice from nothing, whether it is opened from a camp button or started again after a
// cancel. The world screen's selection is emptied and its confirm switched off before the session
// begins, so no earlier pair can be confirmed.
void CAlienateUI::openCampChoice()
{
    m_cost = 0;
    m_agent = nullptr;
    // Has to be null before collectTargetCapitals runs below, or the former first camp would be
    // missing from the new offer.
    m_campA = nullptr;
    m_campB = nullptr;
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.clearSelection();
    picks.setSelectionCamps(nullptr, nullptr, 0);
    picks.setConfirmEnabled(false);
    WorldPickSession::PickRequest request;
    request.mode = kPickMode;
    request.stepHint = 0;
    request.eligible = collectTargetCapitals();
    request.onCamp = [this](CCamp* camp) { onCampPicked(camp); };
    request.onAnswer = [this](int answer) { onCampChoiceAnswer(answer); };
    request.onBack = [this] { onCampChoiceRestart(); };
    request.onClose = [this] { onCampChoiceClosed(); };
    m_session.begin(std::move(request));
    picks.disableFilterButton();
}

// The first valid pick becomes camp A, and the offer is renewed without it. Each later pick
// replaces camp B, so the player can change the second camp without starting over: picking X, Y,
// then Z leaves X and Z. Picking X again changes nothing.
void CAlienateUI::onCampPicked(CCamp* camp)
{
    if (camp == nullptr || !canAlienateCamp(discordPlayerCamp(), camp))
        return;
    if (m_campA == nullptr) {
        m_campA = camp;
        m_session.setEligible(collectTargetCapitals());
    } else if (camp != m_campA) {
        m_campB = camp;
    }
    militaryui::IWorldPicks& picks = militaryui::worldPicks();
    picks.setSelectionCamps(m_campA, m_campB, 0);
    // Confirming on the world screen is possible only once both camps are set, the same condition
    // onCampChoiceAnswer tests.
    picks.setConfirmEnabled(m_campA && m_campB);
}

// Any answer but 1, or an incomplete pair, leaves the session open and the page as it was.
// Otherwise the session ends and the officers are listed again, because the chance in each row now
// has a pair to be worked out for.
void CAlienateUI::onCampChoiceAnswer(int answer)
{
    if (answer != 1 || m_campA == nullptr || m_campB == nullptr)
        return;
    m_session.end();
    m_list->resetFilters();
    fillAgentList();
    refreshCampPanels();
    refreshForecast();
}

void CAlienateUI::onCampChoiceRestart()
{
    SoundManager::getInstance()->playUISound(0);
    // The cancel clears the camps picked so far and the choice goes on; with none picked there is nothing to
    // clear, and the cancel leaves the choice as every other picker's cancel does.
    if (m_campA == nullptr && m_campB == nullptr) {
        onCampChoiceClosed();
        return;
    }
    // Gives the session a whole new request, with every eligible camp on offer again.
    openCampChoice();
}

void CAlienateUI::onCampChoiceClosed()
{
    m_session.end();
}

// Reads the current agent and camps, as reportText does, so both must be called before
// clearChoice.
std::string CAlienateUI::captionText() const
{
    return pagetext::formatTextPlain(kDiscordCaptionText, pagetext::fullName(m_agent), discordCampName(m_campA), discordCampName(m_campB));
}

std::string CAlienateUI::reportText() const
{
    return pagetext::formatTextPlain(kReportText, pagetext::fullName(m_agent), discordCampName(m_campA), discordCampName(m_campB));
}

void CAlienateUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_agent == nullptr || m_campA == nullptr || m_campB == nullptr)
        return;
    // The cost is computed here again and does not come from m_cost.
    m_agent->startAlienateWork(m_campA, m_campB, alienateMoneyCost(), 0);
    // The news goes to the report log from here: the caption writer runs only when the picture is shown.
    const std::string report = reportText();
    CReportLog::getInstance()->addReport(playerCapital(), kDiscordReportKind, report.c_str(), false);
    // Composed now and captured by value: clearChoice below empties the agent and the camps, which
    // a writer running later would find null.
    const std::string caption = captionText();
    showPageIllustration(kIllustration, [caption](const TIllustrationInfo&) { return caption; });
    clearChoice();
    m_list->resetFilters();
    // Filling the list after the work has started tests the officers for idleness anew, so one who
    // is now busy is no longer offered.
    fillAgentList();
    refreshCampPanels();
    refreshForecast();
}

// A path that leads to no Text gives an empty string.
std::string CAlienateUI::panelText(std::initializer_list<int> path) const
{
    auto* text = pageWidgetAt<ui::Text>(m_root, path);
    return text ? text->getString() : "";
}

// Indexes outside 0 to 3 give an empty string, whereas the line accessor expects a valid index.
std::string CAlienateUI::lineText(int n) const
{
    return n >= 0 && n < 4 ? richTextWords(m_lines[static_cast<std::size_t>(n)]) : "";
}
