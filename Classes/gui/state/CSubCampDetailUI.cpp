/*
 * Builds and drives a screen that lets the player browse camps and, for the chosen camp, one
 * sub-camp at a time. Control runs downwards: showCamps or a click in the left list sets m_camp,
 * refreshCamp rebuilds m_shown and the tabs from it, and showSubcamp draws one entry of m_shown
 * and keeps it in m_subcamp. The table buttons read m_camp and m_subcamp to fill a shared element
 * list, whose answer comes back through a delegate and opens a details page. initScreen must have
 * succeeded before the rest is used, since the drawing code relies on the widgets it checked.
 */
#include "gui/state/CSubCampDetailUI.h"

#include "2d/CCLabel.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/pages/PageOpener.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/PageWidgets.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"

#include <algorithm>
#include <new>

using namespace cocos2d;

namespace {

// The one screen object: getInstance fills this pointer, destroyInstance drops it, and
// existingInstance reads it without building anything.
CSubCampDetailUI* s_subcampDetail = nullptr;

// Child tags of the screen layout. They are chained into paths from m_panel, so {kLowerTag,
// kEconomyTag, 3} means child 3 of child 6 of child 2. A tag is unique only among its siblings,
// which is why kButtonsTag and kCityButton can both be 1000.
constexpr int kCampListHolder = 1549;
constexpr int kHeaderTag = 0;
constexpr int kFiguresTag = 1;
constexpr int kLowerTag = 2;
constexpr int kEconomyTag = 6;
constexpr int kPlanTag = 7;
constexpr int kPolicyNameTag = 666;
constexpr int kCloseTag = 4;
constexpr int kButtonsTag = 1000;
constexpr int kDetailTabsTag = 7000;
// These three must stay consecutive and in the order of kButtonTexts, because initScreen reaches
// them as kCityButton + k.
constexpr int kCityButton = 1000;
constexpr int kTroopButton = 1001;
constexpr int kGeneralButton = 1002;
// The troop table walks garrison slots 1 to 31 inclusive; slot 0 is not listed.
constexpr int kLastGarrisonSlot = 31;
constexpr int kPlanRowStep = 32;
constexpr const char* kDetailNone = "---";
// Captions for economy texts 0 to 5; the matching values go into texts 6 to 11 of the same panel.
constexpr int kEconomyLabels[] = {6531, 6444, 6446, 6534, 6444, 6446};
constexpr int kButtonTexts[] = {6509, 6621, 6419};
// The development rows: agriculture, business, irrigation, defence, safety (the sample names agriculture 540).
constexpr int kDevelopTexts[] = {540, 522, 521, 524, 523};
// Indexed by store kind in collectPlanRows, so it needs an entry for each of
// CSubcamp::kStoreKinds.
constexpr int kArmsTexts[] = {2823, 8301, 6621};
constexpr int kTransportTexts[] = {6511, 6510};
// The row kinds: development, stores (the sample's text 7004 names the abilities), transport.
constexpr int kDevelopText = 8;
constexpr int kStoresText = 5620;
constexpr int kTransportText = 11;

// Turns one record column into text, with "---" for a null or empty result. The words may lie in
// the local buffer, so they are returned as a std::string copy.
std::string cell(TSubcampRecord& record, int column)
{
    char buffer[256] = "";
    const char* words = getElementCellText(&record, column, buffer, sizeof buffer, nullptr);
    return words && *words ? words : kDetailNone;
}

// Packs what the cell texts need into a temporary record. The sub-camp is dereferenced at once and
// must not be null.
TSubcampRecord recordOf(CSubcamp* subcamp)
{
    return TSubcampRecord{subcamp->getOwner(), subcamp->getSubcampPolicy(), subcamp->getId(), subcamp->getSeat()};
}

// Makes the five cells of a plan row: two names, planned, done and percent. With 200 planned and
// 50 done the last three read 200, 50 and 25.00%; 40 planned and 50 done gives 125.00%, as nothing
// is capped. A plan of 0 would divide by zero, so it counts as fulfilled and reads 0, 0 and
// 100.00%, whatever was done. The casts keep the division from dropping the fraction.
std::array<std::string, 5> planRow(int first, int second, int planned, int done)
{
    const float share = planned == 0 ? 100.f : static_cast<float>(done) / static_cast<float>(planned) * 100.f;
    return {pagetext::text(first), pagetext::text(second), pagetext::formatPlain("%d", planned),
            pagetext::formatPlain("%d", planned == 0 ? 0 : done), pagetext::formatPlain("%.2f%%", share)};
}

} // namespace

