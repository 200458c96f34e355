/*
 * Trades with the caravans staying in the player's capital in four modes: buying or selling food
 * by amount, and buying or selling goods by chosen rows. A showing collects the caravans into
 * tabs, takes the surcharge and ends in the mode for buying food; selectMode then resets and
 * refills the panel for each change of mode. Food modes share m_amount, set by the slider or the
 * number pad. Goods modes share m_selection, whose entries point at the row records owned by
 * m_rows, so the selection must be cleared before those records are destroyed. A confirm asks a
 * question first, and its answer runs the trade through caravantrade and redraws the mode.
 */
#include "gui/visitors/CCaravanVisitUI.h"

#include "common/Delegate.h"
#include "common/SoundManager.h"
#include "common/TextConvert.h"
#include "general/AbilityNames.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/WidgetTips.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CSellItemList.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/MyRichText.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "game/CaravanTrade.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/PlayerCapital.h"
#include "world/RecordsChanged.h"

#include <algorithm>
#include <cstdlib>

using namespace cocos2d;

namespace {

// Indices into both m_lines and m_lineMarkup. The first two belong to the food panel, the next two
// to the buying summary and the last to the selling area.
enum Line { kTradeFoodLine = 0, kTradeMoneyLine = 1, kGoodsFoodLine = 2, kGoodsMoneyLine = 3, kTotalLine = 4 };

constexpr int kTabCaption = 71294;
constexpr int kBuyFoodTitle = 71284;
constexpr int kSellFoodTitle = 71285;
constexpr int kBuyGoodsTitle = 8401;
constexpr int kSellGoodsTitle = 8402;
constexpr int kBuyRemaining = 8403;
constexpr int kSellRemaining = 8408;
constexpr int kBuyRate = 8404;
constexpr int kSellRate = 8590;
constexpr int kSpecialtyText = 8421;
constexpr int kStoredText = 351;
constexpr int kPriceColumn = 415;
constexpr int kSortColumns[] = {508, 510};
constexpr int kListHeightCut = 100;
constexpr int kRateGap = 2;
constexpr int kTotalIconGap = 10;
constexpr int kTradeFontSize = 24;

// kPlainChange takes a number, the arrow and a number. The forms after it take the change first
// and the stock second. Gain and loss forms print the sign themselves, so callers pass positive
// amounts. kShortForm also gives the stock the style of the loss, for a price that cannot be paid.
constexpr const char* kPlainChange = "<codelist><code ts=\"2\">%d </code><code ts=\"2\">%s</code><code ts=\"2\"> %d</code></codelist>";
constexpr const char* kGainForm = "<codelist><code ts=\"18\">+%d </code><code ts=\"2\">/</code><code ts=\"2\">%d</code></codelist>";
constexpr const char* kLossForm = "<codelist><code ts=\"21\">-%d </code><code ts=\"2\">/</code><code ts=\"2\">%d</code></codelist>";
constexpr const char* kPlainForm = "<codelist><code ts=\"2\">%d </code><code ts=\"2\">/</code><code ts=\"2\">%d</code></codelist>";
constexpr const char* kShortForm = "<codelist><code ts=\"21\">-%d </code><code ts=\"2\">/</code><code ts=\"21\">%d</code></codelist>";
constexpr const char* kTotalGain = "<codelist><code ts=\"18\">+%d </code><code ts=\"2\">/</code><code ts=\"2\"> %d</code></codelist>";
constexpr const char* kTotalNone = "<codelist><code ts=\"18\">%d </code><code ts=\"2\">/</code><code ts=\"2\"> %d</code></codelist>";

std::string arrow()
{
    char buffer[8] = "";
    return copyArrowSymbol(buffer, sizeof buffer);
}

// The element must be a TItemHolderRecord. A sell list row is a SelectedEntry instead, so its
// stack has to be passed here and not the row itself.
CGameItem* itemOfRow(const void* element)
{
    return element ? static_cast<const TItemHolderRecord*>(element)->item : nullptr;
}

std::string itemName(const CGameItem* item)
{
    char name[256] = "";
    return item ? item->getName(name, sizeof name) : "---";
}

std::string typeCaption(const CGameItem& item)
{
    char name[128] = "";
    return itemTypeName(item.getType(), name, sizeof name);
}

std::string abilityName(int ability)
{
    char name[128] = "";
    return getAbilityName(ability, name, sizeof name);
}

} // namespace

CCaravanVisitUI::CCaravanVisitUI() = default;
CCaravanVisitUI::~CCaravanVisitUI() = default;

