/*
 * Runs the page on which the player sends an idle officer of the capital to work a rumour against
 * a city of another camp. The target city comes from a world map pick or a city table, and both
 * end in onTargetCityPicked. The chosen target, agent and cost are shared state: a change of
 * target or agent rewrites the labels, the preview lines and the confirm button from them.
 * Refilling the officer list drops the agent, so a target change asks for the agent again.
 * Confirming starts the agent's work, logs a report, shows an illustration and returns the page to
 * its empty state.
 */
#include "gui/diplomacy/CRumourUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/FormatText.h"
#include "common/ReportLog.h"
#include "common/TextConvert.h"
#include "game/DiplomacyChances.h"
#include "game/IntrigueGuards.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "general/RelationRules.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kRumourPanelTag = 0;
constexpr int kRumourButtonTag = 0;
constexpr int kRumourListHolderTag = 1;
constexpr int kRumourPreviewTag = 2;
constexpr int kRumourCityCaptionTag = 2;
constexpr int kRumourCampsCaptionTag = 3;
constexpr int kRumourDistanceLabelTag = 26;
constexpr int kRumourListX = 225;
constexpr int kRumourListY = 88;
constexpr int kRumourListWidth = 768;
// Less than the side lists' 850, so that the list's filter and table buttons stand clear below the frame's tabs.
constexpr int kRumourListHeight = 750;
// A row's lines end short of its right edge: the scroll marks stand there, not over the middle of the last line.
constexpr float kRumourListArrowsAcross = 0.92f;
// Used twice: as the sort options of the officer list and as the columns written on a row's second
// line, so a change here alters both.
constexpr int kRumourSortColumns[] = {63, 67, 12};
constexpr int kRumourTableKind = 93;
constexpr int kRumourCityTableLayout = 49;
// The target labels: a Text by its tag, or the Text child 0 of a holder, and the city column it shows.
constexpr int kRumourPlainLabels[][2] = {{20, 173}, {21, 174}, {22, 179}};
// These tags name holders, so the path to the Text needs one more step, child 0, than for the
// plain labels.
constexpr int kRumourHeldLabels[][2] = {{24, 192}, {25, 175}};
constexpr int kRumourCityNameColumn = 172;
constexpr int kRumourCampNameColumn = 296;
constexpr int kRumourMoneyColumn = 176;
constexpr int kRumourChanceText = 2852;
constexpr int kRumourCityCaptionText = 8584;
constexpr int kRumourCampsCaptionText = 8580;
constexpr int kRumourImOffice = 0;
// The preview lines' holders, in the order of m_lines.
constexpr int kRumourLineTags[] = {10, 11, 13, 14, 12};
constexpr const char* kRumourMissing = "---";
constexpr const char* kRumourHidden = "***";
// Takes the value before, the arrow and the value after, in that order. A support of 80 with a
// loss of 12 fills it with 80, the arrow and 68.
constexpr const char* kRumourChangeLine =
    "<codelist><code ts=\"2\">%d </code><code ts=\"2\">%s </code><code ts=\"21\">%d </code></codelist>";

CCamp* rumourPlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CCity* rumourPlayerCapital()
{
    CCamp* camp = rumourPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// The result is a std::string, so the text outlives the local buffer.
std::string rumourArrow()
{
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

} // namespace

// The session's callbacks hold a bare pointer to the page, so the session has to end while the
// page still exists.
void CRumourUI::destroyInstance()
{
    if (CRumourUI* page = existingInstance())
        page->m_session.end();
    TabPageBase<CRumourUI>::destroyInstance();
}

// Validity of both camps is tested first, so intrigueUnderWay is reached with two distinct, valid
// camps.
bool CRumourUI::canRumourAgainst(const CCamp* player, const CCamp* camp)
{
    return player != camp && CCamp::isValid(player) && CCamp::isValid(camp) &&
           !intrigueUnderWay(player, camp, nullptr, kRumourWork);
}

// Fills out with the cities that can be targeted. The result is a separate answer: true when at
// least one other valid camp was ruled out by canRumourAgainst, which pickTarget uses to word its
// refusal. It can be true while out holds cities.
bool CRumourUI::collectTargetCities(std::vector<CCity*>& out)
{
    out.clear();
    CCamp* player = rumourPlayerCamp();
    bool excluded = false;
    std::vector<CCamp*> candidates;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
        // Invalid camps and the player's own are passed over without setting excluded, so they
        // don't count as camps ruled out.
        if (!CCamp::isValid(camp) || camp == player)
            continue;
        if (canRumourAgainst(player, camp))
            candidates.push_back(camp);
        else
            excluded = true;
    }
    // Without a capital there is nobody to send.
    if (player == nullptr || player->getCapital() == nullptr)
        return excluded;
    for (CCamp* camp : candidates)
        for (CCity* city : camp->getCities())
            if (city && city->getIntelLevel() > 1 && city->getSatrap() != nullptr)
                out.push_back(city);
    return excluded;
}

