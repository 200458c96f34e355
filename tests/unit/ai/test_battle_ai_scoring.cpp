// The battle AI's tile scoring: distance fields on walled fixtures, the three scorers' edge cases and the
// best-tile pickers.
#include <gtest/gtest.h>

#include "BattleAiFixtures.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitSearches.h"
#include "map/CMapObjectPool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace {

// Distances and scores are written onto the tiles of a real grid and read back from there.
// BuildDistanceField leaves one map per source in AiDistanceMap and their sum in each tile's
// aiTileDistance; the scorers build on those distances and write aiTileScore, from which the
// pickers choose. This field is shared state that outlives a call, and a build starts from the
// values it finds, so a test that builds directly clears the field first. Expected values come
// from hand-made wall layouts or from referenceField, a slow build that follows the passes
// literally.
class TileScoringTest : public BattleAiTest {
protected:
    // Every distance and score cleared as a scorer leaves them: the table at 0, the tiles at 888.
    void clearField() { ScoreFieldTiles(nullptr, {}); }
    void wall(int column, int row) { tile(column, row)->block = 1; }
    // Blocks every tile but the listed ones.
    void openOnly(std::initializer_list<std::pair<int, int>> open)
    {
        // Everything is blocked first and the listed tiles are opened afterwards, so the order of
        // the two loops matters.
        for (int c = 0; c < kAiGridSide; ++c)
            for (int r = 0; r < kAiGridSide; ++r)
                wall(c, r);
        for (auto [c, r] : open)
            tile(c, r)->block = 0;
    }
    int distance(int column, int row) const { return tile(column, row)->aiTileDistance; }
    float score(int column, int row) const { return tile(column, row)->aiTileScore; }
};

TEST_F(TileScoringTest, ASourceWalledInOnAllSidesLeavesEveryTileOutsideItsPocketAt580)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    // Blocking the four side neighbours is enough to close the pocket. Distance does not spread
    // across corners, or (4, 4) would get a small value.
    for (auto [c, r] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}})
        wall(c, r);
    clearField();
    BuildDistanceField(unit, {unit});
    for (int c = 0; c < kAiGridSide; ++c)
        for (int r = 0; r < kAiGridSide; ++r) {
            const int expected = tile(c, r)->block ? kAiWallDistance : (c == 5 && r == 5 ? 0 : kAiUnreachedDistance);
            ASSERT_EQ(distance(c, r), expected) << c << "," << r;
            // With a single source the sum on the tile and the source's own map are the same.
            ASSERT_EQ(AiDistanceMap(0)[c][r], expected);
        }
}

TEST_F(TileScoringTest, AUnitOnAWallTopMeasuresFromFourColumnsAndFourRowsFurtherOn)
{
    CBattleUnit* unit = unitAt(1, 3, 3);
    clearField();
    BuildDistanceField(unit, {unit});
    EXPECT_EQ(distance(10, 7), 11) << "a plain tile measures from where it stands";
    // This kind moves the starting point from (3, 3) to (7, 7). The distance to (10, 7) falls from
    // 7 + 4 = 11 to 3, and (0, 0) is 7 + 7 = 14 away. The unit's own tile still reads 0, because
    // it gets the value of (7, 7) when the two are exchanged back.
    tile(3, 3)->kind = kTileKindPassageEnd;
    clearField();
    BuildDistanceField(unit, {unit});
    EXPECT_EQ(distance(10, 7), 3);
    EXPECT_EQ(distance(7, 9), 2);
    EXPECT_EQ(distance(0, 0), 14);
    EXPECT_EQ(distance(3, 3), 0);
}

TEST_F(TileScoringTest, TheSecondSourceStartsFromTheFirstSourcesValues)
{
    // A corridor of five tiles holding the first source at its end, the second source alone in a pocket. Had
    // the second source's passes started afresh, the corridor would read 580 in its map; they climb from the
    // first source's values instead, two a pass.
    openOnly({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {10, 10}});
    CBattleUnit* first = unitAt(1, 0, 0);
    CBattleUnit* second = unitAt(1, 10, 10);
    clearField();
    BuildDistanceField(first, {first, second});
    const int firstMap[5] = {0, 1, 2, 3, 4};
    // Seen from (10, 10) the corridor lies on ring 10, where (0, 0) is a corner and is visited
    // last. The first pass turns 0, 1, 2, 3, 4 into 2, 1, 2, 3, 4 and the second into 4, 3, 4, 5,
    // 6. Two more a pass makes 80, 79, 80, 81, 82 after forty.
    const int secondMap[5] = {80, 79, 80, 81, 82};
    for (int c = 0; c < 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(AiDistanceMap(0)[c][0], firstMap[c]);
        EXPECT_EQ(AiDistanceMap(1)[c][0], secondMap[c]);
        EXPECT_EQ(distance(c, 0), firstMap[c] + secondMap[c]);
    }
    EXPECT_EQ(AiDistanceMap(0)[10][10], kAiUnreachedDistance);
    EXPECT_EQ(AiDistanceMap(1)[10][10], 0);
    // A wall has the wall distance in both maps, and the tile holds their sum.
    EXPECT_EQ(distance(12, 12), 2 * kAiWallDistance);
}

