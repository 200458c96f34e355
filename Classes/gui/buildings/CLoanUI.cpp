/*
 * Runs a market page with five tabs: borrowing and repaying money or food with listed lenders, and
 * a shop that sells items for the capital's money. A tab click goes through onTabClicked, which
 * sets the check boxes, shows the matching panel and has setMode rebuild that tab's list; the
 * current mode is read back from the boxes. The chosen lender lives in m_selected, the chosen
 * goods in the list itself, and both feed the figures shown and confirmAllowed. Confirming a loan
 * acts at once, while a purchase waits for a query box's answer; both end by rebuilding the tab.
 */
#include "gui/buildings/CLoanUI.h"
#include "common/LanguageId.h"

#include "bigmap/WorldDesk.h"
#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "common/MonthsText.h"
#include "common/ReportLog.h"
#include "common/TextConvert.h"
#include "game/CTurnBased.h"
#include "game/MarketLoans.h"
#include "general/AbilityNames.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/LayoutHelpers.h"
#include "gui/framework/PageMarkup.h"
#include "gui/framework/StyleCodes.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CNpcListVertical.h"
#include "gui/pages/PageCaptions.h"
#include "gui/pages/PageColumns.h"
#include "gui/widgets/MyRichText.h"
#include "story/CNpcInfo.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"

#include <algorithm>

using namespace cocos2d;
using marketloans::LoanKind;

