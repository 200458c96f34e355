/*
 * Sets up a union of camps against one strong neighbour, paid for by the player's capital. A click
 * on the target's portrait starts a pick on the world map or in a table; the chosen camp decides
 * which leaders can be invited, and the leaders selected in the list decide whether the cost
 * preview is filled and the order allowed. During the pick the page is hidden and a session owns
 * the callbacks, so each way out has to end the session and show the page again. Once the union is
 * formed the page returns to its empty state.
 */
#include "gui/diplomacy/CResistanceUnionUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/TextConvert.h"
#include "game/CampSelections.h"
#include "game/CoalitionForming.h"
#include "game/DiplomacyChances.h"
#include "game/orders/ResistanceUnion.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "general/RelationRules.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kUnionCampPanelTag = 0;
constexpr int kUnionListHolderTag = 1;
constexpr int kUnionPreviewTag = 2;
constexpr int kUnionTargetHeadTag = 100;
constexpr int kUnionCallerHeadTag = 101;
constexpr int kUnionRelationCaption1 = 2;
constexpr int kUnionRelationCaption2 = 3;
// Preview lines are addressed by their layout tag, starting at 10. refreshCosts writes tags 10 to
// 16, so the line array needs at least seven entries.
constexpr int kUnionFirstLineTag = 10;
constexpr int kUnionHeadKind = 5;
// The target block's labels and their camp columns: name, officers, army units, troops, cities.
constexpr int kUnionTargetLabels[][2] = {{5, 296}, {20, 310}, {21, 298}, {22, 297}, {11, 291}};
// The caller block: name, officers, troops, and the cities in the label the block's two counts share.
constexpr int kUnionCallerLabels[][2] = {{2916, 296}, {24, 310}, {26, 297}, {25, 291}};
constexpr int kUnionSortColumn = 6;
constexpr int kUnionTableLayout = 92;
constexpr int kUnionCampTableLayout = 50;
constexpr int kUnionCampSortColumn = 285;
constexpr int kUnionRowColumns[] = {310, 291, 297};
constexpr int kUnionChanceText = 2852;
constexpr int kUnionMembersText = 24;
constexpr int kUnionRelationText = 8580;
constexpr int kUnionImOffice = 0;
// The minimum in play is above the number ranked, so cutting the sorted list to 3 always shortens
// it and never pads it with null camps.
constexpr int kUnionMinCampsInPlay = 4;
constexpr int kUnionRankedCamps = 3;
constexpr int kUnionFriendlyLevel = 0;
constexpr int kUnionAllied = 0;
constexpr const char* kUnionMissing = "---";
constexpr const char* kUnionPlainLine = "<codelist><code ts=\"4\">%s</code></codelist>";

// Fetched on each call; the member m_caller, by contrast, is only renewed when the page is built
// or reset.
CCamp* unionPlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CCity* unionPlayerCapital()
{
    CCamp* camp = unionPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// The target's neighbours that would stand against it: not its allies and not on the best of terms with it.
std::vector<CCamp*> rivalsOf(const CCamp* target)
{
    std::vector<CCamp*> rivals;
    // An invalid target has no rivals, so callers get an empty list and need no check of their
    // own.
    if (!CCamp::isValid(target))
        return rivals;
    target->collectNeighbourCamps(rivals);
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    // Either condition is enough to drop a neighbour: an alliance with the target, or a relation
    // level of 0 towards it.
    std::erase_if(rivals, [&](const CCamp* c) {
        return relations->getAllianceState(c, target) == kUnionAllied ||
               relations->getRelationLevel(c, target) == kUnionFriendlyLevel;
    });
    return rivals;
}

std::string unionArrow()
{
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

} // namespace

// Ends a running map pick before the page goes, because the session's callbacks capture the page.
// existingInstance is used so that destroying does not first have to create one.
void CResistanceUnionUI::destroyInstance()
{
    if (CResistanceUnionUI* page = existingInstance())
        page->m_session.end();
    TabPageBase<CResistanceUnionUI>::destroyInstance();
}

// Returns false when no union can be formed at all, and true when the search was made, even if it
// found nobody. The output is emptied first in both cases.
bool CResistanceUnionUI::collectTargetCamps(const CCamp* caller, std::vector<CCamp*>& out)
{
    out.clear();
    CCampManager* camps = CCampManager::getInstance();
    if (!isCoalitionAllowed(*camps) || static_cast<int>(camps->getCampsInPlay().size()) < kUnionMinCampsInPlay)
        return false;
    // A copy, since sorting and cutting must not touch the manager's own list. The sort is stable,
    // so camps of equal power keep their order of play.
    std::vector<CCamp*> ranked = camps->getCampsInPlay();
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const CCamp* a, const CCamp* b) { return campPowerScore(a) > campPowerScore(b); });
    // With scores of 90, 80, 70 and 60 only the first three are looked at; the camp with 60 can't
    // become a target even if it borders the caller.
    ranked.resize(kUnionRankedCamps);
    for (CCamp* target : ranked) {
        if (target == nullptr || target->hasProtectUnion() || !target->isNeighbourCamp(caller))
            continue;
        // There must be enough neighbours to join, counted after allies and close friends of the
        // target are removed.
        const std::vector<CCamp*> rivals = rivalsOf(target);
        if (static_cast<int>(rivals.size()) < resistanceunion::kMinJoiners)
            continue;
        const float power = campPowerScore(target);
        // One rival stronger than the target rules the target out. The comparison is strict:
        // against a target of 80, a rival of 90 excludes it, a rival of 80 does not.
        if (std::any_of(rivals.begin(), rivals.end(), [power](const CCamp* c) { return campPowerScore(c) > power; }))
            continue;
        out.push_back(target);
    }
    return true;
}

