/*
 * Drives the attack routines as small state machines: each call looks at the unit's step, does one
 * phase's work and returns 0 to be called again, or 3 once Finish has put the step back to 0.
 * Waits do not block; Sleep stores the next phase with a wake time, and that phase asks Awake
 * before it acts. A melee blow runs from the announcement through the attack animation to
 * TargetAnswers, then to damage, counter blow and AfterBlow, which uses up the amount left in
 * m_lastHitDamage. Effects and arrows can outlast their unit, so their callbacks hold a link to it
 * and test that first.
 */
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/BattlePacing.h"

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CImpactEffects.h"
#include "map/IBattleLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CProjectileEffects.h"
#include "map/CTileManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "general/CSpecialSkillManager.h"
#include "map/mapsprite/UnitFeedback.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace archetype {

namespace {

constexpr int kStoneSound = 53;
constexpr int kStoneFrame = 30;

} // namespace

// The result is at least 1 in every case, since FrameMilliseconds divides by it.
int BattleSpeed()
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    const int speed = layer ? layer->GetBattleSpeed() : 1;
    return speed > 0 ? speed : 1;
}

bool NormalSpeed()
{
    return BattleSpeed() == 1;
}

void Sleep(CMapSprite& unit, int phase, int milliseconds)
{
    unit.m_step = phase;
    unit.m_wakeTime = BattlePauseEnd(milliseconds);
}

bool Awake(const CMapSprite& unit)
{
    return elapsedMilliseconds() >= unit.m_wakeTime;
}

int Finish(CMapSprite& unit)
{
    unit.m_step = 0;
    return kDone;
}

// Both divisions drop the remainder: a rate of 30 at speed 2 gives 1000 / 30 = 33, then 16. A rate
// below 1 gives 0 instead of a division by zero.
int FrameMilliseconds(const CMapSprite& unit)
{
    const int rate = static_cast<int>(unit.m_animBaseRate);
    return rate > 0 ? 1000 / rate / BattleSpeed() : 0;
}

void Announce(CMapSprite& unit, int bubble, int voice, int phase, int milliseconds, bool quietElsewhere)
{
    const bool normal = NormalSpeed();
    if (normal) {
        unit.ShowSpeechBubble(bubble);
        unit.PlayGeneralVoice(voice);
    }
    Sleep(unit, phase, normal || !quietElsewhere ? milliseconds : 0);
}

bool TargetAnswers(CMapSprite& unit, int phase)
{
    // The trap goes before the target is looked at, so a blow at a tile without a target still
    // clears it.
    ClearEnemyTrap(unit, unit.m_actionTargetTile);
    CMapSprite* target = unit.m_targetUnit;
    if (target == nullptr)
        return false;
    if (NormalSpeed()) {
        target->ShowSpeechBubble(8018);
        target->PlayGeneralVoice(69);
    }
    Sleep(unit, phase, 100);
    return true;
}

void HitSound(const CMapSprite& unit, const CMapSprite* target, int animation)
{
    if (HoldsGround(target))
        unitFeedback()->BattleSound(18, false);
    else
        unit.PlayHitSound(animation);
}

void AmbushMorale(CMapSprite& target, int loss)
{
    target.ChangeMorale(-loss);
}

int Hurt(CMapSprite& unit, int kind, int ranged, int hidden, float factor)
{
    return unit.m_targetUnit ? CalcSkillHurtValue(kind, &unit, unit.m_targetUnit, ranged, hidden, factor) : 0;
}

// The roles are swapped: the target strikes and the unit is the one hurt. Without a target the
// result is 0, which meleeBlow takes as no counter blow.
int Counter(CMapSprite& unit, int reduced)
{
    return unit.m_targetUnit ? CalcActionHurtValue(0, unit.m_targetUnit, &unit, reduced) : 0;
}

bool HoldsGround(const CMapSprite* unit)
{
    return unit && unit->HasBuff(kBuffDefend);
}

bool Hidden(const CMapSprite& unit)
{
    return unit.HasBuff(kBuffHidden);
}

bool CanAnswer(const CMapSprite* target)
{
    return target && !target->IsDefeated() && !target->HasBuff(kBuffChaos);
}

bool MayStrikeBack(const CMapSprite& unit, const CMapSprite* target, bool hidden)
{
    return CanAnswer(target) && !hidden && target->IsTargetableFrom(&unit);
}

