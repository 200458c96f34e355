/*
 * Runs the banquet page: it lists the capital's officers who are fit to attend, lets the player
 * choose guests and one item, and shows the cost and the expected gains. Each change of guests
 * passes through refreshCosts, refreshEffects and updateConfirmButton, which all count the list's
 * selection anew. Confirming checks every condition again, has the order carried out and hands the
 * guests' ids and the grade to the report. When the report closes it calls back, and the page is
 * cleared and refilled.
 */
#include "gui/buildings/CBanquetUI.h"

#include "common/Delegate.h"
#include "common/LanguageId.h"
#include "common/SoundManager.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "game/BanquetRules.h"
#include "game/orders/Treasury.h"
#include "gui/buildings/CBanquetReportUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/widgets/MyRichText.h"
#include "gui/pages/PageColumns.h"
#include "gui/framework/PageMarkup.h"
#include "gui/pages/PageSingleton.h"
#include "gui/pages/PageTalk.h"
#include "gui/pages/PageWidgets.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/framework/StyleCodes.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/framework/WidgetTips.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <new>

using namespace cocos2d;

namespace {

// These tags must match the ones in the screen layout; if a widget that findWidgets requires is
// not found under its tag, the page fails to start.
constexpr int kBanquetListHolderTag = 326;
constexpr int kBanquetPanelTag = 329;
constexpr int kItemNameTag = 22;
constexpr int kItemButtonTag = 20;
constexpr int kClearButtonTag = 21;
constexpr int kCounterGroupTag = 546;
constexpr int kCounterTag = 100;
constexpr int kCounterMarkTag = 2579;
constexpr int kBanquetPictureTag = 298;
constexpr int kTipPanelTag = 789;
constexpr int kTipPictureTag = 345;
constexpr int kLoyaltyColumn = 12;
constexpr int kFirstRowColumn = 35;
// The name column of the item-and-holder rows the table shows.
constexpr int kItemNameColumn = 508;
constexpr int kListTableLayout = 17;
constexpr int kItemTableLayout = 18;
constexpr int kNoItemText = 134;
// Stands in the cost and gain lines while there is nothing to calculate.
constexpr const char* kDashes = "<codelist><code ts=\"2\">---</code></codelist>";

CBanquetUI* s_banquetUI = nullptr;

// Gives null for a null parent, an unknown tag or a widget of another type, so lookups can be
// nested and tested once at the end.
template <class T> T* banquetChildOf(Node* parent, int tag)
{
    return parent ? dynamic_cast<T*>(parent->getChildByTag(tag)) : nullptr;
}

} // namespace

CBanquetUI::CBanquetUI() = default;
CBanquetUI::~CBanquetUI() = default;

CBanquetUI* CBanquetUI::getInstance()
{
    return screenSingleton(
        s_banquetUI, [] { return new (std::nothrow) CBanquetUI(); }, [](CBanquetUI* page) { return page->initPage(); });
}

void CBanquetUI::registerPage()
{
    registerTabPage<CBanquetUI>(true);
}

void CBanquetUI::unregisterPage()
{
    registerTabPage<CBanquetUI>(false);
}

void CBanquetUI::destroyInstance()
{
    dropScreenSingleton(s_banquetUI);
}

CCamp* CBanquetUI::playerCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

