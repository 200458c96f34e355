// The amounts of unit actions and buffs: burn, poison and frenzy losses, stones, rushes, buffs, loss shares.
#include "common/GameRandom.h"
#include "general/CArmyType.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/UnitSkillRows.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <algorithm>
#include <cmath>

namespace {

// Square root of a soldier count that stops growing at 20,000, so a larger army adds nothing
// beyond a root of about 141.4.
double cappedRoot(int n)
{
    return std::sqrt(static_cast<double>(std::min(n, 20000)));
}

// Whole-number weight of a burn by army type. The factors stack in this order: type 3 starts at 5,
// the special battle doubles it to 10, and fire vulnerability makes that 13.
int fireMultiplier(const CMapSprite* unit)
{
    const int type = unit->m_armyType;
    int m = type == 3 ? 5 : (type == 48 || type == 49) ? 3 : 1;
    if (type == 50 || type == 51)
        m *= 2;
    else if (type == 52)
        m *= 3;
    else if (type == 53)
        m *= 5;
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer && layer->SpecialBattle(2) == 1)
        m *= 2;
    // The product is cut to a whole number, so a multiplier of 5 becomes 6 here, not 6.5.
    if (unit->m_fireVulnerable)
        m = static_cast<int>(m * 1.3);
    return m;
}

} // namespace

// Immune units return before the draw, so they use up no random number. With 10,000 soldiers and a
// multiplier of 1 the base is 3 x 100 + 200 = 500, and the spread makes it 400 to 600.
int CalcFireHurtValue(const CMapSprite* unit)
{
    if (OwnSkill(unit, 72) || unit->m_armyType == 54 || unit->m_armyType == 55 || unit->m_fireProof)
        return 0;
    const double spread = randomFloatRange(0.8f, 1.2f);
    return static_cast<int>(
        static_cast<float>(spread * (3.0 * cappedRoot(Soldiers(unit)) + 200.0) * fireMultiplier(unit)));
}

// Same shape as the burn with a lower base and a narrower spread, and with no immunity test or
// type weight: 10,000 soldiers give about 360 to 440.
int CalcPoisonHurtValue(const CMapSprite* unit)
{
    const double spread = randomFloatRange(0.9f, 1.1f);
    return static_cast<int>(spread * (3.0 * cappedRoot(Soldiers(unit)) + 100.0));
}

// A fifth of the soldiers, rounded down: a unit of 4 or fewer loses nobody.
int CalcFrenzyLoss(const CMapSprite* unit)
{
    return static_cast<int>(Soldiers(unit) * 0.2);
}

// Multiplies an armour term, a skill term and a size term, then applies the thrower's summed
// effects and the layer setting. For ability 100, 20,000 soldiers and a target defence of 20 this
// is 1.05 x 2965 x 1.2 / 1.5, about 2,490 before the effects. The result never exceeds the
// thrower's own soldier count.
int CalcStoneHurtValue(const CMapSprite* unit, const CMapSprite* target)
{
    const int n = Soldiers(unit);
    // Defence counts up to 350, which keeps the term above 0; it would otherwise grow again once
    // squared.
    const double armour = (370.0 - std::min(ShortDefenceOf(target), 350)) / 350.0;
    // ln of an ability of 0 is -inf; and below about 13 the throw would heal: the ability counts from 1 and
    // the hit from 0.
    const double skill = std::log(static_cast<double>(std::max(1, BestAbility(unit, 14)))) * 1447.4 - 3700.0;
    const double g = (armour * armour + 0.05) * skill * (n / 20000.0 + 0.2) / 1.5;
    float l = 1.0f + MainEffect(unit, 118) + MainEffect(unit, 44);
    if (unit->m_armyClass >= 1 && unit->m_armyClass <= 3)
        l += MainEffect(unit, 45 + unit->m_armyClass);
    l *= LayerSettingFactor(GetCampSettingKind(unit), 1);
    const double hit = std::max(0.0, l * g);
    return std::min(n, static_cast<int>(hit));
}

int CalcTileHazardLoss(const CMapSprite* unit)
{
    const int armyClass = unit->m_armyClass;
    const int b = armyClass >= 1 && armyClass <= 6 ? MainAbility(unit, armyClass - 1) : 0;
    const double n = Soldiers(unit);
    const double root = std::sqrt(n / 5000.0) * 500.0;
    // The smaller of a tenth of the soldiers and the root curve; they meet at 5,000 soldiers. At
    // 20,000 the root gives 1,000 instead of 2,000, and ability 100 leaves 300 of that.
    const double h = n * 0.1 > root ? root : n * 0.1;
    return static_cast<int>(std::max(0.2, 0.8 - b / 200.0) * h);
}

