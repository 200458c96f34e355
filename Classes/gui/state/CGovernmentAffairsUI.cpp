/*
 * Lets the player assign a city's officers to five development orders, each with a general, one of
 * three spending levels and a cost. Choices are only kept in the panels until the page is
 * confirmed, which cancels the running development works and starts the chosen ones. Opening the
 * page loads the works in progress and takes a snapshot of them, and the frame's confirm button is
 * lit while the panels differ from it. An order's number is at once its panel index, its layout
 * tag and its work type, so these must stay in step.
 */
#include "gui/state/CGovernmentAffairsUI.h"

#include "gui/framework/CPublicLayer.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CWork.h"
#include "game/CityFormulas.h"
#include "game/works/DevelopmentCost.h"
#include "general/works/WorkTypeData.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/widgets/CGeneralHead.h"
#include "common/GuideMode.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageCaptions.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSortKeys.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/framework/WidgetTips.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <new>
#include <vector>

using namespace cocos2d;

namespace {

// Looked up inside a panel node, like the other small tags here; equal numbers such as this one
// and the cost tag belong to different parents.
constexpr int kHeadHolderTag = 0;
constexpr int kAbilityTag = 4;
constexpr int kNameTag = 35;
constexpr int kValueHolderTag = 1409;
constexpr int kGainHolderTag = 2500;
constexpr int kOptionalTag = 26;
constexpr int kLevelHolderTag = 1000;
constexpr int kMoneyHolderTag = 21;
constexpr int kAffairsTipHolderTag = 789;
constexpr int kAffairsTipTag = 345;
constexpr int kCostTag = 0;
constexpr int kMarkerTag = 5;
constexpr int kHeadSizeKind = 5;
constexpr int kGainText = 71145;
constexpr int kShortOfMoneyText = 8706;
constexpr int kCaptionText = 9115;
constexpr int kMoreNamesText = 8472;

// One development order: its ability, pick table, texts, city values, gain and start.
struct OrderRule {
    // What getAbility is asked for and what auto-assign ranks by, so the figure shown and the
    // order of choice agree.
    int ability;
    int tableLayout;
    int sortColumn;
    int (CCity::*value)() const;
    int (CCity::*maximum)() const;
    // Takes the general, the spending level 0..2 and the city, and gives the gain the panel
    // previews before anything is started.
    int (*gain)(const CGeneral*, int, const CCity*);
    void (CGeneral::*start)(int, int);
};

// Indexed by order, which is also the work type the general reports once started. The rows for
// safety and defence have abilities 22 and 21, so the ability can't be worked out from the row
// number.
const OrderRule kOrderRules[CGovernmentAffairsUI::kOrders] = {
    {18, 4, 68, &CCity::getAgriculture, &CCity::getMaxAgriculture, &agricultureGain, &CGeneral::startAgricultureWork},
    {19, 5, 69, &CCity::getBusiness, &CCity::getMaxBusiness, &businessGain, &CGeneral::startBusinessWork},
    {20, 6, 70, &CCity::getIrrigation, &CCity::getMaxIrrigation, &irrigationGain, &CGeneral::startIrrigationWork},
    {22, 7, 72, &CCity::getSafety, &CCity::getMaxSafety, &safetyGain, &CGeneral::startSafetyWork},
    {21, 8, 71, &CCity::getDefence, &CCity::getMaxDefence, &defenceGain, &CGeneral::startDefenceWork},
};

// Auto-assign fills the orders in this sequence.
constexpr int kAutoAssignOrder[] = {1, 0, 3, 4, 2};

CGovernmentAffairsUI* s_governmentAffairsUI = nullptr;

// True for a busy general whose work type is 0 to 4, the range that may index m_panels. The type
// is read before the busy flag is tested, so the general must have a work object even when idle.
bool onDevelopmentWork(const CGeneral* general)
{
    const int type = general->getWork()->getType();
    return general->isBusy() && type >= 0 && type < CGovernmentAffairsUI::kOrders;
}

// The spending level of a running work. A work without city data counts as level 0, and the clamp
// keeps the result usable as an index into the three level buttons.
int workLevel(const CGeneral* general)
{
    const auto* d = general->getWork()->data<TCityWorkData>();
    return d ? std::clamp(d->workpos, 0, 2) : 0;
}

std::string number(int value)
{
    return std::to_string(value);
}

} // namespace