// Null when the player has no camp, which is why callers test the city before using it.
CCity* CBanquetUI::capital()
{
    CCamp* camp = playerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// The order matters: the widgets are found first because the later steps use them untested, and
// the list is built before the selection is cleared.
bool CBanquetUI::initPage()
{
    if (!Layer::init())
        return false;
    m_root = loadScreenLayout(this, kScreenFile);
    if (m_root == nullptr || !findWidgets())
        return false;
    for (int n = 0; n < kLines; ++n) {
        const bool effect = n >= 3;
        m_lines[static_cast<std::size_t>(n)] = addPageRichText(
            banquetChildOf<Node>(banquetChildOf<Node>(m_panel, n), 1), effect ? 2 : 0, 1, 18, Color4B(0, 0, 0, 255), Vec2(0, 0));
        if (m_lines[static_cast<std::size_t>(n)] == nullptr)
            return false;
    }
    buildList();
    if (m_list == nullptr)
        return false;
    m_itemButton->addClickEventListener([this](Ref* sender) { chooseItem(sender); });
    const bool chinese = languageId() == 6;
    applyButtonStyle(m_itemButton, chinese ? 282 : 64);
    applyButtonStyle(m_counterMark, chinese ? 283 : 254);
    applyPictureStyle(m_picture, chinese ? 195 : 194);
    m_clearButton->addClickEventListener([this](Ref* sender) { clearItem(sender); });
    // Works on m_list without testing it, so it can run only after buildList has succeeded.
    clearSelection();
    return true;
}

bool CBanquetUI::findWidgets()
{
    m_panel = m_root->getChildByTag(kBanquetPanelTag);
    m_itemName = banquetChildOf<ui::Text>(m_panel, kItemNameTag);
    m_itemButton = banquetChildOf<ui::Button>(m_panel, kItemButtonTag);
    m_clearButton = banquetChildOf<ui::Button>(m_panel, kClearButtonTag);
    Node* counterGroup = banquetChildOf<Node>(m_panel, kCounterGroupTag);
    m_counter = banquetChildOf<ui::Text>(counterGroup, kCounterTag);
    m_counterMark = banquetChildOf<ui::Button>(counterGroup, kCounterMarkTag);
    m_picture = banquetChildOf<ui::ImageView>(m_panel, kBanquetPictureTag);
    m_tipPanel = m_root->getChildByTag(kTipPanelTag);
    m_tipPicture = banquetChildOf<ui::ImageView>(m_tipPanel, kTipPictureTag);
    // The panel and the counter group are covered by their children, which are null without them.
    // The holder is tested because buildList uses it directly. The tip panel and its picture are
    // left out, so the page starts without them.
    return m_itemName && m_itemButton && m_clearButton && m_counter && m_counterMark && m_picture &&
           m_root->getChildByTag(kBanquetListHolderTag) != nullptr;
}

void CBanquetUI::buildList()
{
    Node* holder = m_root->getChildByTag(kBanquetListHolderTag);
    // The list keeps left of the panel, inside the frame with its filter and table buttons above it, and above
    // the OK button: the common page list's box reached over the panel and the tab strip on this page.
    const Rect rect(0, 60, 768, 730);
    m_list = CGeneralListVertical::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                          static_cast<int>(rect.size.width), static_cast<int>(rect.size.height), this,
                                          holder);
    // The failure is not reported here; initPage sees that m_list is still null and gives up.
    if (m_list == nullptr)
        return;
    m_list->addSortOption(pagetext::columnCaption(kLoyaltyColumn), kLoyaltyColumn);
    m_list->resetFilters();
    m_list->setDefaultSortDirection(0);
    // A changed filter refills the whole list and drops the selection, while a toggled guest,
    // below, only brings the figures and the confirm button up to date.
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { refreshGuestList(); }));
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void*) { onGuestSelected(); }));
    m_list->tableLayoutKind = kListTableLayout;
    holder->addChild(m_list);
}

void CBanquetUI::showPage(int)
{
    refreshCounter();
    m_list->resetFilters();
    refreshGuestList();
    raisePage(this);
    setVisible(true);
}

// Forgets the rows, the marked guests and the chosen item, so the page starts afresh when it is
// shown again.
void CBanquetUI::hidePage()
{
    m_list->clearItems();
    clearSelection();
}

void CBanquetUI::closePage(Ref*, int)
{
    hidePage();
}

// Refreshes after a refusal as well as after a banquet. The marked guests are therefore dropped
// even when the banquet was refused, while the chosen item then stays.
void CBanquetUI::confirmPage(int)
{
    confirm();
    refreshCounter();
    refreshGuestList();
}

void CBanquetUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}

void CBanquetUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}

// Gives 0 while there is no list yet, so the figures can be worked out at any time.
int CBanquetUI::selectedCount() const
{
    return m_list ? m_list->getSelectedCount() : 0;
}

// Rebuilds the rows from the capital's present officers and then every figure that depends on the
// selection. Because the selection is cleared first, the costs fall back to dashes and the gains
// too.
void CBanquetUI::refreshGuestList()
{
    m_list->clearSelection();
    std::vector<void*> guests;
    // Without a capital the list is simply filled with nobody. An officer who is away on work, or
    // whose health or drunk state is not 0, is left out, so a guest who got drunk cannot be
    // invited again until that state is back to 0.
    if (CCity* city = capital())
        for (CGeneral* officer : city->getOfficerList())
            if (officer && !officer->isAwayOnWork() && officer->getHealthState() == 0 && officer->getDrunkState() == 0)
                guests.push_back(officer);
    // Set before the fill, so that the rows can ask for their text as soon as they are made.
    m_list->rowTextProvider = [this](void* general, int line, std::vector<RichTextSegment>& out) {
        writeRowText(general, line, out);
    };
    m_list->setShowItemIcons(true);
    CGameListVertical2::fillGameList(m_list, &guests, banquet::kMaxGuests, nullptr, nullptr, true);
    refreshCosts();
    refreshEffects();
    updateConfirmButton();
}

// Writes two lines a row, and any other line number adds nothing. The cast further down relies on
// refreshGuestList putting nothing but generals into the list.
void CBanquetUI::writeRowText(void* general, int line, std::vector<RichTextSegment>& out) const
{
    using pagetext::cellText;
    std::string markup;
    if (line == 0)
        markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>",
                                        pagetext::text(1601), cellText(general, kFirstRowColumn));
    else if (line == 1)
        markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code "
                                        "ts=\"1\">%s </code><code ts=\"2\">%d</code></codelist>",
                                        pagetext::columnCaption(kLoyaltyColumn), cellText(general, kLoyaltyColumn),
                                        pagetext::text(5177),
                                        static_cast<CGeneral*>(general)->getRelationWithPlayerLeader());
    else
        return;
    out.push_back(RichTextSegment{markup, 0, true});
}

void CBanquetUI::onGuestSelected()
{
    refreshCosts();
    refreshEffects();
    updateConfirmButton();
}

void CBanquetUI::refreshCosts()
{
    const int n = selectedCount();
    const int cost = banquet::kCostPerGuest * n;
    setPageMarkup(m_lines[0],
                  pagetext::formatMarkup("<codelist><code ts=\"2\">%d</code><code ts=\"2\">/%d</code></codelist>", n,
                                         banquet::kMaxGuests));
    const std::string costLine = cost < 1
                                     ? std::string(kDashes)
                                     : pagetext::formatMarkup("<codelist><code ts=\"21\">-%d</code></codelist>", cost);
    setPageMarkup(m_lines[1], costLine);
    setPageMarkup(m_lines[2], costLine);
}

void CBanquetUI::refreshEffects()
{
    const int n = selectedCount();
    // The grade depends on both the number of guests and the item's level, so a range can be shown
    // only when there is an item and at least one guest. Otherwise the gains show dashes, though a
    // chosen item still shows its name.
    if (m_item != nullptr && n > 0) {
        char name[256] = "";
        setPageText(m_itemName, m_item->getName(name, sizeof name));
        // Must follow the new text, since the fit is measured from the label's present size.
        fitItemName();
        const banquet::Preview p = banquet::preview(banquet::grade(n, m_item->getLevel()));
        const char* range = "<codelist><code ts=\"18\">+(%d~%d)</code></codelist>";
        setPageMarkup(m_lines[3], pagetext::formatMarkup(range, p.relationLow, p.relationHigh));
        setPageMarkup(m_lines[4], pagetext::formatMarkup(range, p.loyaltyLow, p.loyaltyHigh));
        return;
    }
    setPageMarkup(m_lines[3], kDashes);
    setPageMarkup(m_lines[4], kDashes);
    char name[256] = "";
    setPageText(m_itemName, m_item ? m_item->getName(name, sizeof name) : pagetext::text(kNoItemText));
    fitItemName();
}

