/*
 * Runs a page that gathers one transport order: source and target city, escort, money, food,
 * soldiers and captives. Each control changes a member and then calls refresh, which rebuilds the
 * texts, recomputes the food the soldiers need and sets the confirm button from confirmAllowed. A
 * target has to be chosen before any load, because refresh without both cities goes through reset
 * and empties the order. On confirm, startTransport packs the members into a CTroops and gives it
 * to the waiting flow handler, or to the escort directly when no flow waits. Routes are collected
 * once for each source and reused to offer targets and measure distance.
 */
#include "gui/guide/GuideHelp.h"
#include "gui/military/CTransportUI.h"

#include "city/MilitaryLinks.h"
#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/MonthsText.h"
#include "common/SoundManager.h"
#include "game/CityFinances.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/WidgetTips.h"
#include "gui/lists/CArmyListVertical.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CMyCheckBox.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <new>

using namespace cocos2d;

namespace {

constexpr int kMark = 2002;
constexpr int kNoCity = 134;
constexpr int kUnitNameText = 8186;
constexpr int kUnitSoldiersText = 8187;
constexpr int kReturnText = 8304;
constexpr int kUnitCountText = 71475;
constexpr int kCityTableLayout = 49;
constexpr int kUnitTableLayout = 16;
constexpr int kCaptiveTableLayout = 89;
// Equals kUnits times kUnitSoldierLimit, 6 x 20000, so six full rows just reach it. A change to
// either of those has to be carried over here by hand.
constexpr int kTroopLimit = 120000;
constexpr int kSourceButtonTag = 0;
constexpr int kTargetButtonTag = 1;
constexpr int kMoneyButtonTag = 2;
constexpr int kFoodButtonTag = 3;
constexpr int kUnitsButtonTag = 4;
constexpr int kCaptivesButtonTag = 8;
constexpr int kUnitRowsTag = 2222;
// Rows carry consecutive tags from here, so with six units the layout needs children 100 to 105
// under kUnitRowsTag; initPage fails if one is missing.
constexpr int kFirstUnitRowTag = 100;
constexpr const char* kEmptyUnitIcon = "elements/a1/new_public_16_4.png";
// Takes its arguments in this order: caption, text style of the used count, used count, total.
// Callers pass style 4 for an empty load and 18 otherwise, except reset, which passes 18 with a
// zero.
constexpr const char* kCountLine = "<codelist><code ts=\"4\">%s:(</code><code ts=\"%d\">%d</code><code ts=\"4\">/%d)</code></codelist>";

CTransportUI* s_transportUI = nullptr;

const char* transportText(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}

// Repeats the mark text n times, but adds no further mark once the string holds 250 bytes, so a
// very large n cannot grow it without bound. Zero or a negative n gives an empty string.
std::string marks(int n)
{
    std::string out;
    for (int i = 0; i < n && out.size() < 250; ++i)
        out += transportText(kMark);
    return out;
}

// The transport flow's page: the page itself, on the flow's two cities.
class FlowTransportPage final : public militaryui::ITransportPage {
public:
    // Falls back to the base class when the page could not be built, so the request still gets
    // handled. The handler is copied there and moved on the normal path, where nothing needs it
    // afterwards.
    void open(CCity* source, CCity* target, std::function<void(const militaryui::TTransportChoice&)> onChosen) override
    {
        CTransportUI* page = CTransportUI::getInstance();
        if (page == nullptr) {
            ITransportPage::open(source, target, onChosen);
            return;
        }
        page->openForFlow(source, target, std::move(onChosen));
    }
};

// Has static lifetime because installFlowPage hands out its address; a shorter-lived object would
// leave that pointer dangling.
FlowTransportPage s_flowPage;

} // namespace

// Can return null, since the allocation does not throw and initPage may refuse a layout. Callers
// have to test the result, as FlowTransportPage does.
CTransportUI* CTransportUI::getInstance()
{
    return screenSingleton(
        s_transportUI, [] { return new (std::nothrow) CTransportUI(); },
        [](CTransportUI* page) { return page->initPage(); });
}

void CTransportUI::registerPage()
{
    registerTabPage<CTransportUI>(true);
}

void CTransportUI::unregisterPage()
{
    registerTabPage<CTransportUI>(false);
}

void CTransportUI::destroyInstance()
{
    dropScreenSingleton(s_transportUI);
}

void CTransportUI::installFlowPage(bool on)
{
    militaryui::setTransportPage(on ? &s_flowPage : nullptr);
}

// Appends to the list without clearing it, so a caller can gather the targets of several cities,
// duplicates included. A null city adds nothing.
void CTransportUI::collectTargets(std::vector<CCity*>& list, CCity* city)
{
    if (city == nullptr)
        return;
    CCity::RouteList routes;
    city->collectRoutesToOwnCities(routes);
    for (const auto& route : routes)
        list.push_back(route.first);
}

