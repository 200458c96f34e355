/*
 * Checks how JSON text fills the one shared battle set-up and the shared map table. A map table is
 * read first, and selecting one of its rows by index copies that row's armies and settings into
 * the set-up. The other readers write straight into the same set-up, so each test sees what
 * earlier calls left there. The fixture therefore resets both around every test.
 */
#include <gtest/gtest.h>

#include "launch/BattleSetup.h"

namespace {

// Each army cell is a comma-separated list read by position: in "1,11,12,3,5000,4,32" the third
// number is general2 (12), the sixth weaponType (4) and the seventh boatType (32). The bare string
// at the end is not an object and is skipped, which leaves two rows.
const char* const kMapTable = R"({"rows": [
  {"ID": 1, "battleType": 2, "battleMapNameId": 96900, "battleMapFile": "map_01", "battleMusic": "b.ogg",
   "armyinfo0": "1,11,12,3,5000,4,32", "armyinfo1": "2,21,0,6,4000,0,32,99,98", "armyinfo2": "",
   "armyinfo5": "6,61"},
  {"ID": 2, "battleMapFile": "map_02"},
  "not a row"
]})";

class BattleSetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        battleSetup() = TBattleSetup{};
        ASSERT_TRUE(readBattlefieldMapTable(kMapTable));
    }
    void TearDown() override
    {
        battleSetup() = TBattleSetup{};
        // Replaces the test rows, or the empty table a failed read leaves, before other tests use
        // it.
        loadBattlefieldMapTable();
    }
};

} // namespace

TEST_F(BattleSetupTest, MapRowsReadTheirArmyCells)
{
    ASSERT_EQ(battlefieldMapTable().size(), 2u);
    const battlefieldMapRow& row = battlefieldMapTable()[0];
    EXPECT_EQ(row.battleType, 2);
    EXPECT_EQ(row.battleMapFile, "map_01");
    // An empty or missing cell adds no army; numbers past the seventh are ignored.
    ASSERT_EQ(row.armies.size(), 3u);
    EXPECT_EQ(row.armies[0].general2, 12);
    EXPECT_EQ(row.armies[0].weaponType, 4);
    EXPECT_EQ(row.armies[1].boatType, 32);
    // This army comes from armyinfo5, so the gap at armyinfo2 to armyinfo4 does not end the scan.
    EXPECT_EQ(row.armies[2].general1, 61);
    EXPECT_EQ(row.armies[2].armyType, 0);
    // Reading the table twice leaves one copy of each row.
    ASSERT_TRUE(readBattlefieldMapTable(kMapTable));
    EXPECT_EQ(battlefieldMapTable().size(), 2u);
    // Text that does not parse empties the table instead of keeping the two earlier rows.
    EXPECT_FALSE(readBattlefieldMapTable("{"));
    EXPECT_TRUE(battlefieldMapTable().empty());
}

TEST_F(BattleSetupTest, ASelectedMapPutsEveryArmyOnSideB)
{
    battleSetup().sideA.push_back(battleArmy{});
    ASSERT_TRUE(selectBattlefieldMap(0));
    EXPECT_TRUE(battleSetup().sideA.empty());
    EXPECT_EQ(battleSetup().sideB.size(), 3u);
    EXPECT_EQ(battleSetup().battleMusic, "b.ogg");
    EXPECT_EQ(battleSetup().battleMapNameId, 96900);
    // Valid indexes here are 0 and 1; a refused index leaves the earlier selection in place.
    EXPECT_FALSE(selectBattlefieldMap(2));
    EXPECT_FALSE(selectBattlefieldMap(-1));
    EXPECT_EQ(battleSetup().sideB.size(), 3u);
}

TEST_F(BattleSetupTest, SetUpFilesFillTheirListsAndKeepMissingValues)
{
    battleSetup().soloA = 77;
    // This army must be replaced, not joined, by the one in the text: the size below stays 1.
    battleSetup().reliefB.push_back(battleArmy{});
    ASSERT_TRUE(readKtqConfig(R"({"ktqInfo": {"storyName": "varkelm_first", "playerCampId": 3, "soloB": 9,
        "battleArmyInfoA": [{"ID": 1, "general1": 5, "genneral2": 6, "armyType": 2, "number": 100}, 7, "x"],
        "battleArmyInfoB": "not an array",
        "battleReliefArmyInfoB": [{"ID": 4}]}})"));
    const TBattleSetup& setup = battleSetup();
    EXPECT_EQ(setup.storyName, "varkelm_first");
    EXPECT_EQ(setup.playerCampId, 3);
    EXPECT_EQ(setup.soloA, 77);
    EXPECT_EQ(setup.soloB, 9);
    ASSERT_EQ(setup.sideA.size(), 1u);
    EXPECT_EQ(setup.sideA[0].general2, 6);
    EXPECT_EQ(setup.sideA[0].number, 100);
    EXPECT_TRUE(setup.sideB.empty());
    ASSERT_EQ(setup.reliefB.size(), 1u);
    EXPECT_EQ(setup.reliefB[0].id, 4);

    // Lists absent from the text are emptied, while absent single values such as soloA above keep
    // what they had.
    ASSERT_TRUE(readAnniversaryBattle(R"({"AnniversaryInfo": {"battleType": 5, "battleArmyInfoB": [{"ID": 2}]}})"));
    EXPECT_EQ(setup.battleType, 5);
    EXPECT_TRUE(setup.sideA.empty());
    EXPECT_EQ(setup.sideB.size(), 1u);
    EXPECT_TRUE(setup.reliefB.empty());

    struct Case {
        const char* what;
        const char* text;
    };
    for (const Case& c : {Case{"not json", "{"}, Case{"no object", "{\"other\": {}}"},
                          Case{"object of another kind", "{\"customInfo\": []}"}, Case{"empty", ""}}) {
        // A fresh army each time shows that even a failed read clears the lists.
        battleSetup().sideB.push_back(battleArmy{});
        EXPECT_FALSE(readCustomBattle(c.text)) << c.what;
        EXPECT_TRUE(setup.sideB.empty()) << c.what;
        EXPECT_EQ(setup.battleType, 5) << c.what;
    }
}