// The result flag can be ignored, as a refused search leaves the list empty. Target camps without
// a capital drop out here, because the map pick needs a city to click on.
std::vector<CCity*> CResistanceUnionUI::collectTargetCapitals()
{
    std::vector<CCamp*> targets;
    collectTargetCamps(unionPlayerCamp(), targets);
    std::vector<CCity*> capitals;
    for (CCamp* camp : targets)
        if (camp->getCapital())
            capitals.push_back(camp->getCapital());
    return capitals;
}

// Looks up the three holders before creating anything and fails if one is missing. The other
// refreshes use the list, heads and lines without checking them, so they rely on this having
// succeeded.
bool CResistanceUnionUI::buildPage()
{
    Node* root = pageRoot();
    Node* listHolder = pageNodeAt(root, {kUnionListHolderTag});
    Node* targetHolder = pageNodeAt(root, {kUnionCampPanelTag, kUnionTargetHeadTag});
    Node* callerHolder = pageNodeAt(root, {kUnionCampPanelTag, kUnionCallerHeadTag});
    if (listHolder == nullptr || targetHolder == nullptr || callerHolder == nullptr)
        return false;
    const Rect side = getSideListRect(0);
    // The list takes the side panel's rectangle, shortened by 180 in height.
    m_list = CGeneralListVertical::create(static_cast<int>(side.origin.x), static_cast<int>(side.origin.y),
                                          static_cast<int>(side.size.width), static_cast<int>(side.size.height) - 180,
                                          this, listHolder);
    if (m_list == nullptr)
        return false;
    m_list->addSortOption(pagetext::columnCaption(kUnionSortColumn), kUnionSortColumn);
    m_list->resetFilters();
    m_list->setDefaultSortDirection(1);
    // The delegates and the portrait callback capture this page and must not be called after it is
    // gone.
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onFilterChanged(); }));
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void*) { onCandidatesChosen(); }));
    m_list->tableLayoutKind = kUnionTableLayout;
    listHolder->addChild(m_list);
    m_targetHead = CGeneralHead::createHead(kUnionHeadKind);
    m_callerHead = CGeneralHead::createHead(kUnionHeadKind);
    if (m_targetHead == nullptr || m_callerHead == nullptr)
        return false;
    m_targetHead->setPosition(Vec2(0, 0));
    m_callerHead->setPosition(Vec2(0, 0));
    m_targetHead->setClickCallback([this](Ref*) { onTargetPortraitClicked(); });
    targetHolder->addChild(m_targetHead);
    callerHolder->addChild(m_callerHead);
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        m_lines[n] = addPageRichText(pageNodeAt(root, {kUnionPreviewTag, kUnionFirstLineTag + static_cast<int>(n)}), 2, 1, 22,
                                     Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (m_lines[n] == nullptr)
            return false;
    }
    m_caller = unionPlayerCamp();
    m_cost = 0;
    // An empty selection makes refreshCosts write placeholders into every line, so the preview
    // starts with defined text.
    m_chosen.clear();
    refreshCosts();
    updateConfirmButton();
    return true;
}

void CResistanceUnionUI::refreshPage()
{
    reset();
}

// Returns the page to no target and no selection. The target is cleared before the list is
// refilled, because refreshCandidates builds the list from it.
void CResistanceUnionUI::reset()
{
    m_cost = 0;
    m_target = nullptr;
    m_caller = unionPlayerCamp();
    m_list->resetFilters();
    refreshCandidates();
    refreshCamps();
    refreshCosts();
}