// Averages the two values and gives one mark for each started 200. With 500 and 700 the mean is
// 600, giving 3 marks; with 500 and 702 it is 601, giving 4. Two zeros give no mark at all.
int CTransportUI::safetyMarks(int sourceSafety, int targetSafety)
{
    return static_cast<int>(std::ceil((sourceSafety + targetSafety) * 0.5 / 200.0));
}

// The bounds are strict, so a share on a bound falls into the lower step: 0.9f gives 4 marks and
// 0.3f gives 1. Unlike safetyMarks, the result never drops below one.
int CTransportUI::arrivalMarks(float share)
{
    if (share > 0.9f)
        return 5;
    if (share > 0.7f)
        return 4;
    if (share > 0.5f)
        return 3;
    if (share > 0.3f)
        return 2;
    return 1;
}

// Looks up the controls by tag and returns false as soon as a needed one is missing or has the
// wrong type. The other methods rely on this and use m_panel, m_info, m_list and m_returnBox
// without testing them, so a new control they depend on should be checked here too.
bool CTransportUI::initPage()
{
    if (!Layer::init())
        return false;
    // Stays hidden until showPage has filled it.
    setVisible(false);
    m_root = loadScreenLayout(this, kScreenFile);
    m_panel = m_root ? m_root->getChildByTag(0) : nullptr;
    m_info = m_root ? m_root->getChildByTag(2) : nullptr;
    if (m_panel == nullptr || m_info == nullptr)
        return false;
    bindHelpButton(m_root, kHelpGuide);
    const std::pair<int, void (CTransportUI::*)()> buttons[] = {
        {kSourceButtonTag, &CTransportUI::openSourceTable}, {kTargetButtonTag, &CTransportUI::openTargetTable},
        {kMoneyButtonTag, &CTransportUI::openMoneyPad},     {kFoodButtonTag, &CTransportUI::openFoodPad},
        {kUnitsButtonTag, &CTransportUI::openUnitTable},    {kCaptivesButtonTag, &CTransportUI::openCaptiveTable}};
    for (const auto& [tag, action] : buttons) {
        auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
        if (button == nullptr)
            return false;
        // The init-capture copies the member pointer out of the structured binding, which C++17
        // does not allow to be captured by name. A reference would also outlive the local array.
        button->addClickEventListener([this, action = action](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            (this->*action)();
        });
    }
    Node* rows = m_panel->getChildByTag(kUnitRowsTag);
    // A scroll view keeps its rows in an inner container, so the tag search has to start there. A
    // plain node is searched directly; showUnitRows does the same.
    if (auto* scroll = dynamic_cast<ui::ScrollView*>(rows))
        rows = scroll->getInnerContainer();
    for (int row = 0; row < kUnits; ++row) {
        Node* line = rows ? rows->getChildByTag(kFirstUnitRowTag + row) : nullptr;
        auto* remove = line ? dynamic_cast<ui::Button*>(line->getChildByTag(3)) : nullptr;
        if (remove == nullptr)
            return false;
        remove->addClickEventListener([this, row](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            removeUnit(row);
        });
    }
    m_unitCount = addPageRichText(m_panel->getChildByTag(5043), 0, 1, 24, Color4B(243, 225, 182, 255), Vec2(0, 0));
    const Rect rect = getPageListRect(1);
    m_list = CGeneralListVertical::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                          static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), this,
                                          m_root->getChildByTag(1));
    Node* listHolder = m_root->getChildByTag(303);
    if (m_list == nullptr || listHolder == nullptr || m_unitCount == nullptr)
        return false;
    for (int column : {58, 72, 12, 18})
        m_list->addSortOption(pagetext::columnCaption(column), column);
    m_list->resetFilters();
    m_list->tableLayoutKind = 33;
    // Changing a filter refills the list, but only once a source is set, since the candidates are
    // that city's officers.
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) {
        if (m_source)
            fillGeneralList();
    }));
    // A toggle in the list decides the escort: the first selected row is passed on, and whatever
    // getSelectedItem gives for an empty selection becomes the escort as well.
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>(
        [this](void*) { chooseEscort(static_cast<CGeneral*>(m_list->getSelectedItem(0))); }));
    m_list->rowTextProvider = [this](void* general, int line, std::vector<RichTextSegment>& out) {
        writeRowText(general, line, out);
    };
    listHolder->addChild(m_list);
    m_returnBox = CMyCheckBox::create(kReturnText);
    Node* boxHolder = m_root->getChildByTag(737);
    if (m_returnBox == nullptr || boxHolder == nullptr)
        return false;
    // Blanks the placeholder text of the holder, which would otherwise show behind the caption of
    // the check box added to it.
    if (auto* holderText = dynamic_cast<ui::Text*>(boxHolder))
        holderText->setString("");
    m_returnBox->setGap(6);
    m_returnBox->setTextStyle(4);
    m_returnBox->setCallback([](ui::CheckBox*) { SoundManager::getInstance()->playUISound(2); });
    boxHolder->addChild(m_returnBox);
    // The one optional part of the layout: without it m_tip stays null and the page still opens.
    Node* tipPanel = m_root->getChildByTag(789);
    m_tip = tipPanel ? tipPanel->getChildByTag(345) : nullptr;
    return true;
}

