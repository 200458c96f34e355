/*
 * Builds one city's detail screen from a layout file and fills it from the city's cell texts,
 * getters and month statistics. Setup runs once and fails if a needed widget is missing, which is
 * why the later code uses most widgets unchecked. Opening the screen fills the browse list, then
 * the city, then picks the first tab; toggling a city in the list repeats only the city step. The
 * current city is kept as a bare pointer that the breakdown popup and the two list buttons read
 * later, so it has to outlive the time the screen is in use.
 */
#include "gui/state/CCityDetailInfoUI.h"

#include <algorithm>

#include "2d/CCLabel.h"
#include "2d/CCSpriteFrameCache.h"
#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/LanguageManager.h"
#include "common/SoundManager.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/lists/CCityFeatureList.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WidgetTips.h"
#include "gui/framework/WindowFit.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstdlib>
#include <new>
#include <numeric>

using namespace cocos2d;

namespace {

constexpr int kDetailPanelTag = 3337;
// The backdrop under the layout root has the tag 1000 too. The two don't clash because
// getChildByTag looks at direct children only, and this holder is looked up under the panel.
constexpr int kBrowseHolderTag = 1000;
constexpr int kHeaderTag = 1;
constexpr int kSatrapHolderTag = 548;
constexpr int kFlagHolderTag = 0;
constexpr int kTypePictureTag = 10;
constexpr int kOfficeNodeTag = 638;
constexpr int kRowHolderTag = 729;
constexpr int kHeadingRowTag = 601;
constexpr int kFirstRowTag = 731;
constexpr int kTipHolderTag = 789;
constexpr int kTipTag = 345;
// Text ids indexed by a city dimension already brought into 0..3; fillHeader does that mapping.
constexpr int kLevelNames[] = {5700, 5701, 5702, 5703};

// Header Texts by tag and the city column each shows.
constexpr std::pair<int, int> kHeaderColumns[] = {{1, 172}, {11, 173}, {13, 179}, {14, 180}, {15, 181},
                                                  {16, 256}, {17, 257}, {4186, 183}, {200, 174}};
// Filled only if the header has a node tagged 638, which is also the first tag of this table.
constexpr std::pair<int, int> kOfficeColumns[] = {{638, 272}, {641, 273}, {644, 274}, {819, 281}};

// Member pointers for one "value+bonus /maximum" line, so a single loop can format six different
// figures. A null maximum means the city has no getter for it, and thousand() supplies the limit.
struct DevelopmentLine {
    int (CCity::*value)() const;
    int (CCity::*bonus)() const;
    int (CCity::*maximum)() const;
};

int thousand(const CCity&)
{
    return 1000;
}

// The row index is the value line's number, 0 to 5, and also the child tag of that line's holder
// on the first page. Reordering rows here moves the figures under other captions.
const DevelopmentLine kDevelopmentLines[] = {
    {&CCity::getAgriculture, &CCity::getAgricultureBonus, &CCity::getMaxAgriculture},
    {&CCity::getBusiness, &CCity::getBusinessBonus, &CCity::getMaxBusiness},
    {&CCity::getIrrigation, &CCity::getIrrigationBonus, &CCity::getMaxIrrigation},
    {&CCity::getSafety, &CCity::getSafetyBonus, &CCity::getMaxSafety},
    {&CCity::getDefence, &CCity::getDefenceBonus, &CCity::getMaxDefence},
    {&CCity::getSupport, &CCity::getSupportBonus, nullptr},
};

// Lines 12..19: the garrison and the marks, each a column as it stands.
constexpr int kGarrisonColumns[] = {192, 193, 196, 268, 248, 247, 197, 282};

// The breakdown rows' texts by item (0 = no row): money revenue, money expense, food revenue, food expense.
constexpr int kItemTexts[4][13] = {
    {8725, 8726, 8727, 8728, 8729, 8730, 0, 0, 0, 0, 0, 0, 8731},
    {0, 0, 8734, 8735, 8736, 8737, 8732, 8733, 8738, 8739, 8740, 8741, 0},
    {8725, 8726, 8727, 8728, 8729, 8730, 0, 0, 0, 0, 0, 8731, 0},
    {0, 0, 8734, 8735, 8736, 8737, 0, 8738, 8741, 0, 8742, 8732, 0},
};

// Owned through the singleton helpers; getInstance fills it and destroyInstance drops it.
CCityDetailInfoUI* s_cityDetailInfoUI = nullptr;

// Returns the text of one table column for the city. The words may lie in the local buffer, so
// they are copied into a string before it goes out of scope. A null answer becomes an empty
// string.
std::string cell(CCity* city, int column)
{
    char buffer[256] = "";
    const char* words = getElementCellText(city, column, buffer, sizeof buffer, nullptr);
    return words ? words : "";
}

// Month statistics lie as consecutive runs of 13 amounts, and run picks one: run 2 adds indexes 26
// to 38. The runs used are 0 to 3, so the container must hold at least 52 entries, as nothing here
// checks its size.
int statSum(CCity* city, int run)
{
    const auto& stats = city->getMonthStats();
    return std::accumulate(stats.begin() + run * 13, stats.begin() + run * 13 + 13, 0);
}

} // namespace