namespace {

constexpr int kLoanTabBarTag = 0;
constexpr int kLoanPanelTag = 1;
constexpr int kLoanListHolderTag = 1;
constexpr int kLoanDetailTag = 2;
constexpr int kLoanShopTotalTag = 3;
constexpr int kLoanGoodsHolderTag = 4;
constexpr int kLoanHiddenTag = 5;
constexpr int kLoanFirstCaptionTag = 10;
constexpr int kLoanTitleTags[2] = {100, 101};
constexpr int kLoanFilterBarMode = 2;

// Titles, the captions of rows 0 and 5, and the lender list's table layout, by mode.
struct ModeTexts {
    int title1;
    int title2;
    int firstCaption;
    int lastCaption;
};
// Indexed directly by mode, so the rows must stay in the order of CLoanUI::Mode. The shop's row
// has 0 for both captions because setMode returns before it would read them.
constexpr ModeTexts kLoanModeTexts[CLoanUI::kModes] = {
    {71458, 71460, 8534, 8536}, {71459, 71461, 8535, 8537}, {71458, 71460, 8534, 8536},
    {71459, 71461, 8535, 8537}, {8401, 71462, 0, 0}};
// One report text for each loan mode, 0 to 3. The shop, mode 4, has no entry, so the shop must be
// ruled out before indexing, as onConfirm does before it calls confirmLoan.
constexpr int kLoanReportTexts[4] = {8595, 8596, 8597, 8598};
constexpr int kLoanMoneyText = 6510;
constexpr int kLoanFoodText = 5629;
constexpr int kLoanRateText = 8540;
constexpr int kLoanTermText = 8539;
constexpr int kLoanShortMonthsText = 6672;
constexpr int kLoanYearText = 91;
constexpr int kLoanMonthText = 92;
// The month number is added to this base, so month 4 reads text 144.
constexpr int kLoanMonthNames = 140;
// The lender list's sort keys by money and food modes: the rate, the amount and the term of the offer, each a
// column of the lenders' table (which shows layout 100 + mode).
constexpr int kMoneySortColumns[] = {583, 582, 585};
constexpr int kFoodSortColumns[] = {590, 586, 587};
constexpr int kFirstLenderLayout = 100;
constexpr int kShopSortColumns[] = {508, 510};
constexpr int kShopTypeColumn = 406;
constexpr int kShopPriceColumn = 415;
constexpr int kShopDiscountText = 8421;
constexpr int kShopOneItemText = 8419;
constexpr int kShopItemsText = 71449;
constexpr const char* kShopSpeaker = "9000";

constexpr const char* kIntLine = "<codelist><code ts=\"2\">%d</code></codelist>";
constexpr const char* kTextLine = "<codelist><code ts=\"2\">%s</code></codelist>";
constexpr const char* kRateLine = "<codelist><code ts=\"2\">%.2f%%</code></codelist>";
constexpr const char* kDateLine = "<codelist><code ts=\"2\">%s%s</code></codelist>";
constexpr const char* kOfferLine = "<codelist><code ts=\"13\">%s </code><code ts=\"5\">%d</code></codelist>";
constexpr const char* kLenderTermsLine = "<codelist><code ts=\"1\">%s </code><code ts=\"2\">%s</code><code "
                                         "ts=\"22\">%s  </code><code ts=\"1\">%s </code><code ts=\"2\">%s</code>"
                                         "</codelist>";
constexpr const char* kDebtTermsLine = "<codelist><code ts=\"1\">%s </code><code ts=\"22\">%s  </code><code "
                                       "ts=\"1\">%s </code><code ts=\"2\">%s</code></codelist>";
constexpr const char* kFullPriceLine = "<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>";
constexpr const char* kCutPriceLine = "<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s  </code><code "
                                      "ts=\"21\">%s </code></codelist>";
constexpr const char* kOneBonusLine = "<codelist><code ts=\"1\">%s </code><code ts=\"22\">%s</code></codelist>";
constexpr const char* kTwoBonusLine = "<codelist><code ts=\"1\">%s </code><code ts=\"22\">%s</code><code "
                                      "ts=\"1\">%s </code><code ts=\"22\">%s</code></codelist>";
// Differs from kTotalLine only in the style of the last number, the money at hand. Both take the
// total, a separator and that money in the same order, so showShopTotal can swap one for the
// other.
constexpr const char* kShortTotalLine = "<codelist><code ts=\"21\">-%d</code><code ts=\"2\">%s</code><code "
                                        "ts=\"21\">%d</code></codelist>";
constexpr const char* kTotalLine = "<codelist><code ts=\"21\">-%d</code><code ts=\"2\">%s</code><code "
                                   "ts=\"2\">%d</code></codelist>";

CCamp* loanCamp()
{
    return CCampManager::getInstance()->getPlayerCamp();
}

CGeneral* loanLeader()
{
    CCamp* camp = loanCamp();
    return camp ? camp->getLeader() : nullptr;
}

bool isMoneyMode(int mode)
{
    return mode == CLoanUI::kBorrowMoney || mode == CLoanUI::kRepayMoney;
}

// Any mode that is not a money mode comes out as Food, the shop and -1 included, so callers have
// to exclude those two before they rely on the result.
LoanKind kindOfMode(int mode)
{
    return isMoneyMode(mode) ? LoanKind::Money : LoanKind::Food;
}

// The caller's format brings its own brackets and trailing spaces, which set the gaps between the
// parts of a lender's line. The float is widened because a %f conversion works on a double.
std::string percent(float value, const char* format)
{
    return pagetext::formatPlain(format, static_cast<double>(value));
}

std::string lenderName(const CNpcInfo* npc)
{
    return pagetext::fullName(npc ? npc->getGeneral() : nullptr);
}

// The digits are written into a local buffer, so the result must leave as a std::string that owns
// its copy.
std::string intText(int value)
{
    char buffer[kIntTextSize];
    return intToText(value, buffer);
}

} // namespace

CLoanUI::CLoanUI() = default;
CLoanUI::~CLoanUI() = default;