// Tags 100 and 101 are not tags in the layout. They stand for the captions inside the source and
// target buttons, which are child 0 of each button; other tags are looked up directly on the
// panel.
ui::Text* CTransportUI::panelTextNode(int tag) const
{
    if (tag == 100)
        return frameChild<ui::Text>(m_panel->getChildByTag(kSourceButtonTag), 0);
    if (tag == 101)
        return frameChild<ui::Text>(m_panel->getChildByTag(kTargetButtonTag), 0);
    return frameChild<ui::Text>(m_panel, tag);
}

std::string CTransportUI::panelText(int tag) const
{
    const ui::Text* text = panelTextNode(tag);
    return text ? text->getString() : std::string();
}

// The text for tag 3 sits one level deeper than the others, as child 0 of that node. A missing
// node or one that is not a text gives an empty string.
std::string CTransportUI::infoText(int tag) const
{
    Node* node = tag == 3 ? (m_info->getChildByTag(3) ? m_info->getChildByTag(3)->getChildByTag(0) : nullptr)
                          : m_info->getChildByTag(tag);
    const auto* text = dynamic_cast<ui::Text*>(node);
    return text ? text->getString() : std::string();
}

void CTransportUI::attachPage(int, CCity* city, int)
{
    m_source = city;
    m_target = nullptr;
    m_handler = nullptr;
}

void CTransportUI::openForFlow(CCity* source, CCity* target, ResultHandler handler)
{
    // A flow still waiting from an earlier opening gets an empty result first; overwriting its
    // handler would leave it without an answer.
    answerFlow(Result{});
    m_flowHandler = std::move(handler);
    openMapFrameMenu(kMapFrameRow, source, 0);
    // The single-page frame attaches the page on first showing only: the flow's cities are set again.
    m_source = source;
    // Has to come before the target is set, because showPage calls reset, which clears m_target
    // and the route steps.
    showPage(0);
    if (target) {
        CCity::RouteList routes;
        if (source)
            source->collectRoutesToOwnCities(routes);
        m_routes = routes;
        // The distance is looked up in m_routes, so the routes and the target must both be in
        // place before it is computed, and refresh must come last to show it.
        m_target = target;
        m_routeSteps = CCity::findRouteDistance(m_routes, m_target);
        refresh();
    }
}

// Answers a waiting flow once at most. The handler is moved out before it is called, so a nested
// call finds nothing to answer, and a handler that opens the page again can store a new one
// without it being wiped afterwards.
void CTransportUI::answerFlow(const Result& result)
{
    if (!m_flowHandler)
        return;
    ResultHandler handler = std::move(m_flowHandler);
    m_flowHandler = nullptr;
    handler(result);
}

// Starts an empty order for the current source. The reset drops the target, so the page comes up
// with only the source set and the routes ready for the target table.
void CTransportUI::showPage(int)
{
    reset();
    m_routes.clear();
    if (m_source)
        m_source->collectRoutesToOwnCities(m_routes);
    m_routeSteps = CCity::findRouteDistance(m_routes, m_target);
    refresh();
    fillGeneralList();
    raisePage(this);
    setVisible(true);
}

void CTransportUI::hidePage()
{
    reset();
    // Cleared separately because reset leaves the escort alone. That lets refresh run its reset
    // path while an escort is already chosen but no target is.
    m_escort = nullptr;
}

void CTransportUI::closePage(Ref*, int)
{
    // A flow waiting on the page learns that nothing goes.
    answerFlow(Result{});
}

int CTransportUI::totalSoldiers() const
{
    int total = 0;
    for (const CArmyUnit& unit : m_units)
        total += unit.soldiers;
    return total;
}

int CTransportUI::sourceFood() const
{
    return m_source ? m_source->getEffectiveFood() : 0;
}

