/*
 * Applies hide, dupe and grounding buffs and sets the battle layer's condition value, through
 * skills the registry builds by id. Each Activate links the owner before reading it, so without an
 * owner no unit is touched but the skill still attaches and shows its cast effect. The buffs go on
 * before the skill attaches itself, while the condition skill attaches first and changes the layer
 * afterwards.
 */
#include "map/skills/CControlSkills.h"

#include "map/IBattleLayer.h"
#include "map/buff/CControlBuffs.h"
#include "map/buff/CMoveBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaUnit.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <cmath>

namespace {

constexpr int kDupeKind = 14;
constexpr int kResistingType = 8;

} // namespace

void InstallControlSkills(CSkillRegistry& registry)
{
    registry.Register(11, MakeSkill<CHideSkill>);
    registry.Register(21, MakeSkill<CDupeSkill>);
    registry.Register(24, MakeSkill<CGroundingSkill>);
    registry.Register(46, MakeSkill<CRandomGroundingSkill>);
    registry.Register({2, 5, 12, 14, 28, 36, 44}, MakeSkill<CConditionSkill>);
}

void CHideSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* owner = Owner())
        (new CHideBuff(owner->m_tileManager))->Attach(owner);
    AttachWithCastEffect();
}

void CHideSkill::Deactivate()
{
    if (CMapSprite* owner = Owner(); owner && owner->HasBuff(kBuffHidden))
        owner->RemoveBuff(kBuffHidden);
    CSpecialSkill::Deactivate();
}

void CDupeSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* owner = Owner())
        for (CMapSprite* enemy : FightingEnemies(*owner)) {
            // An equal ability 14 still gets a roll: against a caster with 90, an enemy with 90
            // rolls and one with 91 is passed over. The roll comes before the army type test, so
            // the resist text floats only over an enemy the dupe would otherwise have reached.
            if (MainAbility(enemy, 14) > MainAbility(owner, 14) || !CheckActionSuccess(kDupeKind, owner, enemy))
                continue;
            if (enemy->m_armyType == kResistingType) {
                enemy->ShowSkillText(52);
                continue;
            }
            if (enemy->HasBuff(kBuffFrantic) || enemy->HasBuff(kBuffDupe) || enemy->IsImmuneToControl())
                continue;
            (new CDupeBuff(enemy->m_tileManager))->Attach(enemy);
        }
    AttachWithCastEffect();
}

CGroundingSkill::CGroundingSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    // The parameter loses its fraction, so 2.9 gives 2 rounds. Off water, m_rounds stays as the
    // base constructor left it.
    if (caster && caster->m_onWater)
        m_rounds = static_cast<int>(std::trunc(Param(0)));
}

void CGroundingSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner())
        GroundFightingEnemies(*owner);
    AttachWithCastEffect();
}

void CGroundingSkill::Deactivate()
{
    // One grounding comes off every fighting enemy, whatever grounded it.
    if (const CMapSprite* owner = Owner())
        for (CMapSprite* enemy : FightingEnemies(*owner))
            enemy->RemoveBuff(kBuffGrounded);
    CSpecialSkill::Deactivate();
}

CRandomGroundingSkill::CRandomGroundingSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    m_value0 = Param(0);
}

void CRandomGroundingSkill::Activate()
{
    LinkOwner();
    // Units are drawn before their buffs are looked at, so one already grounded uses up its place
    // and no other is drawn for it.
    if (const CMapSprite* owner = Owner())
        for (CMapSprite* target : PickRandomUnits(FightingEnemies(*owner), m_value0))
            if (!target->HasBuff(kBuffGrounded))
                (new CGroundedBuff(target->m_tileManager))->AttachDespiteImmunity(target);
    AttachWithCastEffect();
}

int CConditionSkill::ConditionOf(int id)
{
    switch (id) {
    case 2:
        return 4;
    case 5:
        return 1;
    case 14:
        return 6;
    case 28:
        return 11;
    // Of the registered ids, 12, 36 and 44 end here and set the value to 0.
    default:
        return 0;
    }
}

void CConditionSkill::Activate()
{
    LinkOwner();
    Attach();
    if (IBattleLayer* layer = CurrentBattleLayer())
        layer->SetConditionValue(ConditionOf(m_id));
    PlayCastEffect();
}