void CBanquetUI::fitItemName()
{
    // A dish's name has the room left of the Choose button; a longer one takes a second line there.
    constexpr float kGap = 6.f;
    if (m_itemName == nullptr || m_itemButton == nullptr)
        return;
    const float anchor = m_itemName->getAnchorPoint().x;
    // The left edge is taken before wrapping, because wrapping changes the width. With anchor 0.5,
    // scale 1, position 100 and width 80 it is 60; if the button begins at 130, the name has 130 -
    // 60 - 6 = 64 to fill.
    const float left = m_itemName->getPositionX() - anchor * m_itemName->getContentSize().width * m_itemName->getScaleX();
    const float buttonLeft = m_itemButton->getPositionX() -
                             m_itemButton->getAnchorPoint().x * m_itemButton->getContentSize().width * m_itemButton->getScaleX();
    wrapTextToWidth(m_itemName, buttonLeft - left - kGap);
    // Puts the left edge back where it was: if the wrapped name of that example is 60 wide, its
    // position becomes 60 + 0.5 * 60 = 90.
    m_itemName->setPositionX(left + anchor * m_itemName->getContentSize().width * m_itemName->getScaleX());
}

void CBanquetUI::refreshCounter()
{
    setPageText(m_counter, pagetext::formatPlain("%d", CCampManager::getInstance()->counters.itemtype2));
    // The mark is placed from the width of the text just set, 12 units beyond it: a counter at 200
    // that is 30 wide puts the mark at 158.
    m_counterMark->setPositionX(m_counter->getPositionX() - m_counter->getContentSize().width - 12);
    refreshCosts();
    refreshEffects();
}

// Money and food must each cover the full cost, and the counter must be above 0. The least number
// of guests is not part of this test; confirm checks it and answers with a refusal.
void CBanquetUI::updateConfirmButton()
{
    const CCity* city = capital();
    const int cost = banquet::kCostPerGuest * selectedCount();
    const bool ready = m_item != nullptr && city != nullptr && city->getEffectiveMoney() >= cost &&
                       city->getEffectiveFood() >= cost && CCampManager::getInstance()->counters.itemtype2 > 0;
    setFrameButton(0, ready ? 1 : 0);
}

// Leaves the cost and gain lines as they are, so a caller on the visible page follows it with
// refreshCounter, which rewrites them.
void CBanquetUI::clearSelection()
{
    m_list->clearSelection();
    m_list->refreshRows();
    // Cleared before the button is updated, so that the button is worked out without an item.
    m_item = nullptr;
    updateConfirmButton();
}

void CBanquetUI::chooseItem(Ref* sender)
{
    // A call with a null sender opens the table without the click sound.
    if (sender != nullptr)
        SoundManager::getInstance()->playUISound(0);
    CGameElementList* table = CGameElementList::getEquipList();
    CCamp* camp = playerCamp();
    if (table == nullptr || camp == nullptr)
        return;
    // This destroys the records of the last table. The table works with plain pointers to them, so
    // they are kept in a member and not in a local that would end with this method.
    m_itemRows.clear();
    std::vector<void*> items;
    for (const CampItemEntry& entry : camp->getItemList()) {
        if (entry.item == nullptr || entry.item->getClass() != banquet::kItemClass)
            continue;
        // Each record is allocated on its own, so the pointers already collected stay valid when
        // m_itemRows grows.
        m_itemRows.push_back(std::make_unique<TItemHolderRecord>());
        m_itemRows.back()->item = entry.item;
        m_itemRows.back()->count = entry.count;
        items.push_back(m_itemRows.back().get());
    }
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(kItemTableLayout, groups);
    CGameElementList::sortElements(items, kItemNameColumn, true);
    table->openList(items, groups, 1, nullptr, nullptr, 0, false, false, 2);
    table->setResultDelegate(
        new galehold::CMethodDelegate<CBanquetUI, CGameElementList*, int, int*>(this, &CBanquetUI::onItemChosen));
}

