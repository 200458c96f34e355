/*
 * Turns abilities, army type columns, morale, experience, soldiers and formation into the damage
 * numbers of the automatic battle. CalcBaseDamage is the core: CalcSkillDamage scales it for the
 * sprite that strikes, and CalcCounterDamage runs it with the roles swapped. Weapon damage stands
 * apart and uses neither soldiers, morale nor experience, but shares the skill curve and the
 * critical roll. Nothing here takes soldiers away; the caller gets a number and applies it.
 * Critical rolls are random, so two calls on the same state can differ.
 */
#include "autobattle/CSprite.h"

#include "common/GameRandom.h"
#include "duel/CAutoBattleFiled.h"
#include "general/CArmyUnit.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/SettingFactor.h"

#include <algorithm>
#include <cmath>

namespace kiwa::mebattle {

namespace {

// Indexed by the sprite's type; CalcWeaponDamage checks the index against the table's size and
// gives power 0 outside it.
constexpr float kWeaponPower[] = {65, 70, 80, 80, 85, 70, 60};

bool generalOfPlayerCamp(const CSprite& sprite)
{
    const CGeneral* general = sprite.GetGeneral();
    const CCamp* camp = general ? general->getCamp() : nullptr;
    return camp && camp->isPlayerCamp();
}

// A negative v ends at 0 and a large one at the cap: with cap 0.2, 0.35 gives 0.2 and -0.5 gives
// 0.
float capThenFloor(float v, float cap)
{
    return std::max(std::min(v, cap), 0.0f);
}

// The skill curve the quality and the weapons share: about 0.6 for a weak general to 1.5 for the best.
float skillCurve(float t)
{
    // A straight line in t; the bend comes from the tanh that callers pass in. t = 0 gives (0.82 /
    // 1.2 + 1) / 1.5, about 1.12.
    return (((t + 1.4f) * 1.3f - 1) / 1.2f + 1) / 1.5f;
}

int cityDefenceOf(const CSprite& sprite)
{
    // Without a field the answer is -1, which fails the callers' "> 0" test just as a city defence
    // of 0 does.
    return sprite.field() ? sprite.field()->getCityDefence() : -1;
}

// Works in steps, because the integer division comes first: 57 gives 0.5, 100 gives 1, 250 gives
// 1.02. Below 10 the factor is 0, and with it the whole base damage.
float experienceFactor(int e)
{
    if (e == 1000)
        return 1.2f;
    if (e > 100)
        return static_cast<float>(e / 100 - 1) * 0.02f + 1;
    return static_cast<float>(e / 10) * 0.1f;
}

// Flat at 1 from 60 to 100 and without a jump at either end: 59 gives 0.99, 120 gives 1.1, 0 still
// gives 0.4.
float moraleFactor(int m)
{
    if (m > 100)
        return static_cast<float>(m - 100) * 0.005f + 1;
    if (m < 60)
        return static_cast<float>(m) * 0.01f + 0.4f;
    return 1;
}

// Army type columns, negative values taken as 0.
struct TArmyColumns {
    int type = 0, longAttack = 0, shortAttack = 0, longDefense = 0, shortDefense = 0;
};

TArmyColumns columnsOf(const CSprite& sprite)
{
    TArmyColumns c;
    // A sprite without a unit or army type keeps all columns at 0: it deals no base damage and its
    // defence reduces nothing.
    const CArmyType* type = sprite.unit() ? sprite.unit()->getArmyType() : nullptr;
    if (!type)
        return c;
    c.type = type->Type;
    // The floor at 0 matters to the formulas: std::pow of a negative attack with exponent 1.5 is
    // NaN, and a defence of -100 would bring the divisor to zero.
    c.longAttack = std::max(0, static_cast<int>(type->LongAttack));
    c.shortAttack = std::max(0, static_cast<int>(type->ShortAttack));
    c.longDefense = std::max(0, static_cast<int>(type->LongDefense));
    c.shortDefense = std::max(0, static_cast<int>(type->ShortDefense));
    return c;
}

} // namespace

float CSprite::GetQuality() const
{
    float p = 100, s = 100;
    switch (m_type) {
    case 0: p = static_cast<float>(GetAbility(0)), s = static_cast<float>(GetAbility(8)); break;
    case 1: p = static_cast<float>(GetAbility(2)), s = static_cast<float>(GetAbility(11)); break;
    case 2: p = static_cast<float>(GetAbility(1)), s = static_cast<float>(GetAbility(10)); break;
    default: break;
    }
    // The first ability weighs three times the second. With both at 100 the sum is 50 + 150 - 180
    // = 20, tanh(0.2) is about 0.197 and the quality about 1.76. Types outside 0 to 2 count as 100
    // and 100.
    const float t = std::tanh((0.5f * s + 1.5f * p - 180) / 100);
    return skillCurve(t) + 0.5f;
}

float CSprite::RollCritical() const
{
    // Ability 95 gives a chance of 0.15; at 85 or less the floor of 0.05 holds.
    const float chance = std::max(static_cast<float>(GetAbility(9) - 80) * 0.01f, 0.05f);
    return randomFloatBelow(1) <= chance ? 1.5f : 1.0f;
}

float CSprite::GetSkillChance(int skill, const CSprite& target) const
{
    if (skill == 0)
        return 1;
    // Ability 11 of 95 against 60 gives 0.1 + 0.15 + 0.35 = 0.6.
    if (skill == 6) {
        const float v = static_cast<float>(GetAbility(11)), w = static_cast<float>(target.GetAbility(11));
        // Kept as the rule stands: the last term is at least 0.2, so the skill comes off with 0.3 at worst.
        return 0.1f + capThenFloor((v - 80) * 0.01f, 0.2f) + std::max((v - w) * 0.01f, 0.2f);
    }
    if (skill >= 1 && skill <= 5) {
        const float a = static_cast<float>(static_cast<int>((GetQuality() - 60) * 0.5f)) * 0.01f;
        const float d = static_cast<float>(static_cast<int>((target.GetQuality() - 80) / 20 * 9 + 1)) * 0.01f;
        return 0.6f + capThenFloor(a, 0.2f) - capThenFloor(d, 0.1f);
    }
    return 0;
}

// Multiplies the defence column, so a higher factor means less damage taken: with defence 100, a
// factor of 1.2 lets through 100 / 220 instead of 100 / 200.
float CSprite::GetDefenceFormationFactor() const
{
    const int kind = m_kind;
    switch (m_formation) {
    case 1: case 2: case 3: case 4: case 5: case 8: return 1;
    case 6: return kind == 2 ? 1.1f : 1;
    case 7: return kind == 0 ? 1.1f : 1;
    case 9: return kind == 1 ? 1.1f : 1;
    // The commander's bonus belongs to formation values outside 1 to 9; a listed formation
    // replaces it.
    default: return m_commander ? 1.2f : 1;
    }
}

// Not part of the base damage: skill and counter damage each multiply it in once, for the side
// that strikes.
float CSprite::GetAttackFormationFactor() const
{
    const int kind = m_kind;
    switch (m_formation) {
    case 2: return kind == 2 ? 1.1f : 1;
    case 3: return kind == 0 ? 1.05f : 1;
    case 4: return kind == 0 ? 1.08f : 1;
    case 5: return kind == 1 ? 1.05f : 1;
    case 8: return kind == 1 ? 1.08f : 1;
    default: return 1;
    }
}

int getFormationSkillBonus(const CSprite& sprite)
{
    switch (sprite.formation()) {
    case 1: return sprite.kind() == 2 ? 5 : 0;
    case 3: return sprite.kind() == 0 ? 5 : 0;
    case 5: return sprite.kind() == 1 ? 5 : 0;
    default: return 0;
    }
}

float getDamageSettingFactor(const CSprite& sprite)
{
    return getSettingFactor(generalOfPlayerCamp(sprite) ? 27 : 26, 1);
}

float CSprite::CalcBaseDamage(const CSprite& target) const
{
    const TArmyColumns own = columnsOf(*this), their = columnsOf(target);
    // The attacker's type alone picks the columns on both sides: type 3 sets long attack against
    // long defence, any other type short against short.
    float attack = static_cast<float>(own.type == 3 ? own.longAttack : own.shortAttack);
    const float defence = static_cast<float>(own.type == 3 ? their.longDefense : their.shortDefense);
    if (!generalOfPlayerCamp(*this) && m_camp == 1) {
        const CGeneral* general = GetGeneral();
        const CCity* city = general ? general->getCity() : nullptr;
        // A defender out in the field has no walls behind him.
        const double f = city ? city->getDefenceFactor() : 1.0;
        // Held as a double so that the division by 50000 keeps its fraction. Ability 5 at 100
        // makes the attack 1.2 times as high, and the damage about 1.31 times, since attack is
        // later raised to 1.5.
        const double a5 = GetAbility(5);
        attack = static_cast<float>((a5 * a5 / 50000 + 1) * f * attack);
    }
    const CArmyUnit* unit = m_unit;
    const float morale = moraleFactor(unit ? unit->morale : 0);
    const float experience = experienceFactor(unit ? unit->exp : 0);
    const float soldiers = static_cast<float>(std::max(0, GetSoldiers()));
    return GetQuality() * RollCritical() * std::pow(attack, 1.5f) *
           (100 / (defence * target.GetDefenceFormationFactor() + 100)) * morale * experience *
           std::pow(soldiers, 0.4f) / 50;
}

float CSprite::CalcSkillDamage(int skill, const CSprite& target) const
{
    float h = CalcBaseDamage(target);
    const float targetSoldiers = static_cast<float>(std::max(0, target.GetSoldiers()));
    // Ability 80 gives 1.4; the result stays between 1.3 (ability 70 or less) and 1.7 (110 or
    // more).
    auto skilled = [this](int ability) {
        return 1.1f + std::min(std::max(static_cast<float>(GetAbility(ability) - 80) * 0.01f + 0.3f, 0.2f), 0.6f);
    };
    switch (skill) {
    // This roll comes on top of the one inside the base damage, so two criticals make 2.25.
    case 0: h *= RollCritical(); break;
    case 1: h *= skilled(0); break;
    case 2:
    case 3: h *= skilled(1); break;
    case 4: h *= skilled(2); break;
    case 5: h = h + std::sqrt(targetSoldiers) + 100; break;
    // Replaces the base damage, so attack, defence and criticals do not count: 10000 target
    // soldiers give 2 x 100 + 300 = 500 before the factors below.
    case 6: h = 2 * std::sqrt(targetSoldiers) + 300; break;
    default: break;
    }
    h = h * GetAttackFormationFactor() * getDamageSettingFactor(*this);
    if (cityDefenceOf(*this) > 0 && target.camp() == 0)
        h *= 1.2f;
    return h;
}

// The target strikes back at this sprite, so the base damage, formation and setting factor are all
// the target's. Skills other than 0, 1 and 2 draw no counter.
float CSprite::CalcCounterDamage(int skill, const CSprite& target) const
{
    float b = target.CalcBaseDamage(*this);
    switch (skill) {
    case 0: b *= 0.6f; break;
    case 1:
    case 2: b *= 0.3f; break;
    default: b = 0; break;
    }
    b = b * target.GetAttackFormationFactor() * getDamageSettingFactor(target);
    // Mirrors the test in CalcSkillDamage: here this sprite takes the blow, so its own camp is the
    // one tested.
    if (cityDefenceOf(*this) > 0 && m_camp == 0)
        b *= 1.2f;
    return b;
}

float CSprite::CalcWeaponDamage(const CSprite& target) const
{
    const float power = m_type >= 0 && m_type < static_cast<int>(std::size(kWeaponPower)) ? kWeaponPower[m_type] : 0;
    const float defence = static_cast<float>(columnsOf(target).longDefense);
    const float crit = RollCritical();
    const float a = static_cast<float>(GetAbility(target.camp() == 1 ? 4 : 5));
    const float l = skillCurve(std::tanh((2 * a - 180) / 100));
    // Power 65, ability 90, defence 100, formation factor 1 and no critical: 0.5 x 340.4 x 1.422,
    // cut to 242.
    const float damage = (100 / (target.GetDefenceFormationFactor() * defence + 100)) *
                         std::pow(0.75f * power, 1.5f) * crit * (l + 0.3f);
    return static_cast<float>(static_cast<int>(damage));
}

} // namespace kiwa::mebattle
