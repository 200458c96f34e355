#include "FormulaFixtures.h"

#include "base/CCConsole.h"

#include <cmath>
#include <vector>

// The damage chain of a hit on two-unit fixtures: the factors, the final values and their skill modifiers, the
// basic damage and the skill hit with its trace lines.

namespace {

using DamageFormulas = FormulaTest;

TEST_F(DamageFormulas, CommandFactorFollowsTheAbilitiesEachKindOfUnitCommandsWith)
{
    struct Case {
        const char* what;
        int armyClass, onBoat, mainIndex, bestIndex, ability;
        bool hasMain;
        float expected;
    };
    const Case cases[] = {
        {"class 1, both 0", 1, 0, 0, 8, 0, true, 0.4384f},
        {"class 1, both 80", 1, 0, 0, 8, 80, true, 0.9797f},
        {"class 1, both 100", 1, 0, 0, 8, 100, true, 1.2648f},
        {"class 2, both 80", 2, 0, 1, 10, 80, true, 0.9797f},
        {"class 3, both 100", 3, 0, 2, 11, 100, true, 1.2648f},
        {"on a boat, ability 3 at 80", 1, 1, 3, 3, 80, true, 0.9797f},
        {"engine with a general, ability 4 at 100", 5, 0, 4, 4, 100, true, 1.2648f},
        {"engine without a general reads 0", 5, 0, 4, 4, 100, false, 0.4384f},
        {"class 4 ignores its generals", 4, 0, 0, 8, 100, true, 0.4384f},
    };
    for (const Case& c : cases) {
        FakeMember member;
        member.hasMain = c.hasMain;
        member.setAbility(c.mainIndex, c.ability);
        member.best[c.bestIndex] = c.ability;
        FakeUnit unit(0);
        unit.m_member = &member;
        unit.m_armyClass = c.armyClass;
        unit.m_onBoat = c.onBoat;
        EXPECT_NEAR(GetCommandFactor(&unit), c.expected, 1e-4) << c.what;
    }
}

// The final attack value of the attacker relative to the same unit without any special skill.
float attackRatio(FakeUnit& unit)
{
    const std::set<int> held = unit.skills;
    const float with = CalcArmyFinalAttackVaule(100, &unit, 0, kFinalAttack, nullptr);
    unit.skills.clear();
    const float without = CalcArmyFinalAttackVaule(100, &unit, 0, kFinalAttack, nullptr);
    unit.skills = held;
    return with / without;
}

TEST_F(DamageFormulas, AttackBonusesTakeTheLargestBonusTimesTheLargestMalusNotTheirSum)
{
    useSkills({{30, 1.3}, {55, 1.2}, {41, 0.8}, {12, 0.5}, {17, 1.4}});
    struct Case {
        const char* what;
        std::set<int> skills;
        float expected;
    };
    const Case cases[] = {
        {"bonuses 0.3 and 0.2", {30, 55}, 1.3f},
        {"bonus 0.3, maluses -0.2 and -0.5", {30, 41, 12}, 1.3f * 0.5f},
        {"a malus alone", {41}, 0.8f},
        {"skill 17 counts only for class 2", {17}, 1.0f},
        {"a skill without a row is inactive", {36}, 1.0f},
    };
    for (const Case& c : cases) {
        attacker.skills = c.skills;
        EXPECT_NEAR(attackRatio(attacker), c.expected, 1e-5) << c.what;
    }
}

TEST_F(DamageFormulas, SideSkill64ReplacesTheDefenceBuiltBeforeIt)
{
    useSkills({{45, 1.5, 0.0}, {27, 1.4}, {31, 1.0, 1.3}, {64, 1.1}, {40, 1.2}});
    struct Case {
        const char* what;
        std::set<int> skills;
        float expected;
    };
    const Case cases[] = {
        {"45, 27 and 31 add up", {45, 27, 31}, 2.2f},
        {"64 discards them", {45, 27, 31, 64}, 1.1f},
        {"40 after 64 still counts", {45, 27, 31, 64, 40}, 1.3f},
    };
    defender.skills.clear();
    const float base = CalcArmyFinalAttackVaule(100, &defender, 0, kFinalDefence, &attacker);
    for (const Case& c : cases) {
        defender.skills = c.skills;
        EXPECT_NEAR(CalcArmyFinalAttackVaule(100, &defender, 0, kFinalDefence, &attacker) / base, c.expected, 1e-5)
            << c.what;
    }
}

TEST_F(DamageFormulas, HeightTermIsFiveTimesSteeperUphill)
{
    struct Case {
        int attackerHeight, defenderHeight;
        float expected;
    };
    const Case cases[] = {{0, 2, -0.25f}, {2, 0, 0.05f}, {1, 1, 0.0f}, {-3, 1, 0.05f}, {0, -1, -0.125f}};
    for (const Case& c : cases) {
        attackerTile.combatHeight = c.attackerHeight;
        defenderTile.combatHeight = c.defenderHeight;
        EXPECT_NEAR(GetHeightTerm(&attacker, &defender), c.expected, 1e-6)
            << c.attackerHeight << " against " << c.defenderHeight;
    }
}

TEST_F(DamageFormulas, TerrainFactorTakesTheWorseBelow1AndTheBetterOtherwise)
{
    // Terrain 0 is column 1, terrain 3 column 0, terrain 9 column 2; kind 1 is column 9 whatever the terrain.
    skill.A[0] = 0.8f;
    skill.A[1] = 1.1f;
    skill.A[2] = 1.3f;
    skill.A[9] = 0.5f;
    struct Case {
        int attackerTerrain, defenderTerrain, defenderKind;
        float expected;
    };
    const Case cases[] = {{0, 9, 0, 1.3f}, {3, 9, 0, 0.8f}, {9, 0, 0, 1.3f}, {9, 9, 1, 0.5f}};
    for (const Case& c : cases) {
        attackerTile.terrain = c.attackerTerrain;
        defenderTile.terrain = c.defenderTerrain;
        defenderTile.kind = c.defenderKind;
        EXPECT_FLOAT_EQ(GetTerrainFactor(1, &attacker, &defender), c.expected)
            << c.attackerTerrain << " against " << c.defenderTerrain << " kind " << c.defenderKind;
    }
}

TEST_F(DamageFormulas, ActionHitIsCappedByTheTargetsSoldiersAndStoppedByImmunities)
{
    const int plain = CalcActionHurtValue(1, &attacker, &defender, 0);
    EXPECT_GT(plain, 0);
    EXPECT_LT(CalcActionHurtValue(1, &attacker, &defender, 1), plain) << "reduced";
    defenderMember.soldiers = 10;
    EXPECT_EQ(CalcActionHurtValue(1, &attacker, &defender, 0), 10);
    defenderMember.soldiers = 5000;
    useSkills({{30}});
    defender.skills = {30};
    EXPECT_EQ(CalcActionHurtValue(1, &attacker, &defender, 0), 0);
    defender.skills.clear();
    attacker.buffs = {kBuffNoDamage};
    EXPECT_EQ(CalcActionHurtValue(1, &attacker, &defender, 0), 0);
}

TEST_F(DamageFormulas, BasicDamageEdges)
{
    // A defence of 0 makes q = 1; any other final defence D scales the damage by 100 / (D + 100).
    defender.m_shortDefence = 0;
    const float open = CalcBasicDamage(&attacker, &defender, 0);
    defender.m_shortDefence = 40;
    const float covered = CalcBasicDamage(&attacker, &defender, 0);
    const int d = static_cast<int>(CalcArmyFinalAttackVaule(40, &defender, 0, kFinalDefence, &attacker));
    ASSERT_GT(d, 0);
    EXPECT_NEAR(covered / open, 100.0f / (d + 100.0f), 1e-5);

    // No soldiers, no hit; an engine does not count soldiers nor the troop ratio.
    attackerMember.soldiers = 0;
    EXPECT_EQ(CalcBasicDamage(&attacker, &defender, 0), 0.0f);
    attacker.m_armyClass = kArmyClassEngine;
    const float engine = CalcBasicDamage(&attacker, &defender, 0);
    EXPECT_GT(engine, 0.0f);
    attackerMember.soldiers = 9000;
    defenderMember.soldiers = 100;
    EXPECT_EQ(CalcBasicDamage(&attacker, &defender, 0), engine);

    // An attack value of 0 is no hit at all.
    attacker.m_armyClass = 1;
    attacker.m_shortAttack = 0;
    EXPECT_EQ(CalcBasicDamage(&attacker, &defender, 0), 0.0f);
    EXPECT_EQ(CalcSkillHurtValue(0, &attacker, &defender, 0, 0, 0), 0);
}

TEST_F(DamageFormulas, VolleyingArmyType3LosesExactlyOneSoldierToClass1And3)
{
    defender.m_armyType = 3;
    defender.buffs = {kBuffVolley};
    for (int armyClass : {1, 2, 3}) {
        attacker.m_armyClass = armyClass;
        attacker.m_lastTargetGeneral = 0;
        const int hit = CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0);
        if (armyClass == 2) {
            EXPECT_GT(hit, 1);
            EXPECT_EQ(attacker.m_lastTargetGeneral, 2);
        } else {
            EXPECT_EQ(hit, 1) << "class " << armyClass;
            EXPECT_EQ(attacker.m_lastTargetGeneral, 0) << "the short path records no target";
        }
    }
}