// Fails as soon as a needed node, the list or a preview line can't be had. The later methods use
// m_list and m_targetButton without a null check and so rely on this having succeeded.
bool CRumourUI::buildPage()
{
    Node* root = pageRoot();
    Node* listHolder = pageNodeAt(root, {kRumourListHolderTag});
    m_targetButton = pageWidgetAt<ui::Button>(root, {kRumourPanelTag, kRumourButtonTag});
    if (listHolder == nullptr || m_targetButton == nullptr)
        return false;
    m_targetButton->addClickEventListener([this](Ref*) { pickTargetOnMap(); });
    m_list = CGeneralListVertical::create(kRumourListX, kRumourListY, kRumourListWidth, kRumourListHeight, this,
                                          listHolder);
    if (m_list == nullptr)
        return false;
    for (int column : kRumourSortColumns)
        m_list->addSortOption(pagetext::columnCaption(column), column);
    m_list->resetFilters();
    m_list->setDefaultSortDirection(1);
    m_list->tableLayoutKind = kRumourTableKind;
    m_list->setArrowHintsAcross(kRumourListArrowsAcross);
    // Attached before m_lines is filled below, while refreshAgents writes those lines, so nothing
    // between here and the end of the loop should trigger the filter.
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { refreshAgents(); }));
    m_list->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void* g) { onAgentSelected(static_cast<CGeneral*>(g)); }));
    listHolder->addChild(m_list);
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        // Index n ties m_lines to kRumourLineTags: entry 4 holds the line with tag 12, not 14.
        // setLine and lineText search by tag for this reason.
        m_lines[n] = addPageRichText(pageNodeAt(root, {kRumourPreviewTag, kRumourLineTags[n]}), 2, 1, 22,
                                     Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (m_lines[n] == nullptr)
            return false;
    }
    m_agent = nullptr;
    updateConfirmButton();
    return true;
}

void CRumourUI::refreshPage()
{
    m_list->resetFilters();
    m_target = nullptr;
    m_agent = nullptr;
    // refreshCosts returns early without a target or agent and leaves m_cost as it was, so the old
    // cost has to be cleared here.
    m_cost = 0;
    refreshAgents();
}

// Rebuilds the list from the idle officers of the player's capital; without a capital the list is
// empty. Also serves as the full refresh of the page, since it rewrites the target labels, preview
// lines and both buttons.
void CRumourUI::refreshAgents()
{
    std::vector<void*> agents;
    if (CCity* capital = rumourPlayerCapital())
        for (CGeneral* officer : capital->getOfficerList())
            if (officer && officer->isIdle())
                agents.push_back(officer);
    // Set before the fill, so that the rows can take their text from writeAgentRow.
    m_list->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) {
        writeAgentRow(g, kind, out);
    };
    m_list->setShowItemIcons(false);
    CGameListVertical2::fillGameList(m_list, &agents, 1, nullptr, nullptr, true);
    // The rows were just rebuilt and the former agent may no longer be among them, so the choice
    // is dropped before the preview and the confirm button are worked out.
    m_agent = nullptr;
    // Has to precede the button label below: with no target it writes the placeholder there and
    // would overwrite the no-target text.
    refreshTarget();
    refreshCosts();
    updateConfirmButton();
    std::vector<CCity*> cities;
    collectTargetCities(cities);
    m_targetButton->setEnabled(!cities.empty());
    // A chosen target keeps its name on the button.
    if (m_target == nullptr)
        setPageText(pageWidgetAt<ui::Text>(m_targetButton, {0}),
                    cities.empty() ? pagetext::text(kNoTargetText) : kRumourMissing);
}

