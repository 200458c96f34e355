#pragma once

#include "gui/lists/CGameListVertical4.h"

// The base of the two feature lists: no header buttons, one cell per row, rows 5 px apart, each row a
// nine-slice picture cut like the row template and as large as it.
class CNineSliceRowList : public CGameListVertical4 {
public:
    static constexpr const char* kRowFrame = "elements/a1/public_4_15.png";

    // The template's own size; 10 x 10 while there is no template.
    cocos2d::Size getCellSize() override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;
    // Every look is the same picture.
    void setRowLook(cocos2d::Node* row, int look) override;
    // The base's hover, then the row cut again for enter (8) and leave (16).
    void onRowHover(cocos2d::Node* row, int kind) override;

protected:
    CNineSliceRowList() = default;

    // Initialises a list made by a factory without a parent; a list that fails is deleted and null returned.
    template <typename List>
    static List* initWithoutParent(List* list, int x, int y, int width, int height, CMouseProtocol* owner)
    {
        if (!list->initList(x, y, unsigned(width), unsigned(height), owner, nullptr)) {
            list->release();
            return nullptr;
        }
        list->setItemSpacing(kRowSpacing);
        list->setColumns(1);
        list->autorelease();
        return list;
    }
    // Cuts the row by the template's cap insets and gives it the cell size.
    void cutRow(cocos2d::Node* row);

private:
    static constexpr int kRowSpacing = 5;
};
