#pragma once

// The move-point skills whose second effect is asked for elsewhere while held: the skill mark of 131 and 184
// (its holder's fall and the side's healing count by it; its end heals the side's wounded), and the bonus
// that 133 and 188 to 192 share among the caster's side (the caster keeps the divisor).

#include "map/skills/CMovePointSkills.h"

class CSkillMarkSkill : public COwnMovePointSkill {
public:
    CSkillMarkSkill(int id, CMapSprite* caster);
    void Activate() override;
    void Deactivate() override;
};

class CSharedBonusSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    void Deactivate() override;
    // The share it gave is given again as it stands: the side may have changed since.
    void ReapplyModifier(CMapSprite* unit) override;
    void TakeBackHeld() override;
    int m_appliedDelta = 0;
};

// Whether the unit is on the caster's part of the field: every side but the one opposite (the neutral side
// counts with the second).
bool OnCastersPart(const CMapSprite& caster, const CMapSprite& unit);