// Kind 0 gives the chance line, kind 1 the sort column values; other kinds add nothing. The chance
// is read from m_target at the time of the call, so the rows need refilling when the target
// changes. A rate of 0.375 is shown as 37.5%.
void CRumourUI::writeAgentRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    auto* g = static_cast<CGeneral*>(element);
    if (g == nullptr)
        return;
    std::string markup;
    if (kind == 0)
        markup = pagetext::chanceRowLine(kRumourChanceText,
                                         m_target ? pagetext::formatPlain(" %.1f%%", getRumourRate(g, m_target) * 100.0f)
                                                  : kRumourMissing);
    else if (kind == 1)
        markup = pagetext::agentRowPairs(g, kRumourSortColumns);
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

// The costs come before the button, because confirmAllowed compares the capital's money with the
// m_cost that refreshCosts sets.
void CRumourUI::onAgentSelected(CGeneral* general)
{
    m_agent = general;
    refreshTarget();
    refreshCosts();
    updateConfirmButton();
}

// Money equal to the cost is enough: with a cost of 300, a capital holding 300 passes and one
// holding 299 does not.
bool CRumourUI::confirmAllowed() const
{
    const CCity* capital = rumourPlayerCapital();
    return m_agent && m_target && capital && capital->getEffectiveMoney() >= m_cost;
}

void CRumourUI::refreshTarget()
{
    Node* root = pageRoot();
    auto* buttonLabel = pageWidgetAt<ui::Text>(m_targetButton, {0});
    auto* cityCaption = pageWidgetAt<ui::Text>(root, {kRumourPreviewTag, kRumourCityCaptionTag});
    auto* campsCaption = pageWidgetAt<ui::Text>(root, {kRumourPreviewTag, kRumourCampsCaptionTag});
    auto* distance = pageWidgetAt<ui::Text>(root, {kRumourPanelTag, kRumourDistanceLabelTag});
    CCamp* owner = m_target ? m_target->getCityOwner() : nullptr;
    CCamp* player = rumourPlayerCamp();
    if (m_target == nullptr) {
        setPageText(buttonLabel, kRumourMissing);
        for (const auto& [tag, column] : kRumourPlainLabels)
            setPageText(pageWidgetAt<ui::Text>(root, {kRumourPanelTag, tag}), kRumourMissing);
        for (const auto& [tag, column] : kRumourHeldLabels)
            setPageText(pageWidgetAt<ui::Text>(root, {kRumourPanelTag, tag, 0}), kRumourMissing);
        for (ui::Text* text : {distance, cityCaption, campsCaption})
            setPageText(text, kRumourMissing);
        return;
    }
    setPageText(buttonLabel, pagetext::cellText(m_target, kRumourCityNameColumn));
    for (const auto& [tag, column] : kRumourPlainLabels)
        setPageText(pageWidgetAt<ui::Text>(root, {kRumourPanelTag, tag}), pagetext::cellText(m_target, column));
    for (const auto& [tag, column] : kRumourHeldLabels)
        setPageText(pageWidgetAt<ui::Text>(root, {kRumourPanelTag, tag, 0}), pagetext::cellText(m_target, column));
    // The distance runs between the two camps' capitals, not to the target city itself. If either
    // capital is missing, the steps become kNoRoute and the label shows the placeholder.
    CCity* ownerCapital = owner ? owner->getCapital() : nullptr;
    CCity* playerCapital = rumourPlayerCapital();
    const int steps = ownerCapital && playerCapital ? CCityManager::getInstance()->getDistance(ownerCapital, playerCapital)
                                                    : CCityManager::kNoRoute;
    setPageText(distance, steps < CCityManager::kNoRoute ? pagetext::formatPlain("%d", steps) : kRumourMissing);
    setPageText(cityCaption, pagetext::formatTextPlain(kRumourCityCaptionText, pagetext::cellText(m_target, kRumourCityNameColumn)));
    setPageText(campsCaption, owner && player ? pagetext::formatTextPlain(kRumourCampsCaptionText,
                                                                          pagetext::cellText(owner, kRumourCampNameColumn),
                                                                          pagetext::cellText(player, kRumourCampNameColumn))
                                              : kRumourMissing);
}

// Finds the line by its tag, as the order of m_lines differs from the tag order. A tag outside the
// table changes nothing.
void CRumourUI::setLine(int tag, const std::string& markup)
{
    for (std::size_t n = 0; n < m_lines.size(); ++n)
        if (kRumourLineTags[n] == tag)
            setPageMarkup(m_lines[n], markup);
}