// The distance build as the rules state it, pass for pass over the whole square with the tiles' own marks and
// no early end: the routine's faster walk must give the same fields.
void referenceField(CTileManager& grid, const std::vector<CMapSprite*>& sources, int maps[][kAiGridSide][kAiGridSide])
{
    const int n = kAiGridSide;
    auto at = [&](int c, int r) { return grid.GetTile(c, r); };
    // Swaps the distance of a tile of kind 6 or 8 with that of the tile four columns and four rows
    // further on, if there is one. Swaps can chain, as when (2, 2) and (6, 6) are both of such a
    // kind, so the ascending run undoes the descending one in exactly the opposite order.
    auto exchange = [&](bool descending) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const int c = descending ? n - 1 - i : i, r = descending ? n - 1 - j : j;
                CMapTile* t = at(c, r);
                CMapTile* far = at(c + 4, r + 4);
                if (t && far && (t->kind == 6 || t->kind == 8))
                    std::swap(t->aiTileDistance, far->aiTileDistance);
            }
    };
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            if (IsFieldWall(at(c, r)))
                at(c, r)->aiTileDistance = kAiWallDistance;
    // The tiles are not cleared between sources. Each source after the first starts from the
    // values the one before it left, which makes the order of the sources part of the result.
    for (std::size_t u = 0; u < sources.size(); ++u) {
        CMapTile* own = sources[u]->m_tile;
        own->aiTileDistance = 0;
        exchange(true);
        // Kind 6 alone shifts the starting point, although kind 8 takes part in the exchange too.
        // The shifted point may lie beyond the grid; the visits there find no tile and do nothing.
        const int shift = own->kind == 6 ? 4 : 0;
        const int pc = own->column + shift, pr = own->row + shift;
        // Gives a tile the lowest neighbouring distance plus one, at most once a pass. The old
        // value is replaced even when it was lower, which is how leftovers of an earlier source
        // climb. Walls are recognised by their distance, so a tile that received the wall value in
        // an exchange is passed over too.
        auto visit = [&](int c, int r) {
            CMapTile* t = at(c, r);
            if (t && t->aiTileDistance != kAiWallDistance && t->aiTileMark == 0) {
                t->aiTileDistance = MinNeighbourDistance(c, r) + 1;
                t->aiTileMark = 1;
            }
        };
        // The number of passes is fixed at 40. It shows in the result wherever a tile is cut off
        // from the source, because such tiles go on climbing until the last pass.
        for (int pass = 0; pass < 40; ++pass) {
            // The marks are reset for the pass, with the starting tile already marked so that its
            // 0 is not overwritten.
            for (int c = 0; c < n; ++c)
                for (int r = 0; r < n; ++r)
                    at(c, r)->aiTileMark = c == pc && r == pr ? 1 : 0;
            // The rings go outward from the starting point, sides first and corners last, so a
            // corner sees neighbours already renewed in this pass. The inner tiles are covered
            // again by the loops but are skipped by their mark.
            for (int ring = 0; ring < n; ++ring) {
                const int c0 = pc - ring, c1 = pc + ring, r0 = pr - ring, r1 = pr + ring;
                for (int c = c0; c <= c1; ++c)
                    for (int r = r0; r <= r1; ++r)
                        if (!((c == c0 || c == c1) && (r == r0 || r == r1)))
                            visit(c, r);
                if (ring > 0) {
                    visit(c0, r0);
                    visit(c1, r0);
                    visit(c0, r1);
                    visit(c1, r1);
                }
            }
        }
        // The exchange is undone before the map is copied, so the map and the next source both see
        // the values on their own tiles.
        exchange(false);
        for (int c = 0; c < n; ++c)
            for (int r = 0; r < n; ++r)
                maps[u][c][r] = at(c, r)->aiTileDistance;
    }
    // The sum replaces the working value once all maps are complete. A wall ends up with the wall
    // distance times the number of sources.
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) {
            int sum = 0;
            for (std::size_t u = 0; u < sources.size(); ++u)
                sum += maps[u][c][r];
            at(c, r)->aiTileDistance = sum;
        }
}

