/*
 * Shows and carries out deals with the court: gifts that earn contribution points and purchases
 * that spend them. buildPage finds the nodes by tag and binds the widgets; a tab change runs
 * selectTab, showPanel, resetTab and refreshTabContent, while a single input runs refreshTab
 * alone. m_tab picks the case in the switches, and m_general is the envoy on the tabs up to
 * kOffice but the target leader on the court enemy tab. On confirm, executeAction hands the
 * pending choice to the court functions; once they report Done, the result is announced, the
 * choices are dropped and the tab is set up anew.
 */
#include "gui/diplomacy/CTributaryuiUI.h"
#include "gui/diplomacy/TributaryPageParts.h"

#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "common/MonthsText.h"
#include "common/OfficialManager.h"
#include "game/CourtContribution.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/ElementRecords.h"
#include "gui/elements/RecordCellText.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageTalk.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "common/ReportLog.h"
#include "world/CCity.h"

#include <algorithm>

using namespace cocos2d;

namespace {

constexpr int kTabRowTag = 300;
// The panel of tab k has tag 100 + k. The literals 100 to 104 that begin many node paths below are
// these same tags, so a new base has to be changed there too.
constexpr int kFirstPanelTag = 100;
constexpr int kEnvoyHolderTag = 200;
constexpr int kEnvoyLayout = 45;
constexpr int kLeaderLayout = 1002;
constexpr int kSortColumn = 139;
// 8665 names a column of the element tables; the envoy's bonus has a caption of its own.
constexpr int kEnvoyBonusCaption = 9949;
// Text 134 names a tab of the element tables: an empty choice reads "None".
constexpr int kNoChoiceText = 1585;
constexpr int kFigureheadPortraitKind = 5;
constexpr int kTargetPortraitKind = 4;
// While the player's leader holds this office, the tribute tab shows no city for the figurehead.
constexpr int kLeaderRuledOffice = 337;
constexpr const char* kNoIcon = "res/itemicon/0.jpg";
constexpr const char* kNone = "---";
constexpr int kSpeakerOffice = 0;

std::string pointsMarkup(int value)
{
    return pagetext::formatMarkup("<codelist><code ts=\"4\">%d</code></codelist>", value);
}

// "-cost / points", the points in the loss style when they fall short.
std::string costMarkup(int cost, int held)
{
    // Holding exactly the cost is enough: a cost of 100 against 100 points keeps the normal style,
    // against 99 it turns to the loss style.
    if (held < cost)
        return pagetext::formatMarkup(
            "<codelist><code ts=\"21\">-%d </code><code ts=\"4\">/</code><code ts=\"21\">%d</code></codelist>", cost, held);
    return pagetext::formatMarkup(
        "<codelist><code ts=\"21\">-%d </code><code ts=\"4\">/</code><code ts=\"4\">%d</code></codelist>", cost, held);
}

// Accepts null, so a text node that the layout lacks is passed over instead of stopping the
// refresh.
void setText(ui::Text* text, const std::string& words)
{
    if (text)
        text->setString(words);
}

// A stable sort of generals by their diplomacy, best first.
void sortByDiplomacy(std::vector<CGeneral*>& generals)
{
    // Officers of equal aptitude keep the order they came in. The comparison must stay strict, and
    // the vector must hold no null; both fill methods see to that.
    std::stable_sort(generals.begin(), generals.end(), [](const CGeneral* a, const CGeneral* b) {
        return a->getDiplomacyAptitude() > b->getDiplomacyAptitude();
    });
}

void fillSingle(CGeneralListVertical* list, const std::vector<CGeneral*>& generals)
{
    // The list works on void pointers and the row callbacks cast them straight back to CGeneral,
    // so the pointers must be converted from CGeneral* and no other type.
    std::vector<void*> items(generals.begin(), generals.end());
    CGameListVertical2::fillGameList(list, &items, 1, nullptr, nullptr, false);
}

std::string officeName(const COfficial* office)
{
    if (office == nullptr)
        return pagetext::text(kNoChoiceText);
    char buffer[256] = "";
    // The name is copied into the returned string before the local buffer goes out of scope.
    return office->getName(buffer, sizeof buffer);
}

} // namespace

