#pragma once

#include <functional>

#include "gui/lists/CScreenRowList.h"

struct TItemHolderRecord;

// One stack a page has put on a sale list (the page's own row of the item and the count held), with the count
// chosen for it (1 when it is added).
struct TSaleEntry {
    TItemHolderRecord* stack = nullptr;
    int count = 1;
};

// The rows of the two sale lists: the remove button (tag 11) and the count button (tag 10) of each row, the
// row's looks and text styles, and the number pad that changes a row's count. The page keeps the entries and
// is told through the two callbacks.
class CSaleListBase : public CScreenRowList {
public:
    static constexpr int kCountButtonTag = 10;
    static constexpr int kRemoveButtonTag = 11;
    static constexpr int kCountCell = 1;
    static constexpr int kSaleValueCell = 2;

    // The page takes the stack off its entries, unselects it in its item list and refreshes that list.
    std::function<void(TItemHolderRecord* stack)> onRemove;
    // A row's count changed; called before the rows are drawn again.
    std::function<void()> onCountChanged;

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    cocos2d::Size getCellSize() override { return cocos2d::Size(665.f, 60.f); }
    void setRowLook(cocos2d::Node* row, int look) override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

    void removeEntry(TSaleEntry* entry);
    // Opens the number pad for the entry: 1 to its maximum, starting at its count.
    void askCount(TSaleEntry* entry);
    void onCountEntered(int value);
    virtual int countMaximum(const TSaleEntry& entry) const;
    int countRow() const { return m_countRow; }

protected:
    CSaleListBase() = default;
    virtual bool showsValue() const { return false; }

private:
    int m_countRow = -1;
};
