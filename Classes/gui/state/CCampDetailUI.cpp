/*
 * Shows one camp at a time on a shared screen. initScreen finds the layout's nodes by tag and
 * wires the listeners; after that showCamp or a click in the browse list sets m_camp and refills
 * the widgets from it. Most words come from campCell, which asks for a numbered column of the
 * camp. The relation list is filled only while its tab is chosen. The intel level of the camp's
 * capital decides which list buttons work and how much the economy lines tell.
 */
#include "gui/state/CCampDetailUI.h"

#include "2d/CCLabel.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/pages/PageOpener.h"
#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/lists/CCampFriendlyList.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/widgets/CGeneralHead.h"
#include "gui/elements/ElementCellText.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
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
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <new>
#include <string>

using namespace cocos2d;

namespace {

CCampDetailUI* s_campDetailUI = nullptr;

constexpr int kCampPanelTag = 553;
constexpr int kCampHeaderTag = 8;
constexpr int kCampSummaryTag = 9;
constexpr int kCampBrowseHolderTag = 555;
constexpr int kCampListButtonsTag = 651;
constexpr int kCampTipHolderTag = 789;
constexpr int kCampTipTag = 345;
constexpr int kCampStateTableTag = 7;
constexpr int kCampEconomyTag = 8;
constexpr int kCampRelationRowsTag = 10;
constexpr int kCampLayoutSkipTag = 999;
// The index is the cell's number n in summaryText: cell 0 shows column 289, cell 6 column 310.
// Reordering the columns moves the figures on the screen.
constexpr int kCampSummaryColumns[CCampDetailUI::kSummaryCells] = {289, 292, 290, 293, 291, 294,
                                                               310, 386, 311, 295, 400, 399};
// Entry n - 1 belongs to child n of the state table: child 1 shows column 297, child 9 column 305.
constexpr int kCampStateColumns[] = {297, 301, 302, 298, 300, 303, 299, 304, 305};
// The technology picture by class, held and not held.
const char* const kCampHeldPictures[] = {"elements/a1/public_32_n.png", "elements/a1/public_30_n.png",
                                     "elements/a1/public_34_n.png", "elements/a1/public_33_n.png"};
// Same class order as the held pictures, since fillDetails indexes both arrays with one kind.
const char* const kCampOpenPictures[] = {"elements/a1/public_32_d.png", "elements/a1/public_30_d.png",
                                     "elements/a1/public_34_d.png", "elements/a1/public_33_d.png"};
// The plate tells a held technology from an open one; every name is written in one style, at the list's one
// size, in the white that reads at 4.5:1 on both plates (on the light bevel along a blue plate's top too, all
// that shows of a plate the list's edge cuts).
constexpr int kCampTechnologyNameStyle = 49;

// Both live outside the screen object, so they survive destroyInstance. Column -1 stands for no
// header pressed; selectTab passes it too.
int s_relationColumn = -1;
bool s_relationDirection = false;

// The words are copied into a string before the local buffer goes out of scope; a null answer
// becomes an empty string.
std::string campCell(CCamp* camp, int column)
{
    char buffer[256] = "";
    const char* words = getElementCellText(camp, column, buffer, sizeof buffer, nullptr);
    return words ? words : "";
}

} // namespace

CCampDetailUI* CCampDetailUI::getInstance()
{
    return screenSingleton(
        s_campDetailUI, [] { return new (std::nothrow) CCampDetailUI(); },
        [](CCampDetailUI* screen) { return screen->initScreen(); });
}

void CCampDetailUI::destroyInstance()
{
    dropScreenSingleton(s_campDetailUI);
}

int CCampDetailUI::rememberedColumn()
{
    return s_relationColumn;
}

bool CCampDetailUI::rememberedDirection()
{
    return s_relationDirection;
}

