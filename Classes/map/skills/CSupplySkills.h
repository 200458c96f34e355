#pragma once

// The skills that move food: the field hospital heals the side's wounded and adds the side's food use to the
// caster's work, or to its city when it is the city's garrison (70); cut supplies takes a share of the food
// of the first enemy that is out on a work (89).

#include "map/skills/CSpecialSkill.h"

class CFieldHospitalSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;

private:
    // Heals the unit's wounded; answers its food use.
    float Heal(CMapSprite& unit, float settingFactor) const;
};

class CCutSuppliesSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    // The first unit of another side whose main general is out on a work: neutral pieces and generals whose
    // work is idle carry no food to cut. Null when there is none.
    static CMapSprite* Victim(const CMapSprite& caster);
};

// Food for the city of the unit's main general, as a whole number (none without one).
void GiveCityFood(const CMapSprite* unit, int food);

// Whether the battle is fought at a city and the unit's side holds the city's garrison banner (army type 45).
bool IsGarrisonSide(const CMapSprite& unit);
