/*
 * Strikes enemies with a flat amount and then sets which skill the owner's general casts next. The
 * id chooses the victims (one at random, a number given by a parameter, or all of them) and a
 * table row that names the effect, the amount and the odds. The draw is made once per use, after
 * the last victim, and needs an owner.
 */
#include "map/skills/CRotatingStrikeSkills.h"

#include "common/GameRandom.h"
#include "map/BattleEffects.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillStrikes.h"
#include "map/skills/SkillTargets.h"

#include <cmath>

namespace {

// Per id: the effect on each victim, the parameter of the amount, and the rotation (the first test's
// parameter and id, then the parameter and id of the second).
struct Rotation {
    int id;
    const char* effect;
    // This and the two Param fields are indexes into the skill's parameters, not values. Skill 110
    // uses index 0 for its number of victims, so its other indexes stand one higher than those of
    // the other rows.
    int amount;
    int firstParam, firstId, secondParam, secondId;
};

constexpr Rotation kRotations[] = {
    {109, "effect_blut.txt", 0, 1, 110, 2, 111},
    {110, "effect_redt.txt", 1, 2, 109, 3, 111},
    {111, "effect_blat.txt", 0, 1, 110, 2, 109},
};

const Rotation& rotationOf(int id)
{
    for (const Rotation& rotation : kRotations)
        if (rotation.id == id)
            return rotation;
    return kRotations[0];
}

} // namespace

void InstallRotatingStrikeSkills(CSkillRegistry& registry)
{
    registry.Register({109, 110, 111}, MakeSkill<CRotatingStrikeSkill>);
}

CRotatingStrikeSkill::CRotatingStrikeSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster) {}

void CRotatingStrikeSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* owner = Owner()) {
        std::vector<CMapSprite*> victims = FightingEnemies(*owner);
        if (m_id == 109)
            victims = PickRandomUnits(victims, 1);
        else if (m_id == 110)
            victims = PickRandomUnits(victims, std::trunc(Param(0)));
        for (CMapSprite* victim : victims)
            Strike(*victim);
        SetGeneralSpecialSkill(*owner, NextSkill(randomUnit()));
    }
    AttachWithCastEffect();
}

void CRotatingStrikeSkill::Strike(CMapSprite& victim)
{
    const Rotation& rotation = rotationOf(m_id);
    PlayTileEffect(victim.m_tile, rotation.effect, &victim);
    victim.TakeDamage(Owner(), static_cast<int>(std::trunc(Param(rotation.amount))), 0);
    // A wiped-out victim gets neither the hurt animation nor a control buff.
    if (WipeOutIfDefeated(victim))
        return;
    PlayHurt(victim);
    // Skill 111 only does damage; of the others, 109 brings chaos and 110 grounds.
    if (m_id == 111 || ResistsControl(victim))
        return;
    if (m_id == 109)
        AddControlBuff<CChaosBuff>(victim, kBuffChaos);
    else
        AddControlBuff<CGroundedBuff>(victim, kBuffGrounded);
}

// Both tests use the same draw, so the second parameter is a cumulative bound. With 0.3 and 0.5, a
// draw of 0.2 gives the first id, 0.4 the second and 0.7 the skill's own; a second parameter no
// higher than the first would never be chosen.
int CRotatingStrikeSkill::NextSkill(double x) const
{
    const Rotation& rotation = rotationOf(m_id);
    if (Param(rotation.firstParam) > x)
        return rotation.firstId;
    if (x < Param(rotation.secondParam))
        return rotation.secondId;
    return m_id;
}