CSubCampDetailUI* CSubCampDetailUI::getInstance()
{
    return screenSingleton(
        s_subcampDetail, [] { return new (std::nothrow) CSubCampDetailUI(); },
        [](CSubCampDetailUI* screen) { return screen->initScreen(); });
}

CSubCampDetailUI* CSubCampDetailUI::existingInstance()
{
    return s_subcampDetail;
}

void CSubCampDetailUI::destroyInstance()
{
    dropScreenSingleton(s_subcampDetail);
}

// Loads the layout, creates the list, portrait and flag, and wires the listeners. It gives up with
// false as soon as a node that later code uses unchecked is missing. The layer starts hidden and
// joins the public layer as the last step, so a failed build is never attached there.
bool CSubCampDetailUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    const ScreenNodes nodes = loadScreenNodes(this, kScreenFile);
    if (!nodes.complete())
        return false;
    m_panel = nodes.panel;
    fitBackdropAndPanel(nodes.backdrop, m_panel);
    const Rect column = getLeftColumnRect();
    m_camps = CGameListVertical5::create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
                                         static_cast<int>(column.size.width), static_cast<int>(column.size.height), this);
    Node* holder = m_panel->getChildByTag(kCampListHolder);
    Node* portrait = pageNodeAt(m_panel, {kHeaderTag, 0});
    Node* flag = pageNodeAt(m_panel, {kHeaderTag, 3});
    m_planView = pageWidgetAt<ui::ScrollView>(m_panel, {kLowerTag, kPlanTag, 0, 100});
    m_head = CGeneralHead::createHead(2);
    m_flag = CCampFlagIcon::create();
    if (m_camps == nullptr || holder == nullptr || portrait == nullptr || flag == nullptr || m_planView == nullptr ||
        m_head == nullptr || m_flag == nullptr)
        return false;
    m_camps->setMaxSelected(1);
    // Column 285 supplies the label of a camp row; a null element or text gives an empty label, so
    // a reused label keeps no old words.
    m_camps->labelFiller = [](void* element, Label* label) {
        char buffer[128] = "";
        const char* name = element ? getElementCellText(element, 285, buffer, sizeof buffer, nullptr) : nullptr;
        if (label)
            label->setString(name ? name : "");
    };
    // The list elements are the CCamp pointers that showCamps put in, which is what makes the cast
    // valid.
    m_camps->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        if (element)
            onCampClicked(static_cast<CCamp*>(element));
    }));
    holder->addChild(m_camps);
    // Scales the portrait by the smaller ratio so that it fits the box without distortion: a 200
    // by 200 frame in a 100 by 120 box gets min(0.5, 0.6) = 0.5. A frame without width keeps its
    // scale, which avoids dividing by zero.
    const Size box = portrait->getContentSize();
    const Size frame = m_head->getFrameSize();
    if (frame.width > 0)
        m_head->setScale(std::min(box.width / frame.width, box.height / frame.height));
    m_head->setPosition(Vec2(box.width / 2, box.height / 2));
    m_head->setNameStyle(0, Color4B(243, 225, 182, 255));
    portrait->addChild(m_head);
    m_flag->setPosition(Vec2(flag->getContentSize().width / 2, flag->getContentSize().height / 2));
    flag->addChild(m_flag);
    for (int n = 0; n < 6; ++n)
        setPageText(pageWidgetAt<ui::Text>(m_panel, {kLowerTag, kEconomyTag, n}), pagetext::text(kEconomyLabels[n]));
    for (int k = 0; k < 3; ++k) {
        ui::Button* button = tableButton(kCityButton + k);
        if (button == nullptr)
            return false;
        setPageText(pageWidgetAt<ui::Text>(button, {0}), pagetext::text(kButtonTexts[k]));
        // k is captured by value because the listener runs long after the loop has ended.
        button->addClickEventListener([this, k](Ref*) { onListButtonClicked(kCityButton + k); });
    }
    // All six boxes must exist, even for a camp with fewer sub-camps, because refreshCamp and
    // onTabClicked go through the whole of m_tabs without null checks.
    for (int n = 0; n < kTabs; ++n) {
        auto* box = pageWidgetAt<ui::CheckBox>(m_panel, {kDetailTabsTag, n});
        if (box == nullptr)
            return false;
        m_tabs[static_cast<std::size_t>(n)] = box;
        box->addEventListener([this, n](Ref*, ui::CheckBox::EventType) { onTabClicked(n); });
    }
    auto* closeButton = pageWidgetAt<ui::Button>(m_panel, {kCloseTag});
    if (closeButton == nullptr)
        return false;
    closeButton->addClickEventListener([this](Ref*) { close(); });
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