// The nothrow form of new yields null when memory runs out instead of throwing, so the helper gets
// a pointer it can test. The second lambda hands it the result of initScreen.
CCityDetailInfoUI* CCityDetailInfoUI::getInstance()
{
    return screenSingleton(
        s_cityDetailInfoUI, [] { return new (std::nothrow) CCityDetailInfoUI(); },
        [](CCityDetailInfoUI* screen) { return screen->initScreen(); });
}

void CCityDetailInfoUI::destroyInstance()
{
    dropScreenSingleton(s_cityDetailInfoUI);
}

// Returns false at the first missing required node. The layer joins the public layer only at the
// very end, so a screen that failed half way is never attached by this method.
bool CCityDetailInfoUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(1000) : nullptr;
    m_panel = root ? root->getChildByTag(kDetailPanelTag) : nullptr;
    m_header = m_panel ? m_panel->getChildByTag(kHeaderTag) : nullptr;
    if (m_backdrop == nullptr || m_panel == nullptr || m_header == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    // The browse list takes its place and size from the shared left column rectangle, cut down to
    // whole pixels, and not from the size of its holder.
    const Rect column = getLeftColumnRect();
    m_browse = CGameListVertical5::create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
                                          static_cast<int>(column.size.width), static_cast<int>(column.size.height),
                                          this);
    Node* browseHolder = m_panel->getChildByTag(kBrowseHolderTag);
    if (m_browse == nullptr || browseHolder == nullptr)
        return false;
    // One city at a time: a toggle stands for "show this one", and fillCity can only display a
    // single city.
    m_browse->setMaxSelected(1);
    // The list deals in untyped pointers. The cast back to CCity holds because showCity is where
    // the entries come from, and it puts in nothing but cities.
    m_browse->labelFiller = [](void* element, Label* label) {
        if (label && element)
            label->setString(static_cast<CCity*>(element)->getName());
    };
    // Browsing refills the widgets but leaves the chosen tab alone, so the player can compare the
    // same page across cities.
    m_browse->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        if (element)
            fillCity(static_cast<CCity*>(element));
    }));
    browseHolder->addChild(m_browse);
    if (!initHeader() || !initPages())
        return false;
    // All four buttons are required. The tag is captured by value, so each listener keeps its own
    // and branches on it when clicked. Back and close both end in close() and differ in the sound
    // they play.
    for (int tag : {kPeopleButtonTag, kUnitsButtonTag, kBackTag, kCloseTag}) {
        ui::Button* button = panelButton(tag);
        if (button == nullptr)
            return false;
        button->addClickEventListener([this, tag](Ref*) {
            if (tag == kPeopleButtonTag)
                onPeopleButton();
            else if (tag == kUnitsButtonTag)
                onUnitsButton();
            else if (tag == kBackTag) {
                close();
                SoundManager::getInstance()->playUISound(0);
            } else {
                SoundManager::getInstance()->playUISound(1);
                close();
            }
        });
    }
    // The tip panel is optional: without its holder m_tipPanel stays null and setup still
    // succeeds.
    Node* tipHolder = root->getChildByTag(kTipHolderTag);
    m_tipPanel = tipHolder ? tipHolder->getChildByTag(kTipTag) : nullptr;
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Puts the satrap's portrait and the camp flag into their holders in the header. Both start out
// empty and get their general and camp in fillHeader, which relies on this method having
// succeeded.
bool CCityDetailInfoUI::initHeader()
{
    Node* satrapHolder = m_header->getChildByTag(kSatrapHolderTag);
    Node* flagHolder = m_header->getChildByTag(kFlagHolderTag);
    m_satrap = CGeneralHead::createHead(4);
    m_flag = CCampFlagIcon::create();
    if (satrapHolder == nullptr || flagHolder == nullptr || m_satrap == nullptr || m_flag == nullptr)
        return false;
    satrapHolder->addChild(m_satrap);
    flagHolder->addChild(m_flag);
    return true;
}

