#pragma once

// The skills that turn an enemy against itself or mark it without taking soldiers: provocation (58), the
// marks that change what the caster's target deals or takes (59, 69, 90; 90 drains all its energy too), and
// infighting among the weaker (60), on the target (61, whose end frees enemies holding 61) or on two enemies
// drawn at random (114).

#include "map/skills/CSpecialSkill.h"

class CProvokeSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CTargetMarkSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;

private:
    void Mark(CMapSprite& target) const;
};

class CInfightingSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    void Deactivate() override;

private:
    // The enemies whose general commands worse than the caster's, each on its own roll.
    void SetWeakerAgainstThemselves(const CMapSprite& owner) const;
    void SetTwoDrawnAgainstThemselves(const CMapSprite& owner) const;
};

// The target the caster's action aims at; null without an owner or a target.
CMapSprite* SkillTarget(const CSpecialSkill& skill);
// Army type 8 shrugs off every control skill; showing the skill text 52 where the skill says so.
bool ShrugsOffControl(CMapSprite& unit, bool showText);
