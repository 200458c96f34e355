// The selected unit's reach and range, the tile a move really uses, the action menu's siege-weapon call, and
// the walk that keeps only the tiles a unit may end on (a barricade right after a gate tile among them).
#include "PlayerPhaseFixtures.h"
#include "general/CSpecialSkillManager.h"

#include <algorithm>

namespace {

bool contains(const std::vector<CMapTile*>& list, const CMapTile* tile)
{
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// Gives 0 for an empty list as well as for a list with just the start tile, so callers check for
// an empty list first.
int maxDistance(const std::vector<CMapTile*>& list, const CMapTile* from)
{
    int best = 0;
    for (const CMapTile* tile : list)
        best = std::max(best, CTileManager::TileDistance(from, tile));
    return best;
}

} // namespace

using UnitSelectionTest = PlayerPhaseTest;

TEST_F(UnitSelectionTest, ThePlayersOwnUnitsActWithinSevenTilesOthersWithinTheirLargerRange)
{
    // The larger of the two ranges, 3, is what the enemy and the appointed unit get. The player's
    // own unit gets 7 whatever these say, and the appoint buffer takes that away although the side
    // is the same.
    phaseParts.ranges[0] = 2;
    phaseParts.ranges[1] = 3;
    FakeUnit* own = addUnit(kSideFirst, 1, 12, 12);
    FakeUnit* appointed = addUnit(kSideFirst, 1, 3, 3, 2);
    appointed->AddBuff(new CBuffer(kBuffAppoint));
    FakeUnit* enemy = addUnit(kSideSecond, 1, 20, 20, 3);
    struct Case {
        FakeUnit* unit;
        int range;
    };
    for (const Case& c : {Case{own, 7}, Case{appointed, 3}, Case{enemy, 3}}) {
        std::vector<CMapTile*> range;
        layer->CollectMoveRange(c.unit->m_tile, c.unit, range, false);
        ASSERT_FALSE(range.empty());
        EXPECT_EQ(maxDistance(range, c.unit->m_tile), c.range) << c.unit->m_side;
    }
}

TEST_F(UnitSelectionTest, AUnitWithEveryNeighbourOffTheMapOrBurningIsSurrounded)
{
    // On a map of one tile all four neighbours are off the map, which already counts as
    // surrounded.
    auto* single = new CTileManager(layer);
    ASSERT_TRUE(single->LoadMapFromText(plainGrid(1, 1), "1x1", nullptr));
    layer->SetTileManager(single);
    // The fixture's grid has to follow each swap, or it would still name the manager that was
    // replaced.
    grid = single;
    FakeUnit* alone = addUnit(kSideFirst, 1, 0, 0);
    layer->SelectUnit(alone);
    EXPECT_EQ(layer->m_surrounded, 1);
    alone->m_tile = nullptr; // its grid goes

    auto* wide = new CTileManager(layer);
    ASSERT_TRUE(wide->LoadMapFromText(plainGrid(3, 1), "3x1", nullptr));
    layer->SetTileManager(wide);
    grid = wide;
    FakeUnit* middle = addUnit(kSideFirst, 1, 1, 0, 2);
    // The middle of a 3 by 1 map has neighbours just to the left and right. With one of them
    // burning it can still leave, with both it cannot.
    CBuffer fire(kBuffFire);
    wide->GetTile(0, 0)->buff = &fire;
    layer->SelectUnit(middle);
    EXPECT_EQ(layer->m_surrounded, 0) << "one neighbour does not burn";
    wide->GetTile(2, 0)->buff = &fire;
    layer->SelectUnit(middle);
    EXPECT_EQ(layer->m_surrounded, 1);
    // The buffer lives on this test's stack, so the tiles must let go of it before the test
    // returns.
    wide->GetTile(0, 0)->buff = nullptr;
    wide->GetTile(2, 0)->buff = nullptr;
}

TEST_F(UnitSelectionTest, ATileOnlyTheExtendedBudgetReachesIsLostWhenAnotherUnitHoldsIt)
{
    phaseParts.masteries = {17};
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    unit->movePoints = 20;
    layer->SelectUnit(unit);
    std::vector<CMapTile*> extended;
    // A nonzero inMoveRange marks the tiles beyond the base budget of 20. They are copied out
    // because the next SelectUnit rebuilds m_reachTiles.
    for (CMapTile* tile : layer->m_reachTiles)
        if (tile->inMoveRange)
            extended.push_back(tile);
    ASSERT_FALSE(extended.empty()) << "the general's drive reaches further";
    for (const CMapTile* tile : extended)
        EXPECT_EQ(tile->moveCost, 1000);
    CMapTile* far = extended.front();
    // A friendly unit on the tile is enough to drop it. SelectUnit has to run again, since the
    // reach is not updated when a unit is added.
    addUnit(kSideFirst, 1, far->column, far->row, 2);
    layer->SelectUnit(unit);
    EXPECT_FALSE(contains(layer->m_reachTiles, far));

    // Without the mastery the base budget is all.
    phaseParts.masteries.clear();
    layer->SelectUnit(unit);
    EXPECT_TRUE(std::none_of(layer->m_reachTiles.begin(), layer->m_reachTiles.end(),
                             [](const CMapTile* t) { return t->inMoveRange != 0; }));
}

TEST_F(UnitSelectionTest, AHiddenEnemyWithinTheBaseBudgetIsAFreeDestination)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    FakeUnit* hidden = addUnit(kSideSecond, 1, 14, 12, 2);
    // The tile is occupied, but the walk must treat it like an empty one. The reach offers it and
    // ResolveMoveTarget returns the tile itself, so neither gives the hidden unit away.
    hidden->m_hidden = 1;
    layer->SelectUnit(unit);
    CMapTile* tile = grid->GetTile(14, 12);
    ASSERT_TRUE(contains(layer->m_reachTiles, tile));
    EXPECT_EQ(tile->inMoveRange, 0) << "within the base budget";
    EXPECT_EQ(layer->ResolveMoveTarget(unit, tile), tile);
    EXPECT_EQ(grid->GetTile(14, 12)->unit, hidden) << "the hidden unit is back on its tile";
}