void CBanquetUI::onItemChosen(CGameElementList* table, int answer, int* keepOpen)
{
    // A cancel leaves the banquet item as it was.
    if (answer != CGameElementList::kConfirm || table == nullptr)
        return;
    // Starts by asking the table to stay open and takes that back below only if a row was
    // selected. Confirming with no row therefore clears the item and leaves the table up for
    // another choice.
    if (keepOpen)
        *keepOpen = 1;
    const auto* row = static_cast<const TItemHolderRecord*>(table->getSelected(0));
    m_item = row ? row->item : nullptr;
    updateConfirmButton();
    refreshEffects();
    if (m_item != nullptr && keepOpen)
        *keepOpen = 0;
}

// Removes only the item; the marked guests and their cost remain.
void CBanquetUI::clearItem(Ref*)
{
    m_item = nullptr;
    updateConfirmButton();
    refreshEffects();
    SoundManager::getInstance()->playUISound(0);
}

// The checks run in a fixed order and the first that fails picks the one refusal spoken: with the
// counter at 0 and too few guests, only text 9248 is heard. The button's state is not relied on,
// as it does not cover the number of guests.
void CBanquetUI::confirm()
{
    SoundManager::getInstance()->playUISound(0);
    m_guests.clear();
    const int n = selectedCount();
    const int cost = banquet::kCostPerGuest * n;
    const CCity* city = capital();
    int refusal = 0;
    if (CCampManager::getInstance()->counters.itemtype2 <= 0)
        refusal = 9248;
    else if (n < banquet::kMinGuests)
        refusal = 9249;
    else if (city == nullptr || city->getEffectiveMoney() < cost || city->getEffectiveFood() < cost)
        refusal = 9250;
    else if (m_item == nullptr)
        refusal = 9251;
    if (refusal != 0) {
        speakPageRefusal(playerCamp(), 0, pagetext::formatTextPlain(refusal));
        return;
    }
    // The guests are copied out of the list here because holdBanquet clears the selection while it
    // still has work to do.
    for (int k = 0; k < n; ++k)
        m_guests.push_back(static_cast<CGeneral*>(m_list->getSelectedItem(k)));
    holdBanquet();
}

void CBanquetUI::holdBanquet()
{
    // The report works with ids and looks the generals up itself, so it needs nothing from this
    // page's list once it is open.
    std::list<int> ids;
    for (const CGeneral* guest : m_guests)
        ids.push_back(guest->id);
    // Has to come before clearSelection, which sets m_item to null. The grade it returns is handed
    // on, so the report settles on the same one.
    const int grade =
        orders::holdBanquet({playerCamp(), capital(), m_item, static_cast<int>(m_guests.size())});
    clearSelection();
    refreshCounter();
    refreshGuestList();
    CBanquetReportUI* report = CBanquetReportUI::getInstance();
    if (report == nullptr)
        return;
    report->open(ids, grade);
    // Setting the delegate after the open is early enough, because open only schedules its first
    // wait. A new one is made for each banquet, and the report takes ownership of it.
    report->setCloseDelegate(new galehold::CMethodDelegate<CBanquetUI, unsigned>(this, &CBanquetUI::onReportClosed));
}

// The report sends 1 when it closes; a 0 is ignored.
void CBanquetUI::onReportClosed(unsigned flag)
{
    if (flag == 0)
        return;
    clearSelection();
    refreshCounter();
    // The gains have been given by now, so this refill shows the new loyalty and relation and
    // leaves out guests who are no longer fit to attend.
    refreshGuestList();
}
