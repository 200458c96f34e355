/*
 * Provokes, marks or sets infighting on enemies, either on the unit the owner currently targets or
 * on the enemies fighting against it. Activate links the owner, chooses the victims by skill id,
 * filters them by army type, carried buffs and immunity where the skill asks for it, and attaches
 * a buff to each that remains. SkillTarget and ShrugsOffControl are shared helpers, also usable by
 * other skill families. The skill attaches itself even when no victim was found.
 */
#include "map/skills/CEnemyControlSkills.h"

#include "map/BattleEffects.h"
#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CHurtEffectBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaUnit.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

namespace {

constexpr int kInfightingKind = 8;
constexpr int kProvocationKind = 15;
constexpr int kResistSkillName = 52; // the skill name floated over a unit that shrugs control off
constexpr int kCommandAbility = 14;
constexpr int kWitAbility = 8;

bool frantic(const CMapSprite& unit)
{
    return unit.HasBuff(kBuffFrantic);
}

void setInfighting(CMapSprite& unit, int rounds)
{
    (new CInfightingBuff(unit.m_tileManager))->Attach(&unit, rounds);
}

} // namespace

void InstallEnemyControlSkills(CSkillRegistry& registry)
{
    registry.Register(58, MakeSkill<CProvokeSkill>);
    registry.Register({59, 69, 90}, MakeSkill<CTargetMarkSkill>);
    registry.Register({60, 61, 114}, MakeSkill<CInfightingSkill>);
}

CMapSprite* SkillTarget(const CSpecialSkill& skill)
{
    const CMapSprite* owner = skill.Owner();
    return owner ? owner->m_targetUnit : nullptr;
}

bool ShrugsOffControl(CMapSprite& unit, bool showText)
{
    if (unit.m_armyType != kArmyTypeShieldwall)
        return false;
    if (showText)
        unit.ShowSkillText(kResistSkillName);
    return true;
}

void CProvokeSkill::Activate()
{
    LinkOwner();
    CMapSprite* owner = Owner();
    CMapSprite* target = SkillTarget(*this);
    if (owner && target) {
        // A target that is no match for the caster's wits is always provoked; any other on the action's roll.
        const bool outwitted = MainAbility(target, kWitAbility) < MainAbility(owner, kWitAbility);
        // Equal wits are not outwitted, so 80 against 80 goes to the roll while 79 against 80
        // skips it. The tests for army type, buffs and immunity follow, so a successful roll can
        // still end without provocation. Both buffs go on together or not at all.
        if ((outwitted || CheckActionSuccess(kProvocationKind, owner, target)) && !ShrugsOffControl(*target, false) &&
            !target->HasBuff(kBuffProvocation) && !frantic(*target) && !target->IsImmuneToControl()) {
            (new CProvocationBuff(target->m_tileManager))->Attach(target, owner);
            (new CHurtEffect1Buff(target->m_tileManager))->Attach(target);
        }
    }
    AttachWithCastEffect();
}

void CTargetMarkSkill::Activate()
{
    LinkOwner();
    // The no-damage mark is attached with the skill before it lands; the others land first.
    if (m_id == 59)
        Attach();
    // Without a target no mark is placed, yet the skill still attaches and plays its effect.
    if (CMapSprite* target = SkillTarget(*this))
        Mark(*target);
    if (m_id != 59)
        Attach();
    PlayCastEffect();
}

void CTargetMarkSkill::Mark(CMapSprite& target) const
{
    switch (m_id) {
    case 59:
        (new CHurtEffect2Buff(target.m_tileManager))->Attach(&target);
        PlayTileEffect(target.m_tile, "effect_chaos.txt", nullptr);
        break;
    case 69:
        (new CHurtEffect4Buff(target.m_tileManager))->Attach(&target);
        break;
    // Of the registered ids only 90 comes here.
    default:
        // Adding the negative of the current energy cancels it: a unit holding 40 gets -40. The
        // mark goes on even when the unit has no member to drain.
        if (target.m_member)
            target.m_member->addEnergy(-target.m_member->getEnergy());
        (new CHurtEffect6Buff(target.m_tileManager))->Attach(&target);
        break;
    }
}

void CInfightingSkill::Activate()
{
    LinkOwner();
    // Skill 60 is attached before its victims are chosen; 61 and 114 attach only after theirs have
    // been dealt with.
    if (m_id == 60)
        Attach();
    if (const CMapSprite* owner = Owner()) {
        if (m_id == 60) {
            SetWeakerAgainstThemselves(*owner);
        } else if (m_id == 114) {
            SetTwoDrawnAgainstThemselves(*owner);
        } else if (CMapSprite* target = SkillTarget(*this); target && !target->HasBuff(kBuffInfighting)) {
            // Skill 61 makes no roll and looks only at whether the target is already infighting,
            // so a running buff is not attached a second time. The buff gets its length from this
            // skill's KeepDay.
            setInfighting(*target, KeepDay());
        }
    }
    if (m_id != 60)
        Attach();
    PlayCastEffect();
}

void CInfightingSkill::SetWeakerAgainstThemselves(const CMapSprite& owner) const
{
    const int command = MainAbility(&owner, kCommandAbility);
    for (CMapSprite* enemy : FightingEnemies(owner)) {
        // Equal command is enough to resist: with a caster at 80, an enemy at 79 can be affected
        // and one at 80 cannot. These tests stand before the roll, so enemies ruled out here never
        // use one.
        if (enemy->HasBuff(kBuffInfighting) || MainAbility(enemy, kCommandAbility) >= command ||
            ShrugsOffControl(*enemy, false) || frantic(*enemy) || enemy->IsImmuneToControl())
            continue;
        if (CheckActionSuccess(kInfightingKind, &owner, enemy))
            setInfighting(*enemy, KeepDay());
    }
}

void CInfightingSkill::SetTwoDrawnAgainstThemselves(const CMapSprite& owner) const
{
    // The two are drawn before they are tested and are not replaced, so the skill may affect two,
    // one or no enemies.
    for (CMapSprite* victim : PickRandomUnits(FightingEnemies(owner), 2)) {
        if (ShrugsOffControl(*victim, true) || frantic(*victim) || victim->HasBuff(kBuffInfighting) ||
            victim->IsImmuneToControl())
            continue;
        setInfighting(*victim, KeepDay());
    }
}

void CInfightingSkill::Deactivate()
{
    // Skill 61 frees only the enemies that hold 61 themselves: the target it set on keeps its buff until the
    // buff's own rounds run out.
    const CMapSprite* owner = Owner();
    if (m_id == 61 && owner)
        for (CMapSprite* enemy : FightingEnemies(*owner))
            if (enemy->HasSpecialSkill(61) && enemy->HasBuff(kBuffInfighting))
                enemy->RemoveBuff(kBuffInfighting);
    CSpecialSkill::Deactivate();
}