bool CLoanUI::buildPage()
{
    Node* root = pageRoot();
    for (int mode = 0; mode < kModes; ++mode) {
        // The boxes are found by tag, and each tag is the mode number itself. getMode and
        // onTabClicked depend on this, as they use getTag() as the mode.
        ui::CheckBox* box = pageWidgetAt<ui::CheckBox>(root, {kLoanTabBarTag, mode});
        if (box == nullptr)
            return false;
        // A click on the tab that is already chosen unchecks its box first. onTabClicked then gets
        // the same mode, sets the box again and rebuilds the tab, so a click can't leave the page
        // without a mode; only the sound is left out.
        box->addEventListener([this, box](Ref*, ui::CheckBox::EventType event) {
            onTabClicked(box->getTag(), event != ui::CheckBox::EventType::SELECTED);
        });
        m_tabs[static_cast<std::size_t>(mode)] = box;
    }
    m_panel = pageNodeAt(root, {kLoanPanelTag});
    m_detailPanel = pageNodeAt(root, {kLoanPanelTag, kLoanDetailTag});
    m_shopPanel = pageNodeAt(root, {kLoanPanelTag, kLoanShopTotalTag});
    // Tags count within one parent only, so the list holder may have tag 1 although the panel
    // around it has tag 1 too.
    m_lenderHolder = pageNodeAt(root, {kLoanPanelTag, kLoanListHolderTag});
    m_goodsHolder = pageNodeAt(root, {kLoanPanelTag, kLoanGoodsHolderTag});
    if (m_panel == nullptr || m_detailPanel == nullptr || m_shopPanel == nullptr || m_lenderHolder == nullptr ||
        m_goodsHolder == nullptr)
        return false;
    const Color4B ink(243, 225, 182, 255);
    for (int row = 0; row < kDetailRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        m_details[r] = addPageRichText(m_detailPanel->getChildByTag(row), 2, 1, 24, ink, Vec2(0, 0));
        // The captions of rows 0 to 5 have tags 10 to 15, next to the value holders with tags 0 to
        // 5 in the same panel.
        m_captions[r] = dynamic_cast<ui::Text*>(m_detailPanel->getChildByTag(kLoanFirstCaptionTag + row));
        if (m_details[r] == nullptr || m_captions[r] == nullptr)
            return false;
    }
    for (int line = 0; line < 2; ++line) {
        m_totals[static_cast<std::size_t>(line)] =
            addPageRichText(m_shopPanel->getChildByTag(line), 2, 1, 24, ink, Vec2(0, 0));
        m_titles[static_cast<std::size_t>(line)] =
            pageWidgetAt<ui::Text>(root, {kLoanPanelTag, kLoanTitleTags[line], 0});
        if (m_totals[static_cast<std::size_t>(line)] == nullptr || m_titles[static_cast<std::size_t>(line)] == nullptr)
            return false;
    }
    // Unlike the nodes tested above, this one may be absent without the page failing to build.
    if (Node* hidden = m_panel->getChildByTag(kLoanHiddenTag))
        hidden->setVisible(false);

    const Rect rect = getLoanListRect();
    const int x = static_cast<int>(rect.origin.x);
    const int y = static_cast<int>(rect.origin.y);
    const int width = static_cast<int>(rect.size.width);
    const int height = static_cast<int>(rect.size.height);
    // Both lists get the same rectangle but separate holders. They never show together, because
    // onTabClicked makes one visible and hides the other.
    m_lenders = CNpcListVertical::create(x, y, width, height, this, m_lenderHolder);
    m_goods = CItemListVertical::create(x, y, width, height, this, m_goodsHolder);
    if (m_lenders == nullptr || m_goods == nullptr)
        return false;
    // The lenders are listed as rows of their offers, which the element table's columns and sort keys read.
    m_lenders->lenderRows = true;
    m_lenders->setFilterBarMode(kLoanFilterBarMode);
    // A filter change rebuilds the whole tab, which also drops the chosen lender. With no tab set
    // getMode gives -1, and setMode ignores that.
    m_lenders->setFilterDelegate(
        new galehold::CFunctionDelegate<int, void*>([this](int, void*) { setMode(getMode()); }));
    // The page follows the list's first selected row, and passes null once the last selection is
    // taken back, so the details fall back to dashes.
    m_lenders->setItemToggledDelegate(new galehold::CFunctionDelegate<void*>([this](void*) {
        onLenderSelected(m_lenders->getSelectedCount() > 0 ? m_lenders->npcOf(m_lenders->getSelectedItem(0))
                                                            : nullptr);
    }));
    m_lenders->clearItems();
    m_lenderHolder->addChild(m_lenders);

    m_goods->setFilterBarMode(kLoanFilterBarMode);
    // This refills the rows without going through setMode, because setMode resets the filters and
    // fillShopList has to read the filter that was just picked.
    m_goods->setFilterDelegate(new galehold::CFunctionDelegate<int, void*>([this](int, void*) { fillShopList(); }));
    m_goods->setItemToggledDelegate(
        new galehold::CFunctionDelegate<void*>([this](void*) { onShopSelectionChanged(); }));
    m_goods->clearItems();
    m_goodsHolder->addChild(m_goods);
    return true;
}

void CLoanUI::hidePage()
{
    if (worlddesk::IDesk* desk = worlddesk::desk())
        desk->showCityPanel(capital());
}

void CLoanUI::open()
{
    m_selected = nullptr;
    m_lenders->clearItems();
    m_goods->clearItems();
    // The silent flag keeps the page from playing the click sound when it opens. The call sets the
    // boxes, the panels, the list and the confirm button in one go.
    onTabClicked(kBorrowMoney, true);
}