// Empties the order and puts the texts back to their starting values. It keeps m_source, m_escort
// and m_routes, which callers must clear or refill themselves: pickSource, for one, fills the
// routes before it triggers a reset through refresh.
void CTransportUI::reset()
{
    for (int tag : {10, 12})
        setPageText(panelTextNode(tag), "0");
    setPageText(panelTextNode(11), pagetext::formatPlain("%d", kMoneyLimit));
    setPageText(panelTextNode(13), pagetext::formatPlain("%d", kFoodLimit));
    setPageText(panelTextNode(16), "0");
    setPageText(panelTextNode(17), pagetext::formatPlain("%d", kUnitSoldierLimit));
    setPageText(panelTextNode(14), m_source ? "0" : "0");
    // Counts captives by the same state test that openCaptiveTable uses, so this number matches
    // the rows offered there. The two tests have to be changed together.
    setPageText(panelTextNode(15),
                pagetext::formatPlain("%d", m_source ? static_cast<int>(std::count_if(
                                                           m_source->getCaptiveList().begin(),
                                                           m_source->getCaptiveList().end(),
                                                           [](const CGeneral* g) { return g && g->getPersonalState() == 4; }))
                                                     : 0));
    for (int tag : {2, 5, 7})
        setPageText(dynamic_cast<ui::Text*>(m_info->getChildByTag(tag)), "---");
    if (Node* travel = m_info->getChildByTag(3))
        setPageText(dynamic_cast<ui::Text*>(travel->getChildByTag(0)), "---");
    for (CArmyUnit& unit : m_units)
        unit = CArmyUnit();
    showUnitRows();
    setPageMarkup(m_unitCount, pagetext::formatMarkup(kCountLine, transportText(kUnitCountText), 18, 0, kUnits));
    // Leaves the target button as the next step and locks the load buttons; refresh unlocks them
    // once both cities are known.
    if (auto* target = dynamic_cast<ui::Button*>(m_panel->getChildByTag(kTargetButtonTag)))
        target->setEnabled(true);
    for (int tag : {kMoneyButtonTag, kFoodButtonTag, kUnitsButtonTag, kCaptivesButtonTag})
        if (auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag)))
            button->setEnabled(false);
    setFrameButton(0, 0);
    m_target = nullptr;
    m_captives.clear();
    m_money = 0;
    m_extraFood = 0;
    m_requiredFood = 0;
    m_routeSteps = 0;
}

// Has to run after each change of the order. Its sequence matters: required food is computed from
// the units and route steps, then the extra food is trimmed to it, and only then can the totals be
// shown and confirmAllowed be asked.
void CTransportUI::refresh()
{
    setPageText(panelTextNode(100), m_source ? m_source->getName() : transportText(kNoCity));
    setPageText(panelTextNode(101), m_target ? m_target->getName() : transportText(kNoCity));
    // Without both cities nothing can be loaded, so the whole order is dropped here. Code that
    // sets money, units or captives must therefore set the target first, or its values are lost in
    // this branch.
    if (m_source == nullptr || m_target == nullptr) {
        reset();
        setFrameButton(0, 0);
        showUnitRows();
        return;
    }
    setPageText(dynamic_cast<ui::Text*>(m_info->getChildByTag(2)), transportText(kMark));
    if (Node* travel = m_info->getChildByTag(3)) {
        // Rounds up to whole months of 30 steps: 30 steps give 59 / 30 = 1, and 31 give 60 / 30 =
        // 2. A negative distance counts as zero.
        const int months = (std::max(m_routeSteps, 0) + 29) / 30;
        setPageText(dynamic_cast<ui::Text*>(travel->getChildByTag(0)), pagetext::formatTextPlain(monthsTextId(months), months));
    }
    setPageText(dynamic_cast<ui::Text*>(m_info->getChildByTag(5)),
                marks(safetyMarks(m_source->getSafety(), m_target->getSafety())));
    // The delivery rate depends on who leads and how many soldiers go, so it is worked out anew on
    // each refresh and shown as dashes while no escort is chosen.
    const std::string arrival =
        m_escort ? marks(arrivalMarks(transportDeliveryRate(m_source, m_target, m_escort, totalSoldiers()))) : "---";
    setPageText(dynamic_cast<ui::Text*>(m_info->getChildByTag(7)), arrival);
    for (int tag : {kTargetButtonTag, kMoneyButtonTag, kFoodButtonTag, kUnitsButtonTag, kCaptivesButtonTag})
        if (auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag)))
            button->setEnabled(true);
    // Built from zero each time, as the loop adds to it. Every unit needs soldiers x FightCost x
    // (route steps + 5): 1000 soldiers at 0.5 over 25 steps need 1000 x 0.5 x 30 = 15000. The sum
    // is cut to an int after each unit, and rows without soldiers or with an unknown type add
    // nothing.
    m_requiredFood = 0;
    for (const CArmyUnit& unit : m_units) {
        const CArmyType* type = unit.soldiers > 0 ? CArmyTypeManager::getInstance()->getArmyType(unit.armyType) : nullptr;
        if (type)
            m_requiredFood = static_cast<int>(static_cast<float>(unit.soldiers) * type->FightCost *
                                                  static_cast<float>(m_routeSteps + 5) +
                                              static_cast<float>(m_requiredFood));
    }
    const int soldiers = totalSoldiers();
    setPageText(panelTextNode(16), pagetext::formatPlain("%d", soldiers));
    setPageText(panelTextNode(17), pagetext::formatPlain("%d", kTroopLimit));
    // updateUnitCount writes this line while soldiers are loaded; only the empty case is redrawn
    // here, in the other text style.
    if (soldiers == 0)
        setPageMarkup(m_unitCount, pagetext::formatMarkup(kCountLine, transportText(kUnitCountText), 4, 0, kUnits));
    setPageText(panelTextNode(10), pagetext::formatPlain("%d", m_money));
    setPageText(panelTextNode(11), pagetext::formatPlain("%d", kMoneyLimit));
    const int food = sourceFood();
    if (m_extraFood != 0 || m_requiredFood != 0) {
        // Trims the extra so that the total just uses up the city's food. With 5000 in the city,
        // 2000 required and 4000 extra, the extra becomes 3000.
        if (m_requiredFood <= food && m_requiredFood + m_extraFood >= food)
            m_extraFood = food - m_requiredFood;
        // Here the soldiers alone need more than the city holds. The order is kept so the player
        // can remove units, the owner speaks the refusal on each refresh while this lasts, and
        // confirmAllowed keeps the button off.
        if (food < m_requiredFood)
            speakPageRefusal(m_source->getCityOwner(), 0, pagetext::formatTextPlain(kShortFoodText));
    }
    setPageText(panelTextNode(12), pagetext::formatPlain("%d", m_requiredFood + m_extraFood));
    setPageText(panelTextNode(13), pagetext::formatPlain("%d", kFoodLimit));
    setPageText(panelTextNode(14), pagetext::formatPlain("%d", static_cast<int>(m_captives.size())));
    setFrameButton(0, confirmAllowed() ? 1 : 0);
    showUnitRows();
}

