#pragma once

#include <string>

#include "gui/lists/CGameListVertical4.h"

struct TMissionInfo;

// The missions on offer, one row each: the name, the class mark, whether it is pressing, and the months left.
class CMissionSelectList : public CGameListVertical4 {
public:
    static constexpr int kNameCell = 0;
    static constexpr int kClassCell = 1;
    static constexpr int kImportanceCell = 3;
    static constexpr int kMonthsCell = 8;
    static constexpr int kSpareMarkCell = 10;

    static CMissionSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    // The name a player reads: the language text of its text id, else the script's own name.
    static std::string missionName(const TMissionInfo* mission);
    // The importance and months texts of a row.
    static std::string importanceText(const TMissionInfo* mission);
    static std::string monthsText(const TMissionInfo* mission);

    std::string getRowTemplateFile() override;
    cocos2d::Size getCellSize() override;
    void fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children) override;
    void setRowLook(cocos2d::Node* row, int look) override;
    void onRowStateChanged(bool selected, cocos2d::Node* row, bool marked, int index) override;

protected:
    CMissionSelectList() = default;
};