// The mode is not stored anywhere else: it is the tag of the first selected box. Code that changes
// tabs must therefore set the boxes before it calls anything that asks for the mode.
int CLoanUI::getMode() const
{
    for (ui::CheckBox* box : m_tabs)
        if (box != nullptr && box->isSelected())
            return box->getTag();
    return -1;
}

ui::CheckBox* CLoanUI::tab(int mode) const
{
    return mode >= 0 && mode < kModes ? m_tabs[static_cast<std::size_t>(mode)] : nullptr;
}

void CLoanUI::onTabClicked(int mode, bool silent)
{
    if (mode < 0 || mode >= kModes)
        return;
    if (!silent)
        SoundManager::getInstance()->playUISound(0);
    // The boxes are made exclusive here by hand: exactly the one whose tag equals the mode ends up
    // selected. This comes before setMode because showDetails and writeLenderRow read the mode
    // from the boxes.
    for (ui::CheckBox* box : m_tabs) {
        box->setSelected(box->getTag() == mode);
        applyWidgetStyle(box);
    }
    const bool shop = mode == kShop;
    m_shopPanel->setVisible(shop);
    m_goods->setVisible(shop);
    m_goodsHolder->setVisible(shop);
    m_detailPanel->setVisible(!shop);
    m_lenders->setVisible(!shop);
    m_lenderHolder->setVisible(!shop);
    setMode(mode);
    // The button is updated last, when the new list stands and the old choice is gone.
    updateConfirmButton();
}

void CLoanUI::setMode(int mode)
{
    if (mode < 0 || mode >= kModes)
        return;
    const ModeTexts& texts = kLoanModeTexts[mode];
    setPageText(m_titles[0], pagetext::text(texts.title1));
    setPageText(m_titles[1], pagetext::text(texts.title2));
    if (mode == kShop) {
        // The filters are reset before the list is filled, since fillShopList both reads the
        // current filter and adds the filter options for the items it lists.
        m_goods->resetSortOptions();
        for (int column : kShopSortColumns)
            m_goods->addSortOption(pagetext::columnCaption(column), column);
        m_goods->resetFilters();
        m_goods->clearItems();
        fillShopList();
        return;
    }
    setPageText(m_captions[0], pagetext::text(texts.firstCaption));
    setPageText(m_captions[kDetailRows - 1], pagetext::text(texts.lastCaption));
    // Borrow money uses layout 100, borrow food 101, repay money 102 and repay food 103.
    m_lenders->tableLayoutKind = kFirstLenderLayout + mode;
    m_lenders->resetSortOptions();
    // Both arrays must have the same length. Only then does the conditional yield an array that
    // the loop can walk; with different lengths it would decay to a pointer and not compile.
    for (int column : isMoneyMode(mode) ? kMoneySortColumns : kFoodSortColumns)
        m_lenders->addSortOption(pagetext::columnCaption(column), column);
    m_lenders->resetFilters();
    // The choice and the list's elements are dropped before fillLenderList clears m_lenderRows,
    // because the old elements point into those rows.
    m_selected = nullptr;
    m_lenders->clearItems();
    // List kinds count from 1 where modes count from 0, so repay money, mode 2, asks for kind 3.
    fillLenderList(mode + 1);
    showDetails();
}

void CLoanUI::fillLenderList(int listKind)
{
    const std::vector<marketloans::LenderRow> lenders = marketloans::collectLenders(listKind, capital(), loanLeader());
    // The list's elements point into the rows: they are made in full before any is listed.
    m_lenderRows.clear();
    for (const marketloans::LenderRow& row : lenders)
        m_lenderRows.push_back(lenderRowOf(row.npc));
    std::vector<void*> items;
    std::vector<void*> refused;
    for (std::size_t i = 0; i < lenders.size(); ++i) {
        items.push_back(&m_lenderRows[i]);
        // A refused lender stays among the listed items and is named a second time here, so the
        // list can tell it from the others.
        if (lenders[i].refused)
            refused.push_back(&m_lenderRows[i]);
    }
    m_lenders->rowTextProvider = [this](void* element, int line, std::vector<RichTextSegment>& out) {
        writeLenderRow(element, line, out);
    };
    // Kinds 3 and 4 are the two repay tabs; the borrow tabs, kinds 1 and 2, use mode 0.
    m_lenders->mode = listKind == 3 ? CNpcListVertical::kMoneyLoanMode
                      : listKind == 4 ? CNpcListVertical::kFoodLoanMode
                                      : 0;
    CGameListVertical2::fillGameList(m_lenders, &items, 1, nullptr, &refused, true);
    onLenderSelected(nullptr);
}