// Restyles all three buttons and their markers from the current level, so exactly one looks chosen
// as long as the level is 0 to 2. It has to run after each change of level.
void AffairsPanel::applyLevelStyles()
{
    for (int k = 0; k < 3; ++k) {
        applyButtonStyle(levels[static_cast<std::size_t>(k)], k == level ? 4 : 5);
        applyPictureStyle(markers[static_cast<std::size_t>(k)], k == level ? 0 : 1);
    }
}

CGovernmentAffairsUI* CGovernmentAffairsUI::getInstance()
{
    return screenSingleton(
        s_governmentAffairsUI, [] { return new (std::nothrow) CGovernmentAffairsUI(); },
        [](CGovernmentAffairsUI* page) { return page->initPage(); });
}

// The same helper serves both directions: true registers the page and false, in unregisterPage,
// takes it out.
void CGovernmentAffairsUI::registerPage()
{
    registerTabPage<CGovernmentAffairsUI>(true);
}

void CGovernmentAffairsUI::unregisterPage()
{
    registerTabPage<CGovernmentAffairsUI>(false);
}

void CGovernmentAffairsUI::destroyInstance()
{
    dropScreenSingleton(s_governmentAffairsUI);
}

// Fails if the layout, the auto-assign button or one of the five panels is missing. The money line
// and the tip picture are not checked here. The page becomes a child of the public layer only
// after everything required was found.
bool CGovernmentAffairsUI::initPage()
{
    if (!Layer::init())
        return false;
    m_city = nullptr;
    CLanguageManager::getInstance();
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr)
        return false;
    m_autoAssign = dynamic_cast<ui::Button*>(m_root->getChildByTag(kAutoAssignTag));
    if (m_autoAssign == nullptr)
        return false;
    m_autoAssign->addClickEventListener([this](Ref* sender) { onAutoAssignClicked(sender); });
    m_moneyLine =
        addPageRichText(m_root->getChildByTag(kMoneyHolderTag), 0, 1, 22, Color4B(0, 0, 0, 255), Vec2(0, 0.5f));
    for (int order = 0; order < kOrders; ++order) {
        if (!initPanel(order))
            return false;
    }
    Node* tipHolder = m_root->getChildByTag(kAffairsTipHolderTag);
    m_tip = tipHolder ? dynamic_cast<ui::ImageView*>(tipHolder->getChildByTag(kAffairsTipTag)) : nullptr;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Builds one panel from the layout node whose tag is the order. Head, level buttons and clear
// button are required to different degrees: without a head or a level button setup fails, while a
// missing clear button is tolerated.
bool CGovernmentAffairsUI::initPanel(int order)
{
    AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
    Node* node = m_root->getChildByTag(order);
    Node* levelHolder = node ? node->getChildByTag(kLevelHolderTag) : nullptr;
    Node* headHolder = node ? node->getChildByTag(kHeadHolderTag) : nullptr;
    if (levelHolder == nullptr || headHolder == nullptr)
        return false;
    p.order = order;
    p.level = 0;
    p.head = CGeneralHead::createHead(kHeadSizeKind);
    if (p.head == nullptr)
        return false;
    // The head carries its order as tag, because the click callback gets only the clicked object
    // and reads the order back from it.
    p.head->setTag(order);
    p.head->setClickCallback([this](Ref* head) { onGeneralHeadClicked(head); });
    headHolder->addChild(p.head);
    p.ability = dynamic_cast<ui::Text*>(node->getChildByTag(kAbilityTag));
    p.name = dynamic_cast<ui::Text*>(node->getChildByTag(kNameTag));
    for (int k = 0; k < 3; ++k) {
        // Level buttons are numbered across the page as ten times the order plus the level: 32 is
        // order 3, level 2. onLevelClicked takes the number apart the same way.
        auto* button = dynamic_cast<ui::Button*>(levelHolder->getChildByTag(10 * order + k));
        if (button == nullptr)
            return false;
        button->addClickEventListener([this](Ref* sender) { onLevelClicked(sender); });
        // Levels mean nothing without a general; refreshPanel enables the buttons once one is
        // assigned.
        button->setEnabled(false);
        p.levels[static_cast<std::size_t>(k)] = button;
        p.costs[static_cast<std::size_t>(k)] = dynamic_cast<ui::Text*>(button->getChildByTag(kCostTag));
        auto* marker = dynamic_cast<ui::ImageView*>(button->getChildByTag(kMarkerTag));
        // A negative z order draws the marker before siblings at zero or above, so it lies beneath
        // them.
        if (marker)
            marker->setLocalZOrder(-1);
        p.markers[static_cast<std::size_t>(k)] = marker;
    }
    p.applyLevelStyles();
    p.gainLine =
        addPageRichText(node->getChildByTag(kGainHolderTag), 0, 1, 24, Color4B(0, 160, 0, 255), Vec2(0, 0));
    if (p.gainLine)
        p.gainLine->setName("richText");
    p.valueLine =
        addPageRichText(node->getChildByTag(kValueHolderTag), 1, 1, 20, Color4B(255, 255, 255, 255), Vec2(0, 0.5f));
    p.clear = dynamic_cast<ui::Button*>(node->getChildByTag(kClearTag));
    if (p.clear) {
        p.clear->setEnabled(false);
        p.clear->addClickEventListener([this](Ref* sender) { onClearClicked(sender); });
    }
    // These two orders hide an extra node their panels may contain; the other panels leave theirs
    // as the layout has it.
    if (order == 0 || order == 2) {
        if (Node* optional = node->getChildByTag(kOptionalTag))
            optional->setVisible(false);
    }
    return true;
}

