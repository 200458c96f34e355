#pragma once

// The skills that hold a share of move points while they last and take it back at their end: one unit's
// (skills 3, 8 and 25) or every fighting unit's of the owner's side (skill 19) or those on water (skill 26).

#include "map/skills/CSpecialSkill.h"

#include <utility>
#include <vector>

class COwnMovePointSkill : public CSpecialSkill {
public:
    COwnMovePointSkill(int id, CMapSprite* caster);
    void Activate() override;
    void ReapplyModifier(CMapSprite* unit) override;
    void TakeBackHeld() override;
    int m_appliedDelta = 0;

protected:
    // The owner's move points times value0: the share replaces the one held.
    void ChangeOwner();
};

class CSideMovePointSkill : public CSpecialSkill {
public:
    CSideMovePointSkill(int id, CMapSprite* caster);
    void Activate() override;
    void ReapplyModifier(CMapSprite* unit) override;
    void TakeBackHeld() override;
    // The share given to each unit, by a link that empties when the unit goes: unit numbers repeat.
    std::vector<std::pair<CUnitLink, int>> m_deltaByUnit;

protected:
    void Change(CMapSprite& unit);

private:
    double Factor() const { return m_id == 26 ? m_value1 : m_value0; }
};
