#pragma once

#include <unordered_map>
#include <vector>

#include "common/Delegate.h"
#include "gui/widgets/MyListView2.h"

class CGameElementList;

// What a selectable list is filled with: the elements in display order, the selection limit (0 or less none,
// 1 single, more: at most that many), the elements selected from the start and the marked (fixed) ones, and
// whether to sort at once. The lists are copied.
struct TGameListItems {
    const std::vector<void*>* items = nullptr;
    int limit = 0;
    const std::vector<void*>* preselected = nullptr;
    const std::vector<void*>* marked = nullptr;
    bool sort = false;
};

// A list of game elements (held untyped) from which the player picks one or several; rows are clones of a row
// template, and the selection is kept both in click order and as one bit per item.
class CGameListVertical2 : public MyListView2 {
public:
    enum RowLook { kLookNormal = 0, kLookHover = 1, kLookSelected = 2, kLookMarked = 3 };

    // The list owns each delegate handed over (null drops the one held). Toggled: an item was selected or
    // unselected by a click, or put back selected from the element table. Reset: the items were set again from the
    // element table. Clicked: a row was clicked (the row index), or the element table was confirmed (0).
    void setItemToggledDelegate(galehold::IDelegate1<void*>* delegate) { _itemToggledDelegate.reset(delegate); }
    void setResetDelegate(galehold::IDelegate1<int>* delegate) { _resetDelegate.reset(delegate); }
    void setClickedDelegate(galehold::IDelegate1<int>* delegate) { _clickedDelegate.reset(delegate); }

    virtual bool initAt(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner);
    virtual void buildRowContent(cocos2d::Node* row);
    virtual void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) {}
    virtual void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) {}
    virtual void applyRowState(cocos2d::Node* row, int index);
    virtual void onItemClicked(cocos2d::Node* row, int index);
    virtual void clearItems();
    virtual void onItemsSet() {}
    virtual void setRowLook(cocos2d::Node* row, int look);
    virtual void onRowHover(cocos2d::Node* row, int kind);
    virtual void sortOnSet() {}
    virtual void onElementListResult(CGameElementList* table, int button, int* keepOpen) {}
    virtual void prepareRow(cocos2d::Node* row, int index) {}

    cocos2d::Node* obtainRow(int index) override;
    cocos2d::Node* createRow(int index, void* rowTemplate) override;
    void fillRow(cocos2d::Node* row, int index) override;

    void setItems(const TGameListItems& record);
    static void fillGameList(CGameListVertical2* list, const std::vector<void*>* items, int limit,
                             const std::vector<void*>* preselected, const std::vector<void*>* marked, bool sort);
    void sortItems(int key, bool descending);
    void clearSelection();
    void refreshRows() { updateRows(true); }

    int getItemCount() const { return int(_items.size()); }
    void* getItem(int index) const;
    int getSelectedCount() const { return int(_selection.size()); }
    void* getSelectedItem(int n) const;
    int getSelectedIndex(int n) const;
    bool isIndexSelected(int index) const;
    bool isIndexMarked(int index) const;
    bool isIndexOpened(int index) const;
    void getSelectedItems(std::vector<void*>& out) const;
    void getSelectedItemsInOrder(std::vector<void*>& out) const;
    void getMarkedItems(std::vector<void*>& out) const;
    void getAllItems(std::vector<void*>& out) const;
    // False when the selection is full; the bit is the caller's.
    bool addToSelection(int index);
    // Takes the index out of the selection list only.
    void removeSelectionEntry(int index);
    void deselectItem(void* element);
    // Only raises the limit above the current selection count.
    void setMaxSelected(int n);
    int getMaxSelected() const { return _limit; }
    void setClickSound(int kind) { _clickSound = kind; }
    int getClickSound() const { return _clickSound; }
    // The look a row was last given (kLook...), or -1.
    int getRowLook(cocos2d::Node* row) const;

protected:
    CGameListVertical2() = default;
    ~CGameListVertical2() override;

    void onRowClicked(cocos2d::Ref* sender);
    // The selection steps of a click, without telling the clicked delegate: false when the click is ignored (no
    // row, an index outside the items, or a marked row).
    bool selectClickedRow(cocos2d::Node* row, int index);
    void tellItemToggled(void* element) { _itemToggledDelegate.call(element); }
    void tellReset(int value) { _resetDelegate.call(value); }
    void tellClicked(int index) { _clickedDelegate.call(index); }
    // A click that toggles the row whatever the selection mode (up to the selection limit); a marked row
    // keeps its look.
    void toggleRowByClick(cocos2d::Node* row, int index);
    // A click on a marked row keeps its marked look (and tells a selected one's state again): true then.
    bool keepMarkedRow(cocos2d::Node* row, int index);
    // Selects or unselects the clicked row, up to the selection limit.
    void toggleClickedRow(cocos2d::Node* row, int index);
    // The success steps of a selection by click: look, delegate, row state.
    void selectByClick(cocos2d::Node* row, int index);
    void deselectByClick(cocos2d::Node* row, int index);
    void resetRowSize(cocos2d::Node* row);
    void setSelectedBit(int index, bool on);
    // Remembers the look and gives the row the picture style of it from the four styles; false for a null row or
    // a look outside 0..3, which is ignored.
    bool rememberLook(cocos2d::Node* row, int look);
    void setPictureLook(cocos2d::Node* row, int look, const int (&styles)[4]);

    std::vector<bool> _opened;
    std::vector<void*> _items;
    std::vector<bool> _selectedBits;
    std::vector<bool> _markedBits;
    std::vector<int> _selection;
    int _limit = 0;
    int _x = 1;
    int _y = 1;
    int _clickSound = 0;
    std::unordered_map<cocos2d::Node*, int> _looks;

private:
    galehold::COwnedDelegate<void*> _itemToggledDelegate;
    galehold::COwnedDelegate<int> _resetDelegate;
    galehold::COwnedDelegate<int> _clickedDelegate;
};