// Finds the widgets, creates both item lists and the five text lines, and connects their events.
// It returns false as soon as something required is missing, and the methods below then rely on
// these pointers without testing them.
bool CCaravanVisitUI::buildPage()
{
    Node* root = pageRoot();
    Node* modes = root->getChildByTag(kModeHolderTag);
    Node* tabs = root->getChildByTag(kTabHolderTag);
    m_foodPanel = root->getChildByTag(kFoodPanelTag);
    m_goodsPanel = root->getChildByTag(kGoodsPanelTag);
    if (modes == nullptr || tabs == nullptr || m_foodPanel == nullptr || m_goodsPanel == nullptr)
        return false;
    for (int mode = 0; mode < 4; ++mode) {
        auto* box = dynamic_cast<ui::CheckBox*>(modes->getChildByTag(mode));
        if (box == nullptr)
            return false;
        box->addEventListener([this, mode](Ref*, ui::CheckBox::EventType) { onModeClicked(mode); });
        m_modeBoxes[static_cast<std::size_t>(mode)] = box;
    }
    for (int tab = 0; tab < kTabs; ++tab) {
        auto* box = dynamic_cast<ui::CheckBox*>(tabs->getChildByTag(tab));
        if (box == nullptr)
            return false;
        // The sound plays when the click ticks the box. A click on the tab already open unticks
        // it, which counts as silent, and selectCaravan ticks it again.
        box->addEventListener([this, tab](Ref*, ui::CheckBox::EventType type) {
            selectCaravan(tab, type != ui::CheckBox::EventType::SELECTED);
        });
        m_tabs[static_cast<std::size_t>(tab)] = box;
    }
    m_remaining = pageWidgetAt<ui::Text>(m_foodPanel, {2});
    m_rate = pageWidgetAt<ui::Text>(m_foodPanel, {3});
    m_secondTitle = pageWidgetAt<ui::Text>(m_foodPanel, {4});
    m_firstTitle = pageWidgetAt<ui::Text>(m_foodPanel, {2453, 0});
    m_slider = pageWidgetAt<ui::Slider>(m_foodPanel, {5});
    m_amountButton = pageWidgetAt<ui::Button>(m_foodPanel, {6});
    m_amountText = pageWidgetAt<ui::Text>(m_foodPanel, {6, 0});
    for (int i = 0; i < 4; ++i)
        m_rateRow[static_cast<std::size_t>(i)] = m_foodPanel->getChildByTag(7 + i);
    m_foodIcons = m_foodPanel->getChildByTag(100);
    m_goodsTitle = pageWidgetAt<ui::Text>(m_goodsPanel, {2, 2276, 0});
    m_buySummary = m_goodsPanel->getChildByTag(100);
    m_sellArea = m_goodsPanel->getChildByTag(101);
    Node* listHolder = m_goodsPanel->getChildByTag(2);
    Node* sellHost = m_sellArea ? m_sellArea->getChildByTag(100) : nullptr;
    m_totalHolder = m_sellArea ? m_sellArea->getChildByTag(10) : nullptr;
    m_totalIcon = m_sellArea ? m_sellArea->getChildByTag(1290) : nullptr;
    // m_sellArea needs no test of its own, because without it sellHost is null. m_totalIcon is
    // left out on purpose of the test: refreshSellTotal does without it.
    if (!m_remaining || !m_rate || !m_secondTitle || !m_firstTitle || !m_slider || !m_amountButton || !m_amountText ||
        !m_foodIcons || !m_goodsTitle || !m_buySummary || !listHolder || !sellHost || !m_totalHolder ||
        std::find(m_rateRow.begin(), m_rateRow.end(), nullptr) != m_rateRow.end())
        return false;

    const Rect rect = getPageListRect(0);
    // The list takes the page's standard rectangle but is 100 lower, which is what kListHeightCut
    // removes from its height.
    m_list = CItemListVertical::create(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                                       static_cast<int>(rect.size.width),
                                       static_cast<int>(rect.size.height) - kListHeightCut, this, listHolder);
    if (m_list == nullptr)
        return false;
    for (int column : kSortColumns)
        m_list->addSortOption(pagetext::columnCaption(column), column);
    m_list->resetFilters();
    // The three events of the main list lead back here: a toggled row changes one entry, a reset
    // drops the selection, and a filter change drops it and rebuilds the rows.
    m_list->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void* row) { onRowClicked(row); }));
    m_list->setResetDelegate(new galehold::CFunctionDelegate<int>([this](int) { onSelectionReset(); }));
    m_list->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onFilterChanged(); }));
    m_list->clearItems();
    listHolder->addChild(m_list);

    const Color4B words(243, 225, 182, 255);
    m_lines[kTradeFoodLine] = addPageRichText(m_foodIcons->getChildByTag(10), 0, 1, kTradeFontSize, words, Vec2(0, 0));
    m_lines[kTradeMoneyLine] = addPageRichText(m_foodIcons->getChildByTag(11), 0, 1, kTradeFontSize, words, Vec2(0, 0));
    m_lines[kGoodsFoodLine] = addPageRichText(m_buySummary->getChildByTag(10), 0, 1, kTradeFontSize, words, Vec2(0, 0));
    m_lines[kGoodsMoneyLine] = addPageRichText(m_buySummary->getChildByTag(11), 0, 1, kTradeFontSize, words, Vec2(0, 0));
    m_lines[kTotalLine] = addPageRichText(m_totalHolder, 2, 1, kTradeFontSize, words, Vec2(0, 0));
    // The five lines are tested together once all have been created, so a missing holder for one
    // of them fails the whole page.
    if (std::find(m_lines.begin(), m_lines.end(), nullptr) != m_lines.end())
        return false;
    const Size sellSize = sellHost->getContentSize();
    m_sellList = CSellItemList::create(0, 0, static_cast<int>(sellSize.width), static_cast<int>(sellSize.height), this);
    if (m_sellList == nullptr)
        return false;
    m_sellList->resetFilters();
    m_sellList->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { onFilterChanged(); }));
    // The sell list hands over the stack, which is the row record of the main list, so both lists
    // can be brought into step from one pointer.
    m_sellList->onRemove = [this](TItemHolderRecord* stack) { removeFromSellList(stack); };
    // The rows of the sell list are the entries of m_selection themselves. A new count is thus
    // already in the selection and just the total has to be worked out again.
    m_sellList->onCountChanged = [this]() { refreshSellTotal(); };
    sellHost->addChild(m_sellList);

    m_amountButton->addClickEventListener([this](Ref*) { onAmountClicked(); });
    m_slider->addEventListener([this](Ref*, ui::Slider::EventType) { onSliderChanged(); });
    if (Node* tipHolder = root->getChildByTag(789))
        m_tipPicture = dynamic_cast<ui::ImageView*>(tipHolder->getChildByTag(345));
    if (Node* unused = m_goodsPanel->getChildByTag(714))
        unused->setVisible(false);
    return true;
}