// Stops with false at the first required part that is missing. The screen joins the public layer
// only as the last step, so a half-built one is never attached.
bool CCampDetailUI::initScreen()
{
    if (!Layer::init())
        return false;
    setVisible(false);
    Node* root = loadScreenLayout(this, kScreenFile);
    m_backdrop = root ? root->getChildByTag(kBackdropTag) : nullptr;
    m_panel = root ? root->getChildByTag(kCampPanelTag) : nullptr;
    m_header = m_panel ? m_panel->getChildByTag(kCampHeaderTag) : nullptr;
    // fillSummary and headerText use m_header without a check, so the screen must not come up
    // without it.
    if (m_backdrop == nullptr || m_panel == nullptr || m_header == nullptr)
        return false;
    centerOnScreen(m_backdrop, true);
    centerOnScreen(m_panel, false);
    const Rect column = getLeftColumnRect();
    m_browse = CGameListVertical5::create(static_cast<int>(column.origin.x), static_cast<int>(column.origin.y),
                                          static_cast<int>(column.size.width), static_cast<int>(column.size.height),
                                          this);
    Node* browseHolder = m_panel->getChildByTag(kCampBrowseHolderTag);
    if (m_browse == nullptr || browseHolder == nullptr)
        return false;
    m_browse->setMaxSelected(1);
    m_browse->labelFiller = [](void* element, Label* label) {
        char buffer[128] = "";
        const char* name = element ? static_cast<CCamp*>(element)->getName(buffer, sizeof buffer) : nullptr;
        if (label)
            label->setString(name ? name : "");
    };
    m_browse->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* element) {
        // showCamp fills this list from CCamp pointers, which is what makes the cast hold. A null
        // element leaves the shown camp as it is.
        if (element)
            onCampRowSelected(static_cast<CCamp*>(element));
    }));
    browseHolder->addChild(m_browse);
    Node* portraitHolder = m_header->getChildByTag(1);
    Node* flagHolder = m_header->getChildByTag(348);
    m_leaderHead = CGeneralHead::createHead(4);
    m_flag = CCampFlagIcon::create();
    if (portraitHolder == nullptr || flagHolder == nullptr || m_leaderHead == nullptr || m_flag == nullptr)
        return false;
    portraitHolder->addChild(m_leaderHead);
    flagHolder->addChild(m_flag);
    // Must run before buildTechnologies, which reads m_pages[2].
    if (!initPages())
        return false;
    Node* lists = m_panel->getChildByTag(kCampListButtonsTag);
    for (int k = 0; k < kListButtons; ++k) {
        auto* button = lists ? dynamic_cast<ui::Button*>(lists->getChildByTag(kFirstListButton + k)) : nullptr;
        // All seven buttons, tags 1000 to 1006, have to exist: fillSummary calls setEnabled on
        // them without a null check.
        if (button == nullptr)
            return false;
        button->addClickEventListener([this, k](Ref*) { onListButton(kFirstListButton + k); });
    }
    // Both buttons close the screen and differ only in the sound: tag 4 plays 0, tag 5 plays 1.
    for (int tag : {4, 5}) {
        auto* button = dynamic_cast<ui::Button*>(m_panel->getChildByTag(tag));
        if (button == nullptr)
            return false;
        button->addClickEventListener([this, tag](Ref*) {
            SoundManager::getInstance()->playUISound(tag == 4 ? 0 : 1);
            onClose();
        });
    }
    Node* tipHolder = root->getChildByTag(kCampTipHolderTag);
    // A missing tip panel stays null and does not fail the screen, unlike the parts above.
    m_tipPanel = tipHolder ? tipHolder->getChildByTag(kCampTipTag) : nullptr;
    buildTechnologies();
    CPublicLayer::getInstance()->addChild(this);
    return true;
}

