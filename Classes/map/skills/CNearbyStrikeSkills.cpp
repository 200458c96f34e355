#include "map/skills/CNearbyStrikeSkills.h"

#include "common/GameRandom.h"
#include "map/BattleEffects.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillStrikes.h"
#include "map/skills/SkillTargets.h"

#include <cmath>
#include <limits>

namespace {

constexpr const char* kFireTrapEffect = "effect_firetrap0.txt";

// A flat hit of the skill's parameter; the wiped-out step for a defeated victim, else the hurt animation.
// True when the victim is still on the map.
bool hitFlat(CMapSprite& owner, CMapSprite& victim, double amount)
{
    victim.TakeDamage(&owner, static_cast<int>(std::trunc(amount)), 0);
    if (WipeOutIfDefeated(victim))
        return false;
    PlayHurt(victim);
    return true;
}

} // namespace

void InstallNearbyStrikeSkills(CSkillRegistry& registry)
{
    registry.Register({115, 119, 123}, MakeSkill<CNearbyStrikeSkill>);
}

CNearbyStrikeSkill::CNearbyStrikeSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster) {}

void CNearbyStrikeSkill::Activate()
{
    LinkOwner();
    CMapSprite* owner = Owner();
    if (owner == nullptr)
        return;
    if (m_id == 115)
        StrikeNearest(*owner);
    else if (m_id == 119)
        FireTrap(*owner);
    else
        WaterTrap(*owner);
}

void CNearbyStrikeSkill::StrikeNearest(CMapSprite& owner)
{
    CMapSprite* victim = nullptr;
    int nearest = std::numeric_limits<int>::max();
    // On equal distance the earlier unit of the list stays the victim.
    for (CMapSprite* enemy : FightingEnemies(owner)) {
        const int distance = CTileManager::TileDistance(owner.m_tile, enemy->m_tile);
        if (distance < nearest) {
            nearest = distance;
            victim = enemy;
        }
    }
    if (victim) {
        const CMapTile* tile = victim->m_tile;
        const int hidden = victim->HasBuff(kBuffHidden) ? 1 : 0;
        victim->TakeDamage(&owner, CalcSkillHurtValue(0, &owner, victim, 1, hidden, 0.0f), 0);
        if (!WipeOutIfDefeated(*victim))
            PlayHurt(*victim);
        PlayTileEffect(tile, "effect_sjcc.txt", nullptr);
    }
    AttachWithCastEffect();
}

void CNearbyStrikeSkill::FireTrap(CMapSprite& owner)
{
    PlayTileEffect(owner.m_tile, kFireTrapEffect, nullptr);
    for (CMapSprite* victim : EnemiesWithin(owner, Param(0))) {
        PlayTileEffect(victim->m_tile, kFireTrapEffect, nullptr);
        hitFlat(owner, *victim, Param(1));
    }
    Attach();
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return;
    // The caster gives itself for the trap: the removal counts it among its side's lost units, and its
    // skills end with it.
    layer->RemoveUnit(&owner);
    layer->RemoveDefeatedUnits();
}

void CNearbyStrikeSkill::WaterTrap(CMapSprite& owner)
{
    for (CMapSprite* victim : EnemiesWithin(owner, Param(0))) {
        PlayTileEffect(victim->m_tile, "effect_watertrap.txt", nullptr);
        const bool standing = hitFlat(owner, *victim, Param(1));
        // One roll per victim, after its hit, whether or not it still stands.
        const float x = randomUnit();
        if (standing && Param(2) > x && !ResistsControl(*victim))
            AddControlBuff<CChaosBuff>(*victim, kBuffGrounded);
    }
    AttachWithCastEffect();
}