// Needs both cities, an escort, enough food in the source and something to carry. Soldiers are not
// tested on their own: they count through the food they require. An escort with no money, food or
// captives is refused.
bool CTransportUI::confirmAllowed() const
{
    const int load = m_requiredFood + m_extraFood;
    return m_target && m_source && m_escort && sourceFood() >= load &&
           (m_money != 0 || load != 0 || !m_captives.empty());
}

void CTransportUI::showUnitRows()
{
    Node* rows = m_panel->getChildByTag(kUnitRowsTag);
    if (auto* scroll = dynamic_cast<ui::ScrollView*>(rows))
        rows = scroll->getInnerContainer();
    for (int row = 0; row < kUnits; ++row) {
        Node* line = rows ? rows->getChildByTag(kFirstUnitRowTag + row) : nullptr;
        if (line == nullptr)
            continue;
        const CArmyUnit& unit = m_units[static_cast<std::size_t>(row)];
        // A row counts as filled only if it has soldiers and its type is known. Otherwise type is
        // null, and the icon, name and number all fall back to their empty form.
        const CArmyType* type = unit.soldiers > 0 ? CArmyTypeManager::getInstance()->getArmyType(unit.armyType) : nullptr;
        char icon[128] = "";
        // PLIST makes the widget look the name up among the loaded sprite frames and not as a file
        // on disk.
        if (auto* image = dynamic_cast<ui::ImageView*>(line->getChildByTag(0)))
            image->loadTexture(type ? type->getClassIconPath(icon, sizeof icon) : kEmptyUnitIcon,
                               ui::Widget::TextureResType::PLIST);
        setPageText(dynamic_cast<ui::Text*>(line->getChildByTag(1)),
                    type ? pagetext::formatTextPlain(kUnitNameText, "", type->getNameText()) : std::string("---"));
        setPageText(dynamic_cast<ui::Text*>(line->getChildByTag(2)),
                    pagetext::formatTextPlain(kUnitSoldiersText,
                                              type ? pagetext::formatPlain("%d", unit.soldiers) : std::string("---"),
                                              kUnitSoldierLimit));
    }
}

// Call it before refresh, as addUnit and removeUnit do: refresh redraws the line for an empty
// load, and in the reverse order that version would be overwritten.
void CTransportUI::updateUnitCount()
{
    int used = 0;
    for (const CArmyUnit& unit : m_units)
        used += unit.soldiers > 0 ? 1 : 0;
    setPageMarkup(m_unitCount, pagetext::formatMarkup(kCountLine, transportText(kUnitCountText), 18, used, kUnits));
}

