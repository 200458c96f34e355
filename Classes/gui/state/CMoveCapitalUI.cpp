/*
 * Drives the page on which the player moves the camp's capital: it gathers the towns the capital
 * reaches, lets a target and accompanying officers be picked, shows the counts before and after
 * with the cost, and starts the leader's work. Opening the page fills the route list, and the
 * distance, the price and the towns offered on the map are read from it until the next opening. A
 * new target or choice of officers is stored in the page first and the panels are redrawn from
 * there. Confirming goes through the refusals and then asks a question; the work starts in the
 * callback that takes the answer.
 */
#include "gui/state/CMoveCapitalUI.h"

#include "gui/framework/CPublicLayer.h"
#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WidgetTips.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/PlayerCapital.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

CMoveCapitalUI* s_moveCapitalUI = nullptr;

constexpr int kCapitalPanel = 326;
constexpr int kCountPanel = 327;
constexpr int kMovePanel = 328;
constexpr int kTipHolder = 789;
constexpr int kTipPicture = 345;
// The position in this table is the index in m_lines: 0 to 2 are officers, captives and items at
// the capital, 3 to 5 the same three at the target, and 6 is the cost. Reordering it means
// changing the indices in refreshMovePanel as well.
constexpr int kLineHolders[] = {7, 9, 11, 15, 17, 19, 3};
constexpr int kDsOffice = 3;
constexpr int kOfficerLayout = 90;
constexpr int kMoveItemLayout = 18;
constexpr int kLeaderText = 71246;
constexpr int kSatrapText = 71164;
constexpr int kDistanceText = 71247;
constexpr int kQuestionText = 8849;
constexpr int kDoneText = 2871;
constexpr const char* kMoveMissing = "---";
// Written as escaped bytes, so the encoding of the source file cannot change it.
constexpr const char* kArrow = "\xE2\x86\x92";
// Both side formats take a number, the arrow string and a number, in that order; they differ just
// in the tag around the last number.
constexpr const char* kCapitalSide = "<codelist><code ts=\"2\">%d %s </code><code ts=\"21\">%d</code></codelist>";
constexpr const char* kTargetSide = "<codelist><code ts=\"2\">%d %s </code><code ts=\"22\">%d</code></codelist>";

CCamp* movePlayerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

std::string moveNumber(int value)
{
    return pagetext::formatPlain("%d", value);
}

// A list's size would include its null entries, so the generals that are really there are counted
// instead.
int count(const std::vector<CGeneral*>& list)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const CGeneral* g) { return g != nullptr; }));
}

} // namespace

CMoveCapitalUI* CMoveCapitalUI::getInstance()
{
    // The constructor and initPage are private; the lambdas can reach them because they are
    // written inside a member function.
    return screenSingleton(
        s_moveCapitalUI, [] { return new (std::nothrow) CMoveCapitalUI(); },
        [](CMoveCapitalUI* page) { return page->initPage(); });
}

void CMoveCapitalUI::registerPage()
{
    registerTabPage<CMoveCapitalUI>(true);
}

void CMoveCapitalUI::unregisterPage()
{
    registerTabPage<CMoveCapitalUI>(false);
}

void CMoveCapitalUI::destroyInstance()
{
    // The session's callbacks capture the page, so the session ends before the page is dropped;
    // otherwise a later pick could call into a page that is gone.
    if (s_moveCapitalUI)
        s_moveCapitalUI->m_session.end();
    dropScreenSingleton(s_moveCapitalUI);
}

// A town adds 1000 and a step one percent: 25 steps with 4 towns give 1.25 x 4000 = 5000, and no
// towns give 0. The steps should not be negative, so confirmPage turns an unreachable target away
// before it works out the price.
int CMoveCapitalUI::relocationCost(int steps, int towns)
{
    const float factor = static_cast<float>(steps) / 100.0f + 1.0f;
    return static_cast<int>(factor * static_cast<float>(towns * 1000));
}

// The first reason that applies wins, so a leader who is both away and busy is reported as away. A
// null camp counts as having no leader, which is why the camp can be used unchecked further down.
int CMoveCapitalUI::leaderRefusal(const CCamp* camp)
{
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    // Nobody leads the camp to the new capital: the relocation is the leader's own work.
    if (leader == nullptr)
        return kNoLeaderText;
    if (leader->isAwayOnWork())
        return kAwayText;
    if (leader->isBusy())
        return kBusyText;
    if (camp->getCityCount() == 1)
        return kOneTownText;
    return 0;
}

