#pragma once

#include "gui/lists/CNpcListVertical.h"
#include "gui/pages/TabPageBase.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CCity;
class CGameItem;
class CItemListVertical;
class MyRichText;
struct CNpcInfo;
struct RichTextSegment;
struct TItemHolderRecord;

namespace cocos2d::ui {
class CheckBox;
class Text;
} // namespace cocos2d::ui

// The market's loan page (tab page kind 10, the second tab of the market's frame): the camp borrows money or
// food from the lenders its capital names and pays the loans back, one of each kind at a time; the fifth tab
// is the market shop, where items of the shop list are bought with the capital's money at the leader's
// prestige discount.
class CLoanUI : public TabPageBase<CLoanUI> {
    friend class TabPageBase<CLoanUI>;

public:
    static constexpr const char* kScreenFile = "loanui.csb";
    static constexpr int kPageKind = 10;
    // The market's frame row and this page's tab in it.
    static constexpr int kMenuRow = 8;
    static constexpr int kMenuTab = 1;
    static constexpr int kModes = 5;
    enum Mode { kBorrowMoney = 0, kBorrowFood = 1, kRepayMoney = 2, kRepayFood = 3, kShop = 4 };
    static constexpr int kDetailRows = 6;
    static constexpr int kFirstIllustration = 73;
    static constexpr int kReportKind = 1;
    static constexpr const char* kNone = "<codelist><code ts=\"2\">---</code></codelist>";
    static constexpr const char* kEmptyLine = "<codelist></codelist>";

    ~CLoanUI() override;

    // ---- the page slots
    // Another tab of the frame: the desk's city panel shows the capital, whose stores the loans changed.
    void hidePage() override;
    void resetPage() override {}
    bool confirmAllowed() const override;

    // Clears the choice and both lists and starts on the first tab.
    void open();
    // A tab chosen; silent for the page's own rebuilds (a click that unchecks a box plays nothing either).
    void onTabClicked(int mode, bool silent);
    // The tab chosen now, -1 when none is.
    int getMode() const;

    void onLenderSelected(CNpcInfo* npc);
    void onShopSelectionChanged();
    void onPurchaseAnswer(int answer);

    void writeLenderRow(void* element, int line, std::vector<RichTextSegment>& out) const;
    void writeShopRow(void* element, int line, std::vector<RichTextSegment>& out) const;
    // The items of the chosen shop rows, in the order they were chosen.
    std::vector<CGameItem*> selectedShopItems() const;
    static float priceFactor();
    static CCity* capital();

    // ---- reading the page (tests)
    CNpcInfo* selectedNpc() const { return m_selected; }
    CNpcListVertical* lenderList() const { return m_lenders; }
    CItemListVertical* shopList() const { return m_goods; }
    cocos2d::ui::CheckBox* tab(int mode) const;
    std::string detailText(int row) const;
    std::string detailCaption(int row) const;
    std::string totalText(int line) const;
    std::string titleText(int which) const;
    cocos2d::Node* detailPanel() const { return m_detailPanel; }
    cocos2d::Node* shopPanel() const { return m_shopPanel; }

protected:
    bool buildPage() override;
    void refreshPage() override { open(); }
    void onConfirm() override;

private:
    CLoanUI();

    void setMode(int mode);
    void fillLenderList(int listKind);
    void fillShopList();
    void showDetails();
    void showShopTotal();
    void setDetail(int row, const std::string& markup);
    void confirmLoan(int mode);
    void askPurchase();

    CNpcInfo* m_selected = nullptr;
    std::array<cocos2d::ui::CheckBox*, kModes> m_tabs{};
    std::array<MyRichText*, kDetailRows> m_details{};
    std::array<cocos2d::ui::Text*, kDetailRows> m_captions{};
    std::array<MyRichText*, 2> m_totals{};
    std::array<cocos2d::ui::Text*, 2> m_titles{};
    cocos2d::Node* m_panel = nullptr;
    cocos2d::Node* m_detailPanel = nullptr;
    cocos2d::Node* m_shopPanel = nullptr;
    cocos2d::Node* m_lenderHolder = nullptr;
    cocos2d::Node* m_goodsHolder = nullptr;
    CNpcListVertical* m_lenders = nullptr;
    CItemListVertical* m_goods = nullptr;
    std::vector<std::unique_ptr<TItemHolderRecord>> m_shopRecords;
    // The listed lenders' offers, which the lender list's elements point to; rebuilt with the list.
    std::vector<TLenderRow> m_lenderRows;
};
