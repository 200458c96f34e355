// A hit's soldiers killed: the basic damage scaled by the skill, the weather, the ground, the height, the
// unit's flags, the attack kind, the special-skill modifier and the restraint between the army types.
#include "common/GameRandom.h"
#include "general/CBattleSkillTable.h"
#include "general/CSpecialSkillManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaLog.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/UnitSkillRows.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <algorithm>
#include <cmath>

namespace {

bool isOrdinary(const TBattleSkill& skill)
{
    return skill.SkillType1 == 0 || skill.SkillType1 == 1;
}

// Weather 3 to 5 picks W[0] to W[2], so weather 4 reads W[1]. Other weather, and a missing layer,
// which reads as 0, leave the hit unscaled.
float weatherFactor(const TBattleSkill& skill)
{
    const int weather = LayerWeather();
    return weather >= 3 && weather <= 5 ? skill.W[weather - 3] : 1.0f;
}

bool isGiantType(int type) // 48..57: the settings scale them apart
{
    return type >= 48 && type <= 57;
}

// Immunities of the defender; draws as the rules do, whether or not the hit is ordinary.
bool isImmune(const CMapSprite* defender, const TBattleSkill& skill)
{
    // A side that holds skill 107 takes nothing, before any other immunity is drawn for.
    if (SideSkill(defender, 107) || SideSkill(defender, 157))
        return true;
    const bool ordinary = isOrdinary(skill);
    if (ordinary && OwnSkill(defender, 30))
        return true;
    if (const TSpecialSkill* row = OwnSkill(defender, 45)) {
        // The number is drawn before the kind of hit is looked at, so a hit that is not ordinary
        // uses up a draw as well. Testing ordinary first would shift every later random result.
        const float draw = randomUnit();
        if (draw < row->Param(1) && ordinary)
            return true;
    }
    if (ordinary && defender->HasBuff(kBuffHurtImmune))
        return true;
    // Here the draw stands last in the condition, so it is made only for an ordinary hit on this
    // army type.
    if (defender->m_armyType == 52 && ordinary && randomUnit() < SkillParam(112, 3))
        return true;
    if (defender->m_armyType == 57 && ordinary && randomUnit() < SkillParam(126, 3))
        return true;
    return false;
}

} // namespace

// Immunity and a basic damage of 0 end the hit early. Otherwise the skill, weather, terrain and
// flags are summed into one factor on the basic damage, and the remaining factors multiply one
// after another. The random draws follow the order of the steps, so moving a step can change the
// outcome of a seeded battle.
int CalcSkillHurtValue(int kind, CMapSprite* attacker, const CMapSprite* defender, int longRange, int bonusFlag,
                       float extraFactor)
{
    const TBattleSkill& skill = ActionSkill(attacker, kind);
    if (isImmune(defender, skill))
        return 0;
    FORMULA_LOG("CalcSkillHurtValue 0: %d %d", Soldiers(attacker), Soldiers(defender));
    const float f = weatherFactor(skill);
    const float g = CalcBasicDamage(attacker, defender, longRange);
    FORMULA_LOG("CalcSkillHurtValue 1: %f", g);
    if (g == 0.0f)
        return 0;
    const float y = GetHeightTerm(attacker, defender);
    FORMULA_LOG("CalcSkillHurtValue 1: %f", y);
    const float u = attacker->m_boostFlag ? 1.35f : 1.0f;
    FORMULA_LOG("CalcSkillHurtValue 1: %f", u);
    const float tf = GetTerrainFactor(kind, attacker, defender);
    FORMULA_LOG("CalcSkillHurtValue 1: %f", tf);
    const float w = attacker->m_followUpFlag ? 0.2f : 0.0f;
    float dv = skill.DamageValue;
    if (skill.SkillType >= 0) {
        const float best = static_cast<float>(BestAbility(attacker, skill.SkillType));
        // Ability 80 adds 0.3 and each point moves it by 0.01; the limits are reached at 70 with
        // 0.2 and at 110 with 0.6.
        dv += std::clamp((best - 80.0f) * 0.01f + 0.3f, 0.2f, 0.6f);
    }
    FORMULA_LOG("CalcSkillHurtValue 1: %f", dv);
    // Each factor adds only its distance from 1: dv 1.3, w 0.2, u 1.35, tf 1 and f 0.9 give 0.75.
    // Half of that counts below, so the hit is 1.375 times g. However negative the sum, a tenth of
    // g remains.
    float sum = (dv + w - 1.0f) + (u - 1.0f) + (tf - 1.0f) + (f - 1.0f);
    if (bonusFlag)
        sum += 0.5f;
    if (attacker->m_penaltyFlag)
        sum -= 0.7f;
    float hit = static_cast<float>(static_cast<double>(g) * std::max(0.1, 1.0 + 0.5 * sum));
    FORMULA_LOG("CalcSkillHurtValue 1: %f", hit);

    const CMapTile* tile = attacker->m_tile;
    if (attacker->m_armyType == 4 && ((tile && tile->kind == kTileKindPassageEnd) || attacker->HasBuff(kBuffCharge)))
        hit *= 1.5f;
    if (attacker->m_armyType == 29 && kind == 0)
        hit *= 0.65f - randomFloatBelow(0.1f);
    // The result is fixed at 1 and skips all later factors; m_lastTargetGeneral also keeps its
    // earlier value.
    if (defender->m_armyType == 3 && defender->HasBuff(kBuffVolley) &&
        (attacker->m_armyClass == 1 || attacker->m_armyClass == 3))
        return 1;
    if (attacker->HasBuff(kBuffCharge))
        hit *= 0.8f;

    float kindFactor = GetAttackKindFactor(kind, attacker);
    if (isGiantType(attacker->m_armyType)) {
        const float divisor = LayerSettingFactor(26, 1);
        // A setting of 0 is passed over to avoid dividing by it.
        if (divisor != 0.0f)
            kindFactor /= divisor;
    }
    if (isGiantType(defender->m_armyType)) {
        const float divisor = LayerSettingFactor(27, 1);
        if (divisor != 0.0f)
            kindFactor /= divisor;
    }
    float h = kindFactor * hit * (y + 1.0f);
    // Effect 52 is a share taken off the hit, held to 0.9 so that at least a tenth gets through
    // this step.
    h *= 1.0f - std::min(0.9f, MainEffect(defender, 52));
    const double modifier = CalcDamageModifier(attacker, defender);
    double l = attacker->HasBuff(kBuffNoDamage) ? 0.0 : h;
    l *= modifier;
    // Zero or a negative extra factor means no extra scaling, not a hit of 0.
    if (extraFactor > 0.0f)
        l *= extraFactor;
    l *= RestraintFactor(defender->m_armyType, attacker->m_armyType);
    FORMULA_LOG("CalcSkillHurtValue 1: %f", l);
    attacker->m_lastTargetGeneral = MainGeneralId(defender);
    // The fraction is dropped, so 12.9 becomes 12. The result is not limited to the defender's
    // soldiers here.
    return static_cast<int>(l);
}