// Previews what the rumour would do, and sets m_cost on the way. Unless agent, target, both camps
// and the player's capital are present, all five lines show the placeholder and m_cost stays
// unchanged.
void CRumourUI::refreshCosts()
{
    CCity* capital = rumourPlayerCapital();
    CCamp* owner = m_target ? m_target->getCityOwner() : nullptr;
    CCamp* player = rumourPlayerCamp();
    if (m_agent == nullptr || m_target == nullptr || capital == nullptr || owner == nullptr || player == nullptr) {
        for (int tag : {10, 11, 12, 13, 14})
            setLine(tag, pagetext::formatMarkup("<codelist><code ts=\"2\">%s </code></codelist>", kRumourMissing));
        return;
    }
    m_cost = rumourMoneyCost();
    const bool short_ = capital->getEffectiveMoney() < m_cost;
    // With a cost of 300 and 500 in the capital this reads -300/500. When money is short, the last
    // number takes the same ts code as the cost.
    setLine(10, pagetext::formatMarkup(short_ ? "<codelist><code ts=\"21\">-%d</code><code ts=\"2\">%s</code><code "
                                                "ts=\"21\">%s</code></codelist>"
                                              : "<codelist><code ts=\"21\">-%d</code><code ts=\"2\">%s</code><code "
                                                "ts=\"2\">%s</code></codelist>",
                                       m_cost, "/", pagetext::cellText(capital, kRumourMoneyColumn)));
    const std::string to = rumourArrow();
    // Support and safety stay masked below level 2. collectTargetCities already filters on that
    // level, but onTargetCityPicked does not test it, so the check is repeated for the display.
    if (m_target->getIntelLevel() < 2) {
        const std::string hidden = pagetext::formatMarkup(
            "<codelist><code ts=\"2\">%s </code><code ts=\"2\">%s </code><code ts=\"2\">%s </code></codelist>", kRumourHidden,
            to, kRumourHidden);
        setLine(11, hidden);
        setLine(13, hidden);
    } else {
        const int support = m_target->getEffectiveSupport();
        setLine(11, pagetext::formatMarkup(kRumourChangeLine, support, to, support - rumourSupportLoss(m_agent, m_target)));
        const int safety = m_target->getSafety();
        setLine(13, pagetext::formatMarkup(kRumourChangeLine, safety, to, safety - rumourSafetyLoss(m_agent, m_target)));
    }
    const CGeneral* ruler = owner->getLeader();
    // A camp without a leader is shown with a prestige of 0 before the loss.
    const int prestige = ruler ? ruler->getTotalPrestige() : 0;
    setLine(14, pagetext::formatMarkup(kRumourChangeLine, prestige, to, prestige - rumourPrestigeLoss(m_agent, m_target)));
    const int relation = CCampRelationManager::getInstance()->getRelationValue(owner, player);
    // The cast cuts the fraction off the loss before subtracting: a relation of 50 with a loss of
    // 4.7 gives 46, which is then clamped.
    setLine(12, pagetext::formatMarkup(kRumourChangeLine, relation, to,
                                       clampRelation(relation - static_cast<int>(rumourRelationLoss(m_agent, m_target)))));
}

// Starts from no target, so cancelling the map pick that follows also clears the agent. With no
// eligible city the map is not opened and a spoken refusal gives the reason.
void CRumourUI::pickTarget()
{
    m_target = nullptr;
    std::vector<CCity*> cities;
    const bool excluded = collectTargetCities(cities);
    if (!cities.empty()) {
        pickTargetOnMap();
        return;
    }
    speakPageRefusal(rumourPlayerCamp(), kRumourImOffice, pagetext::text(excluded ? kAllUnderWayText : kNoTargetText));
}

// Also the target button's handler. Unlike pickTarget it keeps the present target, which therefore
// survives a cancelled pick.
void CRumourUI::pickTargetOnMap()
{
    SoundManager::getInstance()->playUISound(0);
    militaryui::worldPicks().clearSelection();
    WorldPickSession::PickRequest request;
    request.mode = kPickMode;
    request.stepHint = 3;
    // Collected afresh for each pick, since camps under way and intel levels may have changed
    // since the button was enabled.
    collectTargetCities(request.eligible);
    request.onList = [this] { openTargetTable(); };
    request.onCity = [this](CCity* city) { onTargetCityPicked(city); };
    request.onClose = [this] { onMapPickCancelled(); };
    m_session.begin(std::move(request));
}

