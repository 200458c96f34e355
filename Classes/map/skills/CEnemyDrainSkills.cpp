/*
 * Drains energy or morale from the enemies fighting the owner, rolls them for a control buff, or
 * starts a countdown on one drawn unit. The control tests reuse ShrugsOffControl from the enemy
 * control skills, and each skill attaches itself last, whether or not anything was affected.
 * Amounts are computed as doubles and cut to whole numbers just before they are applied to a unit.
 */
#include "map/skills/CEnemyDrainSkills.h"

#include "common/GameRandom.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/FormulaUnit.h"
#include "map/skills/CEnemyControlSkills.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCountdownShown = 100;
constexpr int kMoraleEquipment = 133;

// Cuts toward zero for either sign: 7.9 becomes 7 and -7.9 becomes -7, so a loss is never rounded
// up.
int truncated(double v)
{
    return static_cast<int>(std::trunc(v));
}

void drainEnergy(CMapSprite& unit, double amount)
{
    if (unit.m_member)
        unit.m_member->addEnergy(-truncated(amount));
}

void frighten(CMapSprite& unit)
{
    (new CFearBuff(unit.m_tileManager))->Attach(&unit);
}

} // namespace

void InstallEnemyDrainSkills(CSkillRegistry& registry)
{
    registry.Register({78, 118}, MakeSkill<CEnergyDrainSkill>);
    registry.Register({95, 151}, MakeSkill<CBandedControlSkill>);
    registry.Register({96, 152}, MakeSkill<CMoraleLossSkill>);
    registry.Register(121, MakeSkill<CDoomSkill>);
}

void CEnergyDrainSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner()) {
        if (m_id == 78) {
            // Param(0) is the number of enemies drawn and Param(1) the energy each loses; for
            // skill 118 below, Param(0) is the energy itself.
            for (CMapSprite* enemy : PickRandomUnits(FightingEnemies(*owner), Param(0)))
                drainEnergy(*enemy, Param(1));
        } else {
            for (CMapSprite* enemy : FightingEnemies(*owner)) {
                drainEnergy(*enemy, Param(0));
                // The energy is already gone at this point: resisting, frantic, frightened or
                // immune enemies are spared only the fear.
                if (!ShrugsOffControl(*enemy, true) && !enemy->HasBuff(kBuffFrantic) && !enemy->HasBuff(kBuffFear) &&
                    !enemy->IsImmuneToControl())
                    frighten(*enemy);
            }
        }
    }
    AttachWithCastEffect();
}

void CBandedControlSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner()) {
        // The set's value is a percentage and becomes a fraction to match the draw: 5 turns into
        // 0.05.
        const double bonus = WornSetParam(owner, m_id == 95 ? 3 : 44, 2, 0) * 0.01;
        for (CMapSprite* enemy : FightingEnemies(*owner))
            if (!ShrugsOffControl(*enemy, false) && !enemy->HasBuff(kBuffFrantic) && !enemy->IsImmuneToControl())
                Roll(*enemy, bonus);
    }
    AttachWithCastEffect();
}

int CBandedControlSkill::BandOf(double e, double b, bool onWater) const
{
    // The edges add up, and the bonus widens only the chaos band while moving the other two along.
    // With b 0.05 and parameters 0.2, 0.2 and 0.1 the edges are 0.25, 0.45 and 0.55: a draw of 0.3
    // gives fear, 0.5 grounds on land but gives -1 on water, and 0.6 gives -1 anywhere.
    double edge = b + Param(0);
    if (e <= edge)
        return kBuffChaos;
    edge += Param(1);
    if (e <= edge)
        return kBuffFear;
    edge += Param(2);
    return e <= edge && !onWater ? kBuffGrounded : -1;
}

void CBandedControlSkill::Roll(CMapSprite& enemy, double bonus) const
{
    // One draw decides for the enemy, so it gets one buff at most. If it already carries the chaos
    // or fear drawn, nothing else is tried instead.
    const double e = randomUnit();
    switch (BandOf(e, bonus, enemy.m_onWater != 0)) {
    case kBuffChaos:
        if (!enemy.HasBuff(kBuffChaos))
            (new CChaosBuff(enemy.m_tileManager))->Attach(&enemy);
        break;
    case kBuffFear:
        if (!enemy.HasBuff(kBuffFear))
            frighten(enemy);
        break;
    case kBuffGrounded:
        // The rule asks for the binding (type 17) here, not for a grounding already carried; a second grounding
        // replaces the first.
        if (!enemy.HasBuff(kBuffLinkGrounded))
            (new CGroundedBuff(enemy.m_tileManager))->Attach(&enemy);
        break;
    default:
        break;
    }
}

void CMoraleLossSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner()) {
        const int set = m_id == 96 ? 4 : 45;
        // More than three pieces of the set add its second value.
        const double bonus = std::trunc(MainEffect(owner, kMoraleEquipment)) + WornSetParam(owner, set, 4, 1);
        for (CMapSprite* enemy : FightingEnemies(*owner)) {
            const double morale = enemy->m_member ? enemy->m_member->getMorale() : 0;
            // The loss stops at the morale the enemy has: with a bonus of 5 and a parameter of 40,
            // morale 100 gives -45 and morale 30 gives -30. An enemy without a member counts as 0
            // and loses nothing.
            const int change = truncated(-std::min(morale, bonus + Param(0)));
            // The loss tells itself in the log.
            enemy->ChangeMorale(change);
        }
    }
    AttachWithCastEffect();
}

std::vector<CMapSprite*> CDoomSkill::Candidates()
{
    std::vector<CMapSprite*> out;
    if (const IMapLayerQueries* layer = CurrentMapLayer())
        for (CMapSprite* unit : layer->UnitSprites())
            if (unit && unit->m_side == kSideFirst && IsFightingClass(unit->m_armyClass) &&
                unit->m_countdown >= kCountdownShown)
                out.push_back(unit);
    return out;
}

void CDoomSkill::Activate()
{
    LinkOwner();
    // The victim is drawn among the qualifying units only: drawing from the whole side until one qualifies
    // would never end once every unit of it counts down already. Side 0 is taken whatever the caster's side.
    const std::vector<CMapSprite*> candidates = Candidates();
    if (!candidates.empty()) {
        CMapSprite* victim = candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
        // An immune victim is not replaced by another draw, so the skill then starts no countdown.
        if (!victim->IsImmuneToControl())
            victim->m_countdown = truncated(Param(0));
    }
    AttachWithCastEffect();
}