CMapEffectSprite* LadderEffect(const CMapSprite& unit)
{
    const CBuffer* ladder = unit.GetBuff(kBuffLadder);
    return ladder ? ladder->Effect() : nullptr;
}

namespace {

// Up to Parmar0 other fighting units of the struck unit's side, drawn at random, each take the damage with the
// chance Parmar1 plus the bonus of the attacker's item set.
void SpreadBlow(CMapSprite& unit, const CMapSprite& struck, int damage, int skill, int set)
{
    std::vector<CMapSprite*> candidates = struck.CollectUnits(1, 0);
    // The cap keeps the loop from drawing out of an empty list: with 3 candidates and a parameter
    // of 5, all 3 are chosen.
    const double limit = std::min(static_cast<double>(candidates.size()), CMapSprite::SkillParam(skill, 0));
    std::vector<CMapSprite*> chosen;
    for (int n = static_cast<int>(limit); n > 0; --n) {
        const auto at = candidates.begin() + randomBelow(static_cast<int>(candidates.size()));
        // The unit is copied out before the erase invalidates the iterator, and the erase keeps it
        // from being drawn twice.
        chosen.push_back(*at);
        candidates.erase(at);
    }
    double bonus = 0;
    // The set values are hundredths of the chance: 10 and 5 would add 0.15.
    if (unit.m_setPieces[static_cast<std::size_t>(set)] >= 2)
        bonus = WornSetParam(&unit, set, 2, 0) * 0.01 + WornSetParam(&unit, set, 4, 1) * 0.01;
    for (CMapSprite* other : chosen) {
        if (bonus + CMapSprite::SkillParam(skill, 1) <= randomUnit())
            continue;
        other->TakeDamage(&unit, damage, 0);
        other->SetAnimationAction(5);
    }
}

} // namespace

void AfterBlow(CMapSprite& unit, CMapSprite* struck)
{
    const int damage = unit.m_lastHitDamage;
    // The amount is cleared even when nobody was struck, so it cannot spread with a later blow.
    unit.m_lastHitDamage = 0;
    if (struck == nullptr)
        return;
    if (unit.HasSpecialSkill(100))
        SpreadBlow(unit, *struck, damage, 100, 13);
    else if (unit.HasSpecialSkill(165))
        SpreadBlow(unit, *struck, damage, 165, 58);
}

CTrapBuff* EnemyTrap(const CMapTile* tile, int side)
{
    if (tile == nullptr || tile->buff == nullptr || !tile->buff->IsActive() || tile->buff->m_type != kBuffTrap)
        return nullptr;
    auto* trap = dynamic_cast<CTrapBuff*>(tile->buff);
    return trap && trap->m_ownerSide != side ? trap : nullptr;
}

void ClearEnemyTrap(CMapSprite& unit, CMapTile* tile)
{
    if (CTrapBuff* trap = EnemyTrap(tile, unit.m_side)) {
        unitFeedback()->Log(663, &unit, nullptr, 0, 729 + trap->m_kind);
        trap->Deactivate();
    }
}

void TrapSpotted(CMapSprite& unit, CTrapBuff& trap)
{
    unitFeedback()->Log(655, &unit, nullptr, 0, 729 + trap.m_kind);
    if (unit.m_member)
        for (int id : {unit.m_member->MainGeneralId(), unit.m_member->ViceGeneralId()})
            if (CGeneral* general = id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr)
                general->addAbilityExp(13, 50);
    trap.SetNoFireSpread(1);
    trap.Deactivate();
}

bool IsWallTop(const CMapTile* tile)
{
    return tile && tile->kind == kTileKindPassageEnd;
}

// Both tiles must be non-null. A wall top at column 5, row 5 counts as 9, 9, so it is 1 away from
// the ground tile at 9, 8 but 7 away from the one at 5, 6. Between two wall tops the lift cancels
// out.
int WallDistance(const CMapTile* a, const CMapTile* b)
{
    const int lift = 4;
    const int ac = a->column + (IsWallTop(a) ? lift : 0);
    const int ar = a->row + (IsWallTop(a) ? lift : 0);
    const int bc = b->column + (IsWallTop(b) ? lift : 0);
    const int br = b->row + (IsWallTop(b) ? lift : 0);
    return std::abs(ac - bc) + std::abs(ar - br);
}

bool IsStoneThrow(const CMapTile* from, const CMapTile* target)
{
    return from && target && IsWallTop(from) && !IsWallTop(target) && WallDistance(from, target) == 1;
}

