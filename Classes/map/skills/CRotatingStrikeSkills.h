#pragma once

// The three strikes that hand over to one another (109, 110, 111): each hits random enemies or all of them,
// may confuse or ground the victims, and then draws which of the three the caster's general casts next.

#include "map/skills/CSpecialSkill.h"

class CRotatingStrikeSkill : public CSpecialSkill {
public:
    CRotatingStrikeSkill(int id, CMapSprite* caster);
    void Activate() override;

    // The id the general casts next for a draw x in [0, 1): the skill's own id when neither test holds.
    int NextSkill(double x) const;

private:
    void Strike(CMapSprite& victim);
};