// Only remembers the city. The panels still show the previous state until open() loads them, so
// attaching comes first.
void CGovernmentAffairsUI::attachPage(int, CCity* city, int)
{
    m_city = city;
}

// Rebuilds the panels from the works now running, so choices left unconfirmed at an earlier visit
// are lost.
void CGovernmentAffairsUI::open()
{
    // Opened by the main screen without a frame's city: the player's capital. Its money is checked at the
    // confirm like any other city's.
    if (m_city == nullptr) {
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        m_city = player ? player->getCapital() : nullptr;
    }
    // Cleared before loading, because the loop below fills only orders that have a worker and
    // skips panels already taken.
    for (AffairsPanel& p : m_panels) {
        p.general = nullptr;
        p.cost = 0;
        p.level = 0;
    }
    if (m_city) {
        for (CGeneral* officer : m_city->getOfficerList()) {
            if (!officer || !onDevelopmentWork(officer))
                continue;
            // The work type is the panel index; onDevelopmentWork has just confirmed that it lies
            // in range. If two officers do the same work, the first in the list gets the panel.
            AffairsPanel& p = m_panels[static_cast<std::size_t>(officer->getWork()->getType())];
            if (p.general)
                continue;
            p.general = officer;
            // The cost is what the running work was given, not today's price, so that an untouched
            // panel matches the snapshot.
            p.cost = officer->getWork()->getMoney();
            p.level = workLevel(officer);
        }
    }
    // The snapshot comes before the refresh, because each refreshPanel ends by comparing the
    // panels with it to set the confirm button.
    recordInitialAssignments();
    refreshPanels();
    refreshLevelCosts();
    raisePage(this);
}

// Stores general and money per order as the city has them at this moment. It reads the officers
// and not the panels, so choices not yet started don't enter it. Without a city the snapshot is
// left empty.
void CGovernmentAffairsUI::recordInitialAssignments()
{
    m_initial = {};
    if (!m_city)
        return;
    for (CGeneral* officer : m_city->getOfficerList()) {
        if (officer && onDevelopmentWork(officer))
            m_initial[static_cast<std::size_t>(officer->getWork()->getType())] = {officer,
                                                                                 officer->getWork()->getMoney()};
    }
}

// Compares general and cost for each order and lights frame button 0 if one differs. Putting the
// former general and cost back switches it off again.
void CGovernmentAffairsUI::updateConfirmButton()
{
    bool same = true;
    for (int order = 0; order < kOrders; ++order) {
        const AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
        const Assignment& a = m_initial[static_cast<std::size_t>(order)];
        same = same && p.general == a.general && p.cost == a.money;
    }
    setFrameButton(0, same ? 0 : 1);
}