// Ability 100 against a defence of 50 gives 100 x 3 = 300, spread to about 270 to 330. From a
// defence of 195 the armour factor rests at 0.1.
int CalcRushHurtValue(CMapSprite* unit, const CMapSprite* target)
{
    const float spread = randomFloatRange(0.9f, 1.1f);
    const float armour = std::max(0.1f, 4.0f - static_cast<float>(ShortDefenceOf(target)) / 50.0f);
    const int v = static_cast<int>(spread * static_cast<float>(BestAbility(unit, 8)) * armour);
    // A lasting side effect, and the reason the unit is not const: row 38 of CalcDamageModifier
    // compares this id with the defender's general.
    unit->m_lastTargetGeneral = MainGeneralId(target);
    return v;
}

int CalcCommandAmount(const CMapSprite* unit, const CMapSprite* other)
{
    // Whole thousands only, by integer division: 1,999 soldiers count as 1. The soldiers are the
    // other unit's, while both abilities are the acting unit's.
    const double thousands = Soldiers(other) / 1000;
    return static_cast<int>(thousands * std::pow(static_cast<double>(BestAbility(unit, 13)), 1.05) +
                            2.0 * std::pow(static_cast<double>(BestAbility(unit, 14)), 1.15) + 50.0);
}

// For 10,000 soldiers: kind 0 gives 1,555, kinds 1 and 2 give 1,000, kind 3 gives 800 and kind 4
// gives 600. An unknown kind gives 0.
int CalcBuffAmount(const CMapSprite* unit, int buffKind)
{
    const double n = Soldiers(unit);
    switch (buffKind) {
    case 0:
        return static_cast<int>(std::pow(n, 0.6) * 5.0 + 300.0);
    case 1:
    case 2:
        return static_cast<int>(std::sqrt(n) * 6.0 + 400.0);
    case 3:
        return static_cast<int>(std::sqrt(n) * 5.0 + 300.0);
    case 4:
        return static_cast<int>(std::sqrt(n) * 4.0 + 200.0);
    default:
        return 0;
    }
}

// One percent of the soldiers up to 5,000, the slower root beyond: 20,000 soldiers give 100 before
// spread and factor.
int CalcWaterAmount(const CMapSprite* unit, float factor)
{
    const float spread = randomFloatRange(0.9f, 1.1f);
    const double n = Soldiers(unit);
    return static_cast<int>(spread * std::min(std::sqrt(n / 5000.0) * 50.0, n * 0.01) * factor);
}

// Share of soldiers and wounded that the amount makes up, weighted by the root of the experience
// ratio. An amount of 500 against 4,000 soldiers and 1,000 wounded is 0.1; experience 400 against
// 100 doubles it, giving 20. Without an opponent the result is 0.
int CalcLossPercent(const CMapSprite* unit, int amount, const CMapSprite* other)
{
    const int n = Soldiers(unit);
    const int own = unit && unit->m_member ? unit->m_member->getExperience() : 0;
    if (n <= 0 || own <= 0)
        return 0;
    // A positive own value proves that both the unit and its member exist, so neither is tested
    // again.
    const int wounded = unit->m_member->getWounded();
    const int theirs = other && other->m_member ? other->m_member->getExperience() : 0;
    return static_cast<int>(static_cast<double>(amount) / (n + wounded) * std::sqrt(static_cast<double>(theirs) / own) *
                            100.0);
}

float GetCommandValue(float value, const CMapSprite* unit)
{
    return GetCommandFactor(unit) * value;
}

float GetSelectFactor(const CMapSprite* unit)
{
    return 1.0f + MainEffect(unit, 50);
}

// Index for an action kind, or -1 when it has none. Kinds 3 and 4 do not follow the usual kind
// minus 1: they give 3 and 2. Several higher kinds share the index of a basic one.
int actionSkillIndex(int kind)
{
    switch (kind) {
    case 1:
        return 0;
    case 2:
    case 19:
        return 1;
    case 3:
        return 3;
    case 4:
        return 2;
    case 5:
    case 26:
    case 30:
    case 34:
    case 38:
        return 4;
    case 6:
    case 27:
    case 31:
    case 35:
    case 39:
        return 5;
    case 11:
    case 40:
        return 10;
    case 14:
    case 15:
    case 16:
        return kind;
    case 17:
        return 18;
    default:
        return kind >= 7 && kind <= 13 ? kind - 1 : -1;
    }
}
