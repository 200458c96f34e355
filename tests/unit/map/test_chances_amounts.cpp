#include "FormulaFixtures.h"

#include <cmath>

// The chances and amounts of unit actions and buffs.

namespace {

using ChancesAmounts = FormulaTest;

// Over many draws from the fixed seed, the roll succeeds exactly when p x 10000 exceeds the next
// per-ten-thousand draw (read ahead and put back).
template <class Roll> void expectChance(Roll roll, float p, const char* what)
{
    seedRandom(99);
    for (int i = 0; i < 3000; ++i) {
        const auto state = randomState();
        const int draw = randomBelow10000();
        setRandomState(state);
        ASSERT_EQ(roll(), p * 10000.0f > static_cast<float>(draw) ? 1 : 0) << what << ", draw " << draw;
    }
}

TEST_F(ChancesAmounts, BoostChanceIsAtLeastTenPercent)
{
    struct Case {
        int ability;
        float expected;
    };
    for (const Case& c : {Case{0, 0.1f}, Case{80, 0.1f}, Case{100, 0.2f}, Case{120, 0.3f}}) {
        attackerMember.best[9] = c.ability;
        expectChance([&] { return RollBoostChance(&attacker); }, c.expected, "boost");
    }
}

TEST_F(ChancesAmounts, TileSkillChanceByGroundWeatherAndStructure)
{
    attackerMember.best[14] = 100;
    CMapTile tile;
    struct Case {
        const char* what;
        int terrain, kind, weather;
        bool engineOnTile;
        float expected;
    };
    const Case cases[] = {
        {"terrain 0, fine", 0, 0, 0, false, 0.94f},
        {"snow", 0, 0, 5, false, 0.94f * 0.8f},
        {"terrain 2", 2, 0, 0, false, 0.94f * 0.6f},
        {"terrain 9 is capped at 1", 9, 0, 0, false, 1.0f},
        {"kind 1 overrides the terrain", 9, 1, 0, false, 0.94f * 0.4f},
        {"a machine on the tile overrides both", 2, 6, 0, true, 0.94f * 0.7f},
    };
    FakeUnit machine(1);
    machine.m_armyClass = kArmyClassEngine;
    for (const Case& c : cases) {
        tile.terrain = c.terrain;
        tile.kind = c.kind;
        tile.unit = c.engineOnTile ? &machine : nullptr;
        layer.weather = c.weather;
        EXPECT_NEAR(GetTileSkillChance(&attacker, &tile), c.expected, 1e-5) << c.what;
    }
    useSkills({{28}});
    attacker.skills = {28};
    const auto before = randomState();
    EXPECT_EQ(RollTileSkillChance(&attacker, &tile), 1);
    EXPECT_EQ(randomState(), before) << "skill 28 needs no draw";
}

TEST_F(ChancesAmounts, FireBurnsAtMostTwentyThousandAndArmyType3FiveTimes)
{
    auto burn = [&](int soldiers, int type) {
        seedRandom(4242);
        attackerMember.soldiers = soldiers;
        attacker.m_armyType = type;
        return CalcFireHurtValue(&attacker);
    };
    EXPECT_EQ(burn(30000, 1), burn(20000, 1));
    EXPECT_LT(burn(10000, 1), burn(20000, 1));
    EXPECT_NEAR(burn(9000, 3), 5 * burn(9000, 1), 5);
    EXPECT_EQ(burn(9000, 54), 0);
    attacker.m_fireProof = 1;
    EXPECT_EQ(burn(9000, 1), 0);
    attacker.m_fireProof = 0;
    // 3 x sqrt(10000) + 200 = 500 at a spread between 0.8 and 1.2.
    const int plain = burn(10000, 1);
    EXPECT_GE(plain, 400);
    EXPECT_LE(plain, 600);
}

TEST_F(ChancesAmounts, BuffAmountsAndLossPercent)
{
    attackerMember.soldiers = 10000;
    struct Case {
        int kind, expected;
    };
    // Kind 0 takes the power 0.6 (10,000^0.6 = 251.19), the others the square root.
    for (const Case& c : {Case{0, 1555}, Case{1, 1000}, Case{2, 1000}, Case{3, 800}, Case{4, 600}, Case{5, 0}})
        EXPECT_EQ(CalcBuffAmount(&attacker, c.kind), c.expected) << "kind " << c.kind;

    attackerMember.soldiers = 4000;
    attackerMember.wounded = 1000;
    attackerMember.experience = 400;
    defenderMember.experience = 400;
    EXPECT_EQ(CalcLossPercent(&attacker, 500, &defender), 10);
    defenderMember.experience = 1600;
    EXPECT_EQ(CalcLossPercent(&attacker, 500, &defender), 20);
    attackerMember.experience = 0;
    EXPECT_EQ(CalcLossPercent(&attacker, 500, &defender), 0) << "no experience";
    attackerMember.experience = 400;
    attackerMember.soldiers = 0;
    EXPECT_EQ(CalcLossPercent(&attacker, 500, &defender), 0) << "no soldiers";
}

TEST_F(ChancesAmounts, StoneHitNeverNegative)
{
    attackerMember.soldiers = 8000;
    struct Case {
        int ability;
        bool positive;
    };
    for (const Case& c : {Case{0, false}, Case{5, false}, Case{12, false}, Case{14, true}, Case{100, true}}) {
        attackerMember.best[14] = c.ability;
        const int hit = CalcStoneHurtValue(&attacker, &defender);
        EXPECT_GE(hit, 0) << "ability " << c.ability;
        EXPECT_EQ(hit > 0, c.positive) << "ability " << c.ability;
        EXPECT_LE(hit, 8000);
    }
}

TEST_F(ChancesAmounts, OtherRollsAndAmounts)
{
    // Trap sense: clamped to 0.1 .. 0.5.
    attackerMember.best[15] = 0;
    attackerMember.best[17] = 0;
    expectChance([&] { return RollTrapCheck(&attacker); }, 0.1f, "trap, no sense");
    attackerMember.best[15] = 200;
    attackerMember.best[17] = 200;
    expectChance([&] { return RollTrapCheck(&attacker); }, 0.5f, "trap, keen sense");
    EXPECT_EQ(RollTileEffectChance(nullptr), 0);
    CMapTile ford;
    ford.terrain = 9;
    expectChance([&] { return RollTileEffectChance(&ford); }, 0.8f, "tile effect on terrain 9");
    expectChance([] { return RollBuffChance(1); }, 0.3f, "buff kind 1");
    EXPECT_EQ(RollBuffChance(2), 1);
    EXPECT_EQ(RollBuffChance(7), 0);

    EXPECT_NEAR(GetCommandValue(100, &attacker), 97.97f, 0.01f);
    attackerMember.soldiers = 10000;
    EXPECT_EQ(CalcFrenzyLoss(&attacker), 2000);
    attackerMember.best[8] = 100;
    attacker.m_lastTargetGeneral = 0;
    const int rush = CalcRushHurtValue(&attacker, &defender); // 100 x (4 - 20 / 50) = 360 at 0.9 .. 1.1
    EXPECT_GE(rush, 324);
    EXPECT_LE(rush, 396);
    EXPECT_EQ(attacker.m_lastTargetGeneral, 2);
    EXPECT_FLOAT_EQ(GetSelectFactor(&attacker), 1.0f);
    attacker.m_armyClass = 0;
    EXPECT_EQ(CalcTileHazardLoss(&attacker), 565) << "a class of 0 reads ability 0: 0.8 x sqrt(2) x 500";
    attacker.m_armyClass = 1;
    attackerMember.setAbility(0, 200);
    EXPECT_EQ(CalcTileHazardLoss(&attacker), 141) << "never below a fifth";
}

} // namespace