// Prices depend on the city, the level and the order but not on the general, so they are written
// when the page opens and need no update when officers change.
void CGovernmentAffairsUI::refreshLevelCosts()
{
    for (int order = 0; order < kOrders; ++order) {
        const AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
        for (int k = 0; k < 3; ++k)
            setPageText(p.costs[static_cast<std::size_t>(k)], number(developmentCost(m_city, k, order)));
    }
}

// Includes every panel. Empty ones add nothing, since setPanel and open() give them a cost of 0.
int CGovernmentAffairsUI::totalCost() const
{
    int total = 0;
    for (const AffairsPanel& p : m_panels)
        total += p.cost;
    return total;
}

void CGovernmentAffairsUI::refreshPanels()
{
    for (int order = 0; order < kOrders; ++order)
        refreshPanel(order);
}

// Redraws one panel from its stored state, then the money line and the confirm button, which
// depend on all panels. The cost is not worked out here, so it must be set before the call.
void CGovernmentAffairsUI::refreshPanel(int order)
{
    AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
    const OrderRule& rule = kOrderRules[order];
    if (p.head)
        p.head->setGeneral(p.general, 0);
    // The gain is shown twice with different words for none: the gain line says "---", while the
    // value line says "+0" so that its sum stays readable.
    int gain = 0;
    std::string gainText = "0";
    if (p.general) {
        const int ability = p.general->getAbility(rule.ability);
        gain = rule.gain(p.general, p.level, m_city);
        setPageText(p.ability, ability > 0 ? number(ability) : "---");
        gainText = gain > 0 ? number(gain) : "0";
        setPageText(p.name, pagetext::fullName(p.general));
    } else {
        // An empty panel falls back to level 0, so the next general placed in it starts at the
        // first level.
        p.level = 0;
        setPageText(p.ability, "---");
        setPageText(p.name, "---");
    }
    if (p.clear)
        p.clear->setEnabled(p.general != nullptr);
    p.applyLevelStyles();
    setPageMarkup(p.gainLine, pagetext::formatTextMarkup(kGainText, gain > 0 ? gainText : std::string("---")));
    // With value 300, gain 25 and maximum 800 the line reads "300+25/800". The sum is not cut at
    // the maximum in this text.
    const int value = m_city ? (m_city->*rule.value)() : 0;
    const int maximum = m_city ? (m_city->*rule.maximum)() : 0;
    setPageMarkup(p.valueLine, pagetext::formatMarkup("<codelist><code ts=\"1\">%d</code><code ts=\"22\">+%s</code>"
                                                      "<code ts=\"1\">/%d</code></codelist>",
                                                      value, gainText, maximum));
    for (ui::Button* button : p.levels)
        button->setEnabled(p.general != nullptr);
    refreshMoneyLine();
    updateConfirmButton();
}

// Shows the planned total against the city's money. A total of 600 with money 500 reads "-600/500"
// with both figures in style 21; with money 600 or more the second returns to style 5. A total of
// 0 is written without a minus.
void CGovernmentAffairsUI::refreshMoneyLine()
{
    const int total = totalCost();
    const int money = m_city ? m_city->getEffectiveMoney() : 0;
    std::string markup;
    if (total == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"5\">%d</code><code ts=\"5\">%s</code>"
                                        "<code ts=\"5\">%d</code></codelist>",
                                        0, "/", money);
    else
        markup = pagetext::formatMarkup("<codelist><code ts=\"21\">-%d</code><code ts=\"5\">%s</code>"
                                        "<code ts=\"%d\">%d</code></codelist>",
                                        total, "/", money >= total ? 5 : 21, money);
    setPageMarkup(m_moneyLine, markup);
}

// The one way a single panel changes after loading. The level is settled before the cost is
// computed from it, and a null general resets both to 0, whatever level was passed.
void CGovernmentAffairsUI::setPanel(int order, CGeneral* general, int level)
{
    AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
    p.general = general;
    p.level = general ? level : 0;
    p.cost = general ? developmentCost(m_city, p.level, order) : 0;
    refreshPanel(order);
}

