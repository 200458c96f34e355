#pragma once

#include "gui/elements/CCommonCellList.h"

class CCamp;
class COfficial;

// The official positions of the appointment page: one row an office, with its name, level, bonuses and wages,
// who of the camp holds it and the player's lock on it. Marked rows (the ruler's own, the ruler offices and the
// locked ones) cannot be chosen.
class COfficialPositionSelectList : public CCommonCellList {
public:
    static constexpr int kColumns[] = {540, 549, 545, 546};
    static constexpr int kHolderTag = 9;
    static constexpr int kLockTag = 6;

    static COfficialPositionSelectList* create(int x, int y, int width, int height, CMouseProtocol* owner);

    // The camp whose officers the holder cell names.
    void setCamp(const CCamp* camp) { m_camp = camp; }

    // Whether the owner's fill marks the office: the leader's own, a ruler office or a locked one.
    static bool isOfficeMarked(const COfficial* office, const CCamp* camp);
    // The row's lock box was clicked: the office's lock turns over and its mark follows the owner's rule.
    void onLockToggled(COfficial* office);

protected:
    COfficialPositionSelectList() = default;

private:
    void buildCells(cocos2d::Node* row);
    void fillCells(void* office, cocos2d::Node* row) const;

    const CCamp* m_camp = nullptr;
};