CCamp* tributarypage::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Null when there is no player camp or the camp has no capital; callers have to handle both.
CCity* tributarypage::capital()
{
    CCamp* camp = tributarypage::playerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// Read from the campaign counters on each call and not kept by the page, so a refresh after a deal
// shows the new balance.
int tributarypage::contributionPoints()
{
    return CCampManager::getInstance()->counters.contribute;
}

void tributarypage::setSlider(ui::Slider* slider, int percent)
{
    if (slider)
        slider->setPercent(std::clamp(percent, 0, 100));
}

// Finds and creates the page's parts. It returns false when a panel, tab box, list, head, flag or
// text line is missing, because the later methods use the panels, boxes, lists, heads and flag
// without a null test. Sliders and buttons may be missing; the helpers that bind and set them
// check for null.
bool CTributaryuiUI::buildPage()
{
    Node* root = pageRoot();
    for (int tab = 0; tab < kTabs; ++tab) {
        m_panels[static_cast<std::size_t>(tab)] = root->getChildByTag(kFirstPanelTag + tab);
        m_tabBoxes[static_cast<std::size_t>(tab)] = pageWidgetAt<ui::CheckBox>(root, {kTabRowTag, tab});
        if (m_panels[static_cast<std::size_t>(tab)] == nullptr || m_tabBoxes[static_cast<std::size_t>(tab)] == nullptr)
            return false;
        m_panels[static_cast<std::size_t>(tab)]->setVisible(false);
        // A tap toggles the box by itself. Going through selectTab sets all boxes again, so a tap
        // on the current tab does not leave it unticked.
        m_tabBoxes[static_cast<std::size_t>(tab)]->addEventListener([this, tab](Ref*, ui::CheckBox::EventType) {
            resetAndSelectTab(tab);
            SoundManager::getInstance()->playUISound(0);
        });
    }
    m_envoyHolder = root->getChildByTag(kEnvoyHolderTag);
    Node* envoyParent = pageNodeAt(root, {kEnvoyHolderTag, 0});
    Node* leaderParent = pageNodeAt(root, {103, 0});
    m_itemPicture = pageWidgetAt<ui::ImageView>(root, {100, 1, 1});
    if (envoyParent == nullptr || leaderParent == nullptr || m_itemPicture == nullptr)
        return false;
    m_envoys = createPageGeneralList(1, 100, this, envoyParent, {kSortColumn});
    m_leaders = createPageGeneralList(0, 100, this, leaderParent, {kSortColumn});
    if (m_envoys == nullptr || m_leaders == nullptr)
        return false;
    struct ListSetup {
        CGeneralListVertical* list;
        Node* parent;
        int layout;
        bool envoy;
    };
    // Both lists get the same wiring; the envoy flag alone decides which handler and which row
    // writer they call.
    for (const ListSetup& setup : {ListSetup{m_envoys, envoyParent, kEnvoyLayout, true},
                                   ListSetup{m_leaders, leaderParent, kLeaderLayout, false}}) {
        setup.list->setFilterDelegate(nullptr);
        // Copied to a local and captured by value, since the callbacks run long after the setup
        // record is gone.
        const bool envoy = setup.envoy;
        setup.list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this, envoy](void* g) {
            envoy ? onEnvoyChosen(static_cast<CGeneral*>(g)) : onLeaderChosen(static_cast<CGeneral*>(g));
        }));
        setup.list->rowTextProvider = [this, envoy](void* g, int line, std::vector<RichTextSegment>& out) {
            envoy ? writeEnvoyRow(g, line, out) : writeLeaderRow(g, line, out);
        };
        setup.list->tableLayoutKind = setup.layout;
        setup.parent->addChild(setup.list);
    }

    // Puts an empty portrait into the holder. A missing holder or a failed creation gives null,
    // which the common test further down turns into a failed build.
    auto addHead = [](Node* holder, int kind) -> CGeneralHead* {
        CGeneralHead* head = holder ? CGeneralHead::createHead(kind) : nullptr;
        if (head == nullptr)
            return nullptr;
        head->setTag(0);
        head->setGeneral(nullptr, 0);
        holder->addChild(head);
        return head;
    };
    m_figureheadHead = addHead(pageNodeAt(root, {100, 3, 1}), kFigureheadPortraitKind);
    m_targetHead = addHead(pageNodeAt(root, {103, 100}), kTargetPortraitKind);
    for (int side = 0; side < 2; ++side)
        m_sideHeads[static_cast<std::size_t>(side)] = addHead(pageNodeAt(root, {104, side, 50}), kTargetPortraitKind);
    Node* flagHolder = pageNodeAt(root, {103, 101});
    // Without a holder no flag is created, so the null test on the flag also covers flagHolder
    // before it is used.
    m_targetFlag = flagHolder ? CCampFlagIcon::create() : nullptr;
    if (m_figureheadHead == nullptr || m_targetHead == nullptr || m_sideHeads[0] == nullptr ||
        m_sideHeads[1] == nullptr || m_targetFlag == nullptr)
        return false;
    m_targetFlag->setTag(0);
    flagHolder->addChild(m_targetFlag);

    const Color4B ink(243, 225, 182, 255);
    // The court enemy tab gets no rich text line; its cost is written to a plain text node in
    // refreshEnemy.
    m_lines[kTribute] = addPageRichText(pageNodeAt(root, {100, 2, 1, 0}), 2, 1, 28, ink, Vec2(0, 0));
    m_lines[kFame] = addPageRichText(pageNodeAt(root, {101, 2, 1}), 2, 1, 28, ink, Vec2(0, 0));
    m_lines[kOffice] = addPageRichText(pageNodeAt(root, {102, 2, 1}), 2, 1, 28, ink, Vec2(0, 0));
    m_lines[kArmistice] = addPageRichText(pageNodeAt(root, {104, 2, 1}), 0, 1, 28, ink, Vec2(0, 0));
    if (!m_lines[kTribute] || !m_lines[kFame] || !m_lines[kOffice] || !m_lines[kArmistice])
        return false;

    // The inputs: sliders report on release, the buttons open the pads and the tables.
    auto bindSlider = [](ui::Slider* slider, std::function<void(int)> onRelease) {
        if (slider)
            slider->addEventListener([slider, onRelease](Ref*, ui::Slider::EventType type) {
                // Acts on release alone, so dragging the knob does not recompute and redraw the
                // page at each step.
                if (type == ui::Slider::EventType::ON_SLIDEBALL_UP)
                    onRelease(slider->getPercent());
            });
    };
    auto bindButton = [](ui::Widget* widget, std::function<void()> onClick) {
        if (widget) {
            // Needed for the item picture: an image view does not take touches by default, whereas
            // a button does.
            widget->setTouchEnabled(true);
            widget->addClickEventListener([onClick](Ref*) { onClick(); });
        }
    };
    bindSlider(slider(kTribute, 0), [this](int p) { onMoneySlider(p); });
    // On the fame panel row 0 is notoriety and row 3 is prestige; refreshFame and the number pads
    // use the same rows.
    bindSlider(slider(kFame, 0), [this](int p) { onNotorietySlider(p); });
    bindSlider(slider(kFame, 3), [this](int p) { onPrestigeSlider(p); });
    bindButton(amountButton(kTribute, 0), [this] { openMoneyPad(); });
    bindButton(amountButton(kFame, 0), [this] { openNotorietyPad(); });
    bindButton(amountButton(kFame, 3), [this] { openPrestigePad(); });
    bindButton(m_itemPicture, [this] { openItemTable(); });
    bindButton(pageWidgetAt<ui::Button>(root, {100, 1, 2}), [this] {
        clearItem();
        SoundManager::getInstance()->playUISound(0);
    });
    bindButton(officeButton(1), [this] { openOfficeTable(); });
    bindButton(officeButton(2), [this] { clearOffice(); });
    for (int side = 0; side < 2; ++side)
        bindButton(sideButton(side), [this, side] { openSideTable(side); });
    return true;
}