// Fills the empty panels with idle officers at level 0 and leaves taken ones alone. Nothing starts
// yet; the player still has to confirm.
void CGovernmentAffairsUI::onAutoAssignClicked(Ref*)
{
    SoundManager::getInstance()->playUISound(0);
    if (!m_city)
        return;
    std::vector<CGeneral*> candidates;
    for (CGeneral* officer : m_city->getOfficerList()) {
        // An officer placed in a panel but not yet confirmed is still idle, so the panels must be
        // searched as well or the same officer could be assigned twice.
        const bool inPanel = std::any_of(m_panels.begin(), m_panels.end(),
                                         [officer](const AffairsPanel& p) { return p.general == officer; });
        if (officer && officer->isIdle() && !inPanel)
            candidates.push_back(officer);
    }
    int money = m_city->getEffectiveMoney();
    for (int order : kAutoAssignOrder) {
        AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
        const int ability = kOrderRules[order].ability;
        // Sorted again for each order, since each ranks by another ability. The sort is stable, so
        // officers of equal rank keep the order they had before.
        std::stable_sort(candidates.begin(), candidates.end(), [ability](const CGeneral* a, const CGeneral* b) {
            return abilityRankKey(a, ability) > abilityRankKey(b, ability);
        });
        if (p.general)
            continue;
        if (candidates.empty())
            break;
        const int cost = developmentCost(m_city, 0, order);
        // An order that is too dear or already at its maximum is skipped without using up an
        // officer, and the loop goes on because a later one may be cheaper. With money 250 and
        // prices 100, 100, 120, 40, the first, second and fourth are filled.
        if (money < cost || m_city->isDevelopmentMaxed(order))
            continue;
        p.general = candidates.front();
        p.level = 0;
        p.cost = cost;
        money -= cost;
        // Removing the officer keeps each one to a single order; the next best moves to the front.
        candidates.erase(candidates.begin());
    }
    refreshPanels();
}

// Opens the pick table for the clicked panel. The order is kept in m_currentOrder because the
// answer arrives later, in onGeneralChosen, which has no other way of knowing the panel.
void CGovernmentAffairsUI::onGeneralHeadClicked(Ref* head)
{
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(head);
    if (!node || !m_city || node->getTag() < 0 || node->getTag() >= kOrders)
        return;
    m_currentOrder = node->getTag();
    // An order at its maximum can't take a general; the refusal text follows the order, so order 3
    // speaks 1771.
    if (m_city->isDevelopmentMaxed(m_currentOrder)) {
        speakPageRefusalText(m_city->getCityOwner(), 0, 1768 + m_currentOrder);
        return;
    }
    const AffairsPanel& current = m_panels[static_cast<std::size_t>(m_currentOrder)];
    std::vector<void*> candidates;
    for (CGeneral* officer : m_city->getOfficerList()) {
        // Officers on work types above 4 are busy with something other than these orders and are
        // left out. Those on development work stay in, since confirming cancels such works anyway.
        if (!officer || officer->getWork()->getType() > 4)
            continue;
        // An officer in another panel is not offered, but the one in this panel is, so the current
        // choice can be seen and kept.
        const bool elsewhere = std::any_of(m_panels.begin(), m_panels.end(), [&](const AffairsPanel& p) {
            return p.general == officer && p.order != m_currentOrder;
        });
        if (!elsewhere)
            candidates.push_back(officer);
    }
    std::vector<void*> preselected;
    // The present general is preselected only if he is among the candidates, so the table is never
    // given a selection it doesn't contain.
    if (current.general && std::find(candidates.begin(), candidates.end(), current.general) != candidates.end())
        preselected.push_back(current.general);
    openPagePickTable(candidates, kOrderRules[m_currentOrder].tableLayout, kOrderRules[m_currentOrder].sortColumn,
                      false, &preselected, 2, [this](CGameElementList* list, int answer, int* keepOpen) {
                          onGeneralChosen(list, answer, keepOpen);
                      });
}

// Cancelling changes nothing, but confirming with no selection clears the panel, because chosen is
// still null then.
void CGovernmentAffairsUI::onGeneralChosen(CGameElementList* table, int answer, int*)
{
    if (answer == CGameElementList::kCancel || !table)
        return;
    CGeneral* chosen = nullptr;
    if (table->getSelectedCount() > 0) {
        chosen = static_cast<CGeneral*>(table->getSelected(0));
        // A null first entry doesn't mean an empty choice when a second one is selected.
        if (!chosen && table->getSelectedCount() > 1)
            chosen = static_cast<CGeneral*>(table->getSelected(1));
    }
    // The level set before is kept for the new general, and setPanel works out the cost again from
    // it.
    setPanel(m_currentOrder, chosen, m_panels[static_cast<std::size_t>(m_currentOrder)].level);
}