void CLoanUI::writeLenderRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    const CNpcInfo* npc = m_lenders->npcOf(element);
    const int mode = getMode();
    if (npc == nullptr || mode < 0 || mode == kShop || (line != 0 && line != 1))
        return;
    const LoanKind kind = kindOfMode(mode);
    const bool money = kind == LoanKind::Money;
    const int term = money ? npc->loanMoneyTime : npc->loanFoodTime;
    std::string markup;
    if (line == 0) {
        markup = pagetext::formatMarkup(kOfferLine, pagetext::text(money ? kLoanMoneyText : kLoanFoodText),
                                        money ? npc->loanMoney : npc->loanFood);
    } else if (mode == kBorrowMoney || mode == kBorrowFood) {
        const float rate = money ? npc->loanMoneyRate : npc->loanFoodRate;
        // The brackets hold the listed rate minus the effective rate. With a listed rate of 5.00
        // and an effective one of 4.50 the line reads 5.00% (0.50%).
        markup = pagetext::formatMarkup(kLenderTermsLine, pagetext::text(kLoanRateText), percent(rate, "%.2f%% "),
                                        percent(rate - marketloans::effectiveRate(*npc, kind), "(%.2f%%)    "),
                                        pagetext::text(kLoanTermText), pagetext::formatTextPlain(monthsTextId(term), term));
    } else {
        // For a running loan the rate comes from the camp manager, which has one value for money
        // and one for food, and not from the lender's present offer.
        const CCampManager* camps = CCampManager::getInstance();
        markup = pagetext::formatMarkup(kDebtTermsLine, pagetext::text(kLoanRateText),
                                        percent(money ? camps->lmr : camps->lfr, "%.2f%%    "),
                                        pagetext::text(kLoanTermText), pagetext::formatTextPlain(monthsTextId(term), term));
    }
    out.push_back(RichTextSegment{markup, 0, true});
}

// Every change of lender should come through here, so that the details and the confirm button
// follow m_selected. Null is a valid argument and means that no lender is chosen.
void CLoanUI::onLenderSelected(CNpcInfo* npc)
{
    m_selected = npc;
    showDetails();
    updateConfirmButton();
}

void CLoanUI::setDetail(int row, const std::string& markup)
{
    setPageMarkup(m_details[static_cast<std::size_t>(row)], markup);
}

// Fills the six rows with amount, lender, term, rate, due date and total. An offer is counted from
// the current campaign date at the effective rate, a running loan from the start date and rate
// that the camp manager holds for its kind.
void CLoanUI::showDetails()
{
    const int mode = getMode();
    // Without a lender, and on the shop tab, every row is overwritten with dashes so that no
    // figures of an earlier choice remain.
    if (m_selected == nullptr || mode < 0 || mode == kShop) {
        for (int row = 0; row < kDetailRows; ++row)
            setDetail(row, kNone);
        return;
    }
    const CNpcInfo& npc = *m_selected;
    const LoanKind kind = kindOfMode(mode);
    const bool money = kind == LoanKind::Money;
    const bool borrowing = mode == kBorrowMoney || mode == kBorrowFood;
    const CCampManager* camps = CCampManager::getInstance();
    const TCampaignInPlay& calendar = campaignInPlay();
    const int amount = money ? npc.loanMoney : npc.loanFood;
    const int term = money ? npc.loanMoneyTime : npc.loanFoodTime;
    const int year = borrowing ? calendar.year : money ? camps->lmy : camps->lfy;
    const int month = borrowing ? calendar.month : money ? camps->lmm : camps->lfm;
    const float rate = borrowing ? marketloans::effectiveRate(npc, kind) : money ? camps->lmr : camps->lfr;
    const marketloans::LoanDate due = marketloans::dueDate(year, month, term);
    setDetail(0, pagetext::formatMarkup(kIntLine, amount));
    setDetail(1, pagetext::formatMarkup(kTextLine, lenderName(&npc)));
    setDetail(2, pagetext::formatMarkup(kTextLine, pagetext::formatTextPlain(kLoanShortMonthsText, term)));
    setDetail(3, pagetext::formatMarkup(kRateLine, static_cast<double>(rate)));
    const std::string monthText = mode == kBorrowMoney ? pagetext::text(kLoanMonthNames + due.month)
                                                       : pagetext::formatTextPlain(kLoanMonthText, due.month);
    setDetail(4, pagetext::formatMarkup(kDateLine, pagetext::formatTextPlain(kLoanYearText, due.year), monthText));
    // When borrowing, the total is worked out from the amount, rate and term shown above it. When
    // repaying, it is the same loanDue figure that confirmAllowed compares with the stores and
    // confirmLoan reports.
    setDetail(5, pagetext::formatMarkup(kIntLine, borrowing ? marketloans::borrowTotal(amount, rate, term)
                                                            : marketloans::loanDue(npc, kind)));
}