// Tab 100 + k goes with page 200 + k, so tab 101 shows page 201. The fill methods use the tabs,
// pages, heads and rich texts stored here without checking them, so a missing one makes the whole
// screen fail.
bool CCampDetailUI::initPages()
{
    for (int k = 0; k < 3; ++k) {
        m_tabs[static_cast<std::size_t>(k)] = dynamic_cast<ui::CheckBox*>(m_panel->getChildByTag(kFirstTab + k));
        m_pages[static_cast<std::size_t>(k)] = m_panel->getChildByTag(200 + k);
        if (m_tabs[static_cast<std::size_t>(k)] == nullptr || m_pages[static_cast<std::size_t>(k)] == nullptr)
            return false;
        m_tabs[static_cast<std::size_t>(k)]->addEventListener([this, k](Ref*, ui::CheckBox::EventType) {
            // The tab already shown keeps its page and its relation list as they are.
            if (m_tab == kFirstTab + k)
                return;
            SoundManager::getInstance()->playUISound(0);
            selectTab(kFirstTab + k);
        });
    }
    Node* court = m_pages[0];
    for (int k = 0; k < 3; ++k) {
        Node* official = court->getChildByTag(4 + k);
        Node* holder = official ? official->getChildByTag(2) : nullptr;
        m_officials[static_cast<std::size_t>(k)] = CGeneralHead::createHead(5);
        if (holder == nullptr || m_officials[static_cast<std::size_t>(k)] == nullptr)
            return false;
        holder->addChild(m_officials[static_cast<std::size_t>(k)]);
    }
    Node* economy = court->getChildByTag(kCampEconomyTag);
    for (int n = 0; n < kEconomyLines; ++n) {
        Node* line = economy ? economy->getChildByTag(n) : nullptr;
        m_economy[static_cast<std::size_t>(n)] =
            addPageRichText(line ? line->getChildByTag(1) : nullptr, 2, 1, 26, Color4B(243, 225, 182, 255),
                            Vec2(0, 0.5f));
        if (m_economy[static_cast<std::size_t>(n)] == nullptr)
            return false;
        m_economy[static_cast<std::size_t>(n)]->setScale(0.9f);
    }
    Node* relations = m_pages[1];
    // The header's tag doubles as the column number that sortRelations remembers.
    for (int k = 1; k <= 4; ++k) {
        auto* header = dynamic_cast<ui::Button*>(relations->getChildByTag(k));
        if (header == nullptr)
            return false;
        header->addClickEventListener([this, k](Ref*) {
            SoundManager::getInstance()->playUISound(0);
            sortRelations(k);
        });
    }
    Node* rows = relations->getChildByTag(kCampRelationRowsTag);
    if (rows == nullptr)
        return false;
    // The list takes the size its holder has now; a later change of the holder does not reach it.
    m_relations = CCampFriendlyList::create(0, 0, static_cast<int>(rows->getContentSize().width),
                                            static_cast<int>(rows->getContentSize().height), this);
    if (m_relations == nullptr)
        return false;
    rows->addChild(m_relations);
    return true;
}