// Common end of the map pick and the table. An invalid city or owner returns before the session
// ends, so the pick stays open and the earlier target is kept.
void CRumourUI::onTargetCityPicked(CCity* city)
{
    if (!CCity::isValid(city) || !CCamp::isValid(city->getCityOwner()))
        return;
    m_target = city;
    refreshTarget();
    refreshCosts();
    updateConfirmButton();
    // Refills the rows so that their chances refer to the new target. This clears m_agent, so an
    // agent has to be chosen after the target.
    refreshAgents();
    m_session.end();
    setVisible(true);
}

void CRumourUI::openTargetTable()
{
    std::vector<CCity*> cities;
    collectTargetCities(cities);
    CGameElementList* table = CGameElementList::getCityList();
    if (table == nullptr)
        return;
    std::vector<void*> elements(cities.begin(), cities.end());
    std::vector<void*> preselected;
    // The present target is marked in the table if it is still eligible; otherwise the table opens
    // with nothing selected.
    if (m_target && std::find(cities.begin(), cities.end(), m_target) != cities.end())
        preselected.push_back(m_target);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* t, int result, int* keepOpen) { onTargetTableResult(t, result, keepOpen); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kRumourCityTableLayout, groups);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, true, true, 0);
}

void CRumourUI::onTargetTableResult(CGameElementList* table, int, int*)
{
    // The elements were handed over as void pointers made from CCity pointers, which is what makes
    // this cast valid. The result code is ignored: an empty selection leaves the target as it was.
    if (table != nullptr && table->getSelectedCount() > 0)
        onTargetCityPicked(static_cast<CCity*>(table->getSelected(0)));
}

// With a target still set, the page returns as it was, agent included. Without one the agent is
// dropped too.
void CRumourUI::onMapPickCancelled()
{
    const bool chosen = m_target != nullptr;
    m_session.end();
    setVisible(true);
    if (!chosen)
        clearAgent();
}

void CRumourUI::clearAgent()
{
    SoundManager::getInstance()->playUISound(1);
    m_agent = nullptr;
    updateConfirmButton();
}

// Returns the caption and, although const, also adds a report to the log, so each call with an
// agent and a target logs once more. Needs both still set; otherwise it returns an empty string
// and logs nothing.
std::string CRumourUI::writeRumourText(std::size_t size) const
{
    if (m_agent == nullptr || m_target == nullptr || size == 0)
        return "";
    char campName[256] = "";
    const CCamp* owner = m_target->getCityOwner();
    const char* ownerName = owner ? owner->getName(campName, sizeof campName) : "";
    const std::string agentName = pagetext::fullName(m_agent);
    std::string caption(size, '\0');
    formatText(caption.data(), size, pagetext::text(kCaptionText), agentName, ownerName, m_target->getName());
    // The string was created at full size for formatText to write into. Cutting it at the first
    // null drops the unused tail: 40 characters written into a size of 256 leave a length of 40.
    caption.resize(std::char_traits<char>::length(caption.c_str()));
    char report[kReportSize] = "";
    formatText(report, sizeof report, pagetext::text(kReportText), agentName, ownerName, m_target->getName());
    CReportLog::getInstance()->addReport(rumourPlayerCapital(), kReportKind, report, false);
    return caption;
}

void CRumourUI::onConfirm()
{
    if (m_agent == nullptr || m_target == nullptr)
        return;
    // Uses m_target and m_cost, and the caption needs the agent and target as well, so both steps
    // come before the fields are cleared below.
    m_agent->startRumourWork(m_target, m_cost, 0);
    // Written and logged now: the window's illustration screen asks its captions only as it draws them.
    const std::string caption = writeRumourText(kCaptionSize);
    // The caption is captured by value because the lambda can run after this method has returned
    // and the target and agent are gone.
    showPageIllustration(kIllustration, [caption](const TIllustrationInfo&) { return caption; });
    m_list->resetFilters();
    m_target = nullptr;
    m_agent = nullptr;
    m_cost = 0;
    refreshAgents();
}

// Gives an empty string when the path doesn't lead to a Text, so that result can mean a missing
// label as well as a blank one.
std::string CRumourUI::panelText(std::initializer_list<int> path) const
{
    auto* text = pageWidgetAt<ui::Text>(pageRoot(), path);
    return text ? text->getString() : "";
}

std::string CRumourUI::lineText(int tag) const
{
    for (std::size_t n = 0; n < m_lines.size(); ++n)
        if (kRumourLineTags[n] == tag)
            return richTextWords(m_lines[n]);
    return "";
}