bool CMoveCapitalUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr)
        return false;
    // A button missing from the layout is skipped and the page still opens, unlike a missing rich
    // line below.
    auto bind = [this](std::initializer_list<int> path, void (CMoveCapitalUI::*call)()) {
        if (auto* button = pageWidgetAt<ui::Button>(m_root, path))
            button->addClickEventListener([this, call](Ref*) { (this->*call)(); });
    };
    bind({kCapitalPanel, 5}, &CMoveCapitalUI::onChooseTargetClicked);
    bind({kCountPanel, 1}, &CMoveCapitalUI::onChooseOfficersClicked);
    bind({kCountPanel, 7}, &CMoveCapitalUI::onShowCaptivesClicked);
    bind({kCountPanel, 8}, &CMoveCapitalUI::onShowItemsClicked);
    // All the lines must exist, since refreshMovePanel calls setText on them without a null check.
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        m_lines[n] = addPageRichText(pageNodeAt(m_root, {kMovePanel, kLineHolders[n]}), 0, 1, 22,
                                     Color4B(243, 225, 182, 255), Vec2(0, 0));
        if (m_lines[n] == nullptr)
            return false;
    }
    m_tip = pageNodeAt(m_root, {kTipHolder, kTipPicture});
    setVisible(false);
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// The tab opens the page with no target yet; the tab index plays no part.
void CMoveCapitalUI::showPage(int)
{
    open(nullptr);
}

void CMoveCapitalUI::openForCity(CCity* town)
{
    open(town);
}

void CMoveCapitalUI::open(CCity* town)
{
    setFrameButton(0, 1);
    // The routes have to be gathered before refreshPanels, which looks up the distance and cost of
    // a preset target in them. Without a capital the list stays empty.
    m_candidates.clear();
    if (CCity* capital = playerCapital())
        capital->collectRoutesToTowns(m_candidates);
    m_target = town;
    m_officers.clear();
    refreshPanels();
    raisePage(this);
    setVisible(true);
}

// Narrows the gathered routes to the towns with subcampid 1, in route order. The step counts are
// dropped because the map pick needs just the towns.
std::vector<CCity*> CMoveCapitalUI::eligibleTowns() const
{
    std::vector<CCity*> towns;
    for (const auto& [town, steps] : m_candidates)
        if (town && town->subcampid == 1)
            towns.push_back(town);
    return towns;
}

// Gives -1 when there is no target; confirmPage takes a negative result as a town without a road.
int CMoveCapitalUI::targetSteps() const
{
    return m_target ? CCity::findRouteDistance(m_candidates, m_target) : -1;
}

void CMoveCapitalUI::refreshPanels()
{
    refreshCapitalPanel();
    refreshCountPanel();
    refreshMovePanel();
}

void CMoveCapitalUI::refreshCapitalPanel()
{
    CCity* capital = playerCapital();
    CCamp* camp = movePlayerCamp();
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCapitalPanel, 3, 0}), capital ? capital->getName() : kMoveMissing);
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCapitalPanel, 7}),
                pagetext::formatTextPlain(kLeaderText, camp && camp->getLeader() ? pagetext::fullName(camp->getLeader())
                                                                                 : std::string(kMoveMissing)));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCapitalPanel, 5, 0}), m_target ? m_target->getName() : kMoveMissing);
    const CGeneral* satrap = m_target ? m_target->getSatrap() : nullptr;
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCapitalPanel, 8}),
                pagetext::formatTextPlain(kSatrapText, satrap ? pagetext::fullName(satrap) : std::string(kMoveMissing)));
}

void CMoveCapitalUI::refreshCountPanel()
{
    CCity* capital = playerCapital();
    CCamp* camp = movePlayerCamp();
    const int captives = capital ? count(capital->getCaptiveList()) : 0;
    // The size is enough here: onOfficersChosen lets no null into m_officers.
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCountPanel, 10}), moveNumber(static_cast<int>(m_officers.size())));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCountPanel, 11}),
                moveNumber(capital ? count(capital->getOfficerList()) : 0));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCountPanel, 12}), moveNumber(captives));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCountPanel, 13}), moveNumber(captives));
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCountPanel, 14}),
                moveNumber(camp ? static_cast<int>(camp->getItemList().size()) : 0));
}

