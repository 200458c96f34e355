// The archers: which routine a basic attack is (the stone throw from a wall top, the melee blow when adjacent,
// else the arrow shot), the shot with the crossbows' extra hits, and the fire arrows.

#include "common/DebugLog.h"
#include "common/GameRandom.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/IBattleLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

#include <algorithm>
#include <memory>

using namespace archetype;

namespace {

constexpr int kRoutineShot = 22;
constexpr int kRoutineStone = 23;

// For these two army types Attack1 launches no arrow and waits a fixed 700 ms at step 51 instead.
bool noArrow(int armyType)
{
    return armyType == 54 || armyType == 55;
}

} // namespace

void CBowMen::InitFromMember(CCorpsMember* member, int direction, int column, int row)
{
    CBattleUnit::InitFromMember(member, direction, column, row);
    // A volley left from an earlier use must go, or the next kind 5 action would step it instead
    // of setting up a new one.
    m_volleyAction.held.reset();
}

// Settles which routine StepAction will run. Kinds other than 0 keep their own number; a basic
// attack becomes stone throw, melee or shot, tested in that order, so a stone throw wins even on
// an adjacent tile.
void CBowMen::BeginAction(int kind, CMapTile* tile)
{
    CBattleUnit::BeginAction(kind, tile);
    m_attackRoutine = m_actionKind;
    m_fireArrowPhase = 0;
    if (m_actionKind != 0 || tile == nullptr || m_tile == nullptr)
        return;
    // An archer below a wall top shoots at it even at distance 1. The ladder case brings melee
    // back: the target must be the tile linked to the archer's own, at range 1, and the archer
    // must carry the ladder buff.
    const bool upToWall = !IsWallTop(m_tile) && IsWallTop(tile);
    const bool byLadder = tile->rangeDistance == 1 && m_tileManager && tile == m_tileManager->FindLinkedTile(m_tile) &&
                          HasBuff(kBuffLadder);
    if (IsStoneThrow(m_tile, tile))
        m_attackRoutine = kRoutineStone;
    else if ((CTileManager::TileDistance(m_tile, tile) == 1 && !upToWall) || byLadder)
        m_attackRoutine = 0;
    else
        m_attackRoutine = kRoutineShot;
}

int CBowMen::StepAction(int argument)
{
    switch (m_attackRoutine) {
    case 0:
        return MeleeAttack() == kDone ? 1 : 0;
    case 5: {
        // The volley is made on the first step and kept across calls; it is released when done, so
        // the next volley starts with a fresh setup.
        if (!m_volleyAction.held) {
            m_volleyAction.held = std::make_unique<CVolleysAction>();
            m_volleyAction.held->Setup(m_targetUnit, this);
        }
        // The volley takes its tiles from the layer it finds itself, not from the one it is handed.
        if (m_volleyAction.held->Step(nullptr, 0.0f) != kDone)
            return 0;
        m_volleyAction.held.reset();
        return 1;
    }
    case 6:
        if (FireArrows() != kDone)
            return 0;
        // 2 marks a hit and 1 a miss. The burning of boat and tile follows only a hit, and only
        // once the shot's own steps have finished.
        m_fireArrowPhase = m_hitSucceeded ? 2 : 1;
        if (m_fireArrowPhase == 2)
            FireArrowsAftermath();
        return 1;
    case kRoutineShot:
        return Attack1() == kDone ? 1 : 0;
    case kRoutineStone:
        return StoneAttack(*this, m_stoneEffect, false) == kDone ? 1 : 0;
    default:
        return CBattleUnit::StepAction(argument);
    }
}

int CBowMen::StepBoatAction(int kind)
{
    // The kind comes from the caller here; the routine chosen in BeginAction is not read.
    switch (kind) {
    case 0:
        return MeleeAttack() == kDone ? 1 : 0;
    case kRoutineShot:
        return Attack1() == kDone ? 1 : 0;
    case kRoutineStone:
        return StoneAttack(*this, m_stoneEffect, false) == kDone ? 1 : 0;
    default:
        return CBattleUnit::StepBoatAction(kind);
    }
}