TEST_F(TileScoringTest, TheDistanceBuildMatchesThePassesAsTheRulesStateThem)
{
    // The generator has a fixed seed, so the same twelve grids come up on each run and a failing
    // round can be repeated.
    std::mt19937 draw(77);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        for (int c = 0; c < kAiGridSide; ++c)
            for (int r = 0; r < kAiGridSide; ++r) {
                CMapTile* t = tile(c, r);
                t->block = draw() % 4 == 0 ? 1 : 0;
                const int k = static_cast<int>(draw() % 16);
                // Of sixteen draws one each gives the kinds 6, 8, 1, 9 and 7, and the other eleven
                // give plain ground. Kinds 6 and 8 are the ones that exchange distances; the rest
                // must have no such effect.
                t->kind = k == 0 ? 6 : k == 1 ? 8 : k == 2 ? 1 : k == 3 ? 9 : k == 4 ? 7 : 0;
            }
        std::vector<CMapSprite*> sources;
        const int count = 1 + static_cast<int>(draw() % 6);
        // Draws until there are one to six sources on different tiles. A tile that is taken costs
        // a new draw, and a source may well stand on a blocked tile.
        while (static_cast<int>(sources.size()) < count) {
            const int c = static_cast<int>(draw() % kAiGridSide), r = static_cast<int>(draw() % kAiGridSide);
            if (tile(c, r)->unit == nullptr)
                sources.push_back(unitAt(0, c, r));
        }
        clearField();
        BuildDistanceField(sources.front(), sources);
        // The built field is copied out, because the reference works on the same tiles and
        // clearing them also resets the routine's maps.
        std::vector<int> built;
        for (int c = 0; c < kAiGridSide; ++c)
            for (int r = 0; r < kAiGridSide; ++r)
                built.push_back(distance(c, r));
        // Static storage keeps these large arrays off the stack. Maps left from an earlier round
        // do no harm, since the comparison reads just the sources of this round, which have been
        // rewritten.
        static int maps[kAiMaxSources][kAiGridSide][kAiGridSide];
        std::vector<std::vector<int>> builtMaps;
        for (std::size_t u = 0; u < sources.size(); ++u)
            builtMaps.emplace_back(&AiDistanceMap(static_cast<int>(u))[0][0],
                                   &AiDistanceMap(static_cast<int>(u))[0][0] + kAiGridSide * kAiGridSide);
        // The reference must start from the same cleared tiles as the routine did, as starting
        // values can survive into the result.
        clearField();
        referenceField(*grid, sources, maps);
        for (int c = 0; c < kAiGridSide; ++c)
            for (int r = 0; r < kAiGridSide; ++r) {
                ASSERT_EQ(built[static_cast<std::size_t>(c * kAiGridSide + r)], distance(c, r)) << c << "," << r;
                for (std::size_t u = 0; u < sources.size(); ++u)
                    ASSERT_EQ(builtMaps[u][static_cast<std::size_t>(c * kAiGridSide + r)], maps[u][c][r]) << u;
            }
        // The units go before the next round, which redraws walls and kinds but expects its tiles
        // to be free.
        for (CMapSprite* s : sources)
            layer->RemoveUnit(s);
    }
}