void CTransportUI::fillGeneralList()
{
    std::vector<void*> candidates;
    std::vector<void*> marked;
    if (m_source) {
        m_list->addFilterOption(m_source->getName(), reinterpret_cast<std::uint64_t>(m_source));
        std::vector<CGeneral*> idle;
        for (CGeneral* officer : m_source->getOfficerList())
            if (officer && officer->isIdle())
                idle.push_back(officer);
        // Puts the highest value of ability 8 first; the stable sort keeps officers with equal
        // values in the city's own order.
        std::stable_sort(idle.begin(), idle.end(),
                         [](const CGeneral* a, const CGeneral* b) { return a->getAbility(8) > b->getAbility(8); });
        candidates.assign(idle.begin(), idle.end());
        // The camp's leader and the city's satrap go in the marked set whether or not they are
        // idle, while the candidates hold idle officers only.
        const CCamp* owner = m_source->getCityOwner();
        if (owner && owner->getLeader())
            marked.push_back(owner->getLeader());
        if (m_source->getSatrap())
            marked.push_back(m_source->getSatrap());
    }
    CGameListVertical2::fillGameList(m_list, &candidates, 1, nullptr, &marked, false);
}

void CTransportUI::writeRowText(void* general, int line, std::vector<RichTextSegment>& out) const
{
    // Two pairs fill a narrow row's line at the text scale; the officer's standing takes the line below.
    std::string markup;
    if (line == 1)
        markup = pagetext::columnPairs(general, {58, 72});
    else if (line == 4)
        markup = pagetext::columnPairs(general, {17});
    if (!markup.empty())
        out.push_back(RichTextSegment{markup, 0, true});
}

void CTransportUI::pickSource(CCity* city)
{
    // A table closed without a choice keeps the source.
    if (city == nullptr || city == m_source)
        return;
    // Escort and units belong to the old city and cannot be carried over. Money, food and captives
    // are cleared by refresh, which takes its reset path because the target is now null.
    m_escort = nullptr;
    for (CArmyUnit& unit : m_units)
        unit = CArmyUnit();
    m_target = nullptr;
    m_routeSteps = 0;
    m_routes.clear();
    city->collectRoutesToOwnCities(m_routes);
    m_source = city;
    fillGeneralList();
    refresh();
}

// Keeps the load when only the target changes. The new distance alters the required food, so
// refresh may trim the extra food or find the city short.
void CTransportUI::pickTarget(CCity* city)
{
    if (city == nullptr)
        return;
    m_target = city;
    m_routeSteps = CCity::findRouteDistance(m_routes, m_target);
    refresh();
}

void CTransportUI::chooseEscort(CGeneral* general)
{
    m_escort = general;
    refresh();
}

// Can be negative if the city's money is, which is why both users raise it to zero before they
// treat it as an upper bound.
int CTransportUI::moneyPadMaximum() const
{
    return std::min(m_source ? m_source->getEffectiveMoney() : 0, kMoneyLimit);
}

// With soldiers loaded, the least value is the food they need. A city with 5000 food and 2000
// required gives 2000 to 5000. If the city is short, the second value is below the first, and
// openFoodPad evens that out.
std::pair<int, int> CTransportUI::foodPadRange() const
{
    const int least = totalSoldiers() > 0 ? m_requiredFood : 0;
    const int food = sourceFood();
    return {least, food - least > kFoodLimit ? kFoodLimit : food};
}

void CTransportUI::onMoneyEntered(int value)
{
    // The upper bound is kept at zero or more because std::clamp is undefined when the upper bound
    // is below the lower one.
    m_money = std::clamp(value, 0, std::max(moneyPadMaximum(), 0));
    refresh();
}

void CTransportUI::onFoodEntered(int value)
{
    // The pad asks for the total, but only the part above the requirement is stored: 20000 entered
    // with 15000 required gives 5000 extra. If a unit needing 1000 is then added, the total rises
    // to 21000 as long as the city has that much.
    m_extraFood = value - m_requiredFood;
    refresh();
}

// Copies type, experience, morale and the chosen number into the row; the garrison unit itself is
// left untouched. The number is held to what the garrison has and to the limit for one row: 25000
// asked from 30000 becomes 20000. A choice of zero leaves the row empty.
void CTransportUI::addUnit(const CArmyUnit& picked, int soldiers)
{
    for (CArmyUnit& unit : m_units)
        if (unit.soldiers <= 0) {
            unit = CArmyUnit();
            unit.armyType = picked.armyType;
            unit.exp = picked.exp;
            unit.morale = picked.morale;
            unit.soldiers = std::clamp(soldiers, 0, std::min(picked.soldiers, kUnitSoldierLimit));
            break;
        }
    updateUnitCount();
    refresh();
}