CCity* CLoanUI::capital()
{
    CCamp* camp = loanCamp();
    return camp ? camp->getCapital() : nullptr;
}

// The row prices, the total, the confirm check and the purchase itself all take their factor from
// here, so they agree as long as the leader's prestige does not change. Without a leader the
// prestige counts as 0.
float CLoanUI::priceFactor()
{
    const CGeneral* leader = loanLeader();
    return marketloans::shopPriceFactor(leader ? leader->getTotalPrestige() : 0);
}

// Without a capital nothing can be confirmed, whatever the tab. Repaying needs a chosen lender and
// stores that cover the whole debt; there is no part payment.
bool CLoanUI::confirmAllowed() const
{
    const int mode = getMode();
    const CCity* city = capital();
    if (city == nullptr)
        return false;
    switch (mode) {
    case kBorrowMoney:
    case kBorrowFood:
        return marketloans::canBorrow(m_selected, kindOfMode(mode), city);
    case kRepayMoney:
        return m_selected != nullptr && city->getEffectiveMoney() >= marketloans::loanDue(*m_selected, LoanKind::Money);
    case kRepayFood:
        return m_selected != nullptr && city->getEffectiveFood() >= marketloans::loanDue(*m_selected, LoanKind::Food);
    case kShop: {
        const int total = marketloans::shopTotal(selectedShopItems(), priceFactor());
        // Exactly enough money is accepted: a total of 300 passes with 300 in the capital and
        // fails with 299. A total of 0 never passes.
        return total > 0 && city->getEffectiveMoney() >= total;
    }
    default:
        return false;
    }
}

// A loan is carried out directly, while the shop first asks a question. With no tab set, or no
// lender chosen on a loan tab, nothing happens.
void CLoanUI::onConfirm()
{
    const int mode = getMode();
    if (mode == kShop)
        askPurchase();
    else if (mode >= 0 && m_selected != nullptr)
        confirmLoan(mode);
}

void CLoanUI::confirmLoan(int mode)
{
    CNpcInfo* npc = m_selected;
    CCity* city = capital();
    if (npc == nullptr || city == nullptr)
        return;
    const LoanKind kind = kindOfMode(mode);
    const bool borrowing = mode == kBorrowMoney || mode == kBorrowFood;
    // The name and figures are copied before the order runs, so the report does not depend on what
    // borrow or repay leaves in the lender's loan fields.
    const std::string name = lenderName(npc);
    const int amount = kind == LoanKind::Money ? npc->loanMoney : npc->loanFood;
    const int term = kind == LoanKind::Money ? npc->loanMoneyTime : npc->loanFoodTime;
    const int due = borrowing ? 0 : marketloans::loanDue(*npc, kind);
    // If borrowing fails, the method leaves without a report or picture and keeps the lender
    // selected.
    if (borrowing && !marketloans::borrow(*npc, kind, city))
        return;
    if (!borrowing)
        marketloans::repay(*npc, kind, city);
    // The report is the order's own line; the illustration only writes its caption with the same values.
    const int reportText = kLoanReportTexts[mode];
    // The borrow texts take name, amount and term, the repay texts only name and sum due. The
    // picture's texts are filled with the same two sets of arguments, so a new text must follow
    // the same pattern.
    const std::string line = borrowing ? pagetext::formatTextPlain(reportText, name, amount, term)
                                       : pagetext::formatTextPlain(reportText, name, due);
    CReportLog::getInstance()->addReport(city, kReportKind, line.c_str(), false);
    // The picture number is 73 plus the mode, so repay food uses 76. The values are captured by
    // copy because the locals end with this method.
    showPageIllustration(kFirstIllustration + mode, [borrowing, name, amount, term, due](const TIllustrationInfo& page) {
        return borrowing ? pagetext::formatTextPlain(page.TextID, name, amount, term)
                         : pagetext::formatTextPlain(page.TextID, name, due);
    });
    m_selected = nullptr;
    // The same tab is built again because the loan has changed what collectLenders and the details
    // work from.
    onTabClicked(mode, true);
}

