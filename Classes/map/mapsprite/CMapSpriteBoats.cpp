// What a unit does from its boat: the ram with the rammed boat's blow back, the arrow volley, the fire arrows
// that may set the boat and the water around it alight, and the combined volley of every ally that can reach
// the target. Each is a step machine on the unit's step and wake time.

#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

using namespace archetype;

namespace {

constexpr int kFormulaRam = 25;
constexpr int kFireArrowSound = 8;
constexpr float kBoatCatchChance = 0.3f;

bool Playing(const CMapSprite* unit, int animation)
{
    return unit && unit->GetAnimationAction() == animation;
}

// The blow lands: a defeated target ends the step, another shows its hurt (phase 3) until it stands again.
int Struck(CMapSprite& unit, CMapSprite& target, int damage)
{
    target.TakeDamage(&unit, damage, 0);
    if (target.IsDefeated())
        return Finish(unit);
    target.SetAnimationAction(5);
    unit.m_step = 3;
    return 0;
}

} // namespace

int archetype::BoatTypeOf(const CMapSprite& unit)
{
    if (unit.m_armyType == kArmyTypeFireShip)
        return kArmyTypeFireShip;
    const int boat = unit.m_member ? unit.m_member->getBoatType() : 0;
    return boat >= kBoatTypeFirst && boat <= kBoatTypeLast ? boat : kBoatTypeFirst;
}

void archetype::SetBoatOnFire(CMapSprite& boat)
{
    if (boat.m_tile == nullptr || boat.HasBuff(kBuffBoatFire))
        return;
    unitFeedback()->Log(656, &boat, nullptr, 0, 0);
    (new CBoatFireBuff(boat.m_tileManager))->Attach(boat.m_tile, BoatTypeOf(boat));
}

int CMapSprite::StepBoatClose()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        if (NormalSpeed()) {
            SetAnimationAction(8);
            m_step = 1;
            return 0;
        }
        m_step = 2;
        return 0;
    case 1:
        if (Playing(this, 8))
            return 0;
        m_step = 2;
        [[fallthrough]];
    case 2:
        PlayAttackSound(8);
        if (target == nullptr)
            return Finish(*this);
        if (Struck(*this, *target, CalcSkillHurtValue(kFormulaRam, this, target, 0, 0, 0.0f)) == kDone)
            return kDone;
        // The rammed boat's blow back costs this unit soldiers, but earns its generals nothing: it is no one's
        // blow against their own.
        if (!Hidden(*this) && target->IsTargetableFrom(this))
            if (const int back = CalcActionHurtValue(kFormulaRam, target, this, 0); back > 0)
                TakeDamage(nullptr, back, 0);
        return 0;
    case 3:
        return Playing(target, 5) ? 0 : Finish(*this);
    default:
        return Finish(*this);
    }
}

int CMapSprite::StepBoatRanged()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        SetAnimationAction(9);
        PlayAttackSound(9);
        m_attackPhase = 1;
        LaunchArrow(*this, "arrow_volleys.txt", m_actionTargetTile, &m_attackPhase);
        m_step = 1;
        return 0;
    case 1:
        if (m_attackPhase != 2 || GetAnimationAction() != 0)
            return 0;
        if (target == nullptr)
            return Finish(*this);
        target->PlayGeneralVoice(92);
        Sleep(*this, 40, 200);
        return 0;
    case 40:
        if (!Awake(*this))
            return 0;
        if (target == nullptr)
            return Finish(*this);
        return Struck(*this, *target, CalcSkillHurtValue(0, this, target, 1, 0, 0.0f));
    case 3:
        return Playing(target, 5) ? 0 : Finish(*this);
    default:
        return Finish(*this);
    }
}

namespace {

// The fire arrows' shot: 3 once it has landed and the target has shown its hurt.
int FireArrowShot(CMapSprite& unit)
{
    CMapSprite* target = unit.m_targetUnit;
    switch (unit.m_step) {
    case 0:
        unitFeedback()->BattleSound(kFireArrowSound, false);
        unit.SetAnimationAction(9);
        unit.m_fireArrowHit = CheckActionSuccess(unit.m_actionKind, &unit, target);
        unit.m_attackPhase = 1;
        LaunchArrow(unit, "arrow_fire.txt", unit.m_actionTargetTile, &unit.m_attackPhase);
        unit.m_step = 1;
        return 0;
    case 1:
        if (unit.m_attackPhase != 2)
            return 0;
        if (target == nullptr)
            return Finish(unit);
        return Struck(unit, *target, CalcSkillHurtValue(6, &unit, target, 1, unit.m_fireArrowHit, 0.0f));
    case 3:
        return Playing(target, 5) ? 0 : Finish(unit);
    default:
        return Finish(unit);
    }
}

} // namespace

int CMapSprite::StepBoatFire()
{
    if (FireArrowShot(*this) != kDone)
        return 0;
    CMapTile* tile = m_actionTargetTile;
    m_boatStrikePhase = RollTileEffectChance(tile) ? 2 : 1;
    CMapSprite* target = m_targetUnit;
    if (target && target->m_onWater && !target->HasBuff(kBuffBoatFire) && randomFloatBelow(1.0f) < kBoatCatchChance)
        SetBoatOnFire(*target);
    if (m_boatStrikePhase == 2 && CanTileBurn(tile) && RollTileEffectChance(tile))
        CTileFireBuff::Ignite(tile);
    return 1;
}

void CMapSprite::FindBoatLinkage()
{
    m_supporters.clear();
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr || m_actionTargetTile == nullptr)
        return;
    CMapTile* target = m_actionTargetTile;
    const std::vector<CMapSprite*> units = layer->UnitSprites();
    for (CMapSprite* other : units) {
        if (other->HasAbnormalBuff() || other->m_tile == nullptr)
            continue;
        if ((other != this && !other->m_canSupport) || other->m_side != m_side ||
            !(other->m_onWater || other->m_armyClass == 3))
            continue;
        const TBattleSkill* record = other->GetActionSkill(0, other->m_tile);
        const int distance = CTileManager::TileDistance(other->m_tile, target);
        if (record == nullptr || distance < record->NearRange || distance > other->EffectiveFarRange(*record))
            continue;
        m_supporters.push_back({CUnitLink(other), 0});
        if (other == this)
            continue;
        other->m_canSupport = 0;
        other->BeginAction(0, target);
        other->m_step = 0;
        other->m_wakeTime = 0;
    }
}

int CMapSprite::StepVolley()
{
    if (m_supporters.empty()) {
        FindBoatLinkage();
        // With no one in reach, not even this unit, there is no shot at all.
        if (m_supporters.empty())
            return 1;
    }
    if (CBowMen::StepShooters(m_supporters))
        return 0;
    m_supporters.clear();
    return 1;
}

bool CMapSprite::ResistsDrift() const
{
    return RollWaterCheck(this) != 0;
}