void CTransportUI::removeUnit(int row)
{
    if (row < 0 || row >= kUnits)
        return;
    // Moves the later rows up by one, so filled rows stay together from the top. Removing row 1
    // from A, B, C leaves A, C, and the last row is always cleared because its old content has
    // moved up.
    for (int i = row; i + 1 < kUnits; ++i)
        m_units[static_cast<std::size_t>(i)] = m_units[static_cast<std::size_t>(i + 1)];
    m_units[kUnits - 1] = CArmyUnit();
    updateUnitCount();
    refresh();
}

// Replaces the whole selection, so an empty list takes all captives off the transport.
void CTransportUI::setCaptives(const std::vector<CGeneral*>& captives)
{
    m_captives = captives;
    refresh();
}

void CTransportUI::setReturnTicked(bool ticked)
{
    m_returnBox->setSelected(ticked);
}

void CTransportUI::confirmPage(int)
{
    SoundManager::getInstance()->playUISound(0);
    if (m_target && m_escort)
        startTransport();
}

bool CTransportUI::startTransport()
{
    // The confirm button may have been pressed on a state that changed since: the rule is asked again before
    // anything is taken from the city.
    if (!confirmAllowed())
        return false;
    CTroops troops;
    troops.reset();
    troops.leader = m_escort;
    // The escort fills both posts of the troops.
    troops.adviser = m_escort;
    int count = 0;
    for (int i = 0; i < kUnits; ++i) {
        troops.units[i] = m_units[static_cast<std::size_t>(i)];
        count += m_units[static_cast<std::size_t>(i)].soldiers > 0 ? 1 : 0;
    }
    troops.count = count;
    troops.money = m_money;
    troops.food = m_requiredFood + m_extraFood;
    Result result;
    // Points at a local variable, so it is valid only while the handler runs. A handler that needs
    // the troops later has to copy them.
    result.troops = &troops;
    result.target = m_target;
    result.captives = m_captives;
    result.money = m_money;
    result.food = m_requiredFood + m_extraFood;
    result.third = m_routeSteps;
    result.fourth = m_returnBox->isSelected() ? 0 : 1;
    // Held in locals because the handler runs outside code that may open the page again and change
    // the members, while both are still needed below for the names.
    CGeneral* escort = m_escort;
    CCity* target = m_target;
    // Exactly one of the two paths carries out the order: a waiting flow takes the result and acts
    // on it, otherwise the escort starts the work here. The handler is used up by this, so closing
    // the page later sends no second, empty answer.
    if (m_flowHandler) {
        answerFlow(result);
    } else {
        escort->startTransportWork(target, troops, m_captives, result.fourth, 0);
    }
    const std::string escortName = pagetext::fullName(escort);
    const std::string targetName = target->getName() ? target->getName() : "";
    // The names are captured by value, since the members are cleared right after this and the text
    // may be asked for later. The text is also kept in m_caption for illustrationText.
    showPageIllustration(kIllustration, [this, escortName, targetName](const TIllustrationInfo& page) {
        m_caption = pagetext::formatTextPlain(page.TextID, escortName, targetName);
        return m_caption;
    });
    // Clears the source too, so that showPage starts with no city and no routes and the same order
    // cannot be confirmed twice.
    m_source = nullptr;
    m_target = nullptr;
    m_escort = nullptr;
    refresh();
    showPage(0);
    return true;
}

void CTransportUI::openSourceTable()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    std::vector<CCity*> cities;
    if (camp)
        camp->collectOtherCities(nullptr, cities);
    openCityTable(std::vector<void*>(cities.begin(), cities.end()), m_source, &CTransportUI::pickSource);
}

Node* CTransportUI::targetButton() const
{
    return m_panel ? m_panel->getChildByTag(kTargetButtonTag) : nullptr;
}

// Offers only cities found in m_routes, so pickTarget can look up a distance for each of them.
void CTransportUI::openTargetTable()
{
    std::vector<void*> cities;
    for (const auto& route : m_routes)
        cities.push_back(route.first);
    openCityTable(cities, m_target, &CTransportUI::pickTarget);
}

void CTransportUI::openCityTable(const std::vector<void*>& cities, CCity* chosen, void (CTransportUI::*pick)(CCity*))
{
    std::vector<void*> elements = cities;
    std::vector<void*> preselected;
    if (chosen)
        preselected.push_back(chosen);
    CGameElementList* table = CGameElementList::getCityList();
    if (table == nullptr)
        return;
    // Shared by the source and target tables through the member pointer. Only a confirm with a
    // selection calls pick; any other answer leaves the order as it was.
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this, pick](CGameElementList* list, int answer, int*) {
            if (answer == CGameElementList::kConfirm && list && list->getSelectedCount() > 0)
                (this->*pick)(static_cast<CCity*>(list->getSelected(0)));
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCityTableLayout, groups);
    table->openList(elements, groups, 1, &preselected, nullptr, 0, true, true, 2);
}

