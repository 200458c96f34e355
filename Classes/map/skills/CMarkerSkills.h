#pragma once

// The skills among 127 to 211 whose effect lives where the battle asks whether a unit, its side or its enemies
// hold them (the formulas, the round upkeep, the loss of soldiers): used, they only attach themselves and show
// the cast effect, many of them lasting longer by the caster's item set. Skills 130 and 164 also end the growth
// of their owner's attack and defence that the round upkeep compounds while they are held.

#include "map/skills/CSpecialSkill.h"

class CMarkerSkill : public CSpecialSkill {
public:
    CMarkerSkill(int id, CMapSprite* caster);
    void Activate() override;
    void Deactivate() override;

    // The rounds the caster's item set adds to the id's hold (0 for an id that has none).
    static int SetRounds(const CMapSprite* caster, int id);
};