void CCaravanVisitUI::refreshPage()
{
    showSequence();
}

// The visitor passed in is not used: the page opens as it does for any showing, with the first
// caravan found.
void CCaravanVisitUI::openForMission(CNpcInfo*)
{
    showSequence();
}

// The order matters. The caravans must be collected before the first is selected, and the
// surcharge must be known before a goods mode prices anything. The surcharge is then kept for the
// whole showing.
void CCaravanVisitUI::showSequence()
{
    m_listPosition = 0;
    collectCaravans();
    selectCaravan(0, true);
    m_surcharge = caravantrade::overdueSurcharge();
    resetFood();
    resetGoods();
    // Whatever mode the page was left in, a new showing starts with buying food.
    selectMode(kBuyFood);
}

void CCaravanVisitUI::hidePage()
{
    records::noteChanged();
}

// Keeps the visitors of the first kTabs slots who are in the capital, have an open task and a
// general who is not busy. Without a capital the loop does not run and all tabs are hidden.
void CCaravanVisitUI::collectCaravans()
{
    m_caravans.clear();
    CCity* capital = playerCapital();
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    for (int slot = 0; slot < kTabs && capital; ++slot) {
        CNpcInfo* npc = npcs->getNpc(slot);
        const CGeneral* general = npc ? npc->getGeneral() : nullptr;
        // The list is packed, so a tab number is a place in m_caravans and not a slot. If slots 0
        // and 2 qualify, they become tabs 0 and 1.
        if (npc && npc->city == capital && npc->hasOpenTask() && general && !general->isBusy())
            m_caravans.push_back(npc);
    }
    for (int tab = 0; tab < kTabs; ++tab) {
        ui::CheckBox* box = m_tabs[static_cast<std::size_t>(tab)];
        const bool shown = tab < static_cast<int>(m_caravans.size());
        box->setVisible(shown);
        // The caption follows the caravan's id and not the tab, so it stays right when tabs move
        // up: id 2 on tab 1 shows text 71294 + 2 = 71296.
        if (shown)
            if (auto* caption = dynamic_cast<ui::Text*>(box->getChildByTag(0)))
                caption->setString(pagetext::text(kTabCaption + m_caravans[static_cast<std::size_t>(tab)]->id));
    }
}

// Makes one caravan the trading partner and starts the trade afresh. A tab past the end wraps
// round, so tab 3 with two caravans gives caravan 1, and an empty list leaves m_caravan null.
// Amount and selection are reset because they were made against the former caravan's rate and
// goods.
void CCaravanVisitUI::selectCaravan(int tab, bool silent)
{
    if (!silent)
        SoundManager::getInstance()->playUISound(0);
    for (int t = 0; t < kTabs; ++t) {
        ui::CheckBox* box = m_tabs[static_cast<std::size_t>(t)];
        box->setSelected(t == tab);
        applyWidgetStyle(box);
    }
    // No caravan stays when a task script opens the page on its own: then there is nobody to trade with.
    m_caravan = m_caravans.empty() ? nullptr
                                   : m_caravans[static_cast<std::size_t>(tab) % m_caravans.size()];
    resetFood();
    resetGoods();
    // Selling goods falls back to buying food when the caravan changes; the other modes are kept.
    selectMode(m_mode == kSellGoods ? kBuyFood : m_mode);
}

// A position of -1 tells rememberListPosition not to store the scroll position, so the new mode's
// list starts at the top instead of at the row of another list.
void CCaravanVisitUI::onModeClicked(int mode)
{
    SoundManager::getInstance()->playUISound(0);
    m_listPosition = -1;
    selectMode(mode);
}

// Values outside 0 to 3 are held to the nearest mode, so 7 becomes 3. The mode is stored before
// switchMode, which reads it, as do the resets it calls.
void CCaravanVisitUI::selectMode(int mode)
{
    m_mode = std::clamp(mode, 0, 3);
    for (int m = 0; m < 4; ++m) {
        ui::CheckBox* box = m_modeBoxes[static_cast<std::size_t>(m)];
        box->setSelected(m == m_mode);
        applyWidgetStyle(box);
    }
    switchMode();
    updateConfirmButton();
}

// Shows the panel of the mode, then resets it and fills it in that order, because the fill works
// from an empty amount or selection. Choosing the current mode again therefore also drops what was
// entered.
void CCaravanVisitUI::switchMode()
{
    const bool food = m_mode == kBuyFood || m_mode == kSellFood;
    m_foodPanel->setVisible(food);
    m_goodsPanel->setVisible(!food);
    switch (m_mode) {
    case kBuyFood:
        resetFood();
        refreshBuyFood();
        setPageText(m_firstTitle, pagetext::text(kBuyFoodTitle));
        setPageText(m_secondTitle, pagetext::text(kBuyFoodTitle));
        break;
    case kSellFood:
        resetFood();
        refreshSellFood();
        setPageText(m_firstTitle, pagetext::text(kSellFoodTitle));
        setPageText(m_secondTitle, pagetext::text(kSellFoodTitle));
        break;
    case kBuyGoods:
        // Must come before fillItemList: it clears the selection while the row records it points
        // at still exist.
        resetGoods();
        m_buySummary->setVisible(true);
        m_sellArea->setVisible(false);
        fillItemList();
        refreshBuySummary();
        setPageText(m_goodsTitle, pagetext::text(kBuyGoodsTitle));
        break;
    default:
        resetGoods();
        m_buySummary->setVisible(false);
        m_sellArea->setVisible(true);
        fillItemList();
        // The selection is empty at this point, so this leaves the sell list without rows and the
        // total below at zero.
        fillSellList();
        refreshSellTotal();
        setPageText(m_goodsTitle, pagetext::text(kSellGoodsTitle));
        break;
    }
    updateConfirmButton();
}

