/*
 * Deals damage measured in soldiers: the caster's losses, its present number, or each enemy's own
 * number. Activation links the owner, stops if there is none, and hands over to one method per id.
 * Each method attaches the skill itself, since they do so at different points: the revenge before
 * its blow, the other two after all of theirs.
 */
#include "map/skills/CSoldierShareSkills.h"

#include "map/BattleEffects.h"
#include "map/IBattleLayer.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillStrikes.h"
#include "map/skills/SkillTargets.h"

#include <cmath>

namespace {

constexpr const char* kVolleyEffect = "effect_volley.txt";

} // namespace

void InstallSoldierShareSkills(CSkillRegistry& registry)
{
    registry.Register({57, 76, 120}, MakeSkill<CSoldierShareSkill>);
}

CSoldierShareSkill::CSoldierShareSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster) {}

void CSoldierShareSkill::Activate()
{
    LinkOwner();
    CMapSprite* owner = Owner();
    if (owner == nullptr)
        return;
    if (m_id == 57)
        Revenge(*owner);
    else if (m_id == 76)
        Volley(*owner);
    else
        Terror(*owner);
}

void CSoldierShareSkill::Revenge(CMapSprite& owner)
{
    // Checked before the skill is attached, so a use without a target leaves nothing held.
    CMapSprite* target = owner.m_targetUnit;
    if (target == nullptr)
        return;
    Attach();
    // A caster above its starting strength has lost nothing to avenge.
    const int lost = owner.m_startSoldiers - owner.Soldiers();
    if (lost >= 0) {
        target->TakeDamage(&owner, static_cast<int>(std::trunc(lost * Param(0))), 0);
        PlayTileEffect(target->m_tile, kVolleyEffect, nullptr);
        PlayHurt(*target);
    }
    WipeOutIfDefeated(*target);
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->RemoveDefeatedUnits();
}

void CSoldierShareSkill::Volley(CMapSprite& owner)
{
    const std::vector<CMapSprite*> victims = PickRandomUnits(FightingEnemies(owner), Param(2));
    // Taken before the caster pays, so its own loss does not weaken the volley. With 1000
    // soldiers, a Param(0) of 0.25 and a Param(1) of 2, the caster loses 250 and each victim is
    // struck for 500.
    const float share = static_cast<float>(owner.Soldiers()) * static_cast<float>(Param(0));
    // The caster's own loss is no blow of an enemy: it earns its generals nothing and strikes nothing back.
    owner.TakeDamage(nullptr, static_cast<int>(share), 0);
    for (CMapSprite* victim : victims) {
        PlayTileEffect(victim->m_tile, kVolleyEffect, nullptr);
        PlayHurt(*victim);
        victim->TakeDamage(&owner, static_cast<int>(share * static_cast<float>(Param(1))), 0);
    }
    AttachWithCastEffect();
}

void CSoldierShareSkill::Terror(CMapSprite& owner)
{
    for (CMapSprite* enemy : FightingEnemies(owner)) {
        // The share is of the enemy's soldiers at that moment, so large units lose more than small
        // ones.
        enemy->TakeDamage(&owner, static_cast<int>(std::trunc(enemy->Soldiers() * Param(0))), 0);
        PlayHurt(*enemy);
        if (!ResistsControl(*enemy))
            AddControlBuff<CFearBuff>(*enemy, kBuffFear);
        // The amount is truncated first and then negated, so a parameter of 20.7 takes 20 energy.
        if (enemy->m_member)
            enemy->m_member->addEnergy(-static_cast<int>(std::trunc(Param(1))));
    }
    AttachWithCastEffect();
}