bool CBowMen::CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const
{
    if (kind == 5)
        return CanVolley(from, target) != 0;
    // Kind 6 accepts whatever tile it is given, without asking the base class.
    return kind == 6 || CBattleUnit::CanTargetTile(kind, from, target);
}

int CBowMen::LaunchProjectile()
{
    // The phase is 0 before the shot and 1 once it is launched; callers wait for 2, which arrives
    // through the pointer given to LaunchArrow. Because of this test they can call in every step
    // and still send one arrow.
    if (m_attackPhase != 0)
        return 1;
    m_attackPhase = 1;
    LaunchArrow(*this, m_actionKind == 5 ? "arrow_volleys.txt" : "arrow_common.txt", m_actionTargetTile,
                &m_attackPhase);
    return 1;
}

int CBowMen::MeleeAttack()
{
    return StepMelee(*this, true);
}

// The steps run 0, 41, 55, then 36 and 1 with an arrow or 51 without one. ShotHit leads on to 40
// for the damage, and 3 waits for the target's hurt animation.
int CBowMen::Attack1()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        Announce(*this, 8017, 68, 41, 100, true);
        return 0;
    case 41:
        if (!Awake(*this))
            return 0;
        SetAnimationAction(m_armyType == 54 ? 8 : 9);
        m_step = 55;
        return 0;
    case 55:
        PlayAttackSound(9);
        m_attackPhase = 0;
        if (noArrow(m_armyType))
            Sleep(*this, 51, 700);
        else
            Sleep(*this, 36, 14 * FrameMilliseconds(*this));
        return 0;
    case 51:
        return Awake(*this) ? ShotHit(target) : 0;
    case 36:
        if (!Awake(*this))
            return 0;
        // Falling through launches the arrow in the same call; later calls enter at step 1
        // directly.
        m_step = 1;
        [[fallthrough]];
    case 1:
        LaunchProjectile();
        // Both must hold: the arrow has arrived and the archer is back in animation 0.
        return m_attackPhase == 2 && GetAnimationAction() == 0 ? ShotHit(target) : 0;
    case 40: {
        if (!Awake(*this))
            return 0;
        if (target == nullptr)
            return Finish(*this);
        HitSound(*this, target, 9);
        // Read once before the blow, so the morale loss and the damage rest on the same answer.
        // The morale figure is 10 unless skill 88 supplies its own.
        const bool hidden = Hidden(*this);
        if (hidden)
            AmbushMorale(*target, HasSpecialSkill(88) ? static_cast<int>(SkillParam(88, 0)) : 10);
        int damage = Hurt(*this, 0, 1, hidden ? 1 : 0, 0.0f);
        m_lastHitDamage = damage;
        debugLog("CBowMen::Attack1() 1 %d", damage);
        // The raised damage is capped at the soldiers left: 400 with a parameter of 1.5 gives 600,
        // but a target of 500 takes 500.
        if (HasSpecialSkill(44))
            damage = std::min(static_cast<int>(damage * SkillParam(44, 1)), target->Soldiers());
        // This comes after the skill, so it overrides the raised figure as well. Extra hits worked
        // out from 1 are cut to 0.
        if (target->m_armyType == 45)
            damage = 1;
        target->TakeDamage(this, damage, HoldsGround(target) ? 1 : 0);
        if (m_armyType == 28 && !HasSpecialSkill(44)) {
            ShowSkillText(62);
            // Both extra hits are shares of the first damage, not of each other. For 100 the first
            // lies around 70 to 80 and the second around 60 to 70. The cap reads the soldiers
            // anew, after the hits before it.
            for (const float share : {0.8f, 0.7f}) {
                m_extraHitRatio = share - randomFloatBelow(0.1f);
                m_extraHitDamage = std::min(static_cast<int>(damage * m_extraHitRatio), target->Soldiers());
                target->TakeDamage(this, m_extraHitDamage, 0);
            }
        }
        // A defeated target plays no hurt animation, so step 3 is skipped and AfterBlow runs here;
        // on the other path it runs in step 3, so it is called once either way.
        if (target->IsDefeated()) {
            AfterBlow(*this, target);
            return Finish(*this);
        }
        target->SetAnimationAction(5);
        m_step = 3;
        return 0;
    }
    case 3:
        if (target && target->GetAnimationAction() == 5)
            return 0;
        AfterBlow(*this, target);
        return Finish(*this);
    default:
        return Finish(*this);
    }
}