// A lighter formula than CalcSkillHurtValue: it also starts from the basic damage, but adds up
// fewer factors, takes three tenths and caps the product at the target's soldiers.
int CalcActionHurtValue(int kind, CMapSprite* attacker, const CMapSprite* target, int reduced)
{
    const TBattleSkill* targetSkill = target->GetActionSkill(0, attacker->m_tile);
    static const TBattleSkill blank;
    const float f = weatherFactor(targetSkill ? *targetSkill : blank);
    const float e = CalcBasicDamage(attacker, target, 0);
    if (e == 0.0f)
        return 0;
    const float o = reduced ? 0.3f : 0.6f;
    const float hf = 1.0f + GetHeightTerm(attacker, target);
    const float tf = GetTerrainFactor(kind, attacker, target);
    float u = 1.0f;
    float v = 1.0f;
    const int type = attacker->m_armyType;
    if ((type == 5 || type == 7 || type == 9 || type == 31) && attacker->HasBuff(kBuffVolley)) {
        u = (1.0f + MainEffect(attacker, 118) + MainEffect(attacker, 49)) *
            LayerSettingFactor(GetCampSettingKind(attacker), 1);
        v = type == 9 ? 2.5f : type == 31 ? 1.5f : 2.0f;
    }
    // With e 100, o 0.6, terrain 1.1, v 2 and the other factors at 1, the sum is 2.7 and the loss
    // 2.7 * 30 = 81, or all the soldiers if fewer are left.
    double x = std::min(static_cast<double>(Soldiers(target)),
                        static_cast<double>(o + (hf - 1.0f) + (tf - 1.0f) + (f - 1.0f) + (v + u - 1.0f)) *
                            (static_cast<double>(e) * 0.3));
    double k = 1.0;
    if (const TSpecialSkill* row = OwnSkill(target, 34))
        k = row->Param(1);
    if (type == 56)
        if (const TSpecialSkill* row = FindSpecialSkillRow(122))
            k += row->Param(3) - 1.0;
    x *= k;
    if (attacker->HasBuff(kBuffNoDamage) || OwnSkill(target, 30) || target->HasBuff(kBuffHurtImmune))
        x = 0;
    if (const TSpecialSkill* row = OwnSkill(target, 45))
        if (randomUnit() < row->Param(1))
            x = 0;
    return static_cast<int>(x);
}