CMapEffectSprite* HitEffect(const char* file, CMapTile* tile, int direction, CMapSprite* owner)
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr || tile == nullptr)
        return nullptr;
    CBomoEffect* effect = CMapObjectPool::getInstance()->acquireBomoEffect();
    if (effect == nullptr)
        return nullptr;
    effect->ShowOnTileAs(tile, file, 0, direction);
    layer->AddEffectSprite(effect, owner);
    return effect;
}

void LaunchArrow(CMapSprite& unit, const char* file, const CMapTile* target, int* phase)
{
    IBattleLayer* layer = CurrentBattleLayer();
    CArrowSprite* arrow = layer && target ? CMapObjectPool::getInstance()->acquireArrow() : nullptr;
    // Without an arrow no landing will ever set the phase, so it moves on at once and a routine
    // waiting for 2 is not left hanging.
    if (arrow == nullptr) {
        *phase = 2;
        return;
    }
    // The arrow may outlive its shooter: the landing only reaches a unit still in the battle.
    CUnitLink shooter(&unit);
    // The test of the shooter also guards the write: phase points into the unit and must not be
    // touched once the unit has gone.
    arrow->SetOnFinished([shooter, phase](CMapEffectSprite*) {
        if (shooter.Get())
            *phase = 2;
    });
    arrow->m_tileManager = unit.m_tileManager;
    arrow->Launch(file, unit.m_column, unit.m_row, target->column, target->row);
    layer->AddEffectSprite(arrow, &unit);
}

namespace {

// The wall-top tile linked to the unit's tile (the top of its ladder), or null.
CMapTile* linkedTop(const CMapSprite& unit)
{
    return unit.m_tileManager && unit.m_tile ? unit.m_tileManager->FindLinkedTile(unit.m_tile) : nullptr;
}

// Skill 88 replaces the usual 10 rather than adding to it, and only for archers.
int ambushLoss(const CMapSprite& unit, bool archer)
{
    return archer && unit.HasSpecialSkill(88) ? static_cast<int>(CMapSprite::SkillParam(88, 0)) : 10;
}

// A unit without a member counts as 0 and a tie passes, so two such units compare as true.
bool mainAbilityNotBelow(const CMapSprite& unit, const CMapSprite& other, int ability)
{
    const int own = unit.m_member ? unit.m_member->MainAbility(ability) : 0;
    const int theirs = other.m_member ? other.m_member->MainAbility(ability) : 0;
    return own >= theirs;
}

int skillCost(int skill)
{
    const TSpecialSkill* row = FindSpecialSkillRow(skill);
    return row ? row->Cost : 0;
}

// The blow of the melee routine once the target has answered; whether the target's hurt is waited for.
bool meleeBlow(CMapSprite& unit, CMapSprite& target, bool archer)
{
    // Read once up front, so that morale, damage and counter blow agree even if the buff ends
    // during the blow.
    const bool hidden = Hidden(unit);
    HitSound(unit, &target, 8);
    if (hidden)
        AmbushMorale(target, ambushLoss(unit, archer));
    const int damage = Hurt(unit, 0, 0, hidden ? 1 : 0, 0.0f);
    unit.m_lastHitDamage = damage;
    target.TakeDamage(&unit, damage, HoldsGround(&target) ? 1 : 0);
    if (archer) {
        target.SetAnimationAction(5);
        if (target.IsDefeated() && unit.HasSpecialSkill(92) && unit.m_member)
            unit.m_member->addEnergy(skillCost(92));
        if (MayStrikeBack(unit, &target, hidden))
            if (const int back = Counter(unit, 0); back > 0)
                unit.TakeDamage(&target, back, 0);
        AfterBlow(unit, &target);
        return true;
    }
    // This comes on top of the ambush loss above: a hidden foot unit's blow costs 20 morale in
    // all, but 10 for a target of class 5.
    if (target.m_armyClass != 5 && hidden)
        target.ChangeMorale(-10);
    // Asked after the damage, so a target this very blow defeated counts too. No hurt animation is
    // started for it, so the follow-up runs now and the caller ends the routine.
    if (!CanAnswer(&target)) {
        AfterBlow(unit, &target);
        return false;
    }
    if (MayStrikeBack(unit, &target, hidden))
        if (const int back = Counter(unit, 0); back > 0)
            unit.TakeDamage(&target, back, 0);
    target.SetAnimationAction(5);
    if (unit.HasSpecialSkill(12) && mainAbilityNotBelow(unit, target, 8))
        target.ChangeMorale(-static_cast<int>(CMapSprite::SkillParam(12, 1)));
    return true;
}

} // namespace

