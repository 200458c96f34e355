// The battle AI's unit and tile searches and the trees' support predicates: their filters, start values and
// tie rules on small set-ups, one case each.
#include <gtest/gtest.h>

#include "BattleAiFixtures.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"

#include <functional>
#include <tuple>
#include <memory>

namespace {

// Drives a table of small set-ups through the battle AI's free search functions. Each table entry
// receives a reference to a test object, places units, wall tops, blocked tiles and fires through
// its public helpers, then compares the routine's answer with a fixed tile, unit or flag. The base
// helpers are re-exported as public because the table's lambdas are not members of the class.
// Burning tiles hold plain pointers to buffers this object owns, so the pointers are cleared at
// tear-down, before the buffers go.
class SearchesTest : public BattleAiTest {
public:
    using BattleAiTest::member;
    using BattleAiTest::tile;
    using BattleAiTest::unitAt;

protected:
    void TearDown() override
    {
        // The buffers in fires live until the test object is destroyed, which is after TearDown,
        // so clearing here leaves no tile pointing at a deleted buffer.
        for (int c = 0; c < kBattleMapSide; ++c)
            for (int r = 0; r < kBattleMapSide; ++r)
                tile(c, r)->buff = nullptr;
        BattleAiTest::TearDown();
    }

public:
    void burn(int column, int row)
    {
        // The vector may move its unique_ptrs as it grows, but the buffers themselves stay put, so
        // tiles lit by earlier calls keep valid pointers.
        fires.push_back(std::make_unique<CBuffer>(kBuffFire));
        tile(column, row)->buff = fires.back().get();
    }
    // Only the tile's kind changes, so a case may call this after placing a unit there, as several
    // do.
    void wallTop(int column, int row) { tile(column, row)->kind = kTileKindPassageEnd; }
    void block(int column, int row) { tile(column, row)->block = 1; }

private:
    std::vector<std::unique_ptr<CBuffer>> fires;
};

struct SearchCase {
    const char* name;
    // The table is built before any test object exists, so a case takes its fixture as an argument
    // instead of capturing one.
    std::function<void(SearchesTest&)> check;
};

// Each case builds its units on a fresh layer and states what the routine must answer.
const SearchCase kCases[] = {
    {"MoveTowardTile toward an unreachable goal takes the reachable path tile nearest to the goal",
     [](SearchesTest& t) {
         // A corridor along row 2.
         for (int c = 3; c <= 13; ++c) {
             // Rows 1 and 3 are shut for columns 3 to 13, which leaves row 2 as the only way east.
             t.block(c, 1);
             t.block(c, 3);
         }
         CBattleUnit* unit = t.unitAt(1, 2, 2);
         // The first three tiles lie on the way to (12, 2), the last beside it. Of the three, (5,
         // 2) is nearest the goal, 7 columns short.
         std::vector<CMapTile*> reach{t.tile(3, 2), t.tile(4, 2), t.tile(5, 2), t.tile(2, 3)};
         EXPECT_EQ(MoveTowardTile(unit, t.tile(12, 2), reach), t.tile(5, 2));
         // The answer (3, 2) is not in the list passed in, so a caller cannot assume that the
         // result is one of its own stand tiles.
         CMapTile* first = MoveTowardTile(unit, t.tile(12, 2), {t.tile(2, 3)});
         EXPECT_EQ(first, t.tile(3, 2)) << "no stand tile on the path: its first step";
         // This unit takes the first step of the corridor; the answer becomes the unit's own tile,
         // while a null goal below gives null.
         t.unitAt(0, 3, 2);
         EXPECT_EQ(MoveTowardTile(unit, t.tile(12, 2), {t.tile(2, 3)}), unit->m_tile)
             << "a first step another unit holds is never taken: the unit stays";
         EXPECT_EQ(MoveTowardTile(unit, nullptr, reach), nullptr);
     }},
    {"FindTileTwoStepsFrom gives nothing with a single empty tile two steps away",
     [](SearchesTest& t) {
         // Counted along columns and rows, the corner (0, 0) has three tiles two steps off: (2,
         // 0), (1, 1) and (0, 2). The two units hold the last two, so (2, 0) is the single empty
         // one, and being a stand tile does not save it.
         t.unitAt(0, 1, 1);
         t.unitAt(0, 0, 2);
         std::vector<CMapTile*> stands{t.tile(2, 0), t.tile(3, 0)};
         EXPECT_EQ(FindTileTwoStepsFrom(t.tile(0, 0), stands, t.tile(9, 9)), nullptr);
         // In the open the ring of tiles two steps off is empty, so one matching stand tile is
         // enough.
         EXPECT_EQ(FindTileTwoStepsFrom(t.tile(5, 5), {t.tile(5, 7)}, t.tile(5, 12)), t.tile(5, 7));
     }},
    {"NearestFreeStandTileBetween with every stand tile taken returns the tile it was to approach",
     [](SearchesTest& t) {
         t.unitAt(0, 4, 4);
         t.unitAt(0, 5, 4);
         // The third argument comes back although it is no stand tile, so the result may be a tile
         // outside the list.
         EXPECT_EQ(NearestFreeStandTileBetween(t.tile(3, 3), {t.tile(4, 4), t.tile(5, 4)}, t.tile(9, 9)), t.tile(9, 9));
         // All three tiles are 2 steps from (3, 3), and (4, 4) is held. To the goal (9, 3) it is 4
         // steps from (5, 3) and 8 from (3, 5), so (5, 3) wins.
         EXPECT_EQ(NearestFreeStandTileBetween(t.tile(3, 3), {t.tile(4, 4), t.tile(3, 5), t.tile(5, 3)}, t.tile(9, 3)),
                   t.tile(5, 3))
             << "of the stand tiles nearest the anchor, the one nearest the goal";
     }},
    {"FleeApproachTile passes over a wall top near the exit as the crow flies for the way through the open gate",
     [](SearchesTest& t) {
         // The wall across row 4 with its gate way in columns 11 and 12; the exit inside, the unit at a ladder foot.
         for (int c = 0; c < kBattleMapSide; ++c)
             if (c != 11 && c != 12)
                 t.wallTop(c, 4);
         CBattleUnit* unit = t.unitAt(0, 14, 8);
         CMapTile* exit = t.tile(20, 0);
         const std::vector<CMapTile*> stands{t.tile(17, 4), t.tile(18, 8), t.tile(12, 6)};
         // Establishes the premise: by plain distance the wall top wins, 7 steps from the exit
         // against 10 for (18, 8) and 14 for (12, 6). Without that the next check would show
         // nothing.
         ASSERT_EQ(NearestFreeStandTileBetween(exit, stands, unit->m_tile), t.tile(17, 4));
         // Through the gate, (12, 6) needs 6 rows and 8 columns, 14 steps. From (18, 8) it is 6
         // columns back to the gate, 8 rows up and 8 columns east, 22 steps.
         EXPECT_EQ(FleeApproachTile(unit, exit, stands), t.tile(12, 6))
             << "the stand tile it walks to the exit from in the fewest steps";
         t.unitAt(0, 12, 6);
         EXPECT_EQ(FleeApproachTile(unit, exit, stands), t.tile(18, 8)) << "a held stand tile is passed over";
         // Both gate columns must be shut; with one left open there would still be a way through.
         t.block(11, 4);
         t.block(12, 4);
         EXPECT_EQ(FleeApproachTile(unit, exit, stands), t.tile(17, 4))
             << "with no walk to the exit the approach tile toward it stays";
     }},
    {"FindUnitMostSoldiers takes the later of equals at equal distance, FindUnitLowestMorale the earlier",
     [](SearchesTest& t) {
         CBattleUnit* unit = t.unitAt(1, 5, 5);
         // a and b both stand 2 columns from the unit and farther stands 4 rows away. None is
         // given a soldier count of its own, so order and distance decide.
         CBattleUnit* a = t.unitAt(0, 7, 5);
         CBattleUnit* b = t.unitAt(0, 3, 5);
         CBattleUnit* farther = t.unitAt(0, 5, 9);
         EXPECT_EQ(FindUnitMostSoldiers(unit, {a, b}), b);
         EXPECT_EQ(FindUnitMostSoldiers(unit, {a, farther}), a) << "a later equal must be at least as near";
         EXPECT_EQ(FindUnitLowestMorale(unit, {a, b}), a);
         EXPECT_EQ(FindUnitMostSoldiers(unit, {}), nullptr);
     }},
    {"WallSideBalance without an enemy is 1, with one enemy it follows the unit's column",
     [](SearchesTest& t) {
         CBattleUnit* west = t.unitAt(1, 4, 4);
         CBattleUnit* east = t.unitAt(1, 14, 4);
         // Asked before any enemy is placed; the next unit changes the answer for the same
         // defender.
         EXPECT_EQ(WallSideBalance(west), 1);
         t.unitAt(0, 3, 15);
         // Read 0 as the west half and 1 as the east: column 4 gives 0 and column 14 gives 1
         // against the same enemy.
         EXPECT_EQ(WallSideBalance(west), 0);
         EXPECT_EQ(WallSideBalance(east), 1);
     }},
    {"WallSideBalance sends a defender to the half the enemies outnumber it on",
     [](SearchesTest& t) {
         // Three enemies west (columns up to 11), one east; two defenders on the wall, both east.
         t.wallTop(12, 4);
         t.wallTop(14, 4);
         // This defender stands in the east half, so the answer 0 below comes from the counts and
         // not from its own column.
         CBattleUnit* d1 = t.unitAt(1, 12, 4);
         t.unitAt(1, 14, 4);
         for (int c : {2, 6, 11})
             t.unitAt(0, c, 15);
         t.unitAt(0, 12, 15);
         EXPECT_EQ(WallSideBalance(d1), 0) << "E = round(3 / 4 x 2) = 2 is above the west count 0";
     }},
    {"CollectUnitsAdjacentToTiles lists a unit once, by battle number",
     [](SearchesTest& t) {
         CBattleUnit* unit = t.unitAt(1, 5, 5);
         // Column 8 lies between the listed tiles (7, 5) and (9, 5), so the unit is met twice but
         // must be listed once.
         CBattleUnit* between = t.unitAt(0, 8, 5);
         CBattleUnit* low = t.unitAt(0, 7, 7);
         // The numbers run against the order of the tiles: between is met first with 20, low last
         // with 3, and low must still lead the result.
         between->m_unitId = 20;
         low->m_unitId = 3;
         std::vector<CMapSprite*> out;
         CollectUnitsAdjacentToTiles(unit, {t.tile(7, 5), t.tile(9, 5), t.tile(7, 6)}, out);
         EXPECT_EQ(out, (std::vector<CMapSprite*>{low, between}));
     }},
    {"HasPartnerInRange ignores distance 1 and counts a wall partner four columns and rows further",
     [](SearchesTest& t) {
         // The last two arguments are the army type, 26, and the army class, 3.
         CBattleUnit* unit = t.unitAt(1, 5, 5, 26, 3);
         CBattleUnit* beside = t.unitAt(1, 6, 6, 26, 3);
         beside->m_range = 5;
         // Tile (6, 7) is 1 step from the partner at (6, 6), which does not count; (6, 8) is 2
         // steps away and within its range of 5.
         EXPECT_FALSE(HasPartnerInRange(unit, t.tile(6, 7), {unit, beside}));
         EXPECT_TRUE(HasPartnerInRange(unit, t.tile(6, 8), {unit, beside}));
         CBattleUnit* onWall = t.unitAt(1, 2, 2, 26, 3);
         onWall->m_range = 5;
         t.wallTop(2, 2);
         // Measured from (6, 6): two tiles from (2, 2) is six away, eleven tiles from it three.
         EXPECT_FALSE(HasPartnerInRange(unit, t.tile(2, 4), {onWall}));
         EXPECT_TRUE(HasPartnerInRange(unit, t.tile(7, 8), {onWall}));
         // Tile and partner are those of the check just above, so only the changed class can turn
         // the answer.
         beside->m_armyClass = 1;
         EXPECT_FALSE(HasPartnerInRange(beside, t.tile(7, 8), {onWall})) << "only a class-3 unit has partners";
     }},
    {"CollectGroupedEnemies ignores a lone enemy and one beside an engine only",
     [](SearchesTest& t) {
         CBattleUnit* unit = t.unitAt(1, 5, 5);
         t.member(unit)->skillLevels[7] = 60; // the skill behind kind 8
         std::vector<CMapSprite*> out;
         t.unitAt(0, 6, 6);
         EXPECT_FALSE(CollectGroupedEnemies(unit, out));
         // The engine touches the enemy at (6, 6) yet makes no group with it.
         t.unitAt(0, 7, 6, 37, kArmyClassEngine);
         EXPECT_FALSE(CollectGroupedEnemies(unit, out));
         t.unitAt(0, 6, 5);
         EXPECT_TRUE(CollectGroupedEnemies(unit, out));
         // Two entries are expected although three enemies, one of them the engine, now stand
         // there.
         EXPECT_EQ(out.size(), 2u);
         out.clear();
         // The group is unchanged, so the refusal comes from the energy alone.
         t.member(unit)->energy = 14;
         EXPECT_FALSE(CollectGroupedEnemies(unit, out));
     }},
    {"PickAdjacentFireTile with one burning neighbour held by an enemy answers yes with no tile",
     [](SearchesTest& t) {
         CBattleUnit* unit = t.unitAt(1, 5, 5);
         t.unitAt(0, 5, 4);
         t.burn(5, 4);
         // Starts at a real tile, so the null seen afterwards must have been written by the
         // routine.
         CMapTile* out = t.tile(0, 0);
         // Yes does not promise a tile: a caller has to test out for null before using it.
         EXPECT_TRUE(PickAdjacentFireTile(unit, out));
         EXPECT_EQ(out, nullptr);
         t.burn(6, 5);
         EXPECT_TRUE(PickAdjacentFireTile(unit, out));
         EXPECT_EQ(out, t.tile(6, 5)) << "the one free burning tile is always taken";
     }},
    {"FindThreatToCommander ignores enemies on wall tiles",
     [](SearchesTest& t) {
         CBattleUnit* unit = t.unitAt(1, 15, 15);
         CBattleUnit* commander = t.unitAt(1, 5, 5);
         t.member(commander)->m_commander = 1;
         t.unitAt(0, 6, 6);
         // Placing the wall top under the enemy next to the commander is what hides it from the
         // search.
         t.wallTop(6, 6);
         CBehaverTree tree(30);
         EXPECT_FALSE(FindThreatToCommander(tree, unit));
         EXPECT_EQ(tree.m_treeTile0, nullptr);
         // Three rows from the commander and on open ground, so this one is reported through the
         // tree's slot.
         t.unitAt(0, 5, 8);
         EXPECT_TRUE(FindThreatToCommander(tree, unit));
         EXPECT_EQ(tree.m_treeTile0, t.tile(5, 8));
         // No enemy is near (15, 15). The slot held (5, 8) from the search before, so the null
         // below proves it was cleared.
         EXPECT_FALSE(FindThreatToUnit(tree, unit));
         EXPECT_EQ(tree.m_treeTile0, nullptr) << "the unit's own search clears both slots";
     }},
    {"AllUnitsOnWall of an empty list is yes",
     [](SearchesTest& t) {
         EXPECT_TRUE(AllUnitsOnWall({}));
         CBattleUnit* engine = t.unitAt(1, 3, 3, 37, kArmyClassEngine);
         CBattleUnit* below = t.unitAt(1, 5, 5);
         // The engine stands on plain ground and the answer is still yes, so engines do not count
         // against the rest.
         EXPECT_TRUE(AllUnitsOnWall({engine}));
         EXPECT_FALSE(AllUnitsOnWall({engine, below}));
         t.wallTop(5, 5);
         EXPECT_TRUE(AllUnitsOnWall({engine, below}));
     }},
    {"IsAtBreach is one tile from the nearer breach point on the wall",
     [](SearchesTest& t) {
         // Only the first entry spells out std::tuple; the element type is deduced from it and the
         // braced ones convert. The answers fit breach points at (7, 4) and (8, 4): (9, 4) is one
         // step from the second, (10, 4) two, and (7, 4) is on a point, which is not one step
         // away.
         for (auto [c, r, at] : {std::tuple{6, 4, true}, {9, 4, true}, {7, 5, true}, {7, 4, false}, {10, 4, false}}) {
             CBattleUnit* unit = t.unitAt(1, c, r);
             t.wallTop(c, r);
             EXPECT_EQ(IsAtBreach(unit), at) << c << "," << r;
         }
     }},
};

// The parameter is an index into kCases, and gtest makes a new test object for each index, so
// units and fires of one case do not reach the next.
class SearchCaseTest : public SearchesTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SearchCaseTest, Holds)
{
    const SearchCase& c = kCases[GetParam()];
    // The generated test name carries only the index, so the trace adds the case's sentence to a
    // failure.
    SCOPED_TRACE(c.name);
    c.check(*this);
}

// The range excludes its end, so it covers exactly the table's entries and grows with it.
INSTANTIATE_TEST_SUITE_P(Searches, SearchCaseTest, ::testing::Range<std::size_t>(0, std::size(kCases)));

} // namespace
