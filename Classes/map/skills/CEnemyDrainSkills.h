#pragma once

// The skills that wear enemies down: energy drained from a few drawn at random (78) or from every one, who
// also take fright (118); one roll each that confuses, frightens or grounds them by bands of chance (95, and
// 151 with another item set); morale taken (96, and 152); and the doom countdown put on a fighting unit of
// the player's side (121), which wipes it out when it runs down.

#include "map/skills/CSpecialSkill.h"

class CEnergyDrainSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CBandedControlSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    // What a draw e gives the enemy with the bonus b: the buff type (9 chaos, 15 fear, 16 grounding) or -1.
    int BandOf(double e, double b, bool onWater) const;

private:
    void Roll(CMapSprite& enemy, double bonus) const;
};

class CMoraleLossSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CDoomSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    // The fighting units of side 0 without a running countdown, in list order: the only ones it may pick.
    static std::vector<CMapSprite*> Candidates();
};