// Works in two passes: first a widget per open technology goes into the page of its class, then
// the pages are laid out, because a page's place depends on how many rows the one before it took.
// Without the scroll view m_technologies stays empty and the rest of the screen still works.
void CCampDetailUI::buildTechnologies()
{
    auto* scroll = dynamic_cast<ui::ScrollView*>(m_pages[2]->getChildByTag(0));
    if (scroll == nullptr)
        return;
    Node* inner = scroll->getInnerContainer();
    for (int id = 1; id <= CTechnologyTable::kMaxId; ++id) {
        const TTechnology* row = CTechnologyTable::getInstance()->find(id);
        // The class is both the tag of the page and an index into the four pictures, so rows
        // outside 0 to 3 are left out.
        if (row == nullptr || row->NoOpen != 1 || row->Class < 0 || row->Class > 3)
            continue;
        Node* page = inner->getChildByTag(row->Class);
        if (page == nullptr)
            continue;
        auto* widget = ui::ImageView::create("elements/a1/public_30_n.png", ui::Widget::TextureResType::PLIST);
        // Read before the widget is resized, while it is still the picture's own height.
        const float pictureHeight = widget->getContentSize().height;
        widget->setScale9Enabled(true);
        widget->setCapInsets(Rect(10, 5, 10, 5));
        widget->setAnchorPoint(Vec2(0, 0.5f));
        // Keeps the size set below when fillDetails loads another picture; otherwise the widget
        // would fall back to the texture's size.
        widget->ignoreContentAdaptWithSize(false);
        widget->setTag(id);
        auto* name = ui::Text::create(pagetext::text(row->Name), "res/font/font0.ttf", 22);
        name->setTag(0);
        name->setAnchorPoint(Vec2(0.5f, 0.5f));
        // Styled before it is measured, so that the plate's width fits the name as shown: a name
        // 120 wide gets a plate of 148.
        applyTextStyle(name, kCampTechnologyNameStyle);
        widget->setContentSize(Size(name->getContentSize().width + 28, pictureHeight + 5));
        name->setPosition(Vec2(widget->getContentSize().width / 2, widget->getContentSize().height / 2));
        widget->addChild(name);
        page->addChild(widget);
        // The page owns the widget; the map only points at it so that fillDetails can find it by
        // id.
        m_technologies[id] = widget;
    }
    // Rows from the top left of each class page; each page below the last row of the one before.
    const float limit = inner->getContentSize().width * 0.9f;
    // Heights count up from the bottom edge, so the layout starts at the full height and
    // subtracts.
    float pageY = inner->getContentSize().height;
    for (int k = 0; k < 4; ++k) {
        Node* page = inner->getChildByTag(k);
        if (page == nullptr)
            continue;
        page->setPosition(Vec2(0, pageY));
        float x = 70;
        float y = -50;
        for (Node* child : page->getChildren()) {
            // Children with this tag keep the place the layout gave them.
            if (child->getTag() == kCampLayoutSkipTag)
                continue;
            const float width = child->getContentSize().width;
            // With an inner width of 1000 the limit is 900. Widgets 300 wide then stand at x 70
            // and 380; the third would start at 690 and end at 990, so it goes to x 70 one row
            // down, at y -110. The test x > 70 keeps a widget wider than the row from leaving an
            // empty row above it.
            if (x + width > limit && x > 70) {
                x = 70;
                y -= 60;
            }
            child->setPosition(Vec2(x, y));
            x += width + 10;
        }
        // y is the last row's offset, zero or less. Two rows end at -110, so the next page starts
        // 200 lower; a page without widgets still takes 140.
        pageY += y - 90;
    }
}

ui::Button* CCampDetailUI::listButton(int tag) const
{
    Node* lists = m_panel ? m_panel->getChildByTag(kCampListButtonsTag) : nullptr;
    return lists ? dynamic_cast<ui::Button*>(lists->getChildByTag(tag)) : nullptr;
}

ui::Text* CCampDetailUI::summaryText(int n) const
{
    Node* summary = m_panel ? m_panel->getChildByTag(kCampSummaryTag) : nullptr;
    return frameChild<ui::Text>(summary ? summary->getChildByTag(n) : nullptr, 1);
}

ui::Text* CCampDetailUI::headerText(int tag) const
{
    // Tag 2 means the text directly under the header; other tags are looked up under the header's
    // child 3. That child has a tag 2 of its own, which this method cannot reach, so fillSummary
    // fetches it itself.
    return tag == 2 ? frameChild<ui::Text>(m_header, 2) : frameChild<ui::Text>(m_header->getChildByTag(3), tag);
}

std::string CCampDetailUI::economyText(int n) const
{
    std::string words;
    // Joins the runs as displayed, without the tags that economyMarkup keeps.
    for (const Label* run : m_economy[static_cast<std::size_t>(n)]->getRunLabels())
        words += run->getString();
    return words;
}

ui::ImageView* CCampDetailUI::technologyWidget(int id) const
{
    const auto found = m_technologies.find(id);
    return found == m_technologies.end() ? nullptr : found->second;
}

