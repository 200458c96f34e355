#pragma once

#include <functional>

#include "gui/lists/CGameListVertical4.h"

// A list whose rows belong to the screen that owns it: the screen sets rowFill, which is handed each shown
// element with its row and the row's cells; without it a row stays as the template made it.
class CScreenRowList : public CGameListVertical4 {
public:
    // The cells of the row templates these lists ship with.
    static constexpr int kNameCell = 0;
    static constexpr int kValueCell = 1;

    using RowFill =
        std::function<void(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children)>;

    RowFill rowFill;

    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;

protected:
    CScreenRowList() = default;
};