TEST_F(UnitSelectionTest, APassageLeadsToItsWallTopWhichAMoveClimbsFromItsFoot)
{
    // Foot (kind 4) at (12, 10), passage (kind 7) at (12, 9), wall top (kind 6) at (12, 8), all of link 1.
    const auto [foot, passage, top] = layLadder(*grid, 12, 10);
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 13);
    unit->movePoints = 30;
    layer->SelectUnit(unit);
    EXPECT_FALSE(contains(layer->m_reachTiles, passage));
    ASSERT_TRUE(contains(layer->m_reachTiles, top));
    EXPECT_EQ(layer->m_reachTiles.front(), top) << "the wall top comes first";
    // The wall top stands in for the passage and takes over its remaining points. The passage
    // itself is excluded, so no move can end there.
    EXPECT_EQ(top->remaining, passage->remaining);
    EXPECT_EQ(passage->pathExcluded, 1);
    // Cleared first, so that the 1 below must come from the call. The returned tile is the foot,
    // where the ladder is raised, and not the tile that was asked for.
    layer->m_linkMoveMode = 0;
    EXPECT_EQ(layer->ResolveMoveTarget(unit, top), foot);
    EXPECT_EQ(layer->m_linkMoveMode, 1);
    EXPECT_EQ(layer->ResolveMoveTarget(unit, grid->GetTile(0, 0)), nullptr) << "out of reach";
}

