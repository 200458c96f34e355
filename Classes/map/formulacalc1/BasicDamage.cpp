// The basic damage of a hit: final attack against final defence, the attacker's soldiers and the troop ratio.
#include "general/CArmyType.h"
#include "general/CSpecialSkillManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaLog.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/UnitSkillRows.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <algorithm>
#include <cmath>

namespace {

// Army type -> the general's special attribute that makes his troops of that type hit 10 % harder.
int troopAttributeOf(int armyType)
{
    static constexpr int kTable[][2] = {{3, 289},  {4, 292},  {5, 295},  {6, 290},  {7, 294},
                                        {8, 286},  {9, 287},  {15, 291}, {16, 285}, {17, 288},
                                        {18, 293}, {19, 296}, {27, 284}, {28, 377}, {29, 376}};
    for (const auto& row : kTable)
        if (row[0] == armyType)
            return row[1];
    // A type outside the table falls back to the same attribute as type 29.
    return 376;
}

// The index steps by 4 per class, and long range adds 1. With the bases 6 for attack and 8 for
// defence, class 1 uses 6 to 9, class 2 uses 10 to 13 and class 3 uses 14 to 17, so no two uses
// collide.
float techBonus(const CMapSprite* unit, int longRange, int firstShortType)
{
    if (!unit->m_member || !unit->m_member->HasCamp() || unit->m_armyClass < 1 || unit->m_armyClass > 3)
        return 0;
    return unit->m_member->TechPlus(firstShortType + 4 * (unit->m_armyClass - 1) + (longRange ? 1 : 0));
}

// Limits how many soldiers count towards the attack for types 48 to 57; it does not change the
// unit.
int capAttackerSoldiers(int type, int n)
{
    if (type == 48)
        return std::min(n, 2000);
    if (type >= 49 && type <= 51)
        return std::min(n, 20000);
    if (type >= 52 && type <= 57)
        return std::min(n, 25000);
    return n;
}

} // namespace

// Picks raw values, turns them into final ones, lets engine rules replace the attack, then scales
// by defence, soldiers, command and troop ratio. With attack 100, defence 100, 5,000 soldiers of
// class 1 and no bonus, 1,000 x 0.5 x 1 gives about 500 before the troop ratio.
float CalcBasicDamage(CMapSprite* attacker, const CMapSprite* defender, int longRange)
{
    const float b = attacker->m_member && attacker->m_member->HasMainGeneral() &&
                            attacker->m_member->MainHasActiveSpecialAttribute(troopAttributeOf(attacker->m_armyType))
                        ? 1.1f
                        : 1.0f;
    int a = 0;
    int d = 0;
    // The attacker's flag alone decides for both sides. On boats the values come from the boat
    // types, and a missing member or table row counts as 0.
    if (attacker->m_onBoat) {
        const CArmyType* own = FindArmyType(attacker->m_member ? attacker->m_member->getBoatType() : 0);
        const CArmyType* their = FindArmyType(defender->m_member ? defender->m_member->getBoatType() : 0);
        a = own ? (longRange ? own->LongAttack : own->ShortAttack) : 0;
        d = their ? (longRange ? their->LongDefense : their->ShortDefense) : 0;
    } else {
        a = longRange ? attacker->m_longAttack : attacker->m_shortAttack;
        d = longRange ? defender->m_longDefence : defender->m_shortDefence;
    }
    FORMULA_LOG("CalcBasicDamage 1: %d %d", a, d);
    // Kept because the engine rule below starts again from the raw attack, not from the final one.
    const int baseAttack = a;
    const float ga = techBonus(attacker, longRange, 6);
    const float gd = techBonus(defender, longRange, 8);
    FORMULA_LOG("CalcBasicDamage 1: %f", gd);

    const bool attackerBreaksWalls = IsSiegeBreakerType(attacker->m_armyType);
    // A siege breaker keeps its raw attack, and a defending siege breaker keeps its raw defence.
    // Only when neither side is one are both values finalised, and only then does the defence get
    // to know the attacker.
    if (attackerBreaksWalls) {
        d = static_cast<int>(CalcArmyFinalAttackVaule(d, defender, gd, kFinalDefence, nullptr));
    } else if (IsSiegeBreakerType(defender->m_armyType)) {
        a = static_cast<int>(CalcArmyFinalAttackVaule(a, attacker, ga, kFinalAttack, nullptr));
    } else {
        a = static_cast<int>(CalcArmyFinalAttackVaule(a, attacker, ga, kFinalAttack, nullptr));
        d = static_cast<int>(CalcArmyFinalAttackVaule(d, defender, gd, kFinalDefence, attacker));
    }

    const float command = GetCommandFactor(attacker);
    const bool engine = attacker->m_armyClass == kArmyClassEngine;
    if (engine && !attackerBreaksWalls)
        a = static_cast<int>(command * static_cast<float>(baseAttack));
    // Must follow the engine rule above: against an engine the attacker type's Destroy value
    // replaces whatever attack was worked out. A type with no table row gets 0 and so does no
    // damage.
    if (defender->m_armyClass == kArmyClassEngine) {
        const CArmyType* type = FindArmyType(attacker->m_armyType);
        const int destroy = type ? type->Destroy : 0;
        a = attackerBreaksWalls ? destroy : static_cast<int>(command * static_cast<float>(destroy));
    }
    FORMULA_LOG("CalcBasicDamage 1: %d", a);
    if (attacker->m_armyType == 40 || attacker->m_armyType == 41)
        if (const TSpecialSkill* row = SideSkill(attacker, 16))
            a = static_cast<int>(a * row->Param(0));
    if (a == 0)
        return 0;

    // Command is divided out here and multiplied back into the damage below, so the two cancel
    // except for the rounding down of k. GetCommandFactor stays above 0, so the division holds.
    const int k = static_cast<int>(std::pow(std::pow(static_cast<float>(a), 1.5f) / command, 2.0f / 3.0f));
    // A defence never drops below 0 on the defence path; raw values from a table are held to it too.
    const float q = 100.0f / (static_cast<float>(std::max(0, d)) + 100.0f);
    const float n = static_cast<float>(capAttackerSoldiers(attacker->m_armyType, Soldiers(attacker)));
    // Soldiers count with falling returns: 5,000 give 0.5 and 20,000 give 0.8, and the value never
    // reaches 1. Class 3 then scales it by 1.8 instead of 2.
    const float g = n / (n + 5000.0f);
    const float h = attacker->m_armyClass == 3 ? g * 1.8f : g * 2.0f;
    double j = q * std::pow(static_cast<double>(k), 1.5);
    // An engine's hit does not depend on its soldiers: it skips this factor and the troop ratio
    // below.
    if (!engine)
        j *= h;
    const float damage = command * (static_cast<float>(j) * b);
    FORMULA_LOG("CalcBasicDamage 1: %f", damage);
    const float result = engine ? damage : damage * GetTroopRatioFactor(attacker, defender);
    FORMULA_LOG("CalcBasicDamage 1: %f", result);
    return result;
}