ui::Button* CSubCampDetailUI::tableButton(int tag) const
{
    return m_panel ? pageWidgetAt<ui::Button>(m_panel, {kButtonsTag, tag}) : nullptr;
}

std::string CSubCampDetailUI::textAt(std::initializer_list<int> path) const
{
    auto* text = m_panel ? pageWidgetAt<ui::Text>(m_panel, path) : nullptr;
    return text ? text->getString() : "";
}

// Reads the texts back in the order showSubcamp added them, so every five strings make one plan
// row.
std::vector<std::string> CSubCampDetailUI::drawnPlanCells() const
{
    std::vector<std::string> out;
    Node* holder = m_planView ? m_planView->getChildByTag(0) : nullptr;
    if (holder)
        for (Node* child : holder->getChildren())
            if (auto* text = dynamic_cast<ui::Text*>(child))
                out.push_back(text->getString());
    return out;
}

// The position in the result is the tab number, not the id: sub-camps with ids 1, 3 and 6 take
// tabs 0, 1 and 2. A null camp gives an empty list.
std::vector<CSubcamp*> CSubCampDetailUI::tabSubcamps(CCamp* camp)
{
    std::vector<CSubcamp*> list;
    if (camp == nullptr)
        return list;
    camp->collectSubcamps(list);
    // Tab n shows the n-th sub-camp by id, so a gap left by a dissolved one never shows a missing sub-camp.
    std::stable_sort(list.begin(), list.end(), [](const CSubcamp* a, const CSubcamp* b) { return a->getId() < b->getId(); });
    return list;
}

