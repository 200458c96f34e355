#pragma once

// The skills that help the caster's own side once, when they are used (1, 10, 27, 32 and 42): control lifted,
// morale and energy raised, the wounded healed, a doom countdown lifted; and the siege repair (22), which is
// not held at all.

#include "map/skills/CSpecialSkill.h"

class CSideSupportSkill : public CSpecialSkill {
public:
    CSideSupportSkill(int id, CMapSprite* caster);
    void Activate() override;

private:
    void Help(CMapSprite& unit) const;
};

class CSiegeRepairSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

// One buff of each control type comes off: chaos, fear, dupe, provocation, infighting.
void CleanseControl(CMapSprite& unit);