// Wires the three tabs, the value lines, the breakdown popup, the feature list and the
// description. The breakdown buttons, the feature list and the description may be missing without
// failing setup; the others may not.
bool CCityDetailInfoUI::initPages()
{
    // A tab and its page are paired by tag under the same panel: boxes 4, 5 and 6 belong to pages
    // 10, 11 and 12.
    for (int tab = 0; tab < 3; ++tab) {
        m_tabs[static_cast<std::size_t>(tab)] = dynamic_cast<ui::CheckBox*>(m_panel->getChildByTag(4 + tab));
        m_pages[static_cast<std::size_t>(tab)] = m_panel->getChildByTag(10 + tab);
        if (!m_tabs[static_cast<std::size_t>(tab)] || !m_pages[static_cast<std::size_t>(tab)])
            return false;
        m_tabs[static_cast<std::size_t>(tab)]->addClickEventListener([this, tab](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            selectTab(tab);
        });
    }
    Node* values = m_pages[0];
    // Holders carry the tags 0 to 19 on the first page, and m_lines uses the same numbers. Since
    // each line must exist here, fillValueLines can write to them without null checks.
    for (int n = 0; n < kValueLines; ++n) {
        m_lines[static_cast<std::size_t>(n)] =
            addPageRichText(values->getChildByTag(n), 2, 1, 28, Color4B(243, 225, 182, 255), Vec2(0, 0.5f));
        if (m_lines[static_cast<std::size_t>(n)] == nullptr)
            return false;
    }
    for (int k = 0; k < 4; ++k) {
        auto* button = dynamic_cast<ui::Button*>(values->getChildByTag(kFirstBreakdownTag + k));
        // The button is passed on because showBreakdown needs both its tag, which selects the
        // statistics run, and its position, which decides where the box goes. m_city is read at
        // the click, so the listener follows later city changes.
        if (button)
            button->addClickEventListener([this, button](Ref*) { showBreakdown(m_city, button); });
    }
    m_popup = dynamic_cast<ui::Layout*>(values->getChildByTag(kPopupTag));
    // The breakdown covers the values it explains: a click anywhere on it puts it away.
    if (m_popup)
        m_popup->addClickEventListener([this](Ref*) { m_popup->setVisible(false); });
    Node* featureHolder = m_pages[1]->getChildByTag(0);
    m_featureNotice = m_pages[1]->getChildByTag(1);
    if (m_popup == nullptr || featureHolder == nullptr || m_featureNotice == nullptr)
        return false;
    const Size featureSize = featureHolder->getContentSize();
    // The list is sized to its holder. If creation fails the page still works: fillCity then shows
    // the notice in place of the list.
    m_features = CCityFeatureList::create(0, 0, static_cast<int>(featureSize.width),
                                          static_cast<int>(featureSize.height), this);
    if (m_features)
        featureHolder->addChild(m_features);
    // The layout's text only marks the spot. It is emptied, and a label of the same width takes
    // over its position, so long descriptions get the placeholder's width to work with.
    if (auto* placeholder = dynamic_cast<ui::Text*>(m_pages[2]->getChildByTag(2))) {
        placeholder->setString("");
        m_description = createGameLabel(static_cast<int>(placeholder->getContentSize().width), 24);
        if (m_description) {
            applyTextStyle(m_description, 4);
            m_description->setTag(99);
            m_description->setPosition(placeholder->getPosition());
            m_pages[2]->addChild(m_description);
        }
    }
    return true;
}

ui::Text* CCityDetailInfoUI::headerText(int tag) const
{
    return m_header ? dynamic_cast<ui::Text*>(m_header->getChildByTag(tag)) : nullptr;
}

ui::Button* CCityDetailInfoUI::panelButton(int tag) const
{
    return m_panel ? dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag)) : nullptr;
}

// Joins the strings of all runs in order, dropping styles and markup. A missing line gives an
// empty string.
std::string CCityDetailInfoUI::lineText(int n) const
{
    std::string words;
    if (MyRichText* line = valueLine(n))
        for (const Label* run : line->getRunLabels())
            words += run->getString();
    return words;
}