void CGovernmentAffairsUI::onLevelClicked(Ref* button)
{
    SoundManager::getInstance()->playUISound(3);
    auto* node = dynamic_cast<Node*>(button);
    const int tag = node ? node->getTag() : -1;
    // Tag 32 passes as order 3, level 2. Tag 23 fails on its last digit, and 50 fails because
    // there is no sixth order. The test for negative tags comes first, as it also covers a sender
    // that is not a node.
    if (tag < 0 || tag / 10 >= kOrders || tag % 10 > 2)
        return;
    AffairsPanel& p = m_panels[static_cast<std::size_t>(tag / 10)];
    if (!p.general)
        return;
    setPanel(tag / 10, p.general, tag % 10);
}

// The clear button has the same tag in each panel, so the order is read from its parent, the panel
// node. Moving the button deeper into the layout would break this.
void CGovernmentAffairsUI::onClearClicked(Ref* button)
{
    SoundManager::getInstance()->playUISound(0);
    auto* node = dynamic_cast<Node*>(button);
    Node* panelNode = node ? node->getParent() : nullptr;
    const int order = panelNode ? panelNode->getTag() : -1;
    if (order < 0 || order >= kOrders)
        return;
    setPanel(order, nullptr, 0);
}

// Turns the panels into works. The money test comes before any cancelling, so a refusal leaves the
// running works as they were.
void CGovernmentAffairsUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    if (!m_city)
        return;
    // The running works' costs count before their refunds, as the money line shows them.
    int total = 0;
    for (const AffairsPanel& p : m_panels)
        total += p.general ? p.cost : 0;
    if (m_city->getEffectiveMoney() < total) {
        speakPageRefusalText(m_city->getCityOwner(), 0, kShortOfMoneyText);
        return;
    }
    // The loop runs over its own copy of the list, so it isn't disturbed if cancelling changes the
    // city's officers.
    const std::vector<CGeneral*> officers = m_city->getOfficerList();
    // All development works are cancelled before one is started, because a general may have moved
    // to another order and must be free by then. Unchanged assignments are cancelled and started
    // anew as well.
    for (CGeneral* officer : officers) {
        if (officer && onDevelopmentWork(officer))
            officer->getWork()->cancel();
    }
    bool started = false;
    for (int order = 0; order < kOrders; ++order) {
        const AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
        if (!p.general)
            continue;
        (p.general->*kOrderRules[order].start)(p.level, 1);
        // The start calls return nothing, so success is read from the general's state afterwards.
        started = started || onDevelopmentWork(p.general);
    }
    // Not shown while a guide is running, nor when no work came about. The caption is captured by
    // value and stays valid for as long as the callback is kept.
    if (!guideRunning && started) {
        const std::string caption = illustrationCaption();
        showPageIllustration(kAnnouncement, [caption](const TIllustrationInfo&) { return caption; });
    }
    // Takes over the amounts the works really hold before the new snapshot, so that started panels
    // match it. A general whose start had no effect is missing from the snapshot, and the confirm
    // button stays lit for him.
    for (int order = 0; order < kOrders; ++order) {
        AffairsPanel& p = m_panels[static_cast<std::size_t>(order)];
        if (p.general && onDevelopmentWork(p.general))
            p.cost = p.general->getWork()->getMoney();
    }
    recordInitialAssignments();
    refreshPanels();
}

// Names the generals in panel order, at most two by name. From two upwards a further text with the
// count is added: with four generals, two names and the number 4. No generals give an empty
// caption.
std::string CGovernmentAffairsUI::illustrationCaption() const
{
    std::vector<const CGeneral*> generals;
    for (const AffairsPanel& p : m_panels) {
        if (p.general)
            generals.push_back(p.general);
    }
    const int count = static_cast<int>(generals.size());
    if (count == 0)
        return {};
    std::string phrase = pagetext::firstTwoNames(generals.data(), count);
    if (count >= 2)
        phrase += pagetext::formatTextPlain(kMoreNamesText, count);
    return pagetext::formatTextMarkup(kCaptionText, phrase);
}

void CGovernmentAffairsUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tip);
}

void CGovernmentAffairsUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tip);
}