// A build repeated over the same grid from the same sources gives the same field; a wall that appears, or the
// same sources in another order, give the field of the rules again.
TEST_F(TileScoringTest, ARepeatedBuildFollowsWhatChangedSinceTheLast)
{
    CBattleUnit* a = unitAt(0, 2, 2);
    CBattleUnit* b = unitAt(0, 15, 9);
    tile(6, 6)->kind = 6;
    // Returns the sum and the maps of all sources for each tile in one list, so a single
    // comparison covers both. The unit passed is a in either order, which leaves the order of the
    // sources as the one difference.
    auto field = [&](const std::vector<CMapSprite*>& sources) {
        clearField();
        BuildDistanceField(a, sources);
        std::vector<int> out;
        for (int c = 0; c < kAiGridSide; ++c)
            for (int r = 0; r < kAiGridSide; ++r) {
                out.push_back(distance(c, r));
                for (std::size_t u = 0; u < sources.size(); ++u)
                    out.push_back(AiDistanceMap(static_cast<int>(u))[c][r]);
            }
        return out;
    };
    auto rules = [&](const std::vector<CMapSprite*>& sources) {
        static int maps[kAiMaxSources][kAiGridSide][kAiGridSide];
        clearField();
        referenceField(*grid, sources, maps);
        std::vector<int> out;
        for (int c = 0; c < kAiGridSide; ++c)
            for (int r = 0; r < kAiGridSide; ++r) {
                out.push_back(distance(c, r));
                for (std::size_t u = 0; u < sources.size(); ++u)
                    out.push_back(maps[u][c][r]);
            }
        return out;
    };
    const std::vector<int> first = field({a, b});
    EXPECT_EQ(field({a, b}), first);
    EXPECT_EQ(field({a, b}), rules({a, b}));
    // The reversed order must show up in the result. If the routine took the same set of sources
    // for the same build, it would return the first field again.
    EXPECT_NE(field({b, a}), first);
    EXPECT_EQ(field({b, a}), rules({b, a}));
    // The new wall stands in column 8 between the sources in columns 2 and 15 and leaves a way
    // round from row 20 on. Sources and unit are unchanged, so the walls alone have to trigger the
    // new build.
    for (int r = 0; r < 20; ++r)
        wall(8, r);
    const std::vector<int> walled = field({a, b});
    EXPECT_NE(walled, first);
    EXPECT_EQ(walled, rules({a, b}));
}

TEST_F(TileScoringTest, TheFieldCrowdValueDividesByTwelveAtMost)
{
    // Thirteen enemies in a diamond; the scored tile is far from them all and in no crowding slot.
    CBattleUnit* unit = unitAt(1, 5, 20);
    std::vector<CMapSprite*> enemies;
    // Taking the tiles at most two steps from (15, 10) gives 1 + 4 + 8 = 13 enemies, one more than
    // the divisor's limit.
    for (int dc = -2; dc <= 2; ++dc)
        for (int dr = -2; dr <= 2; ++dr)
            if (std::abs(dc) + std::abs(dr) <= 2)
                enemies.push_back(unitAt(0, 15 + dc, 10 + dr));
    ASSERT_EQ(enemies.size(), 13u);
    ScoreFieldTiles(unit, enemies);
    long long sum = 0;
    for (const CMapSprite* e : enemies)
        sum += e->m_tile->aiTileDistance;
    // These two checks guard the test itself. The distances among the thirteen tiles add up to
    // 384, so dividing by 12 gives 32 and by 13 gives 29; if both gave the same number, the limit
    // could not be seen in the score.
    ASSERT_NE(sum / 12, sum / 13);
    ASSERT_LT(sum / 12, 50);
    float perEnemy = 0;
    // The expected score is worked out by hand: for each enemy 500 less 25 times its strength, at
    // least 10, over its distance plus one. The total is multiplied by the crowd value plus 10
    // over 50, here 42 / 50 = 0.84.
    for (std::size_t u = 0; u < enemies.size(); ++u)
        perEnemy += std::max(500.0f - 25.0f * UnitStrength(*enemies[u]), 10.0f) /
                    static_cast<float>(AiDistanceMap(static_cast<int>(u))[5][5] + 1);
    EXPECT_NEAR(score(5, 5), perEnemy * static_cast<float>(sum / 12 + 10) / 50.0f, 1e-3f);
}

TEST_F(TileScoringTest, UnfilledCrowdingSlotsDivideNothing)
{
    // Four open tiles, none joined to the three enemies: every open tile scores the same before crowding, and
    // with six slots each of the four is divided once.
    openOnly({{0, 0}, {0, 1}, {1, 0}, {2, 2}});
    CBattleUnit* unit = unitAt(1, 2, 2);
    std::vector<CMapSprite*> enemies{unitAt(0, 20, 20), unitAt(0, 21, 20), unitAt(0, 22, 20)};
    ScoreFieldTiles(unit, enemies);
    // Were all scores 0, the equalities below would hold without meaning. If an unfilled slot were
    // taken for a tile, that tile would be divided a second time and fall below the others.
    ASSERT_GT(score(0, 1), 0.0f);
    EXPECT_FLOAT_EQ(score(0, 0), score(0, 1));
    EXPECT_FLOAT_EQ(score(1, 0), score(0, 1));
    EXPECT_FLOAT_EQ(score(2, 2), score(0, 1));
}