// Fills the left list, draws the chosen camp and only then shows the screen. A null camp
// preselects nothing and leaves all tabs hidden. The layer is added again if it has lost its
// parent since initScreen.
void CSubCampDetailUI::showCamps(const std::vector<CCamp*>& camps, CCamp* camp)
{
    std::vector<void*> items(camps.begin(), camps.end());
    std::vector<void*> preselected;
    if (camp)
        preselected.push_back(camp);
    CGameListVertical2::fillGameList(m_camps, &items, 1, &preselected, nullptr, false);
    m_camp = camp;
    refreshCamp();
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CSubCampDetailUI::onCampClicked(CCamp* camp)
{
    m_camp = camp;
    refreshCamp();
}

// Rebuilds m_shown, which onTabClicked later indexes by tab number, so list and tabs have to
// change together. Tabs beyond the list are hidden and deselected, and the first sub-camp is
// selected and drawn.
void CSubCampDetailUI::refreshCamp()
{
    m_shown = tabSubcamps(m_camp);
    for (int n = 0; n < kTabs; ++n) {
        ui::CheckBox* box = m_tabs[static_cast<std::size_t>(n)];
        const bool used = n < static_cast<int>(m_shown.size());
        box->setVisible(used);
        box->setSelected(n == 0 && used);
        applyWidgetStyle(box);
        if (used) {
            TSubcampRecord record = recordOf(m_shown[static_cast<std::size_t>(n)]);
            setPageText(pageWidgetAt<ui::Text>(box, {0}), cell(record, 831));
        }
    }
    showSubcamp(m_shown.empty() ? nullptr : m_shown.front());
}

// Makes the check boxes act as a radio group. A click toggles a box by itself, so setting every
// box again also keeps the current tab selected when it is clicked twice. setSelected raises no
// event, so this does not call itself.
void CSubCampDetailUI::onTabClicked(int tab)
{
    SoundManager::getInstance()->playUISound(0);
    for (int n = 0; n < kTabs; ++n) {
        m_tabs[static_cast<std::size_t>(n)]->setSelected(n == tab);
        applyWidgetStyle(m_tabs[static_cast<std::size_t>(n)]);
    }
    if (tab >= 0 && tab < static_cast<int>(m_shown.size()))
        showSubcamp(m_shown[static_cast<std::size_t>(tab)]);
}

// Draws everything about one sub-camp. Null is allowed: it is stored, the three table buttons are
// disabled and nothing further is drawn.
void CSubCampDetailUI::showSubcamp(CSubcamp* subcamp)
{
    m_subcamp = subcamp;
    for (int tag : {kCityButton, kTroopButton, kGeneralButton})
        tableButton(tag)->setEnabled(subcamp != nullptr);
    if (subcamp == nullptr || m_camp == nullptr)
        return;
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // For a camp other than the player's, the intel level of its capital decides: at 0 neither
    // table opens, at 1 or 2 only the generals, from 3 on the troops too. A camp without a capital
    // counts as 0. The city button is not restricted.
    if (m_camp != player) {
        const int level = m_camp->getCapital() ? m_camp->getCapital()->getIntelLevel() : 0;
        tableButton(kGeneralButton)->setEnabled(level > 0);
        tableButton(kTroopButton)->setEnabled(level >= 3);
    }
    TSubcampRecord record = recordOf(subcamp);
    // Set before any cell is read, so that the texts are worked out for the camp being browsed.
    record.camp = m_camp;
    m_flag->setCamp(m_camp);
    setPageText(pageWidgetAt<ui::Text>(m_panel, {kHeaderTag, 1}), cell(record, 831));
    // An empty leader post shows an empty portrait and no name.
    CGeneral* leader = subcamp->getSubcampOfficer(0);
    m_head->setGeneral(leader, 0);
    m_head->setVisible(leader != nullptr);
    char buffer[128] = "";
    const char* name = leader ? leader->getFullName(buffer, sizeof buffer) : nullptr;
    const std::string fullName = name && *name ? name : kDetailNone;
    setPageText(pageWidgetAt<ui::Text>(m_panel, {kHeaderTag, 2}),
                pagetext::formatPlain("%s: ", pagetext::text(25004)) + pagetext::formatPlain("%s%s", "", fullName));
    setPageText(pageWidgetAt<ui::Text>(m_panel, {kHeaderTag, 999, 0}), fullName);
    // Columns 843 to 850 land in texts 8 to 15, and below, columns 832 to 837 in texts 6 to 11; a
    // new column has to keep these offsets.
    for (int column = 843; column <= 850; ++column)
        setPageText(pageWidgetAt<ui::Text>(m_panel, {kFiguresTag, column - 835}), cell(record, column));
    for (int column = 832; column <= 837; ++column)
        setPageText(pageWidgetAt<ui::Text>(m_panel, {kLowerTag, kEconomyTag, column - 826}), cell(record, column));
    setPageText(pageWidgetAt<ui::Text>(m_panel, {kLowerTag, kPlanTag, kPolicyNameTag}), cell(record, 838));

    Node* holder = m_planView->getChildByTag(0);
    Node* headers = pageNodeAt(m_panel, {kLowerTag, kPlanTag, 0});
    // The row texts are created anew on each call, so the old ones must go first or they would lie
    // under the new ones.
    holder->removeAllChildren();
    float lowest = 0;
    float y = 0;
    for (const std::array<std::string, 5>& row : collectPlanRows(subcamp)) {
        for (int c = 0; c < 5; ++c) {
            auto* text = ui::Text::create(row[static_cast<std::size_t>(c)], "res/font/font0.ttf", 22);
            text->setAnchorPoint(Vec2(0.5f, 1.0f));
            applyTextStyle(text, 4);
            // Header children 1 to 5 give the x positions, which keeps the cells below their
            // headings when the layout is changed.
            Node* header = headers ? headers->getChildByTag(c + 1) : nullptr;
            text->setPosition(Vec2(header ? header->getPositionX() : 0.f, y));
            holder->addChild(text);
            // y runs downwards from 0, so this is the depth of the lowest text edge. Ten rows end
            // at y = -288; with texts 28 high, lowest becomes 316.
            lowest = std::max(lowest, -(y - text->getContentSize().height));
        }
        y -= kPlanRowStep;
    }
    // The extra 12 is 10 above the first row and 2 below the last. With lowest at 316 the content
    // is 328 high, or as high as the view if that is more, and the holder sits 10 below its top
    // with the rows hanging down from it.
    const float height = std::max(m_planView->getContentSize().height, lowest + 12);
    m_planView->setInnerContainerSize(Size(m_planView->getContentSize().width, height));
    holder->setPosition(Vec2(0, height - 10));
}

// Lists the goals and gains in fixed order: development, stores, transport. A null sub-camp, or
// the player's own with id 1, gets kPlanRows rows of "---" instead, so the table keeps its shape.
// It uses no screen state and can be called without a screen.
std::vector<std::array<std::string, 5>> CSubCampDetailUI::collectPlanRows(CSubcamp* subcamp)
{
    std::vector<std::array<std::string, 5>> rows;
    CCamp* camp = subcamp ? subcamp->getOwner() : nullptr;
    if (subcamp == nullptr || (subcamp->getId() == 1 && camp == CCampManager::getInstance()->getPlayerCamp())) {
        rows.assign(kPlanRows, {kDetailNone, kDetailNone, kDetailNone, kDetailNone, kDetailNone});
        return rows;
    }
    const CSubcampPolicy& policy = subcamp->policy;
    const int id = subcamp->getId();
    for (int k = 0; k < CSubcamp::kDevelopmentKinds; ++k)
        rows.push_back(planRow(kDevelopText, kDevelopTexts[k], CSubcamp::getDevelopmentGoal(k, id, policy, camp, false),
                               subcamp->getDevelopmentGain(k)));
    for (int k = 0; k < CSubcamp::kStoreKinds; ++k)
        rows.push_back(planRow(kStoresText, kArmsTexts[k], CSubcamp::getStoreGoal(k, id, policy, camp, false),
                               subcamp->getStoreGain(k)));
    for (int k = 0; k < 2; ++k)
        rows.push_back(planRow(kTransportText, kTransportTexts[k], CSubcamp::getTransportGoal(k, id, policy, camp, false),
                               subcamp->getTransported(k)));
    return rows;
}

// Collects the rows for one of the three tables, then sorts them, installs the result handler and
// opens the table, in that order, so that an answer finds its handler in place.
void CSubCampDetailUI::onListButtonClicked(int tag)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_subcamp == nullptr || m_camp == nullptr)
        return;
    std::vector<CCity*> cities;
    m_camp->collectSubcampCitiesOf(m_subcamp, cities);
    std::vector<void*> elements;
    std::vector<ColumnGroup> groups;
    if (tag == kCityButton) {
        CGameElementList* table = CGameElementList::getCityList();
        if (table == nullptr)
            return;
        elements.assign(cities.begin(), cities.end());
        CGameElementList::sortElements(elements, 172, true);
        table->setResultDelegate(galehold::newDelegate(this, &CSubCampDetailUI::onCityPicked));
        CGameElementList::setupColumns(1, groups);
        table->openList(elements, groups, 1, nullptr, nullptr, 0, false, true, 0);
    } else if (tag == kTroopButton) {
        CGameElementList* table = CGameElementList::getUnitList();
        if (table == nullptr)
            return;
        // Units are gathered city by city, from cities of this sub-camp with an intel level of at
        // least 3, the same threshold that enables the button for other camps.
        for (CCity* city : m_camp->getCities()) {
            if (city == nullptr || city->getIntelLevel() <= 2 || city->subcampid != m_subcamp->getId())
                continue;
            for (int slot = 1; slot <= kLastGarrisonSlot; ++slot) {
                // The slot is taken by reference: the camp and city ids are written to the
                // garrison's own unit, and its address becomes the table row. Slots without
                // soldiers are left out.
                CArmyUnit& unit = city->getArmySlot(slot);
                unit.campId = m_camp->id;
                unit.cityId = city->id;
                if (unit.soldiers > 0)
                    elements.push_back(&unit);
            }
        }
        CGameElementList::sortElements(elements, 431, true);
        // Picking a troop opens no details page, so this table gets no handler.
        table->setResultDelegate(nullptr);
        CGameElementList::setupColumns(9, groups);
        table->openList(elements, groups, 1, nullptr, nullptr, 0, true, true, 0);
    } else if (tag == kGeneralButton) {
        CGameElementList* table = CGameElementList::getMain();
        if (table == nullptr)
            return;
        for (CCity* city : cities)
            for (CGeneral* g : city->getOfficerList())
                if (g)
                    elements.push_back(g);
        CGameElementList::sortElements(elements, 1, true);
        table->setResultDelegate(galehold::newDelegate(this, &CSubCampDetailUI::onGeneralPicked));
        CGameElementList::setupColumns(0, groups);
        table->openList(elements, groups, 1, nullptr, nullptr, 0, false, true, 0);
    }
}

