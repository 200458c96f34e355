#pragma once

// Skills that set numbers other rules read while they last: the owner's extra actions (skills 39 and 53) and
// the weather planned for the coming rounds (skills 9 and 49). Nothing is taken back at their end.

#include "map/skills/CSpecialSkill.h"

class CExtraActionSkill : public CSpecialSkill {
public:
    CExtraActionSkill(int id, CMapSprite* caster);
    void Activate() override;
};

class CWeatherSkill : public CSpecialSkill {
public:
    CWeatherSkill(int id, CMapSprite* caster);
    void Activate() override;

private:
    void Plan(int round, int weather) const;
};

// The first item-set bonus of the caster for the id, truncated: the extra rounds some skills last.
int SkillSetBonusRounds(const CMapSprite* caster, int id);
