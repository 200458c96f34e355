#pragma once

#include <string>

#include "gui/lists/CScreenRowList.h"

// The NPCs that stay in the capital, one row each: the name and portrait of the general who plays the NPC.
class CNpcTaskSelectList : public CScreenRowList {
public:
    static constexpr int kHeadCell = 20;
    static constexpr int kHeadKind = 5;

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
