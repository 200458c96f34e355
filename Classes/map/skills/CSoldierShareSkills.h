#pragma once

// The strikes whose amount is a share of soldiers: revenge on the caster's target by what the caster has lost
// (57), the volley that costs the caster a share of its own soldiers (76), and the terror strike that takes a
// share of every enemy (120).

#include "map/skills/CSpecialSkill.h"

class CSoldierShareSkill : public CSpecialSkill {
public:
    CSoldierShareSkill(int id, CMapSprite* caster);
    void Activate() override;

private:
    // Skill 57: without a target nothing happens and nothing is held.
    void Revenge(CMapSprite& owner);
    void Volley(CMapSprite& owner);
    void Terror(CMapSprite& owner);
};