void CTributaryuiUI::refreshPage()
{
    // A refresh of the whole page goes back to the tribute tab and drops the choices made so far.
    resetAndSelectTab(kTribute);
}

// In an input row, tag 2 is the slider and tag 1 the button with the amount; null if the layout
// has no such node.
ui::Slider* CTributaryuiUI::slider(int tab, int row) const
{
    return pageWidgetAt<ui::Slider>(pageRoot(), {kFirstPanelTag + tab, row, 2});
}

ui::Button* CTributaryuiUI::amountButton(int tab, int row) const
{
    return pageWidgetAt<ui::Button>(pageRoot(), {kFirstPanelTag + tab, row, 1});
}

ui::Button* CTributaryuiUI::officeButton(int which) const
{
    return pageWidgetAt<ui::Button>(pageRoot(), {102, 0, which});
}

ui::Button* CTributaryuiUI::sideButton(int side) const
{
    return pageWidgetAt<ui::Button>(pageRoot(), {104, side, 51});
}

ui::Text* CTributaryuiUI::textNode(std::initializer_list<int> path) const
{
    return pageWidgetAt<ui::Text>(pageRoot(), path);
}

std::string CTributaryuiUI::textAt(std::initializer_list<int> path) const
{
    ui::Text* text = textNode(path);
    return text ? text->getString() : "";
}

std::string CTributaryuiUI::lineWords(int tab) const
{
    return tab >= 0 && tab < kTabs ? richTextWords(line(tab)) : "";
}

// ---- tabs

void CTributaryuiUI::resetAndSelectTab(int tab)
{
    // A different tab must not inherit the envoy, target or sides of the last one, since m_general
    // changes its meaning between tabs. The amounts are cleared later, in resetTab.
    m_general = nullptr;
    m_sides = {};
    m_tab = tab;
    m_envoys->resetFilters();
    m_leaders->resetFilters();
    fillEnvoyList();
    selectTab(tab);
}

// Shows the tab without clearing m_general or m_sides; callers that want them gone clear them
// first, as resetAndSelectTab and clearChoices do.
void CTributaryuiUI::selectTab(int tab)
{
    if (tab < 0 || tab >= kTabs)
        return;
    for (int k = 0; k < kTabs; ++k) {
        ui::CheckBox* box = m_tabBoxes[static_cast<std::size_t>(k)];
        box->setSelected(k == tab);
        applyWidgetStyle(box);
        // The chosen tab's caption stands out: the boxes' pictures differ little.
        if (auto* caption = dynamic_cast<ui::Text*>(box->getChildByTag(0)))
            caption->setTextColor(k == tab ? Color4B(255, 214, 96, 255) : Color4B(243, 225, 182, 255));
    }
    m_tab = tab;
    showPanel(tab);
}