TEST_F(TileScoringTest, WithNoEnemyLeftEveryScoreStaysZeroAndThePickersFindNothing)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* hidden = unitAt(0, 9, 9);
    give(hidden, kBuffHidden);
    CBattleUnit* engine = unitAt(0, 12, 12, 37, kArmyClassEngine);
    using Scorer = std::function<void()>;
    const std::pair<const char*, Scorer> scorers[] = {
        {"field", [&] { ScoreFieldTiles(unit, {hidden}); }},
        {"attacker",
         [&] {
             ScoreAttackerTiles(unit, {hidden, engine});
         }},
        {"defender",
         [&] {
             ScoreDefenderTiles(unit, {hidden, engine}, 0);
         }},
    };
    for (const auto& [name, run] : scorers) {
        SCOPED_TRACE(name);
        // A leftover score is planted first. On a grid that is already at 0, a scorer that
        // returned early without clearing would pass unnoticed.
        tile(7, 7)->aiTileScore = 5.0f;
        run();
        for (int c = 0; c < kAiGridSide; ++c)
            for (int r = 0; r < kAiGridSide; ++r)
                ASSERT_EQ(score(c, r), 0.0f);
        EXPECT_EQ(PickBestScoredTile(), nullptr);
        EXPECT_EQ(PickBestReachableTile(unit), nullptr);
        EXPECT_EQ(PickBestReachableTileLow(unit), nullptr);
        EXPECT_EQ(PickBestReachableTileHigh(unit), nullptr);
    }
}

TEST_F(TileScoringTest, ThePickersTakeTheFirstBestFreeTileAboveZero)
{
    CBattleUnit* unit = unitAt(1, 10, 6);
    unit->m_movePoints = 20; // four tiles
    unitAt(0, 3, 3);
    clearField();
    // The two highest scores lie on a held and on a blocked tile, so a picker that looked at the
    // score alone would return one of them.
    tile(3, 3)->aiTileScore = 90.0f; // held
    tile(4, 4)->aiTileScore = 80.0f;
    wall(4, 4);
    tile(8, 6)->aiTileScore = 50.0f;
    tile(9, 2)->aiTileScore = 50.0f; // the same score later in column order
    tile(10, 7)->aiTileScore = 40.0f;
    tile(12, 6)->aiTileScore = 30.0f;
    EXPECT_EQ(PickBestScoredTile(), tile(8, 6));
    // With (8, 6) below zero, the equal score at (9, 2) is next. It had lost the tie before
    // because the earlier column is kept.
    tile(8, 6)->aiTileScore = -5.0f;
    EXPECT_EQ(PickBestScoredTile(), tile(9, 2));
    tile(9, 2)->aiTileScore = 0.0f;
    // Within the unit's reach of this round.
    EXPECT_EQ(PickBestReachableTile(unit), tile(10, 7));
    EXPECT_EQ(PickBestReachableTileLow(unit), tile(10, 7));
    // This picker passes over the better 40 on (10, 7) and takes the 30 on (12, 6). Once the unit
    // is confined to adjoining tiles, (12, 6) is out of reach and nothing is left for it.
    EXPECT_EQ(PickBestReachableTileHigh(unit), tile(12, 6));
    // Holding its ground it keeps to the tiles next to its own.
    give(unit, kBuffDefend);
    EXPECT_EQ(PickBestReachableTile(unit), tile(10, 7));
    EXPECT_EQ(PickBestReachableTileHigh(unit), nullptr);
    // Column 8 holds the highest value on the grid, but it is 0. A picker that took the plain
    // maximum would return one of its tiles, whereas a score has to be above zero.
    for (int c = 0; c < kAiGridSide; ++c)
        for (int r = 0; r < kAiGridSide; ++r)
            tile(c, r)->aiTileScore = c == 8 ? 0.0f : -1.0f;
    EXPECT_EQ(PickBestScoredTile(), nullptr);
    EXPECT_EQ(PickBestReachableTile(unit), nullptr);
}