void CMoveCapitalUI::refreshMovePanel()
{
    CCity* capital = playerCapital();
    CCamp* camp = movePlayerCamp();
    setPageText(pageWidgetAt<ui::Text>(m_root, {kMovePanel, 5, 0}), capital ? capital->getName() : kMoveMissing);
    setPageText(pageWidgetAt<ui::Text>(m_root, {kMovePanel, 13, 0}), m_target ? m_target->getName() : kMoveMissing);
    const int steps = targetSteps();
    // Drawing the panel also sets m_cost, so clearing the target and redrawing brings it back to
    // 0. confirmPage works the price out again rather than relying on this value.
    m_cost = m_target ? relocationCost(steps, camp ? camp->getCityCount() : 0) : 0;
    const int money = capital ? capital->getEffectiveMoney() : 0;
    // With a target the line reads like -5000/12000, the cost against the capital's money; without
    // one it reads 0/12000.
    setPageMarkup(m_lines[6], m_target ? pagetext::formatMarkup(
                                             "<codelist><code ts=\"21\">-%d</code><code ts=\"2\">/%d</code></codelist>",
                                             m_cost, money)
                                       : pagetext::formatMarkup(
                                             "<codelist><code ts=\"21\">%d</code><code ts=\"2\">/%d</code></codelist>",
                                             0, money));
    // This text sits in the capital panel but is written here, where the steps have just been
    // looked up.
    setPageText(pageWidgetAt<ui::Text>(m_root, {kCapitalPanel, 2}),
                pagetext::formatTextPlain(kDistanceText, m_target && steps >= 0 ? moveNumber(steps) : std::string(kMoveMissing)));
    // Just the six lines of counts are blanked; the cost line, index 6, has been drawn already and
    // stays.
    if (m_target == nullptr || capital == nullptr) {
        for (int n = 0; n < 6; ++n)
            m_lines[static_cast<std::size_t>(n)]->setText(kMoveMissing);
        return;
    }
    const int k = static_cast<int>(m_officers.size());
    const int j = count(capital->getOfficerList());
    const int l = count(capital->getCaptiveList());
    const int m = camp ? static_cast<int>(camp->getItemList().size()) : 0;
    const int n = count(m_target->getOfficerList());
    const int o = count(m_target->getCaptiveList());
    setPageMarkup(m_lines[0], pagetext::formatMarkup(kCapitalSide, j, kArrow, j - k));
    // Captives and items all move, whatever officers are chosen, so both end at 0 on the capital's
    // side and are added in full on the target's.
    setPageMarkup(m_lines[1], pagetext::formatMarkup(kCapitalSide, l, kArrow, 0));
    setPageMarkup(m_lines[2], pagetext::formatMarkup(kCapitalSide, m, kArrow, 0));
    setPageMarkup(m_lines[3], pagetext::formatMarkup(kTargetSide, n, kArrow, k + n));
    setPageMarkup(m_lines[4], pagetext::formatMarkup(kTargetSide, o, kArrow, l + o));
    setPageMarkup(m_lines[5], pagetext::formatMarkup(kTargetSide, 0, kArrow, m));
}

void CMoveCapitalUI::onChooseTargetClicked()
{
    SoundManager::getInstance()->playUISound(0);
    militaryui::worldPicks().clearSelection();
    // The page makes room for the world map. onTargetCityClicked and onWorldClosed both end the
    // session and show the page again, so a new way out of the pick must do the same.
    setVisible(false);
    WorldPickSession::PickRequest request;
    request.mode = kPickMode;
    request.stepHint = 3;
    request.eligible = eligibleTowns();
    request.onCity = [this](CCity* town) { onTargetCityClicked(town); };
    request.onClose = [this] { onWorldClosed(); };
    m_session.begin(std::move(request));
}

void CMoveCapitalUI::onTargetCityClicked(CCity* town)
{
    m_target = town;
    refreshPanels();
    m_session.end();
    setVisible(true);
}

// Closing the map without a choice keeps the earlier target, and as nothing changed the panels are
// not redrawn.
void CMoveCapitalUI::onWorldClosed()
{
    m_session.end();
    setVisible(true);
}

void CMoveCapitalUI::onChooseOfficersClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCity* capital = playerCapital();
    CCamp* camp = movePlayerCamp();
    CGameElementList* table = CGameElementList::getMain();
    if (capital == nullptr || table == nullptr)
        return;
    std::vector<void*> elements;
    for (CGeneral* officer : capital->getOfficerList())
        if (officer && officer->isIdle())
            elements.push_back(officer);
    std::vector<void*> marked;
    // The leader is passed as marked, and onOfficersChosen leaves him out of the answer: he
    // carries out the move himself and is not one of the officers sent along.
    if (camp && camp->getLeader())
        marked.push_back(camp->getLeader());
    // The earlier choice is handed back to the table because a confirmed answer replaces
    // m_officers as a whole.
    std::vector<void*> preselected(m_officers.begin(), m_officers.end());
    const int limit = std::min(static_cast<int>(elements.size()), kMaxOfficers);
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keep) { onOfficersChosen(list, answer, keep); }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kOfficerLayout, groups);
    table->openList(elements, groups, limit, &preselected, &marked, 0, true, true, 2);
}

void CMoveCapitalUI::onOfficersChosen(CGameElementList* table, int answer, int* keepOpen)
{
    if (keepOpen)
        *keepOpen = 0;
    // Cancelling leaves the earlier choice of officers as it was.
    if (answer == CGameElementList::kCancel || table == nullptr)
        return;
    CCamp* camp = movePlayerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    m_officers.clear();
    // The limit is checked against the officers kept, so a skipped leader or null entry does not
    // use up a place.
    for (int n = 0; n < table->getSelectedCount() && static_cast<int>(m_officers.size()) < kMaxOfficers; ++n)
        if (auto* g = static_cast<CGeneral*>(table->getSelected(n)); g && g != leader)
            m_officers.push_back(g);
    table->clearSelection();
    refreshCountPanel();
    refreshMovePanel();
}

