// The siege attacker's and the wall defender's trees on the siege map.
#include <gtest/gtest.h>

#include "BehaverTreeFixtures.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "map/CSiegeMapConfig.h"

namespace {

class SiegeTrees : public BehaverTreeTest {
protected:
    void SetUp() override
    {
        BehaverTreeTest::SetUp();
        savedSiegeType = CSiegeMapConfig::getInstance()->GetSiegeType();
        CSiegeMapConfig::getInstance()->SetSiegeType(CSiegeMapConfig::kNoSiegeMap);
        useSiegeMap();
    }
    void TearDown() override
    {
        CSiegeMapConfig::getInstance()->SetSiegeType(savedSiegeType);
        BehaverTreeTest::TearDown();
    }
    // The move tile the resolution gives an unset one: the scored tile when reachable, else the best reachable.
    CMapTile* resolved(CMapSprite* unit)
    {
        CMapTile* best = PickBestScoredTile();
        if (best && IsTileInMoveRange(unit, best))
            return best;
        CMapTile* reachable = PickBestReachableTile(unit);
        return reachable ? reachable : unit->m_tile;
    }
    static CBattleGlobal* global() { return CBattleGlobal::getInstance(); }

    int savedSiegeType = 0;
};

TEST_F(SiegeTrees, AnAttackerOnALadderWithAnEmptyWallTileClimbsAndDoesNothingElse)
{
    CBattleUnit* climber = unitAt(0, 6, 8);
    give(climber, kBuffLadder);
    unitAt(1, 7, 4);
    auto tree = decide<CBehaverTree31>(climber);
    EXPECT_EQ(tree->m_pMoveTargetTitle, tile(6, 4));
    EXPECT_EQ(tree->Target(), nullptr);
    EXPECT_EQ(tree->m_nActionKind, -1);
    EXPECT_EQ(tree->m_pAttackTitle, nullptr);
}

TEST_F(SiegeTrees, AnAttackerStepsOntoTheWallWithoutAttacking)
{
    // On the passage below the wall, the way to the gate runs along the wall top.
    CBattleUnit* unit = unitAt(0, 3, 5);
    unitAt(1, 5, 3);
    unitAt(1, 4, 3);
    for (int seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        auto tree = decide<CBehaverTree31>(unit);
        ASSERT_NE(tree->m_pMoveTargetTitle, nullptr);
        ASSERT_EQ(tree->m_pMoveTargetTitle->kind, kTileKindPassageEnd) << "its move tile is on the wall";
        EXPECT_EQ(tree->Target(), nullptr);
        EXPECT_EQ(tree->m_pAttackTitle, nullptr);
        EXPECT_EQ(tree->m_nActionKind, -1);
    }
}

TEST_F(SiegeTrees, WithTheGateFrontHeldTheAttackersKeepTheHalvesInProportion)
{
    // Ten attackers, six of them in columns 0-11; the linked wall tiles are two on each half: s = 0.5.
    CBattleUnit* left = unitAt(0, 11, 15);
    unitAt(0, 11, 9);
    unitAt(0, 12, 9);
    for (int c = 1; c <= 4; ++c)
        unitAt(0, c, 20);
    for (int c = 14; c <= 16; ++c)
        unitAt(0, c, 20);
    unitAt(1, 18, 2);
    auto tree = decide<CBehaverTree31>(left);
    CMapTile* high = PickBestReachableTileHigh(left);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(tree->m_pMoveTargetTitle, high) << "five wanted on the left, six there: it crosses";

    left->SetTile(-1, -1);
    CBattleUnit* right = unitAt(0, 12, 15);
    auto stays = decide<CBehaverTree31>(right);
    EXPECT_EQ(stays->m_pMoveTargetTitle, resolved(right)) << "the right half is not over-manned";
}

TEST_F(SiegeTrees, FarDownTheFieldAnAttackerDoesNotTurnBack)
{
    // Row 20 is walled but for the unit's own tile and row 19 but for column 23: the way to the gate leads
    // through row 21.
    for (int c = 0; c < kBattleMapSide; ++c) {
        tile(c, 19)->block = c == 23 ? 0 : 1;
        tile(c, 20)->block = c == 5 || c == 23 ? 0 : 1;
    }
    CBattleUnit* unit = unitAt(0, 5, 20);
    unitAt(1, 18, 2);
    auto tree = decide<CBehaverTree31>(unit);
    std::vector<CMapTile*> range;
    CollectStandTiles(unit, range);
    CMapTile* gateWay = MoveTowardTile(unit, tile(11, 7), range);
    ASSERT_NE(gateWay, nullptr);
    ASSERT_GT(gateWay->row, 20) << "the gate rule points down";
    EXPECT_EQ(tree->m_pMoveTargetTitle, resolved(unit));
}

TEST_F(SiegeTrees, AWallDefenderMeetsALargeClimberWithTheLadderHeadAction)
{
    layer->m_siegeRole = {1, 2};
    CBattleUnit* defender = unitAt(1, 6, 4);
    defender->m_movePoints = 0;
    defender->m_range = 4;
    member(defender)->skillLevels[12] = 100;
    for (int a = 0; a <= 14; ++a)
        member(defender)->setAbility(a, 100);
    CBattleUnit* climber = unitAt(0, 6, 8);
    give(climber, kBuffLadder);
    unitAt(0, 2, 12); // keeps the defenders where they are
    member(climber)->soldiers = 801;
    for (int seed = 1; seed <= 6; ++seed) {
        seedRandom(seed);
        auto tree = decide<CBehaverTree32>(defender);
        ASSERT_TRUE(HasOptionOfKind(13, tree->Chosen()));
        EXPECT_EQ(tree->m_nActionKind, 13);
        EXPECT_EQ(tree->Target(), climber);
    }
    member(climber)->soldiers = 800;
    int others = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        others += decide<CBehaverTree32>(defender)->m_nActionKind != 13 ? 1 : 0;
    }
    EXPECT_GT(others, 0) << "800 soldiers leave the choice to the draw";
}