TEST_F(UnitSelectionTest, EveryReachableTileKeepsTheRulesOfItsKindABarricadeAfterAGateTileToo)
{
    // A gate tile at (13, 12) with a barricade right after it in the walk's order, water for a machine beside.
    CMapTile* gate = grid->GetTile(13, 12);
    gate->kind = kTileKindPairFirst;
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    FakeUnit* barricade = addUnit(kSideFirst, 43, 14, 12, 2, kCategoryMachine);
    // Repeats the walk without the selection's filter, to prove that the two tiles are neighbours
    // in the raw list. Without that order, the check on the barricade would not cover the step
    // from one entry to the next.
    grid->ComputeMoveCosts(unit, unit->GetMovePoints(), 1);
    std::vector<CMapTile*> raw;
    grid->CollectReachable(raw);
    auto at = std::find(raw.begin(), raw.end(), gate);
    ASSERT_NE(at, raw.end());
    ASSERT_TRUE(at + 1 != raw.end() && *(at + 1) == barricade->m_tile) << "the barricade follows the gate tile";

    layer->SelectUnit(unit);
    EXPECT_FALSE(contains(layer->m_reachTiles, barricade->m_tile)) << "the barricade is never offered";
    EXPECT_EQ(barricade->m_tile->pathExcluded, 1);
    // Goes over the whole filtered list, so a passage or barricade elsewhere in it would be found
    // too.
    for (const CMapTile* tile : layer->m_reachTiles) {
        EXPECT_NE(tile->kind, kTileKindPassage);
        EXPECT_FALSE(tile->unit && tile->unit->m_armyType == 43 && tile->unit->m_category == kCategoryMachine);
    }

    // A machine never ends on water, whatever comes before it.
    for (int c = 10; c < 16; ++c)
        grid->GetTile(c, 11)->terrain = kTerrainWater;
    FakeUnit* engine = addUnit(kSideFirst, 30, 12, 14, 3, kCategoryMachine);
    layer->SelectUnit(engine);
    for (const CMapTile* tile : layer->m_reachTiles)
        EXPECT_NE(tile->terrain, kTerrainWater) << tile->column << "," << tile->row;
}

TEST_F(UnitSelectionTest, AFifthSiegeWeaponOfOneTypeIsNeverOffered)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    memberOf(unit).m_weaponType = 39;
    // The menu is built for the selected unit on its action tile, so the flags, the selection and
    // both tiles are set before the first BuildActionMenu.
    layer->m_siegeFlags = {1, 1, 0};
    layer->SetSelectedUnit(unit);
    layer->m_actionTile = unit->m_tile;
    layer->m_cursorTile = unit->m_tile;
    // Returns -1 when the menu has no such entry, so a missing entry is not mistaken for a
    // disabled one, which gives 0.
    auto weaponEntry = [this] {
        for (const CMenuEntry& entry : layer->MenuEntries())
            if (entry.page == 0 && entry.group == 0 && entry.commandId == 2 && entry.variant == 0)
                return entry.enabled;
        return -1;
    };
    // Six rounds: with 0 to 3 weapons called the entry is enabled, with 4 it is not. The last two
    // rounds count again at the limit.
    for (int called = 0; called < 6; ++called) {
        layer->BuildActionMenu();
        EXPECT_EQ(weaponEntry(), called < 4 ? 1 : 0) << called;
        EXPECT_EQ(layer->CanCallWeapon(*unit), called < 4);
        layer->CountCalledWeapon(*unit);
    }
    // Had the count gone on to 6, giving one weapon back would leave 5 and the unit would still be
    // refused. Stopping at 4 makes one return enough: 4 - 1 = 3.
    EXPECT_EQ(layer->m_siegeWeaponCount[2][0], 4) << "the count stops at 4";
    layer->UncountCalledWeapon(kSideFirst, 39);
    EXPECT_TRUE(layer->CanCallWeapon(*unit));
    // Neither the neutral side nor type 41 belongs to this counter, so it stays at 3.
    layer->UncountCalledWeapon(kSideNeutral, 39);
    layer->UncountCalledWeapon(kSideFirst, 41);
    EXPECT_EQ(layer->m_siegeWeaponCount[2][0], 3);
}