// Sets up a panel from blank. It does not change m_tab, which updateConfirmButton depends on
// through confirmAllowed, so the tab passed in has to be the current one.
void CTributaryuiUI::showPanel(int tab)
{
    for (Node* panel : m_panels)
        panel->setVisible(false);
    m_panels[static_cast<std::size_t>(tab)]->setVisible(true);
    // Must come before the refresh: several refresh methods return early when nothing is chosen
    // and rely on the blank texts written here.
    resetTab(tab);
    if (tab == kCourtEnemy)
        fillLeaderList();
    refreshTabContent(tab);
    updateConfirmButton();
}

// The short way after a single input: it redraws from the members and keeps the amounts, whereas
// showPanel would reset them.
void CTributaryuiUI::refreshTab()
{
    refreshTabContent(m_tab);
    updateConfirmButton();
}

void CTributaryuiUI::resetTab(int tab)
{
    // Relies on the order of the tab constants: those up to kOffice send an envoy, the later ones
    // do not.
    const bool envoys = tab <= kOffice;
    if (m_envoyHolder)
        m_envoyHolder->setVisible(envoys);
    switch (tab) {
    case kTribute: {
        m_money = 0;
        m_item = nullptr;
        tributarypage::setSlider(slider(kTribute, 0), 0);
        setPageMarkup(line(kTribute), pointsMarkup(tributarypage::contributionPoints()));
        CGeneralManager* generals = CGeneralManager::getInstance();
        const CGeneral* figurehead = generals->getGeneral(court::kFigureheadId);
        // The order of the tests matters: the null test guards getCity, and the city's name is
        // read further down only when this is true.
        const bool placed = figurehead != nullptr && !generals->isFigureheadUnplaced() && figurehead->getCity();
        m_figureheadHead->setGeneral(placed ? figurehead : nullptr, 0);
        const CCamp* camp = tributarypage::playerCamp();
        const CGeneral* leader = camp ? camp->getLeader() : nullptr;
        const bool ruled = leader && leader->getOfficial() && leader->getOfficial()->ID == kLeaderRuledOffice;
        // The city is named only if the figurehead is placed and the leader does not hold the
        // ruling office; otherwise the dashes stand.
        setText(textNode({100, 3, 2, 0}), placed && !ruled ? figurehead->getCity()->getName() : kNone);
        setText(textNode({100, 3, 3, 0}), std::to_string(tributarypage::contributionPoints()));
        break;
    }
    case kFame:
        m_prestige = 0;
        m_notoriety = 0;
        tributarypage::setSlider(slider(kFame, 0), 0);
        tributarypage::setSlider(slider(kFame, 3), 0);
        setPageMarkup(line(kFame), pointsMarkup(0));
        break;
    case kOffice:
        // With m_office null, refreshOffice writes the empty choice and stops, so the zero cost
        // and the dashes set here stay visible.
        m_office = nullptr;
        setPageMarkup(line(kOffice), pointsMarkup(0));
        setText(textNode({102, 3, 1}), kNone);
        break;
    case kCourtEnemy:
        // These blanks remain until a leader is picked, because refreshEnemy returns at once while
        // m_general is null.
        m_targetHead->setGeneral(nullptr, 0);
        m_targetFlag->setCamp(nullptr);
        m_targetFlag->setVisible(false);
        for (int tag : {102})
            setText(textNode({103, tag}), kNone);
        setText(textNode({103, 103, 1}), kNone);
        setText(textNode({103, 104, 1}), kNone);
        setText(textNode({103, 105, 1}), "0");
        setText(textNode({103, 106, 1}), "0");
        setText(textNode({103, 107, 1}), "0/0");
        break;
    case kArmistice:
        // Blanks the widgets and leaves m_sides alone; refreshArmistice then fills in any side
        // that is still set.
        for (int side = 0; side < 2; ++side) {
            m_sideHeads[static_cast<std::size_t>(side)]->setGeneral(nullptr, 0);
            setText(textNode({104, side, 51, 1}), pagetext::text(kNoChoiceText));
            setText(textNode({104, side, 52, 1}), kNone);
            for (int row = 100; row <= 104; ++row)
                setText(textNode({104, side, row, 1}), kNone);
        }
        setPageMarkup(line(kArmistice), "<codelist><code ts=\"5\">---</code></codelist>");
        setText(textNode({104, 3, 1}), kNone);
        break;
    default:
        break;
    }
}

void CTributaryuiUI::refreshTabContent(int tab)
{
    switch (tab) {
    case kTribute:
        refreshTribute();
        break;
    case kFame:
        refreshFame();
        break;
    case kOffice:
        refreshOffice();
        break;
    case kCourtEnemy:
        refreshEnemy();
        break;
    case kArmistice:
        refreshArmistice();
        break;
    default:
        break;
    }
}

