#pragma once

#include "gui/elements/CCommonCellList.h"

class CCamp;

// The official positions of the appointment page: one row an office, with its name, level, bonuses and wages
// and who of the camp holds it. Marked rows (the ruler's own and locked offices) cannot be chosen.
class COfficialPositionSelectList : public CCommonCellList {
public:
    static constexpr int kColumns[] = {540, 549, 545, 546};
    static constexpr int kHolderTag = 9;

    static COfficialPositionSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    // The camp whose officers the holder cell names.
    void setCamp(const CCamp* camp) { m_camp = camp; }

protected:
    COfficialPositionSelectList() = default;

private:
    void buildCells(cocos2d::Node* row);
    void fillCells(void* office, cocos2d::Node* row) const;

    const CCamp* m_camp = nullptr;
};
