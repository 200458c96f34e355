#pragma once

#include "gui/pages/TabPageBase.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CGameItem;
class CItemListVertical;
class CSellItemList;
class MyRichText;
struct CNpcInfo;
struct RichTextSegment;
struct TItemHolderRecord;

namespace cocos2d::ui {
class Button;
class CheckBox;
class ImageView;
class Slider;
class Text;
} // namespace cocos2d::ui

// The caravan page (tab page kind 43, the market's row 8, and a task script's trade step): the caravans
// staying in the capital by tab, and four trades chosen by box: food bought or sold by slider or number pad,
// a caravan's goods bought one of each, stored items sold in counts set in the sell list. The confirm asks the
// caravan's general, and a yes makes the trade.
class CCaravanVisitUI : public TabPageBase<CCaravanVisitUI> {
public:
    static constexpr const char* kScreenFile = "businessvisitUI.csb";
    static constexpr int kPageKind = 43;
    static constexpr int kModeHolderTag = 1;
    static constexpr int kFoodPanelTag = 100;
    static constexpr int kGoodsPanelTag = 101;
    static constexpr int kTabHolderTag = 200;
    static constexpr int kTabs = 7;
    // The market's frame row and the page's tab in it.
    static constexpr int kMarketRow = 8;
    static constexpr int kMarketTab = 2;
    enum Mode { kBuyFood = 0, kSellFood = 1, kBuyGoods = 2, kSellGoods = 3 };

    // One listed item, or one picked for the trade with its count.
    struct SelectedEntry {
        TItemHolderRecord* row = nullptr;
        int count = 1;
    };

    // The show sequence for a task script's trade step; the frame that shows the page is the caller's.
    void openForMission(CNpcInfo* caravan);
    void hidePage() override;

    // ---- what the player does
    void selectCaravan(int tab, bool silent);
    void onModeClicked(int mode);
    void selectMode(int mode);
    void onSliderChanged();
    void onAmountClicked();
    void onAmountEntered(int value);
    void onRowClicked(void* element);
    void onSelectionReset();
    void onFilterChanged();
    void removeFromSellList(void* element);
    void setSellCount(void* element, int count);
    void askConfirm();
    void onConfirmAnswer(int answer);

    // ---- what the page shows
    bool confirmAllowed() const override;
    int mode() const { return m_mode; }
    int amount() const { return m_amount; }
    CNpcInfo* caravan() const { return m_caravan; }
    const std::vector<CNpcInfo*>& caravans() const { return m_caravans; }
    const std::vector<SelectedEntry>& selection() const { return m_selection; }
    int getTotalPrice() const;
    int getItemPrice(const CGameItem& item) const;
    int sellTotal() const;
    float surcharge() const { return m_surcharge; }
    CItemListVertical* goodsList() const { return m_list; }
    CSellItemList* sellList() const { return m_sellList; }
    cocos2d::ui::Slider* slider() const { return m_slider; }
    cocos2d::ui::CheckBox* modeBox(int mode) const;
    cocos2d::ui::CheckBox* caravanTab(int tab) const;
    cocos2d::ui::Button* amountButton() const { return m_amountButton; }
    // The listed element of an item (null when it is not listed now).
    void* rowOf(const CGameItem* item) const;
    // The words of a line: 0 food, 1 money, 2 goods food, 3 goods money, 4 sell total.
    std::string lineWords(int line) const;
    std::string lineMarkup(int line) const;
    std::string remainingText() const;
    std::string amountText() const;
    std::string lastQuestion() const { return m_question; }
    void writeGoodsCell(void* element, int line, std::vector<RichTextSegment>& out) const;
    void writeStoreCell(void* element, int line, std::vector<RichTextSegment>& out) const;

    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;
    void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) override;

protected:
    bool buildPage() override;
    void refreshPage() override;
    void onConfirm() override { askConfirm(); }

private:
    friend class TabPageBase<CCaravanVisitUI>;
    CCaravanVisitUI();
    ~CCaravanVisitUI() override;

    void showSequence();
    void collectCaravans();
    void switchMode();
    void resetFood();
    void refreshBuyFood();
    void refreshSellFood();
    void refreshFood(bool buying);
    void placeRateRow();
    void resetGoods();
    void fillItemList();
    void refreshBuySummary();
    void fillSellList();
    void refreshSellTotal();
    void fillSellRow(void* element, cocos2d::Node* row);
    void toggleSelection(TItemHolderRecord* row);
    void clearRows();
    void rememberListPosition();
    void setLine(int line, const std::string& markup);
    std::string selectedNames() const;
    int selectedCount() const;

    int m_mode = kBuyFood;
    int m_amount = 0;
    int m_listPosition = 0;
    float m_surcharge = 0.0f;
    CNpcInfo* m_caravan = nullptr;
    std::vector<CNpcInfo*> m_caravans;
    std::vector<std::unique_ptr<TItemHolderRecord>> m_rows;
    std::vector<SelectedEntry> m_selection;
    std::string m_question;

    std::array<cocos2d::ui::CheckBox*, 4> m_modeBoxes{};
    std::array<cocos2d::ui::CheckBox*, kTabs> m_tabs{};
    cocos2d::Node* m_foodPanel = nullptr;
    cocos2d::Node* m_goodsPanel = nullptr;
    cocos2d::Node* m_buySummary = nullptr;
    cocos2d::Node* m_sellArea = nullptr;
    cocos2d::ui::Text* m_remaining = nullptr;
    cocos2d::ui::Text* m_rate = nullptr;
    cocos2d::ui::Text* m_secondTitle = nullptr;
    cocos2d::ui::Text* m_firstTitle = nullptr;
    cocos2d::ui::Text* m_goodsTitle = nullptr;
    cocos2d::ui::Slider* m_slider = nullptr;
    cocos2d::ui::Button* m_amountButton = nullptr;
    cocos2d::ui::Text* m_amountText = nullptr;
    std::array<cocos2d::Node*, 4> m_rateRow{};
    cocos2d::Node* m_foodIcons = nullptr;
    cocos2d::Node* m_totalHolder = nullptr;
    cocos2d::Node* m_totalIcon = nullptr;
    cocos2d::ui::ImageView* m_tipPicture = nullptr;
    std::array<MyRichText*, 5> m_lines{};
    std::array<std::string, 5> m_lineMarkup{};
    CItemListVertical* m_list = nullptr;
    CSellItemList* m_sellList = nullptr;
};
