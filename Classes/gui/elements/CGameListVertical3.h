#pragma once

#include "gui/elements/CGameListVertical2.h"

class CGameElementList;

// The rows of an element table: a selection box, a fixed first column and up to nineteen more that scroll
// sideways together with the table's column header.
class CGameListVertical3 : public CGameListVertical2 {
public:
    static constexpr int kBoxTag = 197;
    static constexpr int kScrollingTag = 200;
    // Leftmost and rightmost offsets of the scrolling columns.
    static constexpr int kMinColumnScroll = -1200;

    static CGameListVertical3* create(int x, int y, int width, int height, CMouseProtocol* owner);

    void setOwnerTable(CGameElementList* table) { _table = table; }
    CGameElementList* getOwnerTable() const { return _table; }
    void setHeaderNode(cocos2d::Node* header) { _header = header; }
    void setRowTemplate(cocos2d::Node* rowTemplate) { _rowTemplate = rowTemplate; }

    void selectAll(bool select);
    void searchItems(const std::string& text);
    void scrollColumnsBy(int dx);
    void scrollColumns(float x);
    void resetColumnScroll() { scrollColumns(0.f); }
    // How wide a row's view of its scrolling columns is: the row right of its fixed first column.
    float columnsViewWidth();

    cocos2d::Size getCellSize() override;
    void buildRowContent(cocos2d::Node* row) override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;
    void setRowLook(cocos2d::Node* row, int look) override;
    void onItemClicked(cocos2d::Node* row, int index) override;

protected:
    CGameListVertical3() = default;

private:
    // The row's column nodes in column order: box, first column, then the scrolling labels.
    std::vector<cocos2d::Node*> columnNodes(cocos2d::Node* row) const;
    void layoutColumns(cocos2d::Node* row);
    // Puts a row's scrolling columns at the offset and draws those of them that lie whole in its view.
    void placeScrollingCells(cocos2d::Node* row, float offset);
    float columnOffset() const;
    float boxColumnX();
    // The height a cell's text may take in a row.
    float cellTextHeight();

    CGameElementList* _table = nullptr;
    cocos2d::Node* _header = nullptr;
    // Where a sideways drag has brought the columns so far; they are drawn at the column start nearest to it.
    float _dragOffset = 0.f;
};