void CResistanceUnionUI::onFilterChanged()
{
    refreshCandidates();
}

// Lists the leaders of the target's rivals, without the player's own camp and without camps that
// have no leader. With no target the list is filled empty.
void CResistanceUnionUI::refreshCandidates()
{
    std::vector<void*> leaders;
    CCamp* player = unionPlayerCamp();
    // Without a capital there is nothing to pay the union from, so nobody is invited.
    if (m_target && unionPlayerCapital()) {
        std::vector<CCamp*> rivals = rivalsOf(m_target);
        removeCampsAtWar(rivals);
        for (CCamp* camp : rivals)
            if (camp != player && camp->getLeader())
                leaders.push_back(camp->getLeader());
    }
    m_list->rowTextProvider = [this](void* g, int kind, std::vector<RichTextSegment>& out) {
        writeCandidateRow(g, kind, out);
    };
    m_list->setShowItemIcons(false);
    // The number that may be selected follows the leaders found, capped at kMaxLeaders but never
    // below 1. An empty list therefore still passes 1.
    const int limit = std::max(1, std::min(static_cast<int>(leaders.size()), kMaxLeaders));
    CGameListVertical2::fillGameList(m_list, &leaders, limit, nullptr, nullptr, true);
    // Reads the selection back from the refilled list, so that m_chosen holds no leader from the
    // previous filling.
    onCandidatesChosen();
}

