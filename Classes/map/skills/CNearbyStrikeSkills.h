#pragma once

// The strikes on the enemies near the caster: the nearest one by the ordinary skill damage (115), and every
// one within a radius, by the fire trap that takes the caster with it (119) or by the water trap that may
// confuse them (123).

#include "map/skills/CSpecialSkill.h"

class CNearbyStrikeSkill : public CSpecialSkill {
public:
    CNearbyStrikeSkill(int id, CMapSprite* caster);
    void Activate() override;

private:
    void StrikeNearest(CMapSprite& owner);
    void FireTrap(CMapSprite& owner);
    void WaterTrap(CMapSprite& owner);
};