TEST_F(DamageFormulas, SkillHitLeavesItsTraceLines)
{
    std::vector<std::string> lines;
    auto previous = cocos2d::setLogSink([&](const std::string& line) { lines.push_back(line); });
    attackerMember.soldiers = 5000;
    defenderMember.soldiers = 4000;
    CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0);
    cocos2d::setLogSink(previous);
    auto has = [&](const std::string& text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(has("1debug: Classes/map/formulacalc1"));
    EXPECT_TRUE(has("CalcSkillHurtValue 0: 5000 4000"));
    EXPECT_TRUE(has("CalcBasicDamage 1: 60 40"));
    EXPECT_TRUE(has("CalcArmyFinalAttackVaule 1: "));
}

// A dozen hits on varied fixtures from one seed: the stored losses, which a replay must reproduce.
std::vector<int> goldenHits(FakeUnit& attacker, FakeUnit& defender, FakeMember& am, FakeLayer& layer,
                            TBattleSkill& skill, CMapTile& at, CMapTile& dt)
{
    seedRandom(777);
    std::vector<int> out;
    auto hit = [&](int kind, int longRange, int bonus, float extra) {
        out.push_back(CalcSkillHurtValue(kind, &attacker, &defender, longRange, bonus, extra));
    };
    hit(1, 0, 0, 0);          // plain short hit
    hit(1, 1, 0, 0);          // long range
    attacker.m_boostFlag = 1; // boosted
    hit(1, 0, 0, 0);
    attacker.m_boostFlag = 0;
    attacker.m_followUpFlag = 1; // follow-up with the bonus flag
    hit(1, 0, 1, 0);
    attacker.m_followUpFlag = 0;
    attacker.m_penaltyFlag = 1; // penalised, extra factor 1.5
    hit(1, 0, 0, 1.5f);
    attacker.m_penaltyFlag = 0;
    layer.weather = 3; // rain weakens the skill
    skill.W[0] = 0.7f;
    hit(1, 0, 0, 0);
    layer.weather = 0;
    at.combatHeight = 0; // uphill
    dt.combatHeight = 2;
    hit(1, 0, 0, 0);
    dt.combatHeight = 0;
    attacker.m_armyType = 29; // type 29 with kind 0 draws its spread
    hit(0, 0, 0, 0);
    hit(0, 0, 0, 0);
    attacker.m_armyType = 3; // restraint 0.8 against type 3
    am.soldiers = 12000;
    hit(1, 0, 0, 0);
    defender.skills = {45}; // skill 45 parries with a draw
    hit(1, 0, 0, 0);
    hit(1, 0, 0, 0);
    defender.skills.clear();
    attacker.m_armyType = 1;
    am.soldiers = 5000;
    return out;
}

TEST_F(DamageFormulas, GoldenHitsReplayFromTheFixedSeed)
{
    useSkills({{45, 1.5, 0.5}});
    skill.SkillType = 0;
    const std::vector<int> first =
        goldenHits(attacker, defender, attackerMember, layer, skill, attackerTile, defenderTile);
    skill.W[0] = 1.0f;
    const std::vector<int> second =
        goldenHits(attacker, defender, attackerMember, layer, skill, attackerTile, defenderTile);
    EXPECT_EQ(first, second);
    // The first hit worked by hand: A = 63, D = 42, k = 63, basic damage 345.0, times 1 + 0.5 x 0.3.
    const std::vector<int> expected = {396, 234, 457, 517, 413, 344, 297, 251, 246, 480, 418, 0};
    EXPECT_EQ(first, expected);
}

} // namespace