// The list elements are leaders, but both rows describe their camps: kind 0 the chance to join,
// kind 1 three camp columns. A leader without a camp gets no text.
void CResistanceUnionUI::writeCandidateRow(void* element, int kind, std::vector<RichTextSegment>& out) const
{
    auto* leader = static_cast<CGeneral*>(element);
    CCamp* camp = leader ? leader->getCamp() : nullptr;
    if (camp == nullptr)
        return;
    std::string markup;
    if (kind == 0)
        markup = pagetext::chanceRowLine(
            kUnionChanceText,
            m_target && m_caller
                ? pagetext::formatPlain("%.1f%%", std::min(1.0f, unionJoinChance(camp, m_target)) * 100.0f)
                : kUnionMissing);
    else if (kind == 1)
        markup = pagetext::agentRowPairs(camp, kUnionRowColumns);
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

// Rebuilds the selection from the list on each toggle instead of adding or removing one leader, so
// the two can't drift apart. The costs and the button follow from it.
void CResistanceUnionUI::onCandidatesChosen()
{
    m_chosen.clear();
    std::vector<void*> selected;
    m_list->getSelectedItemsInOrder(selected);
    for (void* g : selected)
        m_chosen.push_back(static_cast<CGeneral*>(g));
    refreshCosts();
    updateConfirmButton();
}

// Having exactly the cost in the capital is enough. The cost is computed afresh here and not read
// from m_cost, which may still be 0.
bool CResistanceUnionUI::confirmAllowed() const
{
    const CCity* capital = unionPlayerCapital();
    return static_cast<int>(m_chosen.size()) >= resistanceunion::kMinJoiners && m_target && m_caller && capital &&
           capital->getEffectiveMoney() >= unionMoneyCost();
}

// Fills both camp blocks and the two relation captions. A missing camp turns its labels into
// placeholders, so nothing of an earlier target stays on the page.
void CResistanceUnionUI::refreshCamps()
{
    auto label = [this](int tag) { return pageWidgetAt<ui::Text>(pageRoot(), {kUnionCampPanelTag, tag}); };
    m_targetHead->setGeneral(m_target ? m_target->getLeader() : nullptr, 0);
    for (const auto& [tag, column] : kUnionTargetLabels)
        setPageText(label(tag), m_target ? pagetext::cellText(m_target, column) : kUnionMissing);
    m_callerHead->setGeneral(m_caller ? m_caller->getLeader() : nullptr, 0);
    for (const auto& [tag, column] : kUnionCallerLabels)
        setPageText(label(tag), m_caller ? pagetext::cellText(m_caller, column) : kUnionMissing);
    auto caption = [this](int tag) { return pageWidgetAt<ui::Text>(pageRoot(), {kUnionPreviewTag, tag}); };
    CCamp* player = unionPlayerCamp();
    setPageText(caption(kUnionRelationCaption1),
                m_target && m_caller ? pagetext::formatTextPlain(kUnionRelationText, pagetext::cellText(m_target, 296),
                                                                 pagetext::cellText(m_caller, 296))
                                     : kUnionMissing);
    setPageText(caption(kUnionRelationCaption2),
                m_target && player ? pagetext::formatTextPlain(kUnionRelationText, pagetext::cellText(m_target, 296),
                                                               pagetext::cellText(player, 296))
                                   : kUnionMissing);
}

// Takes a layout tag and not an index: tag 10 is entry 0, tag 16 is entry 6. The range is not
// checked.
void CResistanceUnionUI::setLine(int tag, const std::string& markup)
{
    setPageMarkup(m_lines[static_cast<std::size_t>(tag - kUnionFirstLineTag)], markup);
}

void CResistanceUnionUI::refreshCosts()
{
    CCity* capital = unionPlayerCapital();
    CCamp* player = unionPlayerCamp();
    // Everything the lines below read is tested here at once. On this path m_cost is left as it
    // is, which is why callers that empty the page set it to 0 themselves.
    if (m_chosen.empty() || m_target == nullptr || m_caller == nullptr || capital == nullptr || player == nullptr) {
        for (int tag = kUnionFirstLineTag; tag < kUnionFirstLineTag + static_cast<int>(m_lines.size()); ++tag)
            setLine(tag, pagetext::formatMarkup(kUnionPlainLine, kUnionMissing));
        return;
    }
    // Stored because formUnion puts this figure into the order, so the sum ordered is the one last
    // shown.
    m_cost = unionMoneyCost();
    // Only the style of the money at hand depends on this: with a cost of 500 and 400 in the
    // capital it takes style 21, with 500 it takes style 4.
    const bool short_ = capital->getEffectiveMoney() < m_cost;
    setLine(10, pagetext::formatMarkup(short_ ? "<codelist><code ts=\"21\">-%d</code><code ts=\"4\">%s</code><code "
                                                "ts=\"21\">%s</code></codelist>"
                                              : "<codelist><code ts=\"21\">-%d</code><code ts=\"4\">%s</code><code "
                                                "ts=\"4\">%s</code></codelist>",
                                       m_cost, "/", pagetext::cellText(capital, 176)));
    const std::string to = unionArrow();
    const CCampRelationManager* relations = CCampRelationManager::getInstance();
    // The union sets these relations outright, whatever they were: the preview shows the value set.
    constexpr const char* kRelationLine =
        "<codelist><code ts=\"21\">%d</code><code ts=\"4\">%s</code><code ts=\"4\">%d</code></codelist>";
    // The left number is the present relation, the right one does not depend on it. If the loss
    // were 30, both 50 and 10 would lead to clampRelation(-30).
    setLine(11, pagetext::formatMarkup(kRelationLine, relations->getRelationValue(m_target, m_caller), to,
                                       clampRelation(-unionRelationLossA())));
    setLine(12, pagetext::formatMarkup(kRelationLine, relations->getRelationValue(m_target, player), to,
                                       clampRelation(-unionRelationLossB())));
    // Formatted once, as tags 13 and 14 show the same figure.
    const std::string drop =
        pagetext::formatMarkup("<codelist><code ts=\"21\">-%d</code></codelist>", unionRelationGainB());
    setLine(13, drop);
    setLine(14, drop);
    setLine(15, pagetext::formatMarkup("<codelist><code ts=\"18\">+%d</code></codelist>", unionRelationGainA()));
    setLine(16, pagetext::formatMarkup("<codelist><code ts=\"18\">%s</code></codelist>", pagetext::text(kUnionMembersText)));
}

// Checks the obstacles in order and speaks only the first that applies: the opening peace, a union
// already running, then no suitable target. Only when none holds does the map pick begin.
void CResistanceUnionUI::onTargetPortraitClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = unionPlayerCamp();
    if (const int months = camps->getPeaceMonthsLeft(); months > 0) {
        speakPageRefusal(player, kUnionImOffice, pagetext::formatTextPlain(kPeaceText, months));
        return;
    }
    // Both the months and a target camp are needed for this refusal; with months left but no
    // target camp the click goes on to the next check.
    if (camps->unionmonth > 0) {
        if (CCamp* running = camps->getUnionTarget()) {
            speakPageRefusal(player, kUnionImOffice,
                             pagetext::formatTextMarkup(kRunningText, pagetext::cellText(running, 296), camps->unionmonth),
                             true);
            return;
        }
    }
    if (collectTargetCapitals().empty()) {
        speakPageRefusal(player, kUnionImOffice, pagetext::text(kNoTargetText));
        return;
    }
    pickTargetOnMap();
}

