#pragma once

// The skills whose effect lives where the battle asks for them, with at most a small change of the battle
// layer's state when they are used: the condition value, a free action, the lost-unit counts of skill 75, a
// summons request, an event flag held while the skill lasts, or a longer hold by the caster's item set.

#include "map/skills/CSpecialSkill.h"

class CLayerFlagSkill : public CSpecialSkill {
public:
    CLayerFlagSkill(int id, CMapSprite* caster);
    void Activate() override;
    // The event flag the skill raised falls with the first such skill that ends.
    void Deactivate() override;

private:
    // The change of the layer's state made before the skill attaches itself.
    void RaiseBeforeAttach();
};