TEST_F(UnitSelectionTest, TheMenuOffersTheUnitsAttacksTacticsAndStrategiesWithTheirCosts)
{
    phaseParts.masteries = {6, 11};
    FakeUnit* unit = addUnit(kSideFirst, 31, 12, 12);
    addUnit(kSideSecond, 1, 13, 12, 2);
    layer->SetSelectedUnit(unit);
    layer->m_actionTile = unit->m_tile;
    // The range is collected into the layer's own m_moveRange before the menu is built, with the
    // enemy on the next tile.
    layer->CollectMoveRange(unit->m_tile, unit, layer->m_moveRange, false);
    layer->BuildActionMenu();
    std::vector<std::pair<int, int>> attacks, tactics;
    int strategies = 0;
    // Attacks and tactics are collected in menu order, and the comparisons below check that order
    // along with the ids.
    for (const CMenuEntry& entry : layer->MenuEntries()) {
        if (entry.page == 1 && entry.group == 1)
            attacks.emplace_back(entry.commandId, entry.enabled);
        if (entry.page == 1 && entry.group == 2)
            tactics.emplace_back(entry.commandId, entry.variant);
        if (entry.page == 2 && entry.group == 6) {
            ++strategies;
            EXPECT_NE(entry.text.find('('), std::string::npos) << "a strategy shows its cost";
        }
    }
    EXPECT_EQ(attacks, (std::vector<std::pair<int, int>>{{1, 1}, {19, 1}})) << "type 31's second attack is 19";
    EXPECT_EQ(tactics, (std::vector<std::pair<int, int>>{{7, 0}, {12, 6}})) << "kind 12 opens the strategies";
    EXPECT_EQ(strategies, 6);
    // The menu is a snapshot, so the flag shows after a rebuild. The strategies stay listed and
    // are merely disabled.
    layer->m_strategyFlag = 1;
    layer->BuildActionMenu();
    for (const CMenuEntry& entry : layer->MenuEntries())
        if (entry.group == 6) {
            EXPECT_EQ(entry.enabled, 0) << "one strategy a round";
        }
}

// The special skill's row names the category that may cast it (0 any) and its target rule: 0 cast on the
// unit's tile, 1 only with a target for it, 2 never from the menu.
TEST_F(UnitSelectionTest, TheMenuOffersTheSpecialSkillOnlyToTheCategoryAndTargetsItsRowNames)
{
    // Replaces the rows of the one shared manager, which is why load() runs at the end of the test
    // to bring the normal rows back.
    ASSERT_TRUE(CSpecialSkillManager::getInstance()->loadFromText(
        R"({"s": [{"ID": 1, "ArmyClass": 1, "SelectTarget": 1}, {"ID": 2, "ArmyClass": 0, "SelectTarget": 0},)"
        R"( {"ID": 3, "ArmyClass": 2, "SelectTarget": 2}]})"));
    struct Case {
        const char* what;
        int category, skill;
        bool target;
        int enabled;
    };
    // Each refusal has one cause. The archer has a target but category 3 against the row's 1, the
    // third case has the right category but no target, and the last has both and is refused by
    // rule 2.
    const Case cases[] = {
        {"a foot skill for foot, aimed", 1, 1, true, 1},
        {"a foot skill for an archer", 3, 1, true, 0},
        {"a foot skill with nothing to aim at", 1, 1, false, 0},
        {"a skill for any, cast on the own tile", 3, 2, false, 1},
        {"a skill of rule 2", 2, 3, true, 0},
    };
    FakeUnit* enemy = addUnit(kSideSecond, 1, 13, 12, 2);
    for (const Case& c : cases) {
        // A new unit takes the same tile in each case, so the one before has to be removed at the
        // end of the loop.
        FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12, 1, c.category);
        memberOf(unit).specialSkill = c.skill;
        // Clears the targets of the case before, or the third case would still find the enemy to
        // aim at.
        phaseParts.Reset();
        if (c.target)
            phaseParts.targets[20] = {enemy->m_tile};
        layer->SetSelectedUnit(unit);
        layer->m_actionTile = unit->m_tile;
        layer->BuildActionMenu();
        // Stays -1 if the menu has no entry 20, which differs from both expected values.
        int enabled = -1;
        for (const CMenuEntry& entry : layer->MenuEntries())
            if (entry.page == 1 && entry.group == 1 && entry.commandId == 20)
                enabled = entry.enabled;
        EXPECT_EQ(enabled, c.enabled) << c.what;
        layer->RemoveUnit(unit);
    }
    CSpecialSkillManager::getInstance()->load();
}