// Hands the choice to the world map. The page hides itself first and comes back through one of the
// three handlers, which all end the session.
void CResistanceUnionUI::pickTargetOnMap()
{
    // Any earlier selection is dropped before the new request is made.
    militaryui::worldPicks().clearSelection();
    WorldPickSession::PickRequest request;
    request.mode = kPickMode;
    request.stepHint = 3;
    // Only these capitals are passed as eligible, so a camp is picked by its seat and not by its
    // other cities.
    request.eligible = collectTargetCapitals();
    request.onList = [this] { openTargetTable(); };
    request.onCity = [this](CCity* city) { onTargetCityPicked(city); };
    request.onClose = [this] { onMapPickCancelled(); };
    setVisible(false);
    m_session.begin(std::move(request));
}

// The target is stored first, since all three refreshes read it. Refilling the candidates also
// renews the selection, so leaders chosen against the former target are not carried over.
void CResistanceUnionUI::setTarget(CCamp* camp)
{
    m_target = camp;
    refreshCandidates();
    refreshCamps();
    refreshCosts();
}

void CResistanceUnionUI::onTargetCityPicked(CCity* city)
{
    CCamp* owner = city ? city->getCityOwner() : nullptr;
    // A city without a valid owner leaves the session running and the page hidden, so the pick
    // simply goes on.
    if (!CCamp::isValid(owner))
        return;
    setTarget(owner);
    m_session.end();
    setVisible(true);
}

// Offers the same targets as a table while the map session stays open behind it. The camps are
// searched for again here, including any without a capital, which the map can't offer.
void CResistanceUnionUI::openTargetTable()
{
    std::vector<CCamp*> camps;
    collectTargetCamps(unionPlayerCamp(), camps);
    CGameElementList* table = CGameElementList::getCampList();
    if (table == nullptr)
        return;
    // The table works on untyped pointers; onTargetTableResult casts them back to camps, so
    // nothing but camps may be put in.
    std::vector<void*> elements(camps.begin(), camps.end());
    CGameElementList::sortElements(elements, kUnionCampSortColumn, true);
    // Set before openList so that the table can report to this page from the moment it is open.
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* t, int result, int* keepOpen) { onTargetTableResult(t, result, keepOpen); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kUnionCampTableLayout, groups);
    table->openList(elements, groups, 1, nullptr, nullptr, 0, true, true, 0);
}

void CResistanceUnionUI::onTargetTableResult(CGameElementList* table, int result, int*)
{
    // Result 1 means the table was left without a choice, unlike a yes in a question box. The
    // session is not ended here, so the player is back at the map pick.
    if (result == 1 || table == nullptr || table->getSelectedCount() < 1)
        return;
    auto* camp = static_cast<CCamp*>(table->getSelected(0));
    if (!CCamp::isValid(camp))
        return;
    setTarget(camp);
    m_session.end();
    setVisible(true);
}

// Leaves the target as it was: giving up a new pick keeps the former target and its invited
// leaders.
void CResistanceUnionUI::onMapPickCancelled()
{
    m_session.end();
    setVisible(true);
}

// Forms the union directly, with no further question to the player.
void CResistanceUnionUI::onConfirm()
{
    formUnion();
}

// Builds the order from the page, carries it out and empties the page. The conditions are tested
// again here, so a call made without the button does nothing when they fail.
void CResistanceUnionUI::formUnion()
{
    CCity* capital = unionPlayerCapital();
    if (!confirmAllowed() || capital == nullptr)
        return;
    TUnionOrder order;
    order.caller = m_caller;
    order.target = m_target;
    order.payer = capital;
    order.cost = m_cost;
    // The order names camps, while the selection holds their leaders. It has to be filled before
    // m_chosen is cleared below.
    for (CGeneral* leader : m_chosen)
        order.invited.push_back(leader->getCamp());
    // The result is kept in a member, which the clearing that follows does not touch.
    m_lastJoiners = formResistanceUnion(order);
    m_cost = 0;
    m_chosen.clear();
    refreshCosts();
    updateConfirmButton();
    // Also drops the target and fetches the player's camp again, so the next union starts from a
    // new pick.
    reset();
}

// A path that leads to no text widget gives an empty string.
std::string CResistanceUnionUI::panelText(std::initializer_list<int> path) const
{
    auto* text = pageWidgetAt<ui::Text>(pageRoot(), path);
    return text ? text->getString() : "";
}

// Takes the same layout tags as setLine, but checks them: tag 10 reads the first line, tag 9 gives
// an empty string.
std::string CResistanceUnionUI::lineText(int tag) const
{
    const int n = tag - kUnionFirstLineTag;
    return n >= 0 && n < static_cast<int>(m_lines.size()) ? richTextWords(m_lines[static_cast<std::size_t>(n)]) : "";
}