void CTributaryuiUI::refreshTribute()
{
    setText(textNode({100, 0, 1, 0}), std::to_string(m_money));
    // m_item is an entry of the camp's item list, and the item itself hangs below it; no entry
    // means no treasure.
    CGameItem* item = m_item ? m_item->item : nullptr;
    if (item != nullptr) {
        char name[256] = "";
        setText(textNode({100, 1, 1, 0}), item->getName(name, sizeof name));
        char icon[256] = "";
        m_itemPicture->loadTexture(item->getIconPath(icon, sizeof icon));
    } else {
        setText(textNode({100, 1, 1, 0}), pagetext::text(kNoChoiceText));
        m_itemPicture->loadTexture(kNoIcon);
    }
    // Without a gift there is nothing to add, so the line shows just the points held.
    if (m_money <= 0 && item == nullptr) {
        setPageMarkup(line(kTribute), pointsMarkup(tributarypage::contributionPoints()));
        return;
    }
    const int earned = getActionPoints();
    // With an envoy the line reads held + earned + bonus, for example 120 + 40 + 6. Without one
    // the bonus term is left out.
    if (m_general != nullptr)
        setPageMarkup(line(kTribute),
                      pagetext::formatMarkup(
                          "<codelist><code ts=\"4\">%d</code><code ts=\"4\"> + </code><code "
                          "ts=\"18\">%d</code><code ts=\"4\"> + </code><code ts=\"18\">%d</code></codelist>",
                          tributarypage::contributionPoints(), earned, court::applyEnvoyBonus(m_general, earned)));
    else
        setPageMarkup(line(kTribute), pagetext::formatMarkup(
                                          "<codelist><code ts=\"4\">%d + </code><code ts=\"18\">%d</code></codelist>",
                                          tributarypage::contributionPoints(), earned));
}

// With nothing entered the line shows 0 against the points held. Otherwise it shows the cost after
// the envoy's share is taken off: 10 notoriety and 20 prestige cost 50, and a bonus of 5 leaves
// 45.
void CTributaryuiUI::refreshFame()
{
    setText(textNode({101, 0, 1, 0}), std::to_string(m_notoriety));
    setText(textNode({101, 3, 1, 0}), std::to_string(m_prestige));
    if (m_prestige <= 0 && m_notoriety <= 0) {
        setPageMarkup(line(kFame),
                      pagetext::formatMarkup("<codelist><code ts=\"4\">0</code><code ts=\"4\">/</code><code "
                                             "ts=\"4\">%d</code></codelist>",
                                             tributarypage::contributionPoints()));
        return;
    }
    const int cost = getActionPoints();
    setPageMarkup(line(kFame),
                  costMarkup(cost - court::applyEnvoyBonus(m_general, cost), tributarypage::contributionPoints()));
}

void CTributaryuiUI::refreshOffice()
{
    setText(textNode({102, 0, 0}), officeName(m_office));
    if (m_office == nullptr)
        return;
    // The same figure getActionPoints gives on this tab. The envoy's bonus lowers the price here,
    // whereas on the tribute tab it adds to the gain.
    const int cost = m_office->ContributionsCost;
    setPageMarkup(line(kOffice),
                  costMarkup(cost - court::applyEnvoyBonus(m_general, cost), tributarypage::contributionPoints()));
    const CCamp* camp = tributarypage::playerCamp();
    // The player's town count is shown because buyOffice can refuse an office for too few towns.
    setText(textNode({102, 3, 1}), camp ? std::to_string(camp->countTowns()) : kNone);
}

void CTributaryuiUI::refreshEnemy()
{
    // On this tab m_general is the leader of the camp to be named, not an envoy.
    if (m_general == nullptr)
        return;
    CCamp* camp = m_general->getCamp();
    setText(textNode({103, 102}), pagetext::cellText(m_general, 1));
    setText(textNode({103, 103, 1}), pagetext::cellText(m_general, 1));
    char country[256] = "";
    setText(textNode({103, 104, 1}), camp ? camp->getCountryName(country, sizeof country) : kNone);
    setText(textNode({103, 105, 1}), camp ? pagetext::cellText(camp, 310) : kNone);
    setText(textNode({103, 106, 1}), camp ? pagetext::cellText(camp, 291) : kNone);
    // A fixed cost that no envoy lowers.
    setText(textNode({103, 107, 1}),
            pagetext::formatPlain("%d/%d", court::kCourtEnemyCost, tributarypage::contributionPoints()));
    m_targetHead->setGeneral(m_general, 0);
    m_targetFlag->setCamp(camp);
    m_targetFlag->setVisible(camp != nullptr);
}

