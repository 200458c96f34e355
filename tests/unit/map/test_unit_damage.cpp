/*
 * Sends hits through CBattleUnit::TakeDamage and checks what each leaves behind: soldiers,
 * wounded, the attacker general's experience, the numbers and lines shown, and what the world
 * recorded. Each case calls fight first, which sets up two neighbouring units and a general, then
 * adjusts army type, class or skills before the hit. The recorders gather entries over time, so
 * the looped tests that read them reset them per case.
 */
#include <gtest/gtest.h>

#include "UnitActionDoubles.h"
#include "map/buff/CControlBuffs.h"

#include <map>

namespace {

// The special-skill table with rows 1..last, the given ones with their JSON fields and the others blank.
std::string skillTable(const std::map<int, std::string>& rows, int last)
{
    // Rows without an entry hold only their ID, which keeps the numbering unbroken up to the skill
    // under test: with last = 87, the first 86 objects are blank. The result is a bare
    // comma-separated list without brackets.
    std::string out;
    for (int n = 1; n <= last; ++n) {
        const auto it = rows.find(n);
        out += (n > 1 ? "," : "") + std::string("{\"ID\": ") + std::to_string(n) +
               (it != rows.end() ? ", " + it->second : "") + "}";
    }
    return out;
}

// Supplies the pair of units for a single hit. The pointers are null until fight has run, and each
// call points them at the units of the new case.
class UnitDamage : public UnitActionTest {
protected:
    // A fighting attacker and defender of the army type, the defender with the soldiers.
    void fight(int defenderType, int soldiers)
    {
        attacker = unitOf(kSideFirst, 1, 5, 5);
        defender = unitOf(kSideSecond, 1, 6, 5);
        defender->m_armyType = defenderType;
        memberOf(attacker)->soldiers = 10000;
        memberOf(defender)->soldiers = soldiers;
        // Start strength equals current strength, so a unit begins undamaged unless a test lowers
        // or raises one of the two.
        defender->m_startSoldiers = soldiers;
        // The experience checks expect exact totals counted from 0, so the general must start each
        // case without any.
        attackerGeneral = &freshGeneral(memberOf(attacker)->generalId);
    }
    CBattleUnit* attacker = nullptr;
    CBattleUnit* defender = nullptr;
    CGeneral* attackerGeneral = nullptr;
};

} // namespace

TEST_F(UnitDamage, TheLossIsCappedLimitedAndReportedAlike)
{
    // Worked through: type 48 loses 8888 of a 20000 hit and earns 8888 / 10 = 888; the destroyed
    // unit of 500 earns 500 / 10 + 200 = 250; a loss of 1 earns 1 / 10 = 0 in whole numbers.
    struct Case {
        const char* name;
        int type, soldiers, hit, loss, wounded;
        bool defeated;
    } cases[] = {
        {"army type 48 loses 8,888 at most", 48, 30000, 20000, 8888, 8888, false},
        {"a hit larger than the unit takes the soldiers present", 1, 500, 2000, 500, 500, true},
        {"a loss of exactly 1 adds no wounded", 1, 500, 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        feedback = RecordingFeedback();
        fight(c.type, c.soldiers);
        defender->TakeDamage(attacker, c.hit, 0);
        EXPECT_EQ(defender->Soldiers(), c.soldiers - c.loss);
        EXPECT_EQ(memberOf(defender)->wounded, c.wounded) << "the plain world's share is 1";
        ASSERT_FALSE(feedback.numbers.empty());
        // The floating number carries the loss as a negative value, while the text line below
        // carries it as a positive amount.
        EXPECT_EQ(feedback.numbers.front().value, -c.loss);
        const RecordingFeedback::Line* line = feedback.find(642);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->amount, c.loss);
        EXPECT_EQ(attackerGeneral->getExp(), c.loss / 10 + (c.defeated ? 200 : 0));
    }
}