// The city may be null: nothing is preselected then, and fillCity returns early. It need not be in
// the list for its details to be shown.
void CCityDetailInfoUI::showCity(const std::vector<CCity*>& cities, CCity* city)
{
    // Forgets the previous city and its breakdown first, so neither is in effect while the list is
    // being refilled.
    m_city = nullptr;
    m_popup->setVisible(false);
    std::vector<void*> items(cities.begin(), cities.end());
    std::vector<void*> preselected;
    if (city)
        preselected.push_back(city);
    CGameListVertical2::fillGameList(m_browse, &items, 1, &preselected, nullptr, false);
    fillCity(city);
    selectTab(0);
    // initScreen already attached the layer, so this matters only if it has been removed since.
    // The check is needed because cocos2d does not accept a child that already has a parent.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

// Records the city before anything else, as the breakdown and both list buttons work on m_city.
// Null is recorded too, which turns those into no-ops, and the widgets are left as they were.
void CCityDetailInfoUI::fillCity(CCity* city)
{
    m_city = city;
    if (city == nullptr)
        return;
    const int level = city->getIntelLevel();
    // The two lists open at different levels of knowledge: at level 2, for example, the people
    // button works and the units button doesn't.
    panelButton(kPeopleButtonTag)->setEnabled(level >= 1);
    panelButton(kUnitsButtonTag)->setEnabled(level >= 3);
    fillHeader(city, level);
    if (m_description)
        m_description->setString(city->getDescription());
    // List and notice replace each other: the notice appears when there is no list or when the
    // list reports nothing to show for this city.
    const bool featuresShown = m_features && m_features->setCity(city);
    m_featureNotice->setVisible(!featuresShown);
    fillValueLines(city, level);
}

// Writes the header for any intelligence level; the level argument is unused, since the cells
// supply their own text for what is hidden.
void CCityDetailInfoUI::fillHeader(CCity* city, int)
{
    if (auto* picture = dynamic_cast<ui::ImageView*>(m_header->getChildByTag(kTypePictureTag))) {
        const char* icon = city->getTypeIcon();
        // The frame is looked up in the cache first, so an icon without a loaded frame leaves the
        // picture as it was instead of asking for a missing texture.
        if (icon && SpriteFrameCache::getInstance()->getSpriteFrameByName(icon))
            picture->loadTexture(icon, ui::Widget::TextureResType::PLIST);
    }
    setPageText(headerText(202), cell(city, 246));
    // Dimensions 0..3 and 5..8 share the same four names: 2 and 7 both give 5702. Anything else,
    // such as 4 or a negative number, falls back to 5701, so the array is never indexed outside
    // its range.
    const int dimension = city->dim;
    const int levelText = dimension >= 0 && dimension <= 3   ? kLevelNames[dimension]
                          : dimension >= 5 && dimension <= 8 ? kLevelNames[dimension - 5]
                                                             : 5701;
    setPageText(headerText(201), pagetext::text(levelText));
    m_flag->setCamp(city->getCityOwner());
    m_satrap->setGeneral(city->getSatrap(), 0);
    for (const auto& [tag, column] : kHeaderColumns)
        setPageText(headerText(tag), cell(city, column));
    if (m_header->getChildByTag(kOfficeNodeTag)) {
        for (const auto& [tag, column] : kOfficeColumns)
            setPageText(headerText(tag), cell(city, column));
    }
}

// Fills the 20 lines in three blocks: 0 to 5 development, 6 to 11 money and food, 12 to 19
// garrison and marks. Levels below 2 hide the first block here, while the other two leave hiding
// to the cell texts.
void CCityDetailInfoUI::fillValueLines(CCity* city, int level)
{
    using pagetext::formatMarkup;
    for (int n = 0; n < 6; ++n) {
        MyRichText* line = m_lines[static_cast<std::size_t>(n)];
        if (level < 2) {
            line->setText("***");
            continue;
        }
        const DevelopmentLine& d = kDevelopmentLines[n];
        // The sign is part of the format and the amount is made positive, so it can't appear
        // twice. Value 300, bonus -20 and maximum 800 read "300-20 /800"; a bonus of 20 reads
        // "300+20 /800".
        const int bonus = (city->*d.bonus)();
        const int maximum = d.maximum ? (city->*d.maximum)() : thousand(*city);
        setPageMarkup(line, formatMarkup(bonus < 0 ? "<codelist><code >%d-%d /</code><code>%d</code></codelist>"
                                                   : "<codelist><code >%d+%d /</code><code>%d</code></codelist>",
                                         (city->*d.value)(), std::abs(bonus), maximum));
    }
    const int columns[] = {202, 208, 204, 210, 206, 212};
    if (level >= 2) {
        // Revenue minus expense, taken straight from the statistics: runs 0 and 1 for money, 2 and
        // 3 for food. These raw sums have no hiding of their own, which is why they are used only
        // from level 2 up.
        const int nets[] = {statSum(city, 0) - statSum(city, 1), statSum(city, 2) - statSum(city, 3)};
        for (int k = 0; k < 2; ++k) {
            // The net follows the stock in brackets. A stock of 5000 with revenue 400 and expense
            // 450 reads "5000( -50)" in style 21; a net of zero counts as a gain and reads " +0"
            // in style 18.
            const int net = nets[k];
            setPageMarkup(m_lines[static_cast<std::size_t>(6 + k)],
                          formatMarkup(net < 0 ? "<codelist><code>%s(</code><code ts = \"21\" >%s%d</code>"
                                                 "<code>)</code></codelist>"
                                               : "<codelist><code>%s(</code><code ts = \"18\" >%s%d</code>"
                                                 "<code>)</code></codelist>",
                                       cell(city, columns[k]), net < 0 ? " -" : " +", std::abs(net)));
        }
        for (int k = 2; k < 6; ++k) {
            const std::string flow = cell(city, columns[k]);
            setPageMarkup(m_lines[static_cast<std::size_t>(6 + k)],
                          k < 4 ? formatMarkup("<codelist><code ts = \"18\">+%s</code></codelist>", flow)
                                : formatMarkup("<codelist><code ts = \"21\">%s%s</code></codelist>",
                                               pagetext::minusBefore(flow), flow));
        }
    } else {
        // Without enough intelligence the cell text goes in bare: a sign or a net beside it would
        // give away something about the hidden figure.
        for (int k = 0; k < 6; ++k)
            setPageMarkup(m_lines[static_cast<std::size_t>(6 + k)],
                          formatMarkup("<codelist><code >%s</code></codelist>", cell(city, columns[k])));
    }
    for (int k = 0; k < 8; ++k)
        setPageMarkup(m_lines[static_cast<std::size_t>(12 + k)],
                      formatMarkup("<codelist><code >%s</code></codelist>", cell(city, kGarrisonColumns[k])));
}

// Sets all three boxes and pages from the index instead of switching off the old one, so no record
// of the previous tab is needed. The style is applied again after each change of selection.
void CCityDetailInfoUI::selectTab(int tab)
{
    for (int k = 0; k < 3; ++k) {
        m_tabs[static_cast<std::size_t>(k)]->setSelected(k == tab);
        applyWidgetStyle(m_tabs[static_cast<std::size_t>(k)]);
        m_pages[static_cast<std::size_t>(k)]->setVisible(k == tab);
    }
}

// Fills and places the popup for one of the four statistics runs. A null city or button closes it,
// and a button with a foreign tag leaves it as it is.
void CCityDetailInfoUI::showBreakdown(CCity* city, ui::Button* button)
{
    if (city == nullptr || button == nullptr) {
        m_popup->setVisible(false);
        return;
    }
    const int kind = button->getTag() - kFirstBreakdownTag;
    if (kind < 0 || kind > 3)
        return;
    m_popup->setVisible(true);
    const bool known = city->getIntelLevel() >= 2;
    const auto& stats = city->getMonthStats();
    struct Row {
        int text;
        int value;
    };
    // The first row is the total and takes its place in the same sequence of texts as the items
    // below it.
    std::vector<Row> rows;
    // Expenses are kept as positive amounts; the heading shows their sum as a positive number.
    rows.push_back({kind % 2 == 0 ? 6444 : 6446, statSum(city, kind)});
    // Slots without a text are added as well and skipped when drawing. Their amounts still count
    // in the total, because statSum adds all 13.
    for (int i = 0; i < 13; ++i)
        rows.push_back({kItemTexts[kind][i], stats[static_cast<std::size_t>(kind * 13 + i)]});
    Node* holder = m_popup->getChildByTag(kRowHolderTag);
    if (holder == nullptr)
        return;
    // The row texts are reused between breakdowns of different length, so all are hidden first;
    // otherwise a shorter one would leave rows of a longer one standing.
    for (Node* child : holder->getChildren())
        child->setVisible(false);
    if (Node* heading = holder->getChildByTag(kHeadingRowTag))
        heading->setVisible(true);
    // The tag advances only for rows really written, so skipped items leave no gaps. Money revenue
    // has seven named items and uses tags 731 to 738 with its total; money expense has ten and
    // reaches 741. Rows beyond the last text in the layout are dropped.
    int tag = kFirstRowTag;
    for (const Row& row : rows) {
        if (row.text <= 0)
            continue;
        auto* line = dynamic_cast<ui::Text*>(holder->getChildByTag(tag));
        if (line == nullptr)
            break;
        line->setVisible(true);
        line->setString(known ? pagetext::formatPlain("%s:   %d", pagetext::text(row.text), row.value)
                              : pagetext::formatPlain("%s:   ***", pagetext::text(row.text)));
        ++tag;
    }
    // The box covers the whole column on the other side of its button, from the page's top: a box beside the
    // button would cut that column's captions and values in two.
    const Size page = m_popup->getContentSize();
    const Size box = holder->getContentSize();
    // The button and the popup have different parents, so the button's corner goes through world
    // space to be comparable with the popup's width.
    const Vec2 at = m_popup->convertToNodeSpace(button->convertToWorldSpace(Vec2::ZERO));
    // The button's centre decides the side. On a page 800 wide with a box of 300, a button centred
    // at 600 puts the box at x 0, and one centred at 200 puts it at 500. The lower bound of 0
    // covers a box larger than the page.
    const bool buttonOnTheRight = at.x + button->getContentSize().width / 2 > page.width / 2;
    const float x = buttonOnTheRight ? 0.0f : std::max(0.0f, page.width - box.width);
    holder->setPosition(Vec2(x, std::max(0.0f, page.height - box.height)));
}

void CCityDetailInfoUI::onPeopleButton()
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getMain();
    if (!table || !m_city)
        return;
    // The city's officers; choosing one is the general details screen's, which is not built.
    std::vector<void*> people;
    for (CGeneral* officer : m_city->getOfficerList())
        if (officer)
            people.push_back(officer);
    CGameElementList::sortElements(people, 1, true);
    // The list object is shared, so a delegate set by an earlier user is removed; otherwise a
    // choice made here would be reported to it.
    table->setResultDelegate(nullptr);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(0, groups);
    table->openList(people, groups, 1, nullptr, nullptr, 0, false, true, 0);
}