void CTributaryuiUI::refreshArmistice()
{
    for (int side = 0; side < 2; ++side) {
        CGeneral* leader = m_sides[static_cast<std::size_t>(side)];
        // A side not yet chosen keeps its blank texts, so one side can be shown before the other
        // is picked.
        if (leader == nullptr)
            continue;
        CCamp* camp = leader->getCamp();
        m_sideHeads[static_cast<std::size_t>(side)]->setGeneral(leader, 0);
        setText(textNode({104, side, 51, 1}), camp ? pagetext::cellText(camp, 285) : kNone);
        setText(textNode({104, side, 52, 1}), camp ? pagetext::cellText(camp, 286) : kNone);
        setText(textNode({104, side, 100, 1}), pagetext::cellText(leader, 1));
        setText(textNode({104, side, 101, 1}), pagetext::cellText(leader, 42));
        setText(textNode({104, side, 102, 1}), camp ? pagetext::cellText(camp, 289) : kNone);
        setText(textNode({104, side, 103, 1}), camp ? pagetext::cellText(camp, 291) : kNone);
        setText(textNode({104, side, 104, 1}), camp ? pagetext::cellText(camp, 310) : kNone);
    }
    // The price and the duration appear only once both sides are set.
    if (m_sides[0] == nullptr || m_sides[1] == nullptr)
        return;
    const int held = tributarypage::contributionPoints();
    // Chooses between two formats by whether the points held cover the cost; equal is enough.
    // costMarkup is not used because this line has style 5 for its normal parts.
    setPageMarkup(line(kArmistice),
                  pagetext::formatMarkup(held >= court::kArmisticeCost
                                             ? "<codelist><code ts=\"21\">-%d </code><code ts=\"5\">/</code><code "
                                               "ts=\"5\">%d</code></codelist>"
                                             : "<codelist><code ts=\"21\">-%d </code><code ts=\"5\">/</code><code "
                                               "ts=\"21\">%d</code></codelist>",
                                         court::kArmisticeCost, held));
    setText(textNode({104, 3, 1}), pagetext::formatTextPlain(monthsTextId(court::kArmisticeMonths), court::kArmisticeMonths));
}

// Tells whether the choice is complete, not whether it can be paid for. Points, towns and existing
// relations are judged by the court functions, and executeAction voices their refusal.
bool CTributaryuiUI::confirmAllowed() const
{
    switch (m_tab) {
    case kTribute:
        // Either money or a treasure will do, but an envoy must carry it.
        return (m_money > 0 || m_item != nullptr) && m_general != nullptr;
    case kFame:
        return (m_prestige > 0 || m_notoriety > 0) && m_general != nullptr;
    case kOffice:
        return m_office != nullptr && m_general != nullptr;
    case kCourtEnemy:
        return m_general != nullptr;
    case kArmistice:
        return m_sides[0] != nullptr && m_sides[1] != nullptr;
    default:
        return false;
    }
}

// Points the present choice earns or costs before the envoy's bonus: earned on the tribute tab,
// spent on the fame and office tabs. The other two tabs give 0, as their refresh methods read
// fixed costs directly.
int CTributaryuiUI::getActionPoints() const
{
    switch (m_tab) {
    case kTribute:
        return court::tributePoints(m_money, m_item ? m_item->item : nullptr, court::tributeMoneyBase());
    case kFame:
        // Notoriety counts three points a unit and prestige one, so 10 notoriety and 20 prestige
        // make 50.
        return 3 * m_notoriety + m_prestige;
    case kOffice:
        return m_office ? m_office->ContributionsCost : 0;
    default:
        return 0;
    }
}

// ---- the two lists

void CTributaryuiUI::fillEnvoyList()
{
    // Envoys are the officers in the capital who are not busy; the leader never goes. Without a
    // camp or a capital the list is emptied.
    std::vector<CGeneral*> envoys;
    CCamp* camp = tributarypage::playerCamp();
    CCity* city = tributarypage::capital();
    // Without a capital no envoy stands at the court's door.
    if (camp != nullptr && city != nullptr)
        for (CGeneral* officer : city->getOfficerList())
            if (officer != nullptr && officer != camp->getLeader() && !officer->isBusy())
                envoys.push_back(officer);
    sortByDiplomacy(envoys);
    fillSingle(m_envoys, envoys);
}

// Candidates for the court enemy tab: the leaders of valid camps in play other than the player's,
// best diplomacy first.
void CTributaryuiUI::fillLeaderList()
{
    std::vector<CGeneral*> leaders;
    CCamp* player = tributarypage::playerCamp();
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (CCamp::isValid(camp) && camp != player && camp->getLeader() != nullptr)
            leaders.push_back(camp->getLeader());
    sortByDiplomacy(leaders);
    fillSingle(m_leaders, leaders);
}

void CTributaryuiUI::writeEnvoyRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* general = static_cast<CGeneral*>(element);
    if (general == nullptr)
        return;
    std::string markup;
    // The rate is a fraction and is shown as a percentage with one decimal: 0.125 reads 12.5%.
    if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\"> %.1f%%</code></codelist>",
                                        pagetext::text(kEnvoyBonusCaption),
                                        static_cast<double>(court::envoyBonusRate(general) * 100.f));
    else if (line == 1)
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code "
                                        "ts=\"1\">%s </code><code ts=\"2\">%s    </code></codelist>",
                                        pagetext::columnCaption(5), pagetext::cellText(general, 5),
                                        pagetext::columnCaption(133), pagetext::cellText(general, 133));
    else
        return;
    // Lines other than 0 and 1 have returned before this and add no segment.
    out.push_back(RichTextSegment{markup, 0, true});
}