int CBowMen::ShotHit(CMapSprite* target)
{
    // When the target answers, the attack resumes at step 40; otherwise it ends with a sound and
    // no damage.
    if (!TargetAnswers(*this, 40)) {
        unitFeedback()->BattleSound(32, false);
        return Finish(*this);
    }
    if (m_armyType == 54)
        HitEffect("effect_firetrap0.txt", target->m_tile, 0, nullptr);
    return 0;
}

// The steps run 0, 41, 26, 36, 1, 40, 3. The shouts and the hit sound need a success that is also
// critical; a plain success has only the opening announcement.
int CBowMen::FireArrows()
{
    CMapSprite* target = m_targetUnit;
    const bool shout = m_hitSucceeded && m_critical;
    switch (m_step) {
    case 0:
        if (m_hitSucceeded)
            Announce(*this, 8040, 93, 41, 100, true);
        else
            Sleep(*this, 41, 0);
        return 0;
    case 41:
        if (!Awake(*this))
            return 0;
        SetAnimationAction(9);
        Sleep(*this, 26, 500);
        return 0;
    case 26:
        if (!Awake(*this))
            return 0;
        PlayAttackSound(9);
        m_attackPhase = 0;
        Sleep(*this, 36, 14 * FrameMilliseconds(*this));
        return 0;
    case 36:
        if (!Awake(*this))
            return 0;
        m_attackPhase = 1;
        LaunchArrow(*this, "arrow_fire.txt", m_actionTargetTile, &m_attackPhase);
        m_step = 1;
        [[fallthrough]];
    case 1:
        if (m_attackPhase != 2 || GetAnimationAction() != 0)
            return 0;
        // The trap is dealt with before the target is looked at, so an arrow at a tile without a
        // unit still does this.
        ClearEnemyTrap(*this, m_actionTargetTile);
        if (target == nullptr) {
            if (NormalSpeed())
                unitFeedback()->BattleSound(32, false);
            return Finish(*this);
        }
        if (shout && NormalSpeed()) {
            target->ShowSpeechBubble(8041);
            target->PlayGeneralVoice(94);
        }
        Sleep(*this, 40, shout ? 100 : 0);
        return 0;
    case 40: {
        if (!Awake(*this))
            return 0;
        if (target == nullptr)
            return Finish(*this);
        if (shout)
            PlayHitSound(9);
        int damage = Hurt(*this, 6, 1, 0, 0.0f);
        const IMapLayerQueries* layer = CurrentMapLayer();
        // The skill's factor counts only while the layer reports army type 45 for the archer's own
        // side; without a layer the damage stays as it is.
        if (HasSpecialSkill(14) && layer && layer->SideHasArmyType45(m_side))
            damage = static_cast<int>(damage * SkillParam(14, 0));
        target->TakeDamage(this, damage, 0);
        if (target->IsDefeated())
            return Finish(*this);
        target->SetAnimationAction(5);
        m_step = 3;
        return 0;
    }
    case 3:
        return target && target->GetAnimationAction() == 5 ? 0 : Finish(*this);
    default:
        return Finish(*this);
    }
}

// A landed fire arrow may set the target's boat alight, and the target's tile.
void CBowMen::FireArrowsAftermath()
{
    CMapTile* tile = m_actionTargetTile;
    // The draw is made only for a boat that does not burn yet, so other targets use up no random
    // number.
    if (CMapSprite* target = m_targetUnit; target && target->m_onWater && !target->HasBuff(kBuffBoatFire))
        if (randomFloatBelow(1.0f) < 0.5f)
            SetBoatOnFire(*target);
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || tile == nullptr || tile->block)
        return;
    // An active buff on the tile is left in place, and the chance for a new one is not rolled.
    if (tile->buff && tile->buff->IsActive())
        return;
    if (RollTileEffectChance(tile))
        layer->CreateTileBuff(tile, 0, 0);
}