// Lists the city's units that still have soldiers. The intelligence level is tested again here, so
// the rule doesn't rest on the button's enabled state alone, and a city without a valid owner
// opens nothing.
void CCityDetailInfoUI::onUnitsButton()
{
    SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getUnitList();
    if (!table || !m_city || m_city->getIntelLevel() <= 2)
        return;
    CCamp* owner = m_city->getCityOwner();
    if (!CCamp::isValid(owner))
        return;
    std::vector<void*> units;
    CArmyUnit* slots = m_city->getArmySlots();
    // Slot 0 is passed over; the array must reach index 31.
    for (int slot = 1; slot <= 31; ++slot) {
        CArmyUnit& unit = slots[slot];
        // The reference is to the city's own slot, so the ids are written into the live unit and
        // the list receives pointers to it, not copies. They are set before the soldier count is
        // read, so empty slots get them too.
        unit.campId = owner->id;
        unit.cityId = m_city->id;
        if (unit.getSoldiers() > 0)
            units.push_back(&unit);
    }
    table->setResultDelegate(nullptr);
    CGameElementList::sortElements(units, 431, true);
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(9, groups);
    table->openList(units, groups, 1, nullptr, nullptr, 0, true, true, 2);
}

// Empties the browse list before the screen goes, so it holds no city pointers while closed;
// showCity fills it again. m_city is kept until then.
void CCityDetailInfoUI::close()
{
    m_browse->clearItems();
    closeScreen(this);
}

void CCityDetailInfoUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPanel);
}

void CCityDetailInfoUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPanel);
}

// A right click acts like the close button, with the same sound.
void CCityDetailInfoUI::onMouseRightUp(EventMouse*, int)
{
    SoundManager::getInstance()->playUISound(1);
    close();
}