void CTributaryuiUI::writeLeaderRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    auto* general = static_cast<CGeneral*>(element);
    CCamp* camp = general ? general->getCamp() : nullptr;
    if (camp == nullptr || line != 1)
        return;
    out.push_back(RichTextSegment{
        pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code ts=\"1\">%s "
                               "</code><code ts=\"2\">%s    </code><code ts=\"1\">%s </code><code ts=\"2\">%s    "
                               "</code></codelist>",
                               pagetext::columnCaption(289), pagetext::cellText(camp, 289),
                               pagetext::columnCaption(310), pagetext::cellText(camp, 310),
                               pagetext::columnCaption(312), pagetext::cellText(camp, 312)),
        0, true});
}

void CTributaryuiUI::onEnvoyChosen(CGeneral* general)
{
    // The toggle also reports a row being switched off. The selection count tells the two apart,
    // and a count of 0 clears the envoy.
    m_general = m_envoys->getSelectedCount() > 0 ? general : nullptr;
    refreshTab();
}

void CTributaryuiUI::onLeaderChosen(CGeneral* general)
{
    // The same test as for the envoy, but the result is the leader to be named as enemy.
    m_general = m_leaders->getSelectedCount() > 0 ? general : nullptr;
    refreshTab();
}

// ---- confirm

void CTributaryuiUI::onConfirm()
{
    executeAction();
}

// Hands the choice of the current tab to its court function. A refusal is spoken and the method
// returns with the player's inputs in place, except for a tribute already paid, which clears the
// tab. The shared steps at the end run only for the outcome Done.
void CTributaryuiUI::executeAction()
{
    CCamp* camp = tributarypage::playerCamp();
    if (camp == nullptr)
        return;
    auto refuse = [](int textId) { speakPageRefusal(nullptr, 0, pagetext::formatTextPlain(textId, 0)); };
    auto refuseByOfficer = [camp](int textId) { speakPageRefusalText(camp, kSpeakerOffice, textId); };
    court::Outcome outcome = court::Outcome::Nothing;
    switch (m_tab) {
    case kTribute: {
        int gained = 0;
        outcome = court::payTribute(camp, court::TributeOrder{m_money, m_item, m_general}, gained);
        if (outcome == court::Outcome::AlreadyPaid) {
            refuse(9952);
            // Another try cannot succeed as things stand, so the envoy is dropped and showPanel
            // sets the money and the treasure back to nothing.
            m_general = nullptr;
            showPanel(kTribute);
            return;
        }
        break;
    }
    case kFame:
        // Copies of the amounts as ordered; showActionResult chooses and fills its announcement
        // from them.
        m_resultPrestige = m_prestige;
        m_resultNotoriety = m_notoriety;
        outcome = court::buyFame(camp, m_prestige, m_notoriety, m_general);
        if (outcome == court::Outcome::TooFewPoints) {
            refuseByOfficer(9953);
            // The amounts stay, so the player can lower them and confirm again.
            return;
        }
        break;
    case kOffice:
        outcome = court::buyOffice(camp, m_office, m_countryId, m_general);
        if (outcome == court::Outcome::TooFewPoints)
            refuseByOfficer(9953);
        else if (outcome == court::Outcome::TooFewTowns)
            refuse(9941);
        // Comes after the spoken refusals and also stops outcomes that have no message of their
        // own.
        if (outcome != court::Outcome::Done)
            return;
        break;
    case kCourtEnemy:
        // The court function needs the camp, while the page holds its leader.
        m_resultTarget = m_general ? m_general->getCamp() : nullptr;
        outcome = court::declareCourtEnemy(camp, m_resultTarget);
        if (outcome == court::Outcome::AlreadyEnemy)
            speakPageRefusal(nullptr, 0, pagetext::formatTextMarkup(25094, pagetext::fullName(m_general)), true);
        else if (outcome == court::Outcome::EnemyTooFew)
            refuse(25109);
        else if (outcome == court::Outcome::CourtHeld)
            refuse(25092);
        if (outcome != court::Outcome::Done)
            return;
        break;
    case kArmistice:
        outcome = court::imposeArmistice(camp, m_sides[0] ? m_sides[0]->getCamp() : nullptr,
                                         m_sides[1] ? m_sides[1]->getCamp() : nullptr);
        if (outcome == court::Outcome::AlreadyArmistice)
            speakPageRefusal(nullptr, 0, pagetext::formatTextMarkup(25104, 0), true);
        else if (outcome == court::Outcome::CourtHeld)
            refuse(25158);
        else if (outcome == court::Outcome::ArmisticeTooFew)
            refuse(25110);
        if (outcome != court::Outcome::Done)
            return;
        break;
    default:
        return;
    }
    // For the tribute and fame tabs, which leave the switch without this test; the other tabs have
    // already returned.
    if (outcome != court::Outcome::Done)
        return;
    // The lists are filled again because the deal may have changed who is free and which camps
    // qualify. showActionResult follows while m_general and m_sides still name the people
    // concerned, and it ends by clearing them. selectTab comes last and draws the tab from that
    // empty state.
    fillEnvoyList();
    fillLeaderList();
    showActionResult();
    updateConfirmButton();
    selectTab(m_tab);
}