// ---- the shop

void CLoanUI::fillShopList()
{
    const int filter = m_goods->getFilterIndex();
    const std::uint64_t value = m_goods->getFilterValue();
    std::vector<std::unique_ptr<TItemHolderRecord>> records;
    std::vector<void*> listed;
    // Each offer gets a record and a row of its own with a count of 1, so an item offered twice is
    // listed twice. Filter index 0 lets all types through.
    for (const ShopOffer& offer : CCampManager::getInstance()->counters.shopItems) {
        CGameItem* item = offer.item;
        if (item == nullptr || (filter != 0 && static_cast<std::uint64_t>(item->getType()) != value))
            continue;
        auto record = std::make_unique<TItemHolderRecord>();
        record->item = item;
        record->count = 1;
        // The raw pointer stays valid while the vector grows, because the vector moves only the
        // unique_ptrs and not the records they own.
        listed.push_back(record.get());
        m_goods->addFilterOption(pagetext::cellText(item, kShopTypeColumn), static_cast<std::uint64_t>(item->getType()));
        records.push_back(std::move(record));
    }
    m_goods->rowTextProvider = [this](void* element, int line, std::vector<RichTextSegment>& out) {
        writeShopRow(element, line, out);
    };
    CGameListVertical2::fillGameList(m_goods, &listed, static_cast<int>(listed.size()), nullptr, nullptr, true);
    // The list holds the new records only now: the earlier ones can go.
    m_shopRecords = std::move(records);
    // Both calls read the selection through the list's elements, so they have to wait until the
    // list and m_shopRecords agree.
    updateConfirmButton();
    showShopTotal();
}

void CLoanUI::writeShopRow(void* element, int line, std::vector<RichTextSegment>& out) const
{
    const auto* record = static_cast<const TItemHolderRecord*>(element);
    const CGameItem* item = record ? record->item : nullptr;
    if (item == nullptr)
        return;
    if (line == 0) {
        const float factor = priceFactor();
        const std::string caption = pagetext::columnCaption(kShopPriceColumn);
        // A factor below 1, such as 0.9, shows the reduced price with the discount text behind it.
        // At 1 or above the item's own price is shown unchanged.
        out.push_back(RichTextSegment{
            factor < 1.0f ? pagetext::formatMarkup(kCutPriceLine, caption,
                                                   intText(marketloans::shopRowPrice(item->price, factor)),
                                                   pagetext::text(kShopDiscountText))
                          : pagetext::formatMarkup(kFullPriceLine, caption, intText(item->price)),
            0, true});
        return;
    }
    if (line != 1)
        return;
    std::vector<std::pair<std::string, int>> bonuses;
    // A negative ability number marks an empty slot, so an item yields zero, one or two bonuses
    // here.
    for (int row = 0; row < 2; ++row)
        if (item->ability[row] >= 0) {
            char name[128] = "";
            bonuses.emplace_back(std::string(getAbilityName(item->ability[row], name, sizeof name)) + "+ ",
                                 item->getAbilityBonus(row));
        }
    std::string markup = " ";
    if (bonuses.size() == 1)
        markup = pagetext::formatMarkup(kOneBonusLine, bonuses[0].first, pagetext::formatPlain("%d", bonuses[0].second));
    else if (bonuses.size() == 2)
        markup = pagetext::formatMarkup(kTwoBonusLine, bonuses[0].first,
                                        pagetext::formatPlain("%d    ", bonuses[0].second), bonuses[1].first,
                                        pagetext::formatPlain("%d", bonuses[1].second));
    // An item without bonuses still gets its second line, a single blank. That blank is plain text
    // and not markup, hence the false flag.
    out.push_back(RichTextSegment{markup, 0, bonuses.empty() ? false : true});
}