// Both tables answer alike: the chosen row's details open over the table, which stays open after a confirm.
void CSubCampDetailUI::openPickedDetails(CGameElementList* table, int result, int* keepOpen, bool city)
{
    void* chosen = table && table->getSelectedCount() > 0 ? table->getSelected(0) : nullptr;
    // The table stays open only for result 0 with a row selected; an empty selection or another
    // result lets it close.
    if (keepOpen)
        *keepOpen = result == 0 && chosen ? 1 : 0;
    if (chosen == nullptr)
        return;
    std::vector<void*> rows;
    table->getInnerList()->getAllItems(rows);
    if (!city) {
        pages::openPage("CGernalDetailsUI::showGeneral", {1}, {chosen}, rows);
    } else if (CCityDetailInfoUI* details = CCityDetailInfoUI::getInstance()) {
        // The rows come back as void pointers. The cast holds because only the city table, filled
        // with CCity pointers, passes city as true.
        std::vector<CCity*> cities;
        for (void* row : rows)
            cities.push_back(static_cast<CCity*>(row));
        details->showCity(cities, static_cast<CCity*>(chosen));
    }
    // Clears the pick after the details were opened, so the next confirm needs a newly selected
    // row.
    table->clearSelection();
}

void CSubCampDetailUI::onCityPicked(CGameElementList* table, int result, int* keepOpen)
{
    openPickedDetails(table, result, keepOpen, true);
}

void CSubCampDetailUI::onGeneralPicked(CGameElementList* table, int result, int* keepOpen)
{
    openPickedDetails(table, result, keepOpen, false);
}

void CSubCampDetailUI::onMouseRightUp(EventMouse*, int)
{
    close();
}

// Empties the camp list before hiding the screen, so the list holds no camp pointers while closed;
// showCamps fills it again.
void CSubCampDetailUI::close()
{
    SoundManager::getInstance()->playUISound(1);
    std::vector<void*> none;
    CGameListVertical2::fillGameList(m_camps, &none, 1, nullptr, nullptr, false);
    closeScreen(this);
}