void CTributaryuiUI::speakFigurehead(const std::string& words)
{
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    // Without a talk box the announcement is dropped; the deal itself already stands.
    if (box == nullptr)
        return;
    box->setSpeaker(CGeneralManager::getInstance()->getGeneral(court::kFigureheadId));
    // The language texts of these announcements are plain words; markup is read as markup.
    if (words.rfind("<codelist>", 0) == 0)
        box->setMarkup(words.c_str());
    else
        box->setText(words.c_str());
    box->show(nullptr, true);
}

// Announces the finished deal of the current tab. The names are read before afterAction, which
// clears m_general and m_sides.
void CTributaryuiUI::showActionResult()
{
    CCamp* camp = tributarypage::playerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const std::string name = pagetext::fullName(leader);
    switch (m_tab) {
    case kTribute:
        speakFigurehead(pagetext::formatTextMarkup(9948, 0));
        m_money = 0;
        m_item = nullptr;
        break;
    case kFame:
        // Three texts: one for both amounts, one for prestige alone and one for notoriety alone.
        if (m_resultPrestige > 0 && m_resultNotoriety > 0)
            speakFigurehead(pagetext::formatTextMarkup(71252, name, m_resultPrestige, m_resultNotoriety));
        else if (m_resultPrestige > 0)
            speakFigurehead(pagetext::formatTextMarkup(9945, name, m_resultPrestige));
        else
            speakFigurehead(pagetext::formatTextMarkup(9946, name, m_resultNotoriety));
        m_prestige = 0;
        m_notoriety = 0;
        break;
    case kOffice: {
        // Read back from the leader after the purchase, so the announcement follows the office now
        // held and not the choice on the page.
        const COfficial* office = leader ? leader->getOfficial() : nullptr;
        // These two offices get an illustration in place of the figurehead's words; the break
        // still leads to afterAction.
        if (office && (office->ID == kKingOffice || office->ID == kEmperorOffice)) {
            announceTitle();
            break;
        }
        char title[512] = "";
        court::titleOf(camp, title, sizeof title);
        speakFigurehead(pagetext::formatTextMarkup(9947, name, std::string(title)));
        break;
    }
    case kCourtEnemy:
        speakFigurehead(pagetext::formatTextMarkup(25093, pagetext::fullName(m_general)));
        break;
    case kArmistice: {
        const std::string a = pagetext::fullName(m_sides[0]);
        const std::string b = pagetext::fullName(m_sides[1]);
        speakFigurehead(pagetext::formatTextMarkup(25106, a, b));
        // The armistice is also put in the report log, as plain text, since the log line is not
        // read as the talk box's markup is.
        CReportLog::getInstance()->addReport(tributarypage::capital(), court::kReportKind,
                                                  pagetext::formatTextPlain(25107, a, b).c_str(), false);
        break;
    }
    default:
        break;
    }
    // Needed in all cases, also after the illustration, so that the next confirm starts without an
    // envoy, target or sides.
    afterAction();
}

void CTributaryuiUI::announceTitle()
{
    CCamp* camp = tributarypage::playerCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    const COfficial* office = leader ? leader->getOfficial() : nullptr;
    if (office == nullptr)
        return;
    const std::string name = pagetext::fullName(leader);
    const CCity* city = tributarypage::capital();
    const std::string seat = city ? city->getName() : kNone;
    showPageIllustration(office->ID == kKingOffice ? kKingIllustration : kEmperorIllustration,
                         [name, seat](const TIllustrationInfo& info) {
                             // Cuts the caption to at most 2048 bytes; substr leaves a shorter
                             // text as it is.
                             return pagetext::formatTextPlain(info.TextID, name, seat).substr(0, 2048);
                         });
}

void CTributaryuiUI::afterAction()
{
    // Clears just the people chosen; money, item, fame and office are set back by resetTab when
    // executeAction selects the tab again.
    m_general = nullptr;
    m_sides = {};
}

// Undoes the player's input on the current tab without leaving it: the people are cleared here,
// the amounts by resetTab through selectTab.
void CTributaryuiUI::clearChoices()
{
    SoundManager::getInstance()->playUISound(1);
    m_general = nullptr;
    m_sides = {};
    setFrameButton(0, 0);
    selectTab(m_tab);
}

void CTributaryuiUI::onMouseRightUp(EventMouse*, int)
{
    // A hidden page ignores the click, so it neither plays the sound nor loses its choices.
    if (isVisible())
        clearChoices();
}
