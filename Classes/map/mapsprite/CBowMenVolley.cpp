// The archer's part in a volley: whether one can be shot at a tile, its own shot among the others', and the
// stepping of every shooter until all have shot.

#include "common/DebugLog.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapTile.h"
#include "map/mapsprite/CVolleysAction.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

using namespace archetype;

namespace {

constexpr int kVolleyFormula = 5;
constexpr int kHitVolley = 2;
constexpr int kArmyTypeRepeater = 28;
constexpr int kNoTargetSound = 32;

// A strong volley shot is cut by 15 %: the first evaluation decides, the second is dealt.
int VolleyDamage(CMapSprite& unit)
{
    // With 120 first and 110 second, 93 is dealt; with 100 first and 130 second, the full 130,
    // since the limit itself is not cut.
    const int first = Hurt(unit, kVolleyFormula, 1, 0, 0.0f);
    const int second = Hurt(unit, kVolleyFormula, 1, 0, 0.0f);
    return first <= 100 ? second : static_cast<int>(second * 0.85);
}

} // namespace

int CBowMen::CanVolley(const CMapTile* from, const CMapTile* target) const
{
    return CVolleysAction::Shooters(*this, from, target).empty() ? 0 : 1;
}

// Moves each unfinished shooter one step per call and returns true while at least one is still
// busy. The caller has to keep calling until it returns false.
bool CBowMen::StepShooters(std::vector<CMapSprite::TSupporter>& shooters)
{
    bool waiting = false;
    for (CMapSprite::TSupporter& shooter : shooters) {
        if (shooter.done)
            continue;
        CMapSprite* unit = shooter.unit.Get();
        CBowMen* archer = dynamic_cast<CBowMen*>(unit);
        // Starting from done ticks off a shooter whose unit is gone, or that is ashore and no
        // archer of class 3, so it cannot hold up the whole volley.
        int result = kDone;
        if (unit && unit->m_onWater)
            result = unit->StepBoatRanged();
        else if (archer && archer->m_armyClass == 3)
            result = archer->VolleyShot();
        if (result == kDone) {
            shooter.done = 1;
            if (unit)
                unit->m_volleyFlag = 0;
        }
        waiting = waiting || !shooter.done;
    }
    return waiting;
}

// The steps run 0, 36, 1 and then part: 29 deals the hit and leads to 3, while 28 only plays a
// sound after a longer wait when there is no target.
int CBowMen::VolleyShot()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        SetAnimationAction(9);
        m_attackPhase = 0;
        Sleep(*this, 36, 14 * FrameMilliseconds(*this));
        return 0;
    case 36:
        if (!Awake(*this))
            return 0;
        m_step = 1;
        [[fallthrough]];
    case 1:
        // Called on each pass through this step; the phase test inside keeps it to one arrow.
        LaunchProjectile();
        if (m_attackPhase != 2 || GetAnimationAction() != 0)
            return 0;
        ClearEnemyTrap(*this, m_actionTargetTile);
        Sleep(*this, target ? 29 : 28, target ? 500 : 1000);
        return 0;
    case 28:
        if (!Awake(*this))
            return 0;
        unitFeedback()->BattleSound(kNoTargetSound, false);
        return Finish(*this);
    case 29:
        return Awake(*this) ? VolleyHit(target) : 0;
    case 3:
        return target && target->GetAnimationAction() == 5 ? 0 : Finish(*this);
    default:
        return Finish(*this);
    }
}

int CBowMen::VolleyHit(CMapSprite* target)
{
    if (target == nullptr)
        return Finish(*this);
    PlayHitSound(9);
    const int damage = VolleyDamage(*this);
    debugLog("CBowMen::VolleyShot %d", damage);
    target->TakeDamage(this, damage, kHitVolley);
    m_lastHitDamage = damage;
    AfterBlow(*this, target);
    if (m_armyType == kArmyTypeRepeater) {
        ShowSkillText(62);
        // The shares are fixed and not capped at the soldiers left, unlike the extra hits of
        // Attack1. A damage of 210 adds 136 and 105, so AfterBlow then runs a second time with
        // 105.
        for (const float share : {0.65f, 0.5f}) {
            m_extraHitRatio = share;
            m_extraHitDamage = static_cast<int>(damage * share);
            target->TakeDamage(this, m_extraHitDamage, 0);
        }
        // The spread follows the second extra hit's amount.
        m_lastHitDamage = m_extraHitDamage;
        AfterBlow(*this, target);
    }
    // Tested after the extra hits, so a defeat by one of them also skips the hurt animation.
    if (target->IsDefeated())
        return Finish(*this);
    target->SetAnimationAction(5);
    m_step = 3;
    return 0;
}