TEST_F(UnitSelectionTest, AttackOptionsNameTheOtherSideUnlessTheUnitIsFrantic)
{
    FakeUnit* unit = addUnit(kSideFirst, 1, 12, 12);
    FakeUnit* ally = addUnit(kSideFirst, 1, 13, 12, 2);
    FakeUnit* enemy = addUnit(kSideSecond, 1, 11, 12, 3);
    FakeUnit* rock = addUnit(kSideNeutral, 1, 12, 11, 4);
    // The candidates cover each kind of tile: ally, enemy, neutral, empty and the unit's own. The
    // last three must drop out in both runs.
    phaseParts.targets[3] = {ally->m_tile, enemy->m_tile, rock->m_tile, grid->GetTile(0, 0), unit->m_tile};
    auto targets = [&] {
        std::vector<CMapLayer::TAttackOption> options;
        layer->CollectAttackOptions(unit, 3, unit->m_tile, options);
        std::vector<const CMapSprite*> hit;
        for (const auto& option : options) {
            EXPECT_EQ(option.tile, unit->m_tile);
            EXPECT_EQ(option.kind, 3);
            hit.push_back(option.target->unit);
        }
        return hit;
    };
    EXPECT_EQ(targets(), (std::vector<const CMapSprite*>{enemy}));
    EXPECT_EQ(layer->m_actionTile, unit->m_tile);
    // With 21 among its buffers the unit counts as frantic and its ally becomes a target too. The
    // options keep the order of the candidate list.
    unit->buffs.insert(21);
    EXPECT_EQ(targets(), (std::vector<const CMapSprite*>{ally, enemy})) << "never itself, never the neutral";
}

TEST_F(UnitSelectionTest, TheBlockRangeGathersFourTilesRangesAheadOfTheFirstRowOnce)
{
    // The first tile is on row 15, and ahead means a smaller row. The range runs from 15 - 3 = 12
    // down to 15 - 7 = 8, so row 7 is out.
    std::vector<CMapTile*> block = {grid->GetTile(10, 15), grid->GetTile(11, 15), grid->GetTile(10, 16),
                                    grid->GetTile(11, 16)};
    std::vector<CMapTile*> out;
    layer->CollectBlockRange(block, out);
    ASSERT_FALSE(out.empty());
    for (const CMapTile* tile : out) {
        EXPECT_LE(tile->row, 12) << "only rows at least three ahead of the first tile";
        // The four tiles' ranges overlap, so a tile reached from several of them must be merged
        // into one entry.
        EXPECT_EQ(std::count(out.begin(), out.end(), tile), 1);
    }
    EXPECT_TRUE(contains(out, grid->GetTile(10, 8))) << "seven rows ahead";
    EXPECT_FALSE(contains(out, grid->GetTile(10, 7)));
}

TEST_F(UnitSelectionTest, PickTileFindsTheTileUnderThePoint)
{
    // Must run before the centres are read, since the point to pick is taken from them.
    grid->DeriveTileGeometry();
    const CMapTile* tile = grid->GetTile(5, 6);
    EXPECT_EQ(layer->PickTile(tile->centerX, tile->centerY), tile);
    // Picking also leaves the tile on the layer as the hovered one.
    EXPECT_EQ(layer->m_hoverTile, tile);
}