// ---- food

void CCaravanVisitUI::resetFood()
{
    m_amount = 0;
    // Anything but selling food counts as buying, so the texts have a defined form even when this
    // runs in a goods mode from selectCaravan.
    const bool buying = m_mode != kSellFood;
    setPageText(m_remaining, pagetext::formatTextPlain(buying ? kBuyRemaining : kSellRemaining, "0"));
    setPageText(m_rate, pagetext::formatTextPlain(buying ? kBuyRate : kSellRate, 0.0));
    m_slider->setPercent(0);
    setPageText(m_amountText, "0");
    const std::string to = arrow();
    setLine(kTradeFoodLine, pagetext::formatMarkup(kPlainChange, 0, to, 0));
    setLine(kTradeMoneyLine, pagetext::formatMarkup(kPlainChange, 0, to, 0));
    if (Node* icon = m_foodIcons->getChildByTag(0))
        icon->setName(buying ? "tips_btn_food" : "tips_btn_foodcost");
    if (Node* icon = m_foodIcons->getChildByTag(1))
        icon->setName(buying ? "tips_btn_moneycost" : "tips_btn_money");
}

void CCaravanVisitUI::refreshBuyFood()
{
    refreshFood(true);
}

void CCaravanVisitUI::refreshSellFood()
{
    refreshFood(false);
}

// Redraws the food panel from m_amount and the current stocks of caravan and capital. Without
// either of them just the confirm button is updated, and the zeros of resetFood remain.
void CCaravanVisitUI::refreshFood(bool buying)
{
    CCity* capital = playerCapital();
    if (m_caravan == nullptr || capital == nullptr) {
        updateConfirmButton();
        return;
    }
    const float r = m_caravan->getExchangeRate();
    const int money = capital->getEffectiveMoney();
    const int food = capital->getEffectiveFood();
    const int most = buying ? caravantrade::buyFoodMaximum(*m_caravan, *capital)
                            : caravantrade::sellFoodMaximum(*m_caravan, *capital);
    // Shows what could still be traded: a maximum of 200 with 50 chosen leaves 150.
    setPageText(m_remaining,
                pagetext::formatTextPlain(buying ? kBuyRemaining : kSellRemaining, std::to_string(most - m_amount)));
    // When selling, the rate shown is 1.2 times the caravan's rate, so a rate of 10 is shown as
    // 12.
    setPageText(m_rate, pagetext::formatTextPlain(buying ? kBuyRate : kSellRate,
                                                  static_cast<double>(buying ? r : r * 1.2f)));
    // Runs after the rate text is set, because the row is laid out from that text's width.
    placeRateRow();
    // The slider follows the amount, so a typed number moves it too: 50 of 200 gives 25. A maximum
    // of 0 is replaced by 1 to avoid dividing by zero.
    m_slider->setPercent(
        static_cast<int>(static_cast<float>(m_amount) / static_cast<float>(most > 0 ? most : 1) * 100.0f));
    setPageText(m_amountText, std::to_string(m_amount));
    // Bought food comes in and money goes out; sold food the other way round.
    const int paid = buying ? caravantrade::shownFoodCost(m_amount, r) : caravantrade::foodSaleIncome(m_amount, r);
    // With nothing chosen both lines are plain. Otherwise one gains and the other loses, and which
    // one depends on the direction of the trade.
    const char* foodForm = m_amount == 0 ? kPlainForm : buying ? kGainForm : kLossForm;
    const char* moneyForm = m_amount == 0 ? kPlainForm : buying ? kLossForm : kGainForm;
    setLine(kTradeFoodLine, pagetext::formatMarkup(foodForm, m_amount, food));
    setLine(kTradeMoneyLine, pagetext::formatMarkup(moneyForm, paid, money));
    updateConfirmButton();
}

// Sets the four widgets after the rate text one behind the other, each starting 2 past the right
// edge of the one before it. The edge takes account of the anchor: a text at 100 that is 80 wide
// with anchor 0.5 ends at 140. A following widget 20 wide with the same anchor is then placed at
// 140 + 2 + 10 = 152.
void CCaravanVisitUI::placeRateRow()
{
    Node* previous = m_rate;
    for (Node* widget : m_rateRow) {
        const float right = previous->getPositionX() +
                            previous->getContentSize().width * (1.0f - previous->getAnchorPoint().x) * previous->getScaleX();
        widget->setPositionX(right + kRateGap + widget->getContentSize().width * widget->getAnchorPoint().x);
        previous = widget;
    }
    if (auto* one = dynamic_cast<ui::Text*>(m_rateRow[2]))
        one->setString("1");
}

// Opens the number pad with a range from 0 to the most that can be traded now. It does nothing in
// the goods modes or without a caravan or capital.
void CCaravanVisitUI::onAmountClicked()
{
    SoundManager::getInstance()->playUISound(0);
    CCity* capital = playerCapital();
    if ((m_mode != kBuyFood && m_mode != kSellFood) || m_caravan == nullptr || capital == nullptr)
        return;
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    if (pad == nullptr)
        return;
    // The number pad is a shared instance, so its result is directed to this page before it is
    // shown.
    pad->setResultDelegate(new galehold::CFunctionDelegate<CNumberInputdlgUI*, int>(
        [this](CNumberInputdlgUI*, int value) { onAmountEntered(value); }));
    // Drops a cancel handler that another user of the shared pad may have left.
    pad->clearCancelDelegate();
    if (m_mode == kBuyFood)
        pad->showNumberInput(0, caravantrade::buyFoodMaximum(*m_caravan, *capital), 0, 1, 1);
    else
        pad->showNumberInput(0, caravantrade::sellFoodMaximum(*m_caravan, *capital), 0, 2, 1);
}