TEST_F(UnitDamage, HealingBeforeTheLossNeverGoesNegative)
{
    useSpecialSkills(skillTable({{87, R"("Parmar0": 0.1)"}}, 87));
    struct Case {
        const char* name;
        int soldiers, start, healed;
    } cases[] = {
        {"at full strength", 1000, 1000, 0},
        {"above the start, as skill 122 leaves it", 1200, 1000, 0},
        {"below the start, up to the start", 950, 1000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        feedback = RecordingFeedback();
        fight(1, c.soldiers);
        // Replaces the start strength that fight made equal to the soldiers. The room for healing
        // is start minus present: 1000 - 950 = 50, while 1000 - 1200 = -200 must count as 0.
        defender->m_startSoldiers = c.start;
        defender->m_specialSkillKinds.push_back(87);
        memberOf(defender)->wounded = 300;
        // With no attacker and a hit of 0, a change in soldiers can only come from the healing.
        // Whoever is healed leaves the wounded, 300 - 50 = 250.
        defender->TakeDamage(nullptr, 0, 0);
        EXPECT_EQ(defender->Soldiers(), c.soldiers + c.healed);
        EXPECT_EQ(memberOf(defender)->wounded, 300 - c.healed);
        ASSERT_FALSE(feedback.numbers.empty());
        EXPECT_EQ(feedback.numbers.front().value, c.healed) << "the gain number";
        EXPECT_EQ(feedback.numbers.front().mode, 2);
    }
}

TEST_F(UnitDamage, ReflectionHitsBackButNeverConfusesArmyType8)
{
    useSpecialSkills(skillTable({{99, R"("Parmar0": 1.0, "Parmar1": 0.5)"}}, 99));
    for (int attackerType : {8, 1}) {
        SCOPED_TRACE(attackerType);
        fight(1, 5000);
        // Set after fight, whose type argument applies to the defender only.
        attacker->m_armyType = attackerType;
        defender->m_specialSkillKinds.push_back(99);
        defender->TakeDamage(attacker, 1000, 0);
        EXPECT_EQ(attacker->Soldiers(), 10000 - 500) << "half the blow comes back";
        EXPECT_EQ(attacker->CarriesBuff(kBuffChaos), attackerType != 8);
    }
}

TEST_F(UnitDamage, DestroyingAUnitGivesTheBonusOfItsKindInPracticeBattlesToo)
{
    struct Case {
        const char* name;
        int armyClass, armyType;
        bool practice;
        int exp, ability;
    } cases[] = {
        {"a gate", 5, 44, false, 500, 100},
        {"another machine", 5, 41, false, 100, 50},
        {"a fighting unit", 1, 1, false, 200, 100},
        {"a fighting unit in practice", 1, 1, true, 200, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset must come before the practice flag is set, or it would wipe it; it also lets
        // the check for exactly two experience entries hold in each round.
        world = RecordingUnitWorld();
        world.practice = c.practice;
        fight(c.armyType, 1000);
        defender->m_armyClass = c.armyClass;
        defender->TakeDamage(attacker, 1000, 0);
        ASSERT_TRUE(defender->IsDefeated());
        // The hit removes 1000 soldiers, so a tenth is 100. A gate gives 100 + 500 = 600 in a real
        // battle; in practice the general gets only the bonus of 200, though the world still
        // records both parts.
        const int tenth = c.practice ? 0 : 100;
        EXPECT_EQ(attackerGeneral->getExp(), tenth + c.exp);
        EXPECT_EQ(attackerGeneral->getAbilityExp(0), 20 + c.ability) << "per hit and for the destruction";
        ASSERT_EQ(world.generalExp.size(), 2u);
        EXPECT_EQ(world.generalExp[0].second, 100) << "the statistics count the tenth regardless";
        EXPECT_EQ(world.generalExp[1].second, c.exp);
    }
}

TEST_F(UnitDamage, AUnitHitWithItselfAsAttackerGainsNothing)
{
    useSpecialSkills(skillTable({{99, R"("Parmar0": 1.0, "Parmar1": 0.5)"}}, 99));
    fight(1, 1000);
    defender->m_specialSkillKinds.push_back(99);
    // The attacker general that fight prepared plays no part here; the defender's own general is
    // the one that might wrongly gain.
    CGeneral& own = freshGeneral(memberOf(defender)->generalId);
    // The same blow from an enemy would destroy the unit and earn 100 + 200, and skill 99 would
    // strike back, so each check below has something to rule out.
    defender->TakeDamage(defender, 1000, 0);
    EXPECT_EQ(defender->Soldiers(), 0) << "the loss itself stands";
    EXPECT_EQ(own.getExp(), 0);
    EXPECT_TRUE(world.kills.empty());
    EXPECT_TRUE(world.generalExp.empty());
    EXPECT_FALSE(defender->CarriesBuff(kBuffChaos)) << "nothing is reflected onto itself";
}
