// The mounted troops' melee attack (a series of blows for the special troops) and their surprise attack
// behind a flying lance; the trample is in CCavalryTrample.cpp.

#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapTile.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/UnitFeedback.h"

using namespace archetype;

namespace {

// Army type 50 strikes five times with skill 54 and twice without it; type 51 strikes twice in
// either case.
bool fiveBlows(const CMapSprite& unit)
{
    return unit.m_armyType == 50 && unit.HasSpecialSkill(54);
}

bool twoBlows(const CMapSprite& unit)
{
    return unit.m_armyType == 51 || (unit.m_armyType == 50 && !unit.HasSpecialSkill(54));
}

} // namespace

void CCavalryMan::InitFromMember(CCorpsMember* member, int direction, int column, int row)
{
    CBattleUnit::InitFromMember(member, direction, column, row);
    // Clears what an earlier dash left, so a reused unit holds no old landing tile or victims.
    m_trampleTile = nullptr;
    m_trampleVictims.clear();
}

void CCavalryMan::BeginAction(int kind, CMapTile* tile)
{
    CBattleUnit::BeginAction(kind, tile);
    m_attackRoutine = m_actionKind;
}

int CCavalryMan::StepAction(int argument)
{
    switch (m_actionKind) {
    case 0:
        return MeleeAttack() == kDone ? 1 : 0;
    case 3:
        return SurpriseAttack() == kDone ? 1 : 0;
    case 4:
        return Trample() == kDone ? 1 : 0;
    default:
        return CBattleUnit::StepAction(argument);
    }
}

int CCavalryMan::StepBoatAction(int kind)
{
    return kind == 0 ? (MeleeAttack() == kDone ? 1 : 0) : CBattleUnit::StepBoatAction(kind);
}

// Runs after each blow of a series, so one attack can draw several answers. The loss falls on this
// unit, and a result of 0 or less is not dealt at all.
void CCavalryMan::CounterIfAble(CMapSprite* target)
{
    if (!MayStrikeBack(*this, target, m_blowHidden))
        return;
    if (const int back = Counter(*this, 0); back > 0)
        TakeDamage(target, back, 0);
}

// The steps run 0, 41, then 44 for five blows or 1 for the others. Both break out of the switch to
// the common question whether the target answers, which leads to 40. Further blows return through
// step 30, and 3 waits for the hurt animation.
int CCavalryMan::MeleeAttack()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        Announce(*this, 8017, 68, 41, 1000, false);
        return 0;
    case 41:
        if (!Awake(*this))
            return 0;
        PlayAttackSound(8);
        // The long series is timed by the clock, 1500 ms at normal speed and 1000 otherwise; the
        // ordinary blow waits until animation 8 has ended.
        if (fiveBlows(*this)) {
            SetAnimationAction(13);
            Sleep(*this, 44, NormalSpeed() ? 1500 : 1000);
        } else {
            SetAnimationAction(8);
            m_step = 1;
        }
        return 0;
    case 44:
        if (!Awake(*this))
            return 0;
        break;
    case 1:
        if (GetAnimationAction() == 8)
            return 0;
        break;
    case 40: {
        if (!Awake(*this))
            return 0;
        if (target == nullptr)
            return Finish(*this);
        HitSound(*this, target, 8);
        // Kept in a member because the later blows come in later calls and must be reckoned with
        // the state at the first one. The morale loss happens once for the whole series.
        m_blowHidden = Hidden(*this);
        if (m_blowHidden)
            AmbushMorale(*target, HasSpecialSkill(88) ? static_cast<int>(SkillParam(88, 0)) : 10);
        m_blowIndex = 0;
        m_blowsLeft = fiveBlows(*this) ? 5 : twoBlows(*this) ? 2 : 1;
        return MeleeBlows(target);
    }
    case 30:
        return Awake(*this) ? MeleeBlows(target) : 0;
    case 3:
        return target && target->GetAnimationAction() == 5 ? 0 : Finish(*this);
    default:
        return Finish(*this);
    }
    return TargetAnswers(*this, 40) ? 0 : Finish(*this);
}