void CTransportUI::openUnitTable()
{
    if (m_source == nullptr)
        return;
    std::vector<void*> units;
    CArmyListVertical::collectCityArmies(m_source, units, 0, 437, 0);
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    std::vector<void*> marked;
    for (void* element : units) {
        auto* unit = static_cast<CArmyUnit*>(element);
        unit->campId = camp ? camp->id : -1;
        unit->cityId = m_source->id;
        // A type already loaded is marked, as is a unit that has trainers. Such units stay in the
        // table and are passed in the marked set instead of being filtered out.
        const bool taken = std::any_of(m_units.begin(), m_units.end(), [unit](const CArmyUnit& mine) {
            return mine.soldiers > 0 && mine.armyType == unit->armyType;
        });
        if (taken || !CArmyListVertical::trainersOf(m_source, unit).empty())
            marked.push_back(unit);
    }
    CGameElementList::sortElements(units, 437, false);
    CGameElementList* table = CGameElementList::getUnitList();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int* keepOpen) {
            if (answer != CGameElementList::kConfirm || list == nullptr || list->getSelectedCount() == 0) {
                refresh();
                return;
            }
            // Remembered in a member because the number is entered later, in the pad's own
            // callback. The table is told to stay open meanwhile, and that callback closes it.
            m_pickedUnit = static_cast<const CArmyUnit*>(list->getSelected(0));
            if (keepOpen)
                *keepOpen = 1;
            CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
            if (pad == nullptr || m_pickedUnit == nullptr)
                return;
            pad->setResultDelegate(
                new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>([this](CNumberInputdlgUI*, int n) {
                    // The unit is used before the table it came from is closed, and the pointer is
                    // then cleared so that a further callback adds nothing.
                    if (m_pickedUnit)
                        addUnit(*m_pickedUnit, n);
                    m_pickedUnit = nullptr;
                    if (CGameElementList* units = CGameElementList::getUnitList())
                        units->closeList();
                }));
            // The upper bound matches the clamp in addUnit, so a number accepted by the pad is
            // loaded unchanged.
            pad->showNumberInput(0, std::min(m_pickedUnit->soldiers, kUnitSoldierLimit), 0, 0, 0);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kUnitTableLayout, groups);
    table->openList(units, groups, 1, nullptr, &marked, 0, true, true, 0);
}

void CTransportUI::openCaptiveTable()
{
    if (m_source == nullptr)
        return;
    std::vector<void*> captives;
    for (CGeneral* captive : m_source->getCaptiveList())
        if (captive && captive->getPersonalState() == 4)
            captives.push_back(captive);
    CGameElementList::sortElements(captives, 1, true);
    std::vector<void*> preselected(m_captives.begin(), m_captives.end());
    CGameElementList* table = CGameElementList::getMain();
    if (table == nullptr)
        return;
    table->setResultDelegate(new galehold::CFunctionDelegate<CGameElementList*, int, int*>(
        [this](CGameElementList* list, int answer, int*) {
            // Any answer but cancel replaces the captives, so confirming with nothing selected
            // unloads them all. The selection is copied before the list is cleared.
            if (answer == CGameElementList::kCancel || list == nullptr)
                return;
            std::vector<CGeneral*> chosen;
            for (int i = 0; i < list->getSelectedCount(); ++i)
                chosen.push_back(static_cast<CGeneral*>(list->getSelected(i)));
            list->clearSelection();
            setCaptives(chosen);
        }));
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kCaptiveTableLayout, groups);
    table->openList(captives, groups, 32, &preselected, nullptr, 0, true, true, 2);
}

void CTransportUI::openMoneyPad()
{
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI*, int n) { onMoneyEntered(n); }));
    pad->showNumberInput(0, std::max(moneyPadMaximum(), 0), 0, 1, 0);
}

void CTransportUI::openFoodPad()
{
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    const auto [least, most] = foodPadRange();
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI*, int n) { onFoodEntered(n); }));
    // Raises the maximum to the minimum when the city has less food than the soldiers need, so the
    // pad never gets a reversed range.
    pad->showNumberInput(least, std::max(most, least), 0, 2, 0);
}

void CTransportUI::onMouseRightUp(EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
    m_list->clearItems();
    m_list->setVisible(false);
    // Must be followed by clearing the escort, which reset leaves in place; otherwise the next
    // showing would start with the old one.
    reset();
    m_escort = nullptr;
    setVisible(false);
}