void CCaravanVisitUI::onAmountEntered(int value)
{
    CCity* capital = playerCapital();
    if (m_caravan == nullptr || capital == nullptr)
        return;
    // The pad offers no more than the mode's maximum; an answer from elsewhere is held to it as well.
    const int most = m_mode == kBuyFood ? caravantrade::buyFoodMaximum(*m_caravan, *capital)
                                         : caravantrade::sellFoodMaximum(*m_caravan, *capital);
    // With a maximum of 120 an answer of 500 becomes 120. The inner max keeps the upper bound at 0
    // or more, since std::clamp requires that it is not below the lower one.
    m_amount = std::clamp(value, 0, std::max(0, most));
    if (m_mode == kBuyFood)
        refreshBuyFood();
    else if (m_mode == kSellFood)
        refreshSellFood();
}

// Turns the slider's percentage into an amount and redraws. The redraw sets the slider from the
// amount, and as that is cut to a whole number the slider can shift: 50 percent of a maximum of 3
// gives 1, which puts it at 33.
void CCaravanVisitUI::onSliderChanged()
{
    CCity* capital = playerCapital();
    if (m_caravan == nullptr || capital == nullptr)
        return;
    const float p = static_cast<float>(m_slider->getPercent()) / 100.0f;
    if (m_mode == kBuyFood) {
        const float r = m_caravan->getExchangeRate();
        const auto money = static_cast<float>(capital->getEffectiveMoney());
        const int stock = m_caravan->values[caravantrade::kFoodForSaleSlot];
        // The percentage is taken of whichever is smaller, what the money buys or what the caravan
        // has. With 100 money and a rate of 2, 200 food can be paid for. At 50 percent a stock of
        // 500 gives 100 * 0.5 * 2 = 100, while a stock of 150 gives 75.
        m_amount = static_cast<float>(stock) > money * r ? static_cast<int>(money * p * r)
                                                         : static_cast<int>(static_cast<float>(stock) * p);
        refreshBuyFood();
    } else if (m_mode == kSellFood) {
        m_amount = static_cast<int>(static_cast<float>(caravantrade::sellFoodMaximum(*m_caravan, *capital)) * p);
        refreshSellFood();
    }
}

// ---- goods

int CCaravanVisitUI::getItemPrice(const CGameItem& item) const
{
    // With a caravan the price depends on it and on the surcharge of this showing. Without one the
    // item's own price is used.
    return m_caravan ? caravantrade::goodsPrice(*m_caravan, item, m_surcharge) : item.price;
}

// Counts each selected row once and ignores the entry's count, which fits buying because the
// caravan's goods are listed as single pieces.
int CCaravanVisitUI::getTotalPrice() const
{
    int total = 0;
    for (const SelectedEntry& entry : m_selection)
        if (CGameItem* item = itemOfRow(entry.stack))
            total += getItemPrice(*item);
    return total;
}

// Unlike getTotalPrice this uses each entry's count, because part of a stack can be sold.
int CCaravanVisitUI::sellTotal() const
{
    int total = 0;
    for (const SelectedEntry& entry : m_selection)
        if (CGameItem* item = itemOfRow(entry.stack))
            total += caravantrade::saleValue(*item, entry.count);
    return total;
}

// Keeps the first visible row so that a refill can return to it. The value -1 is left alone,
// because it marks a change of mode that should start at the top.
void CCaravanVisitUI::rememberListPosition()
{
    if (m_listPosition != -1)
        m_listPosition = m_list->getFirstRow();
}

void CCaravanVisitUI::resetGoods()
{
    // Has to run before the list is cleared, since an empty list no longer knows its first visible
    // row.
    rememberListPosition();
    m_selection.clear();
    m_list->clearItems();
    m_sellList->clearItems();
    m_list->resetFilters();
    const std::string to = arrow();
    setLine(kGoodsFoodLine, pagetext::formatMarkup(kPlainChange, 0, to, 0));
    setLine(kGoodsMoneyLine, pagetext::formatMarkup(kPlainChange, 0, to, 0));
}

// The list goes first: it holds bare pointers to the records, which are destroyed when m_rows is
// cleared. Callers must also have emptied m_selection, which points at the same records.
void CCaravanVisitUI::clearRows()
{
    m_list->clearItems();
    m_rows.clear();
}

