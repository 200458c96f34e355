#pragma once

#include <string>

#include "gui/lists/CScreenRowList.h"

// The NPCs that stay in the capital, one row each: the name and portrait of the general who plays the NPC.
class CNpcTaskSelectList : public CScreenRowList {
public:
    static constexpr int kHeadCell = 20;
    static constexpr int kHeadKind = 5;
    // The NPC slots of each group (0 market, 1 academy, 2, 3 and 5 tavern, 4 workshop), each row ending at
    // kGroupEnd; a slot above kLastNpc names no NPC.
    static constexpr int kGroupEnd = 30;
    static constexpr int kLastNpc = 29;
    static constexpr int kGroupCount = 6;
    static constexpr int kGroups[kGroupCount][10] = {{0, 1, 2, 3, 4, 5, 6, 30},  {7, 8, 9, 10, 11, 12, 30},
                                                     {13, 14, 15, 30},           {16, 17, 18, 19, 20, 21, 22, 30},
                                                     {23, 24, 25, 30},           {26, 27, 28, 29, 30}};

    static CNpcTaskSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    bool initList(int x, int y, unsigned width, unsigned height, CMouseProtocol* owner, cocos2d::Node* parent) override;
    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void setRowLook(cocos2d::Node* row, int look) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;

protected:
    CNpcTaskSelectList() = default;
};
