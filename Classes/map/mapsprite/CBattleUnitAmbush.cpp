// The blow of a hidden unit that an enemy walked into: the archetypes' raid blow.

#include "map/mapsprite/CBattleUnit.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"

using namespace archetype;

namespace {

constexpr int kFormulaRam = 25;
constexpr int kSkillConfuses = 11;
constexpr int kSkillDemoralises = 88;

// Special skill 11 confuses the struck target unless it is a shieldwall, frantic, afraid or immune.
void Confuse(CMapSprite& target, CTileManager* tiles)
{
    if (target.m_armyType == kArmyTypeShieldwall || target.HasBuff(kBuffFrantic) || target.HasBuff(kBuffFear) ||
        target.IsImmuneToControl())
        return;
    (new CChaosBuff(tiles))->Attach(&target);
}

} // namespace

// Step machine called again until it returns Finish; it runs 0, 30, 1, 40. Sleep names the step to
// resume at and the wait in milliseconds, and Awake holds that step until the wait is over. The
// formula and the animation come from the troop's StepAttack.
int CBattleUnit::AmbushStrike(int formulaKind, int animation)
{
    CMapSprite* target = m_targetUnit;
    switch (m_step) {
    case 0:
        if (NormalSpeed())
            ShowSpeechBubble(8017);
        Sleep(*this, 30, NormalSpeed() ? 100 : 0);
        return 0;
    case 30:
        if (!Awake(*this))
            return 0;
        PlayAttackSound(8);
        SetAnimationAction(animation);
        m_step = 1;
        return 0;
    case 1:
        // The blow waits here until the animation set in step 30 has given way to another.
        if (GetAnimationAction() == animation)
            return 0;
        if (target == nullptr)
            return Finish(*this);
        if (NormalSpeed())
            target->ShowSpeechBubble(8018);
        Sleep(*this, 40, NormalSpeed() ? 100 : 0);
        return 0;
    case 40: {
        if (!Awake(*this))
            return 0;
        if (target == nullptr)
            return Finish(*this);
        // Both skills act before the damage is worked out, so the formula sees the target already
        // confused and with its morale lowered.
        if (HasSpecialSkill(kSkillConfuses))
            Confuse(*target, m_tileManager);
        if (HasSpecialSkill(kSkillDemoralises))
            target->ChangeMorale(-static_cast<int>(SkillParam(kSkillDemoralises, 0)));
        m_lastHitDamage = CalcSkillHurtValue(formulaKind, this, target, 0, Hidden(*this) ? 1 : 0, 0.0f);
        target->TakeDamage(this, m_lastHitDamage, 0);
        AfterBlow(*this, target);
        return Finish(*this);
    }
    default:
        return Finish(*this);
    }
}

int CRifleMan::StepAttack()
{
    return AmbushStrike(m_onWater ? kFormulaRam : 0, 8);
}

int CCavalryMan::StepAttack()
{
    return AmbushStrike(m_onWater ? kFormulaRam : 0, 8);
}

int CBowMen::StepAttack()
{
    // On the water archers use formula 25 with animation 9, on land formula 0 with animation 8;
    // the other two troops keep animation 8 in both cases.
    return m_onWater ? AmbushStrike(kFormulaRam, 9) : AmbushStrike(0, 8);
}
