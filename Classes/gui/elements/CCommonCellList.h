#pragma once

#include <functional>

#include "gui/elements/CGameListVertical2.h"

// A grid whose cells the owner builds, fills and styles through three functions.
class CCommonCellList : public CGameListVertical2 {
public:
    static CCommonCellList* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                   const cocos2d::Size& cellSize);

    // Writes an element into its row; runs after every look change of the row.
    std::function<void(void*, cocos2d::Node*, int)> cellFiller;
    // Builds the content of a new row.
    std::function<void(cocos2d::Node*)> cellBuilder;
    // Gives a row one of the four looks, in place of the picture styles.
    std::function<void(cocos2d::Node*, int)> cellStyler;

    virtual bool initCells(int x, int y, int width, int height, CMouseProtocol* owner, const cocos2d::Size& cellSize);

    cocos2d::Size getCellSize() override { return _cellSize; }
    void buildRowContent(cocos2d::Node* row) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;
    void setRowLook(cocos2d::Node* row, int look) override;

protected:
    CCommonCellList() = default;

private:
    cocos2d::Size _cellSize;
};