// Rebuilds the rows from the caravan's goods or the camp's store, depending on the mode, and
// applies the list's type filter. Every former row pointer is invalid afterwards. Without a
// caravan, or without a capital and its owner when selling, the list is empty.
void CCaravanVisitUI::fillItemList()
{
    clearRows();
    // Index and value are read before the refill. Index 0 means no filter; otherwise the value is
    // the item type to keep.
    const int filter = m_list->getFilterIndex();
    const auto value = static_cast<int>(m_list->getFilterValue());
    std::vector<void*> shown;
    auto add = [&](CGameItem* item, int count) {
        // The type is offered as a filter before the item is tested against the current one, so
        // types hidden at the moment can still be chosen.
        m_list->addFilterOption(typeCaption(*item), static_cast<std::uint64_t>(item->getType()));
        if (filter != 0 && item->getType() != value)
            return;
        // Each record is allocated by itself, so the pointer given to the list stays valid when
        // m_rows grows.
        auto row = std::make_unique<TItemHolderRecord>();
        row->item = item;
        row->count = count;
        shown.push_back(row.get());
        m_rows.push_back(std::move(row));
    };
    CCity* capital = playerCapital();
    if (m_mode == kBuyGoods && m_caravan) {
        // The caravan's goods are listed as they are: their owners stay untouched.
        for (CGameItem* item : caravantrade::offeredGoods(*m_caravan))
            add(item, 1);
        // The cell writer is set before the list is filled, so that the rows are written in the
        // form of the current mode.
        m_list->rowTextProvider = [this](void* e, int line, std::vector<RichTextSegment>& out) {
            writeGoodsCell(e, line, out);
        };
    } else if (m_mode == kSellGoods && capital && capital->getCityOwner()) {
        // Empty entries, used-up stacks and items that may not be sold are left out, so each row
        // of the store has at least one piece.
        for (const CampItemEntry& entry : capital->getCityOwner()->getItemList())
            if (entry.item && entry.count > 0 && caravantrade::isSellable(*entry.item))
                add(entry.item, entry.count);
        m_list->rowTextProvider = [this](void* e, int line, std::vector<RichTextSegment>& out) {
            writeStoreCell(e, line, out);
        };
    }
    CGameListVertical2::fillGameList(m_list, &shown, static_cast<int>(shown.size()), nullptr, nullptr, true);
    // Returns to the remembered place; a position of 0 or -1 needs no scrolling.
    if (m_listPosition > 0)
        m_list->scrollToRow(m_listPosition + 1);
    // The place is used up, and a -1 set by a mode click ends here, so later refills can remember
    // a position again.
    m_listPosition = 0;
    updateConfirmButton();
}

// Adds the row with a count of 1, or removes it if it is already selected. Rows are compared by
// address, which works because a record keeps its address until the next fillItemList.
void CCaravanVisitUI::toggleSelection(TItemHolderRecord* row)
{
    if (row == nullptr)
        return;
    auto found = std::find_if(m_selection.begin(), m_selection.end(),
                              [row](const SelectedEntry& entry) { return entry.stack == row; });
    if (found != m_selection.end())
        m_selection.erase(found);
    else
        m_selection.push_back({row, 1});
    if (m_mode == kBuyGoods) {
        refreshBuySummary();
    } else if (m_mode == kSellGoods) {
        // Needed after every change of the selection: adding or erasing can move the entries in
        // memory, and the sell list holds their addresses.
        fillSellList();
        refreshSellTotal();
    }
}

void CCaravanVisitUI::onRowClicked(void* element)
{
    m_listPosition = 0;
    toggleSelection(static_cast<TItemHolderRecord*>(element));
    updateConfirmButton();
}

// The list has dropped its marks, so the selection is emptied as well and the totals follow.
void CCaravanVisitUI::onSelectionReset()
{
    m_listPosition = 0;
    m_selection.clear();
    if (m_mode == kSellGoods) {
        fillSellList();
        refreshSellTotal();
    } else if (m_mode == kBuyGoods) {
        refreshBuySummary();
    }
    updateConfirmButton();
}

void CCaravanVisitUI::onFilterChanged()
{
    // Must happen before fillItemList, which destroys the records the entries point at. A filter
    // change therefore gives up the current choice.
    m_selection.clear();
    fillItemList();
    if (m_mode == kSellGoods) {
        fillSellList();
        refreshSellTotal();
    } else if (m_mode == kBuyGoods) {
        refreshBuySummary();
    }
}

// Takes a stack out from the selling side. The element is a record in m_rows and not an entry of
// the selection, so it stays valid although toggleSelection erases its entry first. The main list
// is then deselected to match.
void CCaravanVisitUI::removeFromSellList(void* element)
{
    toggleSelection(static_cast<TItemHolderRecord*>(element));
    m_list->deselectItem(element);
    m_list->refreshRows();
    updateConfirmButton();
}

// Holds the count between 1 and the size of the stack: with 5 in store, 9 becomes 5 and 0 becomes
// 1. Removing a stack altogether goes through removeFromSellList.
void CCaravanVisitUI::setSellCount(void* element, int count)
{
    for (SelectedEntry& entry : m_selection)
        if (entry.stack == element)
            entry.count = std::clamp(count, 1, std::max(1, entry.stack->count));
    fillSellList();
    refreshSellTotal();
}

// Gives the list the addresses of the entries in m_selection. They hold until that vector next
// changes, so each change is followed by a call of this.
void CCaravanVisitUI::fillSellList()
{
    std::vector<void*> rows;
    for (SelectedEntry& entry : m_selection)
        rows.push_back(&entry);
    CGameListVertical2::fillGameList(m_sellList, &rows, 0, nullptr, nullptr, false);
}

void CCaravanVisitUI::refreshBuySummary()
{
    CCity* capital = playerCapital();
    const int food = capital ? capital->getEffectiveFood() : 0;
    const int money = capital ? capital->getEffectiveMoney() : 0;
    const int total = getTotalPrice();
    // Buying goods costs no food, so the same stock stands on both sides of the arrow.
    setLine(kGoodsFoodLine, pagetext::formatMarkup(kPlainChange, food, arrow(), food));
    // Nothing chosen shows a plain zero. With 300 to pay, 300 in hand still uses the normal loss
    // form, and 299 uses the form for too little money.
    if (total == 0)
        setLine(kGoodsMoneyLine, pagetext::formatMarkup(kPlainForm, 0, money));
    else
        setLine(kGoodsMoneyLine, pagetext::formatMarkup(money < total ? kShortForm : kLossForm, total, money));
}

