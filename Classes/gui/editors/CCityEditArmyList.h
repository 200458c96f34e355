#pragma once

#include "gui/elements/CGameListVertical2.h"

// The city edit page's garrison: one row a slot (a CArmyUnit of the city), with the army type's name,
// soldiers, wounded, experience and morale in five cells.
class CCityEditArmyList : public CGameListVertical2 {
public:
    static constexpr int kCellCount = 5;
    static CCityEditArmyList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    cocos2d::Size getCellSize() override;
    void buildRowContent(cocos2d::Node* row) override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;
    void setRowLook(cocos2d::Node* row, int look) override;

protected:
    CCityEditArmyList() = default;
};