TEST_F(SiegeTrees, AnAttackerBeforeTheHeldGateStrikesItFromWhereItStands)
{
    // The gate holds both tiles of the gate way, as on the battle maps: the way behind it is out of reach, and
    // its first step is the gate itself.
    tile(12, 8)->unit = gate;
    unitAt(1, 18, 2);
    CBattleUnit* attacker = unitAt(0, 11, 9);
    for (int seed = 1; seed <= 5; ++seed) {
        seedRandom(seed);
        auto tree = decide<CBehaverTree31>(attacker);
        EXPECT_EQ(tree->m_pMoveTargetTitle, attacker->m_tile) << "no move onto the gate";
        EXPECT_EQ(tree->Target(), gate);
        EXPECT_EQ(tree->m_nActionKind, 0);
    }
    tile(12, 8)->unit = nullptr;
}

TEST_F(SiegeTrees, ARoutedAttackerAtTheWallFleesTheWayItCame)
{
    // The city's own exits lie behind the wall, nearer than the field's: the fleeing attacker on a ladder foot
    // turns away from the wall, toward the field's exit in the lower right corner.
    tile(12, 8)->unit = gate;
    tile(0, 0)->role = kTileRoleExit;
    tile(23, 0)->role = kTileRoleExit;
    unitAt(1, 18, 2);
    CBattleUnit* routed = unitAt(0, 15, 8);
    routed->m_movePoints = 20;
    give(routed, kBuffEscape);
    auto tree = decide<CExitTree>(routed, 8);
    EXPECT_EQ(tree->Exit(), tile(23, 23));
    const CMapTile* to = tree->m_pMoveTargetTitle;
    ASSERT_NE(to, nullptr);
    EXPECT_NE(to->kind, kTileKindPassageEnd) << "not up the ladder";
    EXPECT_LT(CTileManager::TileDistance(to, tile(23, 23)), CTileManager::TileDistance(routed->m_tile, tile(23, 23)));
    tile(12, 8)->unit = nullptr;
}

TEST_F(SiegeTrees, HorsemenDismountOnlyJustBelowTheWall)
{
    gate->SetTile(-1, -1); // the gate has fallen
    unitAt(1, 18, 2);
    for (int row : {8, 9, 10, 11, 12}) {
        SCOPED_TRACE(row);
        CBattleUnit* rider = unitAt(0, 17, row, 3, 2);
        auto tree = decide<CBehaverTree31>(rider);
        const bool dismounted = tree->m_pMoveTargetTitle == nullptr && tree->m_nActionKind == -1;
        EXPECT_EQ(dismounted, row >= 9 && row <= 11);
        if (tree->Sprite())
            tree->Sprite()->SetTile(-1, -1);
    }
}

TEST_F(SiegeTrees, WithNoEnemyTheWallDefendersSendNobody)
{
    layer->m_siegeRole = {1, 2};
    gate->SetTile(-1, -1);
    CBattleUnit* a = unitAt(1, 5, 4);
    CBattleUnit* b = unitAt(1, 2, 4);
    for (CBattleUnit* unit : {a, b}) {
        auto tree = decide<CBehaverTree32>(unit);
        EXPECT_EQ(unit->m_sent, 0);
    }
    EXPECT_TRUE(global()->m_rightBound.empty());
    EXPECT_TRUE(global()->m_leftBound.empty());
}

TEST_F(SiegeTrees, ADefenderSentAcrossThatLeavesTheBattleDropsOffItsList)
{
    layer->m_siegeRole = {1, 2};
    CBattleUnit* sent = unitAt(1, 2, 4);
    sent->m_sent = 1;
    global()->m_rightBound.emplace_back(sent);
    CBattleUnit* arrived = unitAt(1, 16, 4);
    arrived->m_sent = 1;
    global()->m_rightBound.emplace_back(arrived);
    CBattleUnit* other = unitAt(1, 5, 4);
    unitAt(0, 3, 12);
    sent->RemoveFromBattle(1);
    EXPECT_EQ(global()->m_rightBound.front().Get(), nullptr) << "the link reads null";
    decide<CBehaverTree32>(other);
    EXPECT_TRUE(global()->m_rightBound.empty()) << "the gone entry is dropped, the arrived one cleared";
    EXPECT_EQ(arrived->m_sent, 0);
}

} // namespace