void CCaravanVisitUI::refreshSellTotal()
{
    CCity* capital = playerCapital();
    const int money = capital ? capital->getEffectiveMoney() : 0;
    const int total = sellTotal();
    setLine(kTotalLine, total ? pagetext::formatMarkup(kTotalGain, total, money)
                              : pagetext::formatMarkup(kTotalNone, 0, money));
    // The icon stands left of the text, so it is placed after the line is set and can be measured.
    // With the holder at 500 and a text 120 wide it goes to 500 - 120 - 10 = 370.
    if (m_totalIcon != nullptr)
        m_totalIcon->setPositionX(m_totalHolder->getPositionX() -
                                  static_cast<float>(m_lines[kTotalLine]->getTextWidth()) - kTotalIconGap);
}

void CCaravanVisitUI::writeGoodsCell(void* element, int line, std::vector<RichTextSegment>& out) const
{
    CGameItem* item = itemOfRow(element);
    if (item == nullptr)
        return;
    std::string markup;
    if (line == 0) {
        const std::string price = std::to_string(getItemPrice(*item));
        // The specialty mark appears just while there is no surcharge.
        if (m_caravan && m_surcharge <= 0.0f && caravantrade::isSpecialty(*m_caravan, item->id))
            markup = pagetext::formatMarkup(
                "<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s    </code><code ts=\"21\">%s </code></codelist>",
                pagetext::columnCaption(kPriceColumn), price, pagetext::text(kSpecialtyText));
        else
            markup = pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s    </code></codelist>",
                                            pagetext::columnCaption(kPriceColumn) + ": ", price + "  ");
    } else if (line == 1) {
        // A negative ability means an unused place. One found ability may sit in either place, so
        // its index is used; with two found they must be 0 and 1.
        std::vector<int> rows;
        for (int row = 0; row < 2; ++row)
            if (item->ability[row] >= 0)
                rows.push_back(row);
        if (rows.empty())
            markup = "<codelist><code ts=\"2\"> </code></codelist>";
        else if (rows.size() == 1)
            markup = pagetext::formatMarkup("<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>",
                                            abilityName(item->ability[rows[0]]) + "+ ",
                                            std::to_string(item->getAbilityBonus(rows[0])));
        else
            markup = pagetext::formatMarkup(
                "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s    </code><code ts=\"1\">%s </code><code "
                "ts=\"2\">%s</code></codelist>",
                abilityName(item->ability[0]) + "+ ", std::to_string(item->getAbilityBonus(0)) + "    ",
                abilityName(item->ability[1]) + "+ ", std::to_string(item->getAbilityBonus(1)));
    } else {
        return;
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

void CCaravanVisitUI::writeStoreCell(void* element, int line, std::vector<RichTextSegment>& out) const
{
    const auto* record = static_cast<const TItemHolderRecord*>(element);
    CGameItem* item = itemOfRow(element);
    if (item == nullptr)
        return;
    std::string markup;
    if (line == 0) {
        markup = pagetext::formatMarkup(
            "<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s  </code><code ts=\"13\">%s </code><code "
            "ts=\"5\">%s</code></codelist>",
            // Kept tight: the line sits right of the item's name in the row.
            pagetext::columnCaption(kPriceColumn) + ":", std::to_string(caravantrade::saleValue(*item, 1)),
            std::string(pagetext::text(kStoredText)) + ":", std::to_string(record->count));
    } else if (line == 1) {
        std::vector<int> rows;
        for (int row = 0; row < 3; ++row)
            if (item->ability[row] >= 0)
                rows.push_back(row);
        std::string runs;
        // Three abilities are written more tightly to fit the line. With one or two, a bonus of 5
        // reads as the name, "+ " and 5; with three the plus moves to the number, giving the name
        // and then +5 in style 22.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            pagetext::appendCode(runs, 1, abilityName(item->ability[rows[i]]) + (rows.size() == 3 ? " " : "+ "));
            // Appended piece by piece: GCC's string-overflow check misreads a literal joined to a temporary.
            std::string bonus = rows.size() == 3 ? "+" : "";
            bonus += std::to_string(item->getAbilityBonus(rows[i]));
            if (i + 1 < rows.size())
                bonus += "   ";
            pagetext::appendCode(runs, rows.size() == 3 ? 22 : 2, bonus);
        }
        // Without abilities a single blank is written, so the line still has content.
        markup = rows.empty() ? "<codelist><code ts=\"2\"> </code></codelist>" : pagetext::codelist(runs);
    } else {
        return;
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

// ---- confirming

bool CCaravanVisitUI::confirmAllowed() const
{
    // The base condition of all modes is a caravan and a capital. Food is judged by caravantrade,
    // while goods are judged here by the selection.
    CCity* capital = playerCapital();
    if (m_caravan == nullptr || capital == nullptr)
        return false;
    switch (m_mode) {
    case kBuyFood:
        return caravantrade::canBuyFood(*m_caravan, *capital, m_amount);
    case kSellFood:
        return caravantrade::canSellFood(*m_caravan, *capital, m_amount);
    case kBuyGoods: {
        // An empty selection adds up to 0 and is refused, so this one test also covers having
        // chosen nothing. Money equal to the total is enough.
        const int total = getTotalPrice();
        return total != 0 && capital->getEffectiveMoney() >= total;
    }
    default:
        return !m_selection.empty();
    }
}

// Names at most the first two items, parted by a comma. For three or more the question adds the
// number from selectedCount.
std::string CCaravanVisitUI::selectedNames() const
{
    std::string names;
    for (std::size_t i = 0; i < m_selection.size() && i < 2; ++i) {
        if (i)
            names += ',';
        names += itemName(itemOfRow(m_selection[i].stack));
    }
    return names;
}

// Counts pieces and not rows: two stacks with 1 and 4 pieces give 5.
int CCaravanVisitUI::selectedCount() const
{
    int n = 0;
    for (const SelectedEntry& entry : m_selection)
        n += entry.count;
    return n;
}

// Builds the question for the current mode and shows it; nothing is traded until the answer
// arrives in onConfirmAnswer.
void CCaravanVisitUI::askConfirm()
{
    SoundManager::getInstance()->playUISound(0);
    // Also makes sure that m_caravan is set, which the lines below use without a test.
    if (!confirmAllowed())
        return;
    const float r = m_caravan->getExchangeRate();
    switch (m_mode) {
    case kBuyFood:
        m_question = pagetext::formatTextPlain(8417, caravantrade::paidFoodCost(m_amount, r), m_amount);
        break;
    case kSellFood:
        m_question = pagetext::formatTextPlain(8418, m_amount, caravantrade::foodSaleIncome(m_amount, r));
        break;
    case kBuyGoods:
        // A single row has a shorter text without a number; several rows name up to two items and
        // the number of pieces.
        m_question = m_selection.size() == 1
                         ? pagetext::formatTextPlain(8419, getTotalPrice(), selectedNames())
                         : pagetext::formatTextPlain(71449, getTotalPrice(), selectedNames(), selectedCount());
        break;
    default:
        m_question = m_selection.size() == 1
                         ? pagetext::formatTextPlain(8420, selectedNames(), sellTotal())
                         : pagetext::formatTextPlain(71450, selectedNames(), selectedCount(), sellTotal());
        break;
    }
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    box->setSpeakerByText(std::to_string(m_caravan->generalId).c_str(), 0);
    box->setText(m_question.c_str());
    box->showQuery();
    box->setResultCallback([this](int answer) { onConfirmAnswer(answer); });
}

// The answer 1 carries out the trade and any other value declines it. Caravan and capital are
// tested again, because the state may have changed since the question was asked.
void CCaravanVisitUI::onConfirmAnswer(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    CCity* capital = playerCapital();
    if (answer != 1 || m_caravan == nullptr || capital == nullptr) {
        // Declining sets a food amount back to 0, while a selection of goods is kept so the player
        // can go on changing it.
        if (m_mode == kBuyFood || m_mode == kSellFood) {
            m_amount = 0;
            m_mode == kBuyFood ? refreshBuyFood() : refreshSellFood();
        }
        return;
    }
    bool traded = false;
    switch (m_mode) {
    case kBuyFood:
        traded = caravantrade::buyFood(*m_caravan, *capital, m_amount);
        break;
    case kSellFood:
        traded = caravantrade::sellFood(*m_caravan, *capital, m_amount);
        break;
    case kBuyGoods: {
        std::vector<CGameItem*> goods;
        for (const SelectedEntry& entry : m_selection)
            goods.push_back(itemOfRow(entry.stack));
        traded = caravantrade::buyGoods(*m_caravan, *capital, goods, m_surcharge);
        break;
    }
    default: {
        // Items and counts are copied out first, because the selection and the row records they
        // are read from are emptied before the sale.
        std::vector<std::pair<CGameItem*, int>> entries;
        for (const SelectedEntry& entry : m_selection)
            entries.emplace_back(itemOfRow(entry.stack), entry.count);
        // The rows name what is sold; they go before a sold item may leave the world.
        m_selection.clear();
        clearRows();
        traded = caravantrade::sellGoods(*m_caravan, *capital, entries);
        break;
    }
    }
    // Runs whether or not the trade succeeded. It resets the amount or selection and reads the
    // stocks again, so the page shows the state after the trade.
    selectMode(m_mode);
    if (traded)
        records::noteChanged();
}

// Gives the row record of an item as the list has it now. An item hidden by the filter has no
// record and gives null, and the pointer is good until the rows are next cleared.
void* CCaravanVisitUI::rowOf(const CGameItem* item) const
{
    for (const auto& row : m_rows)
        if (row->item == item)
            return row.get();
    return nullptr;
}

cocos2d::ui::CheckBox* CCaravanVisitUI::modeBox(int mode) const
{
    return mode >= 0 && mode < 4 ? m_modeBoxes[static_cast<std::size_t>(mode)] : nullptr;
}

cocos2d::ui::CheckBox* CCaravanVisitUI::caravanTab(int tab) const
{
    return tab >= 0 && tab < kTabs ? m_tabs[static_cast<std::size_t>(tab)] : nullptr;
}

std::string CCaravanVisitUI::lineWords(int line) const
{
    return line >= 0 && line < 5 ? richTextWords(m_lines[static_cast<std::size_t>(line)]) : "";
}

// Returns the markup stored by setLine, in contrast to lineWords, which reads the words from the
// widget. An index outside 0 to 4 gives an empty string.
std::string CCaravanVisitUI::lineMarkup(int line) const
{
    return line >= 0 && line < 5 ? m_lineMarkup[static_cast<std::size_t>(line)] : "";
}

std::string CCaravanVisitUI::remainingText() const
{
    return m_remaining ? m_remaining->getString() : "";
}

std::string CCaravanVisitUI::amountText() const
{
    return m_amountText ? m_amountText->getString() : "";
}

// Stores the markup and shows it in one step, so lineMarkup matches the widget. The index is not
// checked and should come from the Line values.
void CCaravanVisitUI::setLine(int line, const std::string& markup)
{
    m_lineMarkup[static_cast<std::size_t>(line)] = markup;
    setPageMarkup(m_lines[static_cast<std::size_t>(line)], markup);
}

void CCaravanVisitUI::onMouseEnter(Ref* widget, EventMouse*)
{
    showWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}

void CCaravanVisitUI::onMouseLeave(Ref* widget, EventMouse*)
{
    hideWidgetTip(dynamic_cast<ui::Widget*>(widget), m_tipPicture);
}
