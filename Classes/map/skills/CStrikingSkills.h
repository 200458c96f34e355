#pragma once

// The skills that strike enemies the moment they are used (7, 13, 35, 43 and 48): a few picked targets or every
// fighting enemy lose soldiers, may take fear or chaos, and for two of them the ground around may catch fire.
// Held afterwards, they only count down.

#include "map/skills/CSpecialSkill.h"

#include <vector>

class CStrikingSkill : public CSpecialSkill {
public:
    CStrikingSkill(int id, CMapSprite* caster);
    void Activate() override;

    // The loss of a target under the strength-scaled rule of skills 7, 13, 35 and 43: the caster's strength
    // scales the factor, the cap and the floor apply, and never more than the target's soldiers.
    int ScaledDamage(const CMapSprite& target) const;

private:
    std::vector<CMapSprite*> Targets() const;
    void Strike(CMapSprite& target);
    int FractionDamage(const CMapSprite& target) const;
    // True when the target was wiped out (and taken off the map).
    bool WipeOut(CMapSprite& target);
    void Frighten(CMapSprite& target) const;
    void Confuse(CMapSprite& target) const;
    void SetFiresAround(const CMapSprite& target) const;
};