// Reads the selection from the list each time and keeps no copy. The cast is valid because
// fillShopList puts nothing but TItemHolderRecord pointers into this list.
std::vector<CGameItem*> CLoanUI::selectedShopItems() const
{
    std::vector<CGameItem*> items;
    if (m_goods == nullptr)
        return items;
    std::vector<void*> chosen;
    m_goods->getSelectedItemsInOrder(chosen);
    for (void* element : chosen)
        if (auto* record = static_cast<TItemHolderRecord*>(element); record && record->item)
            items.push_back(record->item);
    return items;
}

void CLoanUI::onShopSelectionChanged()
{
    updateConfirmButton();
    showShopTotal();
}

void CLoanUI::showShopTotal()
{
    const std::vector<CGameItem*> chosen = selectedShopItems();
    // The shop's total is one line under its caption; the panel's second line has no caption of its own and
    // stays empty rather than show a bare "---".
    setPageMarkup(m_totals[1], kEmptyLine);
    if (chosen.empty()) {
        setPageMarkup(m_totals[0], kNone);
        return;
    }
    const CCity* city = capital();
    const int money = city ? city->getEffectiveMoney() : 0;
    const int total = marketloans::shopTotal(chosen, priceFactor());
    // With a total of 500 and 300 in the capital the line reads -500/300 in the short style; from
    // 500 upwards it takes the normal one. A missing capital counts as 0 money.
    setPageMarkup(m_totals[0], pagetext::formatMarkup(money < total ? kShortTotalLine : kTotalLine, total, "/", money));
}

// Only asks the question; the buying is done in onPurchaseAnswer.
void CLoanUI::askPurchase()
{
    const std::vector<CGameItem*> chosen = selectedShopItems();
    if (chosen.empty())
        return;
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    if (box == nullptr)
        return;
    const int total = marketloans::shopTotal(chosen, priceFactor());
    char name[256] = "";
    std::string message;
    if (chosen.size() == 1) {
        message = pagetext::formatTextMarkup(kShopOneItemText, total, chosen[0]->getName(name, sizeof name));
    } else {
        // The first name is copied into the string before the buffer is used again for the second.
        // Larger choices name just these two items and give the full count, so five items show two
        // names and the number 5.
        std::string names = chosen[0]->getName(name, sizeof name);
        names += listSeparator();
        names += chosen[1]->getName(name, sizeof name);
        message = pagetext::formatTextMarkup(kShopItemsText, total, names, static_cast<int>(chosen.size()));
    }
    box->setSpeakerByText(kShopSpeaker, 0);
    box->setMarkup(message.c_str());
    box->showQuery();
    box->setResultCallback([this](int answer) { onPurchaseAnswer(answer); });
}

// The box is closed for every answer, but only 1 buys.
void CLoanUI::onPurchaseAnswer(int answer)
{
    if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
        box->closeQuery();
    if (answer != 1)
        return;
    CCamp* camp = loanCamp();
    CCity* city = capital();
    if (camp == nullptr || city == nullptr)
        return;
    // The items and the factor are read afresh from the list and the leader, not carried over from
    // the question. The offers are passed along too, the same container that the rebuild below
    // lists again.
    marketloans::buyShopItems(selectedShopItems(), priceFactor(), camp, city,
                              CCampManager::getInstance()->counters.shopItems);
    onTabClicked(kShop, true);
}

// ---- reading the page

std::string CLoanUI::detailText(int row) const
{
    // A row outside 0 to 5 gives an empty string instead of reading past the array; the three
    // readers below guard their index the same way.
    return row >= 0 && row < kDetailRows ? richTextWords(m_details[static_cast<std::size_t>(row)]) : "";
}

std::string CLoanUI::detailCaption(int row) const
{
    const ui::Text* caption = row >= 0 && row < kDetailRows ? m_captions[static_cast<std::size_t>(row)] : nullptr;
    return caption ? caption->getString() : "";
}

std::string CLoanUI::totalText(int line) const
{
    return line >= 0 && line < 2 ? richTextWords(m_totals[static_cast<std::size_t>(line)]) : "";
}

std::string CLoanUI::titleText(int which) const
{
    const ui::Text* title = which >= 0 && which < 2 ? m_titles[static_cast<std::size_t>(which)] : nullptr;
    return title ? title->getString() : "";
}