int CCavalryMan::MeleeBlows(CMapSprite* target)
{
    if (target == nullptr)
        return Finish(*this);
    static constexpr float kTwoBlowFactors[2] = {0.8f, 0.6f};
    // A pair of blows uses 0.8 and then 0.6. Other series pass 0.0, as the plain damage calls do.
    // The index test keeps the lookup inside the two entries.
    const float factor = twoBlows(*this) && m_blowIndex < 2 ? kTwoBlowFactors[m_blowIndex] : 0.0f;
    const int damage = Hurt(*this, 0, 0, m_blowHidden ? 1 : 0, factor);
    m_lastHitDamage = damage;
    target->TakeDamage(this, damage, HoldsGround(target) ? 1 : 0);
    CounterIfAble(target);
    ++m_blowIndex;
    // With five blows the count falls to 4, 3, 2 and 1, each followed by a pause, and at 0 the
    // series closes. AfterBlow therefore runs once, with m_lastHitDamage holding the last blow's
    // damage.
    if (--m_blowsLeft > 0) {
        Sleep(*this, 30, NormalSpeed() ? 500 : 250);
        return 0;
    }
    AfterBlow(*this, target);
    target->SetAnimationAction(5);
    m_step = 3;
    return 0;
}

// The steps run 0, 41, 30, 36, 1, 40, 3. The lance reports through m_surprisePhase: 1 in flight, 2
// arrived. Damage waits for the arrival and for the rider to be back in animation 0.
int CCavalryMan::SurpriseAttack()
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        Announce(*this, 8036, 89, 41, 100, true);
        return 0;
    case 41:
        if (!Awake(*this))
            return 0;
        SetAnimationAction(10);
        Sleep(*this, 30, 600);
        return 0;
    case 30:
        if (!Awake(*this))
            return 0;
        PlayAttackSound(9);
        m_surprisePhase = 0;
        HitEffect("effect_cavalrymanSurprisemove.txt", m_tile, m_facing, this);
        Sleep(*this, 36, 30 * FrameMilliseconds(*this));
        return 0;
    case 36:
        if (!Awake(*this))
            return 0;
        m_surprisePhase = 1;
        LaunchArrow(*this, "arrow_surpriseattack.txt", m_actionTargetTile, &m_surprisePhase);
        m_step = 1;
        [[fallthrough]];
    case 1:
        if (m_surprisePhase != 2 || GetAnimationAction() != 0)
            return 0;
        // Comes before the target test, so a throw at a tile without a unit clears an enemy trap
        // as well.
        ClearEnemyTrap(*this, m_actionTargetTile);
        if (target == nullptr) {
            unitFeedback()->BattleSound(32, false);
            return Finish(*this);
        }
        if (NormalSpeed()) {
            target->ShowSpeechBubble(8037);
            target->PlayGeneralVoice(90);
        }
        Sleep(*this, 40, 100);
        return 0;
    case 40: {
        if (!Awake(*this))
            return 0;
        if (target == nullptr)
            return Finish(*this);
        HitSound(*this, target, 9);
        const int base = Hurt(*this, 3, 1, 0, 0.0f);
        int damage = base;
        // Only the first matching bonus counts: the unit's own skill 8, then skill 38 of its side,
        // then army type 50. The factor 1.1 follows in each case. A base of 1000 for type 50 with
        // neither skill becomes 1500 and then 1650.
        if (HasSpecialSkill(8))
            damage = static_cast<int>(base * SkillParam(8, 1));
        else if (SideHasSpecialSkill(38))
            damage = static_cast<int>(base * SkillParam(38, m_armyType == 17 ? 2 : 1));
        else if (m_armyType == 50)
            damage = static_cast<int>(base * 1.5);
        damage = static_cast<int>(damage * 1.1);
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