// The steps run 0, 41, then 4 with a ladder or 1 without, then 40 and 3. Breaking out of the
// switch means the attack animation is over and leads to TargetAnswers.
int StepMelee(CMapSprite& unit, bool archer)
{
    CMapSprite* target = unit.m_targetUnit;
    switch (unit.m_step) {
    case 0:
        Announce(unit, 8017, 68, 41, archer ? 600 : 1000, false);
        return 0;
    case 41: {
        if (!Awake(unit))
            return 0;
        if (archer)
            unit.PlayAttackSound(8);
        else
            unitFeedback()->BattleSound(6, false);
        CMapEffectSprite* ladder = LadderEffect(unit);
        // A blow at the top of the unit's own ladder is played by the ladder's effect while the
        // unit takes action 0, so step 4 watches the effect and not the unit.
        if (unit.HasBuff(kBuffLadder) && ladder && unit.m_actionTargetTile &&
            unit.m_actionTargetTile == linkedTop(unit)) {
            unit.SetAnimationAction(0);
            ladder->SetAction(8);
            unit.m_step = 4;
            return 0;
        }
        unit.SetAnimationAction(8);
        unit.m_step = 1;
        return 0;
    }
    case 4: {
        const CMapEffectSprite* ladder = LadderEffect(unit);
        // A ladder effect that has vanished counts as finished, so the routine does not wait for
        // it forever.
        if (ladder && ladder->GetActionId() == 8)
            return 0;
        break;
    }
    case 1:
        if (unit.GetAnimationAction() == 8)
            return 0;
        break;
    case 40:
        if (!Awake(unit))
            return 0;
        if (target == nullptr)
            return Finish(unit);
        if (!meleeBlow(unit, *target, archer))
            return Finish(unit);
        unit.m_step = 3;
        return 0;
    case 3:
        if (target && target->GetAnimationAction() == 5)
            return 0;
        // Archers had their follow-up inside meleeBlow. Foot units get it once the hurt animation
        // has ended; with a null target it only drops the stored damage.
        if (!archer)
            AfterBlow(unit, target);
        return Finish(unit);
    default:
        return Finish(unit);
    }
    return TargetAnswers(unit, 40) ? 0 : Finish(unit);
}

// The steps run 0, 4 and 5, and the damage waits until the effect has gone. The throw draws no
// counter blow and does not call AfterBlow.
int StoneAttack(CMapSprite& unit, TWeakLink<CMapEffectSprite>& effect, bool blowSound)
{
    CMapSprite* target = unit.m_targetUnit;
    switch (unit.m_step) {
    case 0: {
        unit.SetAnimationAction(14);
        CMapEffectSprite* shown = HitEffect("effect_stoneattack.txt", unit.m_tile, unit.m_facing, &unit);
        if (auto* bomo = dynamic_cast<CBomoEffect*>(shown)) {
            // The effect may outlive the thrower: the sound only plays for a unit still in the battle.
            CUnitLink thrower(&unit);
            bomo->SetOnFrame([thrower](CBomoEffect* self, int frame) {
                // The sound waits for the first frame past 30; the handler then removes itself, so
                // it plays once per throw.
                if (thrower.Get() == nullptr || frame <= kStoneFrame)
                    return;
                self->SetOnFrame(nullptr);
                unitFeedback()->BattleSound(kStoneSound, false);
            });
        }
        // When no effect could be made the link is empty, and step 4 goes straight on to the blow.
        effect.Link(shown);
        unit.m_step = 4;
        return 0;
    }
    case 4:
        if (effect.Get())
            return 0;
        if (target == nullptr)
            return Finish(unit);
        if (blowSound)
            unitFeedback()->BattleSound(kStoneSound, false);
        target->TakeDamage(&unit, Hurt(unit, 0, 0, 0, 0.0f), 0);
        // A defeated target is given no hurt animation, so step 5 would have nothing to wait for.
        if (target->IsDefeated())
            return Finish(unit);
        target->SetAnimationAction(5);
        unit.m_step = 5;
        return 0;
    case 5:
        return target && target->GetAnimationAction() == 5 ? 0 : Finish(unit);
    default:
        return Finish(unit);
    }
}

} // namespace archetype
