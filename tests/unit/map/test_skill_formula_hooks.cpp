/*
 * Measures the effect of single special skills on the attack, defence, hurt and success rate
 * formulas by computing a value without the skill, adding the skill and computing it again. The
 * main test walks a table of rows, each with a skill id, a formula, a holder and a condition, and
 * clears both units between rows. The other tests cover what the table cannot express: the cap on
 * rates, skills that turn damage away, and a bonus tied to the army type.
 */
#include "FormulaFixtures.h"

#include <functional>

// Where the battle formulas ask for special skills 1 to 53: for each id the holder (the unit itself or any
// fighting unit of its side), the condition under which it counts, and the term it brings.

namespace {

enum class Formula { kAttack, kDefence, kHurt, kRate };
// Own and side both concern the attacker, through its own set or its side's set of skills; the
// third puts the skill on the defender.
enum class FormulaHolder { kOwn, kSide, kTargetOwn };

// One row of the table. The check uses term; param is only printed when a row fails, so a wrong
// param misleads the reader without failing the test.
struct FormulaHook {
    int id;
    Formula formula;
    FormulaHolder holder;
    int param;   // the Parmar that makes the term
    double term; // the change the skill makes: factor x (attack, defence) or + (hurt modifier, rate) = p - 1
                 // (or p for a rate)
    std::function<void(FakeUnit& unit, FakeUnit& other)> meets; // sets the condition; null: none
    std::function<void(FakeUnit& unit, FakeUnit& other)> fails; // breaks it again; null: no condition
    // Counts for rate rows alone; the others leave it out and get this default.
    int rateKind = 8;
};

void classOf(FakeUnit& unit, int armyClass)
{
    unit.m_armyClass = armyClass;
}

class SkillFormulaHooks : public FormulaTest {
protected:
    // The value of the formula for the attacker (attack, defence, rate) or the pair (hurt modifier).
    double value(Formula formula, int rateKind)
    {
        switch (formula) {
        case Formula::kAttack:
            return CalcArmyFinalAttackVaule(100, &attacker, 0, kFinalAttack, &defender);
        case Formula::kDefence:
            return CalcArmyFinalAttackVaule(100, &attacker, 0, kFinalDefence, &defender);
        case Formula::kHurt:
            return CalcDamageModifier(&attacker, &defender);
        case Formula::kRate:
            return GetActionSuccessRate(rateKind, &attacker, &defender);
        }
        // The switch handles all four formulas; this return is for a value outside the
        // enumeration.
        return 0;
    }
    void give(const FormulaHook& hook)
    {
        // Picks the unit first and then one of its two skill sets. No row asks for the defender's
        // side set, as there is no holder for it.
        FakeUnit& unit = hook.holder == FormulaHolder::kTargetOwn ? defender : attacker;
        (hook.holder == FormulaHolder::kSide ? unit.sideSkills : unit.skills).insert(hook.id);
    }
    // Brings both units back to class 1, on land, without skills or buffs, so that one row's
    // condition cannot reach the next. The skill table is not touched; each row replaces it
    // through useSkills.
    void reset()
    {
        for (FakeUnit* unit : {&attacker, &defender}) {
            unit->skills.clear();
            unit->sideSkills.clear();
            unit->buffs.clear();
            unit->m_armyClass = 1;
            unit->m_onBoat = 0;
        }
    }
};

TEST_F(SkillFormulaHooks, EachIdBringsItsTermUnderItsCondition)
{
    const auto onWater = [](FakeUnit& u, FakeUnit&) { u.m_onBoat = 1; };
    const auto onLand = [](FakeUnit& u, FakeUnit&) { u.m_onBoat = 0; };
    // This condition lies on the other unit, not on the holder of the skill.
    const auto grounded = [](FakeUnit&, FakeUnit& o) { o.buffs.insert(kBuffGrounded); };
    const auto free = [](FakeUnit&, FakeUnit& o) { o.buffs.erase(kBuffGrounded); };
    // Makes a condition for one class. The number is captured by value because the parameter is
    // gone when the condition runs.
    const auto cls = [](int c) { return [c](FakeUnit& u, FakeUnit&) { classOf(u, c); }; };
    // Four different values, so a formula that reads the wrong parameter gives a term that does
    // not match its row.
    const double p[] = {1.3, 1.2, 1.15, 1.1};
    const FormulaHook hooks[] = {
        {12, Formula::kAttack, FormulaHolder::kOwn, 0, p[0] - 1, cls(1), cls(2)},
        {17, Formula::kAttack, FormulaHolder::kOwn, 0, p[0] - 1, cls(2), cls(1)},
        {17, Formula::kDefence, FormulaHolder::kOwn, 1, p[1] - 1, cls(2), cls(3)},
        {26, Formula::kAttack, FormulaHolder::kSide, 0, p[0] - 1, onWater, onLand},
        {27, Formula::kDefence, FormulaHolder::kSide, 0, p[0] - 1, nullptr, nullptr},
        {30, Formula::kAttack, FormulaHolder::kOwn, 0, p[0] - 1, nullptr, nullptr},
        {31, Formula::kAttack, FormulaHolder::kSide, 0, p[0] - 1, nullptr, nullptr},
        {31, Formula::kDefence, FormulaHolder::kSide, 1, p[1] - 1, nullptr, nullptr},
        {36, Formula::kAttack, FormulaHolder::kOwn, 0, p[0] - 1, cls(3), cls(1)},
        {40, Formula::kDefence, FormulaHolder::kOwn, 0, p[0] - 1, nullptr, nullptr},
        {41, Formula::kAttack, FormulaHolder::kOwn, 0, p[0] - 1, nullptr, nullptr},
        {41, Formula::kDefence, FormulaHolder::kOwn, 1, p[1] - 1, nullptr, nullptr},
        {45, Formula::kDefence, FormulaHolder::kOwn, 0, p[0] - 1, nullptr, nullptr},
        {8, Formula::kHurt, FormulaHolder::kOwn, 1, p[1] - 1, nullptr, nullptr},
        {18, Formula::kHurt, FormulaHolder::kSide, 0, p[0] - 1, nullptr, nullptr},
        {34, Formula::kHurt, FormulaHolder::kOwn, 0, p[0] - 1, nullptr, nullptr},
        {34, Formula::kHurt, FormulaHolder::kTargetOwn, 1, p[1] - 1, nullptr, nullptr},
        {37, Formula::kHurt, FormulaHolder::kTargetOwn, 0, p[0] - 1, nullptr, nullptr},
        {46, Formula::kHurt, FormulaHolder::kSide, 2, p[2] - 1, grounded, free},
        {15, Formula::kRate, FormulaHolder::kSide, 0, 0.05, nullptr, nullptr, 8},
        {15, Formula::kRate, FormulaHolder::kSide, 0, 0.05, nullptr, nullptr, 14},
        {15, Formula::kRate, FormulaHolder::kSide, 0, 0.05, nullptr, nullptr, 15},
    };
    // A rate of 0.3 leaves room below the cap of 0.9, so the added 0.05 shows in full.
    skill.Rate = 0.3f;
    skill.SkillType = 0;
    for (const FormulaHook& hook : hooks) {
        // The rate rows give 0.05 as their first parameter because it is added as it stands, while
        // the other terms are the parameter less 1.
        useSkills({{hook.id, hook.formula == Formula::kRate ? 0.05 : p[0], p[1], p[2], p[3]}});
        reset();
        FakeUnit& unit = hook.holder == FormulaHolder::kTargetOwn ? defender : attacker;
        // The condition is met before the base value is taken, so whatever the class, boat or buff
        // changes by itself is in both values and cancels out.
        if (hook.meets)
            hook.meets(unit, hook.holder == FormulaHolder::kTargetOwn ? attacker : defender);
        const double base = value(hook.formula, hook.rateKind);
        give(hook);
        const double with = value(hook.formula, hook.rateKind);
        // Attack and defence are compared as a ratio, so a parameter of 1.3 must give 1.3 times
        // the base. The hurt modifier and the rate are compared as a difference, 0.3 for the same
        // parameter in a hurt row.
        const bool factor = hook.formula == Formula::kAttack || hook.formula == Formula::kDefence;
        if (factor)
            EXPECT_NEAR(with / base, 1.0 + hook.term, 1e-4) << "skill " << hook.id << " Parmar" << hook.param;
        else
            EXPECT_NEAR(with - base, hook.term, 1e-5) << "skill " << hook.id << " Parmar" << hook.param;
        // With the condition broken, the value with the skill must equal the value without it. The
        // comparison is not with base, which was taken under the met condition and may differ for
        // that reason alone.
        if (hook.fails) {
            hook.fails(unit, hook.holder == FormulaHolder::kTargetOwn ? attacker : defender);
            const double off = value(hook.formula, hook.rateKind);
            (hook.holder == FormulaHolder::kSide ? unit.sideSkills : unit.skills).erase(hook.id);
            EXPECT_NEAR(off, value(hook.formula, hook.rateKind), 1e-6) << "skill " << hook.id << " off its condition";
        }
    }
}

TEST_F(SkillFormulaHooks, Skill15RaisesOnlyItsKindsAndTheRateStaysCapped)
{
    useSkills({{15, 0.05}});
    skill.Rate = 0.3f;
    skill.SkillType = 0;
    const float before = GetActionSuccessRate(3, &attacker, &defender);
    attacker.sideSkills.insert(15);
    EXPECT_FLOAT_EQ(GetActionSuccessRate(3, &attacker, &defender), before) << "kind 3 is not one of 8, 14, 15";
    // 5.0 would lift the rate far above 1, so this shows the cap of 0.9 on a kind that the skill
    // does raise.
    useSkills({{15, 5.0}});
    EXPECT_FLOAT_EQ(GetActionSuccessRate(14, &attacker, &defender), 0.9f);
}

TEST_F(SkillFormulaHooks, Skills30And45AsTargetsTurnOrdinaryTacticDamageAway)
{
    useSkills({{30, 1.2}, {45, 1.1, 1.0}});
    const int plain = CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f);
    // The damage must be above 0 here, or the zeros below would prove nothing about the skills.
    ASSERT_GT(plain, 0);
    defender.skills = {30};
    // Skill 30 needs no chance of its own in this case: the damage is gone although its only
    // parameter is 1.2.
    EXPECT_EQ(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
    defender.skills = {45}; // Parmar1 1.0: the chance always holds
    EXPECT_EQ(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
    skill.SkillType1 = 2; // no ordinary tactic
    // The same skill that gave 0 above now lets the damage through, so only the kind of tactic
    // makes the difference.
    defender.skills = {30};
    EXPECT_GT(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
}

TEST_F(SkillFormulaHooks, Skill16RaisesTheBasicDamageOfItsSidesMachinesOnly)
{
    useSkills({{16, 1.5}});
    // Types 40 and 41 are machines and gain from the skill; type 1 is an ordinary unit and must
    // keep exactly its base damage.
    for (int type : {40, 41, 1}) {
        attacker.m_armyType = type;
        // Takes away the skill left by the previous type, so that base is measured without it.
        attacker.sideSkills.clear();
        const float base = CalcBasicDamage(&attacker, &defender, 0);
        attacker.sideSkills.insert(16);
        const float with = CalcBasicDamage(&attacker, &defender, 0);
        if (type == 1)
            EXPECT_FLOAT_EQ(with, base) << type;
        else
            EXPECT_GT(with, base) << type;
    }
}

} // namespace
