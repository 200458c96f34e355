/*
 * Checks how a stored setting level becomes a factor. getSettingFactor takes a kind and a side, 1
 * for the player and 0 for the computer, picks the setting for them and looks its level up in that
 * kind's table. Some kinds have one setting per side, others a single one for both, and a few read
 * a game mode instead of a level. The tests write settings with setSetting and then read the
 * factor; several put the setting back to 2 so that a row leaves nothing behind.
 */
#include "RulesFixture.h"

#include "world/SettingFactor.h"
#include "world/CCamp.h"

namespace {

using SettingFactorTest = RulesFixture;

TEST_F(SettingFactorTest, LevelTablesMapLevelsZeroToFiveAndGiveZeroOutside)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the seven tables can go through one loop.
        float (*table)(unsigned int);
        float values[6];
    };
    // "rate" and "gain" agree up to level 4 and part only at level 5, 2.8 against 2.0, so only
    // that level shows which of the two a kind uses.
    const Case cases[] = {
        {"rate", rateOfLevel, {0.3f, 0.7f, 1.0f, 1.3f, 1.5f, 2.8f}},
        {"months", monthsOfLevel, {1, 6, 9, 12, 18, 24}},
        {"share", shareOfLevel, {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
        {"gain", gainRateOfLevel, {0.3f, 0.7f, 1.0f, 1.3f, 1.5f, 2.0f}},
        {"percent", percentOfLevel, {75, 80, 85, 90, 95, 99}},
        {"marry", marryChanceOfLevel, {0.0f, 0.01f, 0.03f, 0.05f, 0.1f, 0.3f}},
        {"hurt", hurtShareOfLevel, {0.1f, 0.2f, 0.3f, 0.5f, 0.7f, 0.8f}},
    };
    for (const Case& c : cases) {
        for (unsigned int level = 0; level < 6; ++level)
            EXPECT_FLOAT_EQ(c.table(level), c.values[level]) << c.name << " level " << level;
        EXPECT_EQ(c.table(6), 0.0f) << c.name;
        // As an unsigned number -1 becomes the largest value, so one upper limit covers negative
        // levels as well.
        EXPECT_EQ(c.table(static_cast<unsigned int>(-1)), 0.0f) << c.name;
    }
}

TEST_F(SettingFactorTest, PairedKindsReadTheSideAskedFor)
{
    struct Case {
        int kind;
        int ai;
        int player;
    };
    // Kinds 1 and 14 read the same pair of settings.
    const Case cases[] = {
        {0, kAiFoodMoneyIncome, kPlayerFoodMoneyIncome},
        {1, kAiEmployRate, kPlayerEmployRate},
        {14, kAiEmployRate, kPlayerEmployRate},
        {2, kAiZhanfaRate, kPlayerZhanfaRate},
        {16, kAiCarriageRate, kPlayerCarriageRate},
        {17, kAiMoulveRate, kPlayerMoulveRate},
        {18, kAiInitialFoodMoney, kPlayerInitialFoodMoney},
        {20, kAiInitialSoldierNum, kPlayerInitialSoldierNum},
        {23, kAiSoldierRecover, kPlayerSoldierRecover},
    };
    for (const Case& c : cases) {
        // The two sides get opposite ends of the table, 0.3 and 2.8, so a swapped side can't pass
        // unnoticed.
        setSetting(c.ai, 0);
        setSetting(c.player, 5);
        EXPECT_FLOAT_EQ(getSettingFactor(c.kind, 1), 2.8f) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(getSettingFactor(c.kind, 0), 0.3f) << "kind " << c.kind;
        setSetting(c.ai, 2);
        setSetting(c.player, 2);
    }
}

TEST_F(SettingFactorTest, SingleSettingKindsUseTheirOwnTable)
{
    struct Case {
        int kind;
        int setting;
        int level;
        float expected;
    };
    // The expected value tells the table: level 1 of kind 4 is 6 from the months, level 0 of kind
    // 25 is 75 from the percents, and level 5 gives 2.0 for kind 15 but 2.8 for kind 22. Kinds 22
    // and 27 share one setting.
    const Case cases[] = {
        {3, kAiChuzhengRate, 4, 0.9f},
        {4, kAiEmployProtectTime, 1, 6},
        {5, kInitialPeaceTime, 5, 24},
        {6, kChuzhengProtectTime, 0, 1},
        {15, kPlayerGetInformation, 5, 2.0f},
        {22, kAiDefenceIntensity, 5, 2.8f},
        {27, kAiDefenceIntensity, 1, 0.7f},
        {24, kDisasterProtectTime, 3, 12},
        {25, kLongluoSize, 0, 75},
        {26, kAiFightIntensity, 3, 1.3f},
        {28, kPlayerGetCollegeExp, 5, 2.0f},
        {29, kAiMarryRate, 5, 0.3f},
        {30, kSoldierHurtPercent, 3, 0.5f},
        {31, kSoldierConsume, 4, 1.5f},
        {32, kDisasterRate, 0, 0.3f},
        // A level of 6 gives 0, not the last row.
        {5, kInitialPeaceTime, 6, 0},
        {30, kSoldierHurtPercent, 6, 0},
        {25, kLongluoSize, -1, 0},
    };
    for (const Case& c : cases) {
        setSetting(c.setting, c.level);
        // The side makes no difference for these kinds, even where the setting's name speaks of
        // one side.
        for (int side : {0, 1})
            EXPECT_FLOAT_EQ(getSettingFactor(c.kind, side), c.expected) << "kind " << c.kind << " level " << c.level;
        setSetting(c.setting, 2);
    }
}

TEST_F(SettingFactorTest, ModeKinds)
{
    struct Case {
        int kind;
        int setting;
        float byMode[5]; // modes 0..4
    };
    // Modes without a value of their own differ by kind: mode 4 gives 0 for kinds 8, 9 and 10 but
    // a neutral 1.0 for 19 and 21. Those two read the same setting with different strength, 2.0
    // against 1.5 in mode 3.
    const Case cases[] = {
        {8, kGameLife, {0, 0, 20, 9999, 0}},
        {9, kGameGeneralGrown, {0, 0, 1.0f, 1.3f, 0}},
        {10, kGameExpRank, {0, 0.7f, 1.0f, 1.3f, 0}},
        {19, kGameDevelopmentSpeed, {1.0f, 1.0f, 1.5f, 2.0f, 1.0f}},
        {21, kGameDevelopmentSpeed, {1.0f, 1.0f, 1.2f, 1.5f, 1.0f}},
    };
    for (const Case& c : cases)
        for (int mode = 0; mode < 5; ++mode) {
            setSetting(c.setting, mode);
            EXPECT_FLOAT_EQ(getSettingFactor(c.kind, 1), c.byMode[mode]) << "kind " << c.kind << " mode " << mode;
        }
}

TEST_F(SettingFactorTest, InjuryFactorChangesOnlyForThePlayersSide)
{
    // Modes 0 and 2 change nothing, 1 halves and 3 adds half; the other side stays at 1.0 in all
    // four.
    const float playerByMode[] = {1.0f, 0.5f, 1.0f, 1.5f};
    for (int mode = 0; mode < 4; ++mode) {
        setSetting(kGameHurt, mode);
        EXPECT_FLOAT_EQ(getSettingFactor(7, 1), playerByMode[mode]) << mode;
        EXPECT_FLOAT_EQ(getSettingFactor(7, 0), 1.0f) << mode;
    }
}

TEST_F(SettingFactorTest, UnknownKindsAreNeutralAndKindElevenIsZero)
{
    // A factor of 1.0 leaves a product as it is, so an unknown kind does no harm in a
    // multiplication, while kind 11 turns the product into 0.
    for (int kind : {-1, 33, 1000})
        EXPECT_FLOAT_EQ(getSettingFactor(kind, 1), 1.0f) << kind;
    EXPECT_FLOAT_EQ(getSettingFactor(11, 1), 0.0f);
    EXPECT_FLOAT_EQ(getSettingFactor(11, 0), 0.0f);
}

TEST_F(SettingFactorTest, FactorsAreReadAfreshOnEveryCall)
{
    setSetting(kAiEmployRate, 1);
    EXPECT_FLOAT_EQ(getSettingFactor(1, 0), 0.7f);
    // Changed between two calls with nothing else done, so a factor kept from the first call would
    // still give 0.7 here.
    setSetting(kAiEmployRate, 4);
    EXPECT_FLOAT_EQ(getSettingFactor(1, 0), 1.5f);
}

TEST_F(SettingFactorTest, PlayerInvolvement)
{
    CCamp* player = camp(0);
    CCamp* other = camp(1);
    struct Case {
        const CCamp* a;
        const CCamp* b;
        int expected;
    };
    // The first camp decides: 0 if it is the player's, 2 if only the second is, and 1 if neither
    // is. A null camp counts as not the player's, so the order of the arguments matters.
    const Case cases[] = {
        {player, player, 0},  {player, other, 0},    {other, player, 2},  {other, nullptr, 1},
        {nullptr, player, 2}, {nullptr, nullptr, 1}, {other, camp(2), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerInvolvement(c.a, c.b), c.expected);
}

} // namespace