TEST_F(TileScoringTest, TheDefenderScorerWithSkipExtrasGivesOnlyThePerEnemyTerms)
{
    CBattleUnit* unit = unitAt(1, 3, 12);
    std::vector<CMapSprite*> enemies{unitAt(0, 18, 18), unitAt(0, 20, 3)};
    tile(0, 4)->aiTileScore = 0;
    tile(6, 14)->kind = kTileKindPairSecond;
    tile(8, 14)->kind = kTileKindPairFirst;
    // The buffer belongs to the test and the tile just points to it. The pointer is taken back
    // right after the second scoring, ahead of any ASSERT that could leave the function while the
    // tile still refers to it.
    auto fire = std::make_unique<CBuffer>(kBuffFire);
    tile(9, 9)->buff = fire.get();
    // The first call stops after the per-enemy terms. They are saved in column order because the
    // full scoring below writes over the same tiles.
    ScoreDefenderTiles(unit, enemies, 1);
    std::vector<float> perEnemy;
    for (int c = 0; c < kAiGridSide; ++c)
        for (int r = 0; r < kAiGridSide; ++r)
            perEnemy.push_back(score(c, r));
    ScoreDefenderTiles(unit, enemies, 0);
    tile(9, 9)->buff = nullptr;
    struct Case {
        int column, row;
        float extra; // what the second stage adds; NAN: replaced by 0.1
    };
    const Case cases[] = {{0, 4, 10.0f},   {6, 14, 500.0f}, {11, 8, 200.0f}, {12, 8, 200.0f},
                          {9, 9, -200.0f}, {8, 14, NAN},    {15, 15, 0.0f},  {3, 12, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.column) + "," + std::to_string(k.row));
        const float before = perEnemy[static_cast<std::size_t>(k.column * kAiGridSide + k.row)];
        ASSERT_GT(before, 0.0f) << "an open tile has its per-enemy terms";
        // NAN compares unequal to everything, itself included, so the marked case is found with
        // isnan. That tile's score is set to 0.1 whatever the enemies contributed, while the
        // others add their extra to the saved value.
        if (std::isnan(k.extra))
            EXPECT_FLOAT_EQ(score(k.column, k.row), 0.1f);
        else
            EXPECT_FLOAT_EQ(score(k.column, k.row), before + k.extra);
    }
}

TEST_F(TileScoringTest, TheAttackersPlaceholdersLeaveTheGridAfterEveryCall)
{
    CBattleUnit* unit = unitAt(1, 5, 20);
    CBattleUnit* enemy = unitAt(0, 12, 2);
    ScoreAttackerTiles(unit, {enemy});
    // The scorer puts placeholders on (0, 4) and (14, 4) while it works. One left behind would
    // make the tile look held to the pickers and to later calls.
    EXPECT_EQ(tile(0, 4)->unit, nullptr);
    EXPECT_EQ(tile(14, 4)->unit, nullptr);
    EXPECT_GT(score(1, 4), score(1, 20)) << "the attacker is drawn toward the wall's approaches";
    // A unit standing where a placeholder goes keeps its tile.
    CBattleUnit* holder = unitAt(0, 14, 4);
    ScoreAttackerTiles(unit, {enemy, holder});
    // A tile that was occupied before the call must be neither overwritten nor emptied afterwards,
    // while the free one at (0, 4) ends up empty again.
    EXPECT_EQ(tile(14, 4)->unit, holder);
    EXPECT_EQ(tile(0, 4)->unit, nullptr);
}

TEST_F(TileScoringTest, AUnitRemovedBetweenTwoCallsLeavesNothingBehind)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* near = unitAt(0, 8, 5);
    CBattleUnit* far = unitAt(0, 18, 18);
    std::vector<CMapSprite*> enemies;
    CollectEnemies(unit, enemies);
    // All three scorers run once with both enemies, so that anything they keep between calls
    // refers to the unit about to go.
    ScoreFieldTiles(unit, enemies);
    ScoreAttackerTiles(unit, enemies);
    ScoreDefenderTiles(unit, enemies, 0);
    layer->RemoveUnit(near);
    // Releasing the pool after the removal gives up the unit for good, so a pointer kept from the
    // first round would now be stale.
    CMapObjectPool::releaseAllMapObjects();
    // The list still holds the pointer to the removed unit, so it is emptied before the enemies
    // are collected again.
    enemies.clear();
    CollectEnemies(unit, enemies);
    ASSERT_EQ(enemies, std::vector<CMapSprite*>{far});
    ScoreFieldTiles(unit, enemies);
    ScoreAttackerTiles(unit, enemies);
    ScoreDefenderTiles(unit, enemies, 0);
    EXPECT_NE(PickBestReachableTile(unit), nullptr);
}

} // namespace