void CMoveCapitalUI::onShowCaptivesClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCity* capital = playerCapital();
    CGameElementList* table = CGameElementList::getMain();
    if (capital == nullptr || table == nullptr)
        return;
    std::vector<void*> captives;
    for (CGeneral* g : capital->getCaptiveList())
        if (g)
            captives.push_back(g);
    // The officer choice uses this same main table, so its delegate is taken off; otherwise the
    // captives could come back as chosen officers.
    table->setResultDelegate(nullptr);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kOfficerLayout, groups);
    table->openList(captives, groups, 0, &captives, &captives, 0, false, true, 2);
}

void CMoveCapitalUI::onShowItemsClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = movePlayerCamp();
    CGameElementList* table = CGameElementList::getEquipList();
    if (camp == nullptr || table == nullptr)
        return;
    std::vector<void*> items;
    for (CampItemEntry& entry : camp->getItemList())
        if (entry.item)
            items.push_back(entry.item);
    table->setResultDelegate(nullptr);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kMoveItemLayout, groups);
    table->openList(items, groups, 1, nullptr, nullptr, 0, false, true, 2);
}

void CMoveCapitalUI::refuse(int textId)
{
    speakPageRefusalText(movePlayerCamp(), kDsOffice, textId);
}

// The checks run from the camp's state to the target and then the money, and the first that fails
// ends the call. A refusal is spoken for the leader, the single town and the money; a missing
// target or road just returns.
void CMoveCapitalUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    CCamp* camp = movePlayerCamp();
    CCity* capital = playerCapital();
    if (camp == nullptr || capital == nullptr)
        return;
    if (const int refusal = leaderRefusal(camp)) {
        refuse(refusal);
        return;
    }
    if (m_target == nullptr)
        return;
    // A town the capital no longer reaches by road (or never did) has no price: nothing is started.
    if (targetSteps() < 0)
        return;
    const int cost = relocationCost(targetSteps(), camp->getCityCount());
    if (cost > 0 && capital->getEffectiveMoney() < cost) {
        refuse(kShortOfMoneyText);
        return;
    }
    // Kept for onRelocateAnswer, which pays the price that was checked here.
    m_cost = cost;
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    if (query == nullptr)
        return;
    const std::string text = pagetext::formatTextPlain(kQuestionText);
    query->setQueryGeneral(camp->getDs(), text.c_str(), 0);
    query->setText(text.c_str());
    query->showQuery();
    query->setResultCallback([this](int answer) { onRelocateAnswer(answer); });
}

void CMoveCapitalUI::onRelocateAnswer(int answer)
{
    if (CQueryMissionUI* query = CQueryMissionUI::getInstance())
        query->closeQuery();
    // Any answer but 1 plays the cancel sound and keeps target and officers, so the player can
    // confirm again.
    if (answer != 1) {
        SoundManager::getInstance()->playUISound(1);
        return;
    }
    CCamp* camp = movePlayerCamp();
    CGeneral* leader = camp ? camp->getLeader() : nullptr;
    // The camp is looked up anew and the leader must still be idle, because things may have
    // changed while the question was open.
    if (leader == nullptr || !leader->isIdle() || m_target == nullptr)
        return;
    // This has to come before the reset below, which empties the target and the officers and,
    // through refreshPanels, sets m_cost to 0.
    leader->startRelocateWork(m_target, m_officers, m_cost, 0);
    if (CCommonTalkUI* talk = CCommonTalkUI::getInstance()) {
        talk->setSpeakerById(std::to_string(CCommonTalkUI::kDefaultSpeaker).c_str(), 0);
        talk->setText(pagetext::formatTextPlain(kDoneText).c_str());
        talk->show(nullptr, true);
    }
    // With no target left, another confirm returns early and cannot order the same move twice.
    m_target = nullptr;
    m_officers.clear();
    refreshPanels();
}

void CMoveCapitalUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tip);
}

void CMoveCapitalUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tip);
}

std::string CMoveCapitalUI::panelText(std::initializer_list<int> path) const
{
    auto* text = pageWidgetAt<ui::Text>(m_root, path);
    return text ? text->getString() : "";
}

// Turns a holder's number into the line's index through kLineHolders; an unknown holder gives an
// empty string.
std::string CMoveCapitalUI::lineText(int holder) const
{
    for (std::size_t n = 0; n < m_lines.size(); ++n)
        if (kLineHolders[n] == holder)
            return richTextWords(m_lines[n]);
    return "";
}