// With a null camp nothing is preselected, and the fill methods return early and leave the earlier
// words in place.
void CCampDetailUI::showCamp(const std::vector<CCamp*>& camps, CCamp* camp)
{
    std::vector<void*> items(camps.begin(), camps.end());
    std::vector<void*> preselected;
    if (camp)
        preselected.push_back(camp);
    CGameListVertical2::fillGameList(m_browse, &items, 1, &preselected, nullptr, false);
    m_camp = camp;
    fillSummary();
    fillDetails();
    selectTab(m_tab);
    // An opening ends on the first tab whatever was shown before, whereas a click on a row keeps
    // the current tab.
    selectTab(kFirstTab);
    // The screen may have been taken off its parent since it was built, so it is attached again
    // before it is shown.
    if (getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(this);
    showScreen(this, this);
}

void CCampDetailUI::onCampRowSelected(CCamp* camp)
{
    m_camp = camp;
    fillSummary();
    fillDetails();
    // Choosing the same tab again refills the relation list for the new camp if that tab is open.
    selectTab(m_tab);
}

void CCampDetailUI::fillSummary()
{
    if (m_camp == nullptr)
        return;
    // The buttons are shared by all camps, so what the last camp disabled has to be undone first.
    for (int k = 0; k < kListButtons; ++k)
        listButton(kFirstListButton + k)->setEnabled(true);
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The player's own camp and a camp without a capital keep all seven buttons.
    if (m_camp != player && m_camp->getCapital()) {
        const int level = m_camp->getCapital()->getIntelLevel();
        // Level 0 disables 1002 to 1005, levels 1 and 2 disable 1002 and 1003, and level 3
        // disables none.
        if (level == 0)
            for (int tag : {1004, 1005})
                listButton(tag)->setEnabled(false);
        if (level < 3)
            for (int tag : {1002, 1003})
                listButton(tag)->setEnabled(false);
    }
    setPageText(headerText(2), campCell(m_camp, 285));
    m_flag->setCamp(m_camp);
    m_leaderHead->setGeneral(m_camp->getLeader(), 0);
    setPageText(headerText(1), campCell(m_camp, 306));
    setPageText(headerText(3), campCell(m_camp, 287));
    if (Node* lines = m_header->getChildByTag(3))
        setPageText(frameChild<ui::Text>(lines, 2), campCell(m_camp, 286));
    for (int n = 0; n < kSummaryCells; ++n)
        setPageText(summaryText(n), campCell(m_camp, kCampSummaryColumns[n]));
}

void CCampDetailUI::fillDetails()
{
    if (m_camp == nullptr)
        return;
    CGeneral* const officials[] = {m_camp->getDs(), m_camp->getIm(), m_camp->getGov()};
    for (int k = 0; k < 3; ++k) {
        // A vacant post passes null here as well, so the head of the camp shown before is not
        // simply left standing.
        m_officials[static_cast<std::size_t>(k)]->setGeneral(officials[k], 0);
        Node* official = m_pages[0]->getChildByTag(4 + k);
        char buffer[128] = "";
        const char* name = officials[k] ? officials[k]->getFullName(buffer, sizeof buffer) : nullptr;
        setPageText(frameChild<ui::Text>(official->getChildByTag(3), 99), name && *name ? name : "---");
    }
    Node* state = m_pages[0]->getChildByTag(kCampStateTableTag);
    for (int n = 1; n <= 9; ++n)
        setPageText(frameChild<ui::Text>(state ? state->getChildByTag(n) : nullptr, 2), campCell(m_camp, kCampStateColumns[n - 1]));
    fillEconomy();
    for (const auto& [id, widget] : m_technologies) {
        const TTechnology* row = CTechnologyTable::getInstance()->find(id);
        // The clamp keeps the index inside the four pictures; an id without a table row uses kind
        // 1.
        const int kind = row ? std::clamp(row->Class, 0, 3) : 1;
        // Ids from 100 up are drawn as open without asking the camp.
        const bool held = id < 100 && m_camp->hasTech(id) != 0;
        widget->loadTexture(held ? kCampHeldPictures[kind] : kCampOpenPictures[kind], ui::Widget::TextureResType::PLIST);
    }
}

void CCampDetailUI::fillEconomy()
{
    using pagetext::formatMarkup;
    CCity* capital = m_camp->getCapital();
    // No capital counts as level 0 and so gets the short form.
    const int level = capital ? capital->getIntelLevel() : 0;
    if (level < 2) {
        setEconomyLine(0, formatMarkup("<codelist><code >%s</code><code >(%s)</code></codelist>", campCell(m_camp, 313),
                                       campCell(m_camp, 387)));
        setEconomyLine(1, formatMarkup("<codelist><code >%s</code><code >(%s)</code></codelist>", campCell(m_camp, 316),
                                       campCell(m_camp, 388)));
        const int columns[] = {314, 317, 315, 318};
        for (int n = 2; n < kEconomyLines; ++n)
            setEconomyLine(n, formatMarkup("<codelist><code>%s</code></codelist>", campCell(m_camp, columns[n - 2])));
        return;
    }
    // The three arrays run in step: entry 0 is money and entry 1 food in each.
    const int balances[] = {m_camp->getLastMonthMoneyBalance(), m_camp->getLastMonthFoodBalance()};
    const int totals[] = {313, 316};
    const int changes[] = {387, 388};
    // The sign comes from the balance, while the figure comes from the cell. A total of 500 with a
    // change cell of 20 reads 500(+20) for a balance of 20. A balance of 0 takes the plus form.
    for (int n = 0; n < 2; ++n)
        setEconomyLine(n, formatMarkup(balances[n] >= 0 ? "<codelist><code>%s(</code><code ts = \"18\" >%s%s</code>"
                                                          "<code>)</code></codelist>"
                                                        : "<codelist><code>%s(</code><code ts = \"21\" >%s%s</code>"
                                                          "<code>)</code></codelist>",
                                       campCell(m_camp, totals[n]), balances[n] >= 0 ? "+" : "-",
                                       campCell(m_camp, changes[n])));
    setEconomyLine(2, formatMarkup("<codelist><code ts = \"18\">+%s</code></codelist>", campCell(m_camp, 314)));
    setEconomyLine(3, formatMarkup("<codelist><code ts = \"18\">+%s</code></codelist>", campCell(m_camp, 317)));
    for (int n : {4, 5}) {
        const std::string spent = campCell(m_camp, n == 4 ? 315 : 318);
        setEconomyLine(n, formatMarkup("<codelist><code ts = \"21\">%s%s</code></codelist>",
                                       pagetext::minusBefore(spent), spent));
    }
}

void CCampDetailUI::setEconomyLine(int n, const std::string& markup)
{
    // Kept because the rich text gives back only its plain runs.
    m_economyMarkup[static_cast<std::size_t>(n)] = markup;
    setPageMarkup(m_economy[static_cast<std::size_t>(n)], markup);
}

// A tab outside 100 to 102, such as the initial -1, unselects every box and hides every page.
void CCampDetailUI::selectTab(int tab)
{
    m_tab = tab;
    for (int k = 0; k < 3; ++k) {
        const bool chosen = kFirstTab + k == tab;
        // A click has changed only its own box, so all three are set from the chosen tab.
        // setSelected raises no event, so this does not call the listener again.
        m_tabs[static_cast<std::size_t>(k)]->setSelected(chosen);
        m_tabs[static_cast<std::size_t>(k)]->setHighlighted(chosen);
        m_pages[static_cast<std::size_t>(k)]->setVisible(chosen);
        applyWidgetStyle(m_tabs[static_cast<std::size_t>(k)]);
    }
    if (tab == kFirstTab + 1) {
        // Opening the tab counts as column -1, which no header has, so the first header pressed
        // afterwards is a new column.
        sortRelations(-1);
        return;
    }
    m_relations->clearItems();
    m_relations->setVisible(false);
}

void CCampDetailUI::sortRelations(int column)
{
    if (m_camp == nullptr)
        return;
    // The old column must be compared before it is overwritten below. A new column starts with
    // true and a repeated one flips: pressing header 2, 2, 3 gives true, false, true.
    s_relationDirection = column != s_relationColumn || !s_relationDirection;
    s_relationColumn = column;
    // The rows keep the camp manager's order whatever header was pressed.
    m_relations->setPairs(m_camp, CCampManager::getInstance()->getCampsInPlay());
    // selectTab hides the list on the other tabs, so it has to be shown again here.
    m_relations->setVisible(true);
}
