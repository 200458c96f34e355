#pragma once

#include "2d/CCLayer.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/lists/SaleListRows.h"
#include "gui/pages/CComboProtocol.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLiteItemListVertical;
class CSellItemList2;

namespace cocos2d::ui {
class Button;
class CheckBox;
} // namespace cocos2d::ui

// One stack of the warehouse: the item and its count as the item lists show them.
struct WareHouseStockEntry {
    TItemHolderRecord record;
    std::int64_t spareA = 0;
    std::int64_t spareB = 0;
};

// The warehouse page (tab page kind 24): a filterable stock list and, on the second tab, the stacks chosen
// from it with two buttons that ask for confirmation. Nothing in the game stocks the warehouse yet, and every
// refresh starts from an empty stock, so the page shows an empty list and both buttons stay disabled.
class CWareHouseUI : public cocos2d::Layer, public CMouseProtocol, public CComboProtocol {
public:
    static constexpr const char* kScreenFile = "warehouse_ui.csb";
    static constexpr int kPageKind = 24;
    static constexpr int kMenuRow = 34;
    static constexpr int kStockHolderTag = 100;
    static constexpr int kTabHolderTag = 1;
    static constexpr std::array<int, 2> kTabTags{20, 21};
    static constexpr int kPanelTag = 200;
    static constexpr int kSelectionHolderTag = 1;
    static constexpr int kFirstButtonTag = 10;
    static constexpr int kSecondButtonTag = 11;
    static constexpr int kSortColumn = 509;
    static constexpr int kTypeColumn = 406;
    static constexpr int kTableLayout = 1000;
    static constexpr int kFirstConfirmText = 80035;
    static constexpr int kSecondConfirmText = 80036;
    static constexpr int kCountText = 351;
    static constexpr int kManyText = 8672;
    static constexpr int kManyCount = 2000;
    static constexpr int kTypeText = 2853;

    enum TipKind { kCountTip = 0, kBonusTip = 1, kTypeTip = 4 };

    static CWareHouseUI* getInstance();
    static void registerPage();
    static void unregisterPage();
    static void destroyInstance();

    void showPage(int tabIndex) override;

    void selectTab(int tab);
    void clearLists();
    void refreshStockList();
    void refreshSelectionList();
    void toggleSelection(TItemHolderRecord* entry);
    void removeSelection(TItemHolderRecord* entry);
    void updateButtons();
    void onButton(int tag);
    // Appends a stack; an id the item tables do not know adds nothing.
    void addStock(int itemId, int count);
    // The stock list's tooltip lines for a row's stack.
    void getStockTip(void* element, int kind, std::vector<std::string>& lines) const;

    int currentTab() const { return m_tab; }
    int stockCount() const { return static_cast<int>(m_stock.size()); }
    int selectionCount() const { return static_cast<int>(m_selection.size()); }
    CLiteItemListVertical* stockList() const { return m_stockList; }
    CSellItemList2* selectionList() const { return m_selectionList; }
    cocos2d::Node* panel() const { return m_panel; }
    cocos2d::ui::Button* button(int tag) const { return tag == kFirstButtonTag ? m_first : m_second; }
    cocos2d::ui::CheckBox* tab(int n) const { return m_tabs[static_cast<std::size_t>(n)]; }

private:
    CWareHouseUI() = default;
    ~CWareHouseUI() override;
    bool initPage();
    void showConfirm(int tag);

    cocos2d::Node* m_root = nullptr;
    CLiteItemListVertical* m_stockList = nullptr;
    CSellItemList2* m_selectionList = nullptr;
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::Button* m_first = nullptr;
    cocos2d::ui::Button* m_second = nullptr;
    std::array<cocos2d::ui::CheckBox*, 2> m_tabs{};
    int m_tab = 0;
    std::vector<std::unique_ptr<TSaleEntry>> m_selection;
    std::vector<std::unique_ptr<WareHouseStockEntry>> m_stock;
    TItemHolderRecord* m_lastClicked = nullptr;
};
