#pragma once

// The control and condition skills: the caster hides (11), enemies are duped (21) or grounded (24 every one,
// again at every round end while it lasts; 46 a few drawn at random), and the condition value the layer keeps
// is set (2, 5, 12, 14, 28, 36, 44), which the places that ask for it read.

#include "map/skills/CSpecialSkill.h"

class CHideSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    void Deactivate() override;
};

class CDupeSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
};

class CGroundingSkill : public CSpecialSkill {
public:
    // On water it lasts Parmar0 rounds instead of its KeepDay.
    CGroundingSkill(int id, CMapSprite* caster);
    void Activate() override;
    void Deactivate() override;
};

class CRandomGroundingSkill : public CSpecialSkill {
public:
    CRandomGroundingSkill(int id, CMapSprite* caster);
    void Activate() override;
};

class CConditionSkill : public CSpecialSkill {
public:
    using CSpecialSkill::CSpecialSkill;
    void Activate() override;
    // The condition value the id sets.
    static int ConditionOf(int id);
};
