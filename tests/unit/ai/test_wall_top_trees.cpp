// The wall-top trees on the siege map: 15, the attacker's chain of steps, and 16, the wall holder's.
#include <gtest/gtest.h>

#include "BehaverTreeFixtures.h"
#include "ai/battle/AiUnitSearches.h"

namespace {

class WallTopTrees : public BehaverTreeTest {
protected:
    void SetUp() override
    {
        BehaverTreeTest::SetUp();
        useSiegeMap();
    }
    // Steps the tree's turn to its end; the frames it took (-1 when it never ended).
    static int execute(CBehaverTree& tree, int frames = 200)
    {
        for (int frame = 1; frame <= frames; ++frame)
            if (tree.Execute(tree.Sprite(), 0.1f) == 3)
                return frame;
        return -1;
    }
};

TEST_F(WallTopTrees, AClimberAttacksTheLadderTopOnlyWhenItHoldsTheOtherSide)
{
    struct TCase {
        int topSide; // status 1 for side 0 on the top, 2 for side 1
        int climberSide;
        bool attacks;
    };
    for (const TCase& c : {TCase{0, 1, true}, TCase{0, 0, false}, TCase{1, 0, true}, TCase{1, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "top side " << c.topSide << ", climber side " << c.climberSide);
        CBattleUnit* climber = unitAt(c.climberSide, 6, 8);
        give(climber, kBuffLadder);
        CBattleUnit* top = unitAt(c.topSide, 6, 4);
        auto tree = decide<CBehaverTree15>(climber);
        EXPECT_EQ(tree->Target(), c.attacks ? top : nullptr);
        EXPECT_EQ(tree->m_pMoveTargetTitle, c.attacks ? tile(6, 8) : nullptr);
        if (c.attacks) {
            EXPECT_EQ(tree->m_nActionKind, 0);
        }
        climber->SetTile(-1, -1);
        top->SetTile(-1, -1);
    }
}

TEST_F(WallTopTrees, AStrongRestedClimberUsesTheTacticWhenTheTileBehindTheTopIsFree)
{
    CBattleUnit* climber = unitAt(1, 6, 8);
    give(climber, kBuffLadder);
    member(climber)->skillLevels[0] = 60;
    CBattleUnit* top = unitAt(0, 6, 4);
    auto tree = decide<CBehaverTree15>(climber);
    EXPECT_EQ(tree->Target(), top);
    EXPECT_EQ(tree->m_nActionKind, 1);
    member(climber)->energy = 29;
    EXPECT_EQ(decide<CBehaverTree15>(climber)->m_nActionKind, 0) << "too tired";
    member(climber)->energy = 100;
    unitAt(0, 6, 3);
    EXPECT_EQ(decide<CBehaverTree15>(climber)->m_nActionKind, 0) << "the tile behind the top is held";
}

TEST_F(WallTopTrees, AHorsemanLeftOnItsLadderFootDismountsInExecute)
{
    // The gate holds: the rider's way leads up its own ladder, but it cannot move.
    CBattleUnit* rider = unitAt(0, 3, 8, 3, 2);
    rider->m_movePoints = 0;
    unitAt(1, 20, 1);
    auto tree = decide<CBehaverTree15>(rider);
    EXPECT_EQ(tree->m_nActionKind, 105);
    EXPECT_EQ(tree->Target(), nullptr);
    ASSERT_GT(execute(*tree), 0);
    EXPECT_TRUE(actions.ofWhat("move").empty());
    CMapSprite* foot = tree->Sprite();
    ASSERT_NE(foot, nullptr);
    EXPECT_NE(foot, rider) << "the dismounted unit is the tree's";
    EXPECT_EQ(tile(3, 8)->unit, foot);
}

TEST_F(WallTopTrees, WithoutAFlagTheWallHoldersNeverEncircle)
{
    // Two enemies have come up the ladders; a defender stands beside each.
    CBattleUnit* a = unitAt(1, 5, 4);
    CBattleUnit* b = unitAt(1, 16, 4);
    CBattleUnit* enemyA = unitAt(0, 6, 4);
    CBattleUnit* enemyB = unitAt(0, 15, 4);
    for (CBattleUnit* holder : {a, b}) {
        SCOPED_TRACE(holder->m_column);
        auto tree = decide<CBehaverTree16>(holder);
        EXPECT_EQ(tree->Target(), nullptr);
        EXPECT_EQ(tree->m_pMoveTargetTitle, holder->m_tile);
        EXPECT_EQ(tree->m_nActionKind, -1);
    }
    unitAt(1, 10, 1, kArmyTypeUnpassable, kArmyClassEngine);
    auto tree = decide<CBehaverTree16>(a);
    EXPECT_TRUE(tree->Target() == enemyA || tree->Target() == enemyB) << "with the flag the holder fights";
}

TEST_F(WallTopTrees, WithOneEnemyEachHolderKeepsToItsHalf)
{
    // The one enemy stands far below the wall: no option, no ladder to hold, only the half to keep.
    struct TCase {
        int enemyColumn;
        int holderColumn;
    };
    for (const TCase& c : {TCase{5, 5}, TCase{5, 16}, TCase{16, 5}, TCase{16, 16}}) {
        SCOPED_TRACE(testing::Message() << "enemy in " << c.enemyColumn << ", holder in " << c.holderColumn);
        CBattleUnit* enemy = unitAt(0, c.enemyColumn, 22);
        CBattleUnit* holder = unitAt(1, c.holderColumn, 4);
        const bool east = c.holderColumn > 9;
        EXPECT_EQ(WallSideBalance(holder), east ? 1 : 0);
        auto tree = decide<CBehaverTree16>(holder);
        CMapTile* move = tree->m_pMoveTargetTitle;
        if ((c.enemyColumn > 9) == east) {
            ASSERT_NE(move, nullptr) << "the enemy is on its half: it takes a tile there";
            EXPECT_EQ(move->kind, kTileKindPassageEnd);
        }
        if (move) {
            EXPECT_EQ(move->column > 9, east);
        }
        holder->SetTile(-1, -1);
        enemy->SetTile(-1, -1);
    }
}

} // namespace
