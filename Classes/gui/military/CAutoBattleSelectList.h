#pragma once

#include <string>

#include "gui/lists/CGameListVertical4.h"

class CArmyUnit;

// The units of one side of an automatic fight: the general's portrait and name, the unit's picture by class,
// side and leadership, its soldiers, attack and defence, and the marks of a broken or emptied unit.
class CAutoBattleSelectList : public CGameListVertical4 {
public:
    static constexpr int kPortraitCell = 0;
    static constexpr int kNameCell = 2;
    static constexpr int kPictureCell = 3;
    static constexpr int kSoldiersCell = 5;
    static constexpr int kAttackCell = 6;
    static constexpr int kDefenceCell = 7;
    static constexpr int kBrokenMark = 9;
    static constexpr int kBadgeCell = 10;
    static constexpr int kLastPicture = 11;

    static CAutoBattleSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner,
                                         cocos2d::Node* parent = nullptr);

    // The unit's picture number 0..11: three per group, the group from its side and whether its general leads.
    static int unitPictureIndex(const CArmyUnit& unit);

    virtual bool initAutoBattleList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner,
                                    cocos2d::Node* parent);
    std::string getRowTemplateFile() override;
    CGameElementList* getElementTable() override;
    cocos2d::Size getCellSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void setRowLook(cocos2d::Node* row, int look) override;

protected:
    CAutoBattleSelectList() = default;

private:
    static void fillBadge(const CArmyUnit& unit, cocos2d::Node* cell);
};
