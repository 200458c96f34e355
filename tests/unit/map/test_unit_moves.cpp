/*
 * Walks units over a grid with CSpriteMoveAction and checks what the tiles on the way and at the
 * arrival do to them: fire, traps, hidden enemies and ladders. The fixture places raiders, lays
 * buffers on tiles and plays a move frame by frame until it is done. Raiders write each basic
 * attack into one shared list, which shows the order of raids and answers. One test takes the
 * longer way, through the actions that CUnitRoundParts creates.
 */
#include <gtest/gtest.h>

#include "UnitActionDoubles.h"
#include "common/GameRandom.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CSpriteMoveAction.h"
#include "map/CUnitRoundParts.h"
#include "map/buff/CMoveBuffs.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// A unit that remembers the basic attacks it began, in the order of the whole battle.
class RaidingUnit : public CBattleUnit {
public:
    // The log belongs to the fixture and is shared by its raiders, so it has to outlive them.
    RaidingUnit(CTileManager* tiles, std::vector<std::pair<CMapSprite*, CMapSprite*>>* log)
        : CBattleUnit(tiles), m_log(log)
    {
    }
    void BeginAttack(CMapTile* tile, CMapSprite* target) override
    {
        // The real attack begins first and the pair of attacker and target is logged after it. An
        // attack begun inside this call would therefore stand earlier in the log.
        CBattleUnit::BeginAttack(tile, target);
        m_log->push_back({this, target});
    }
    std::vector<std::pair<CMapSprite*, CMapSprite*>>* m_log;
};

class UnitMoves : public UnitActionTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the seed is fixed, so random draws made during a
        // test repeat from run to run.
        UnitActionTest::SetUp();
        seedRandom(11);
    }
    void TearDown() override
    {
        // Tiles hold plain pointers to buffers that buffs owns. They are nulled while the grid
        // still exists and before the buffers are freed, so the base teardown meets no dangling
        // pointer.
        for (CMapTile* tile : buffedTiles)
            tile->buff = nullptr;
        buffs.clear();
        UnitActionTest::TearDown();
    }
    RaidingUnit* raider(int side, int column, int row, int armyType = 1)
    {
        // The member is stored before its id is made, so the id follows the new size: the member
        // that brings the list to 3 gets 303. The list keeps the member alive for the unit that is
        // initialised from it.
        members.push_back(std::make_unique<FakeMember>());
        FakeMember* member = members.back().get();
        member->generalId = 300 + static_cast<int>(members.size());
        member->m_armyTypeId = armyType;
        auto* unit = new RaidingUnit(grid, &attacks);
        // Side and member data are in place before the layer gets the unit.
        unit->m_side = side;
        unit->InitFromMember(member, 0, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }
    // Takes ownership of the buffer, so callers pass a fresh one from new. The tile is noted too,
    // so that TearDown can unhook it.
    void lay(CBuffer* buff, int column, int row)
    {
        CMapTile* tile = grid->GetTile(column, row);
        tile->buff = buff;
        buffedTiles.push_back(tile);
        buffs.emplace_back(buff);
    }
    // Runs the move to its end as the layer would: the action, then every unit's frame, then the clock.
    void move(CMapSprite* unit, int column, int row, int command = -1)
    {
        // Marks and costs of an earlier move are replaced before Setup, with a budget of 300 that
        // leaves the tests' short walks well within reach. Tests that move twice depend on this.
        grid->ResetTurnMarks();
        grid->ComputeMoveCosts(unit, 300, 0);
        CTileManager::TileList reach;
        grid->CollectReachable(reach);
        CSpriteMoveAction action;
        action.Setup(unit, grid->GetTile(column, row), command);
        for (int frame = 0; frame < 4000; ++frame) {
            if (action.Step(layer, 0.05f) == IRoundAction::kDone)
                return;
            // The loop runs over a copy of the list, so an Update that adds or removes a sprite
            // cannot invalidate the iteration.
            for (CMapSprite* each : std::vector<CMapSprite*>(layer->m_unitSprites))
                each->Update(0.05f);
            advanceClock(50);
        }
        // FAIL ends this helper but not the test that called it, so the checks after a stuck move
        // still run. The limit is 4000 frames of 50 ms, or 200 seconds of game time.
        FAIL() << "the move never ended";
    }
    // Row 5 is the only way through columns 6 and 7: the path cannot go round a burning tile.
    void walledLane(int row)
    {
        // Blocks 23 of the 24 rows in both columns. With row 5, just (6, 5) and (7, 5) stay open.
        for (int column : {6, 7})
            for (int r = 0; r < 24; ++r)
                if (r != row)
                    grid->GetTile(column, r)->block = 1;
    }
    // Counts the feedback lines with text 642 that name this unit, so losses of other units on the
    // field do not disturb the count.
    int lossesOf(const CMapSprite* unit) const
    {
        int n = 0;
        for (const auto& line : feedback.lines)
            n += line.text == 642 && line.unit == unit ? 1 : 0;
        return n;
    }

    std::vector<std::pair<CMapSprite*, CMapSprite*>> attacks;
    std::vector<CMapTile*> buffedTiles;
    std::vector<std::unique_ptr<CBuffer>> buffs;
};

} // namespace

TEST_F(UnitMoves, FireBurnsOnEveryLaterTileButNotOnTheStart)
{
    CMapSprite* unit = raider(kSideFirst, 5, 5);
    // Three tiles burn, the start among them. The unit begins on the first and crosses the other
    // two, hence two losses and not three.
    for (int column : {5, 6, 7})
        lay(new CTileFireBuff(grid->GetTile(column, 5), 0), column, 5);
    walledLane(5);
    move(unit, 8, 5);
    EXPECT_EQ(unit->m_tile, grid->GetTile(8, 5));
    EXPECT_EQ(unit->m_moveState, 7);
    EXPECT_EQ(lossesOf(unit), 2) << "the burning (6, 5) and (7, 5), not the start (5, 5)";
}

TEST_F(UnitMoves, AnEnemyTrapStopsTheWalkEvenOnTheStartAndAnOwnTrapIsPassed)
{
    CMapSprite* unit = raider(kSideFirst, 5, 5);
    lay(new CTrapBuff(grid->GetTile(5, 5), kSideSecond, 0), 5, 5);
    // The trap lies under the unit's own start tile, so the walk ends without a step and the unit
    // is still on (5, 5).
    move(unit, 8, 5);
    EXPECT_EQ(unit->m_tile, grid->GetTile(5, 5));
    EXPECT_EQ(unit->m_moveState, 4);

    CMapSprite* other = raider(kSideFirst, 5, 10);
    // The own trap at column 6 lies before the enemy's at column 9. Ending on 9 shows that the
    // first was passed and that the second stopped the walk short of its goal, column 11.
    lay(new CTrapBuff(grid->GetTile(6, 10), kSideFirst, 0), 6, 10);
    lay(new CTrapBuff(grid->GetTile(9, 10), kSideSecond, 1), 9, 10);
    move(other, 11, 10);
    EXPECT_EQ(other->m_tile, grid->GetTile(9, 10)) << "past its own trap, up to the enemy's";
    EXPECT_EQ(other->m_moveState, 4);
}

TEST_F(UnitMoves, EachHiddenEnemyByTheArrivalAmbushesOnceInNeighbourOrderAndIsCounterRaided)
{
    RaidingUnit* mover = raider(kSideFirst, 5, 5);
    memberOf(mover)->morale = 100;
    RaidingUnit* right = raider(kSideSecond, 7, 5);
    RaidingUnit* below = raider(kSideSecond, 6, 6);
    RaidingUnit* above = raider(kSideSecond, 6, 4);
    // They hide in the order below, above, right, yet raid in the order right, below, above. The
    // order of hiding therefore plays no part in the expected list.
    for (CMapSprite* hidden : {below, above, right})
        (new CHideBuff(grid))->Attach(hidden);
    move(mover, 6, 5);
    EXPECT_EQ(mover->m_tile, grid->GetTile(6, 5));
    const std::vector<std::pair<CMapSprite*, CMapSprite*>> expected = {{right, mover}, {mover, right}, {below, mover},
                                                                       {mover, below}, {above, mover}, {mover, above}};
    EXPECT_EQ(attacks, expected) << "column + 1, then row + 1, then row - 1; each raid answered";
    // Three raids at 10 each: 100 - 30 = 70. The fourth neighbour, (5, 5), is the tile the mover
    // came from and holds no enemy.
    EXPECT_EQ(memberOf(mover)->morale, 70) << "10 morale a hidden raider";
    for (CMapSprite* hidden : {right, below, above})
        EXPECT_FALSE(hidden->CarriesBuff(kBuffHidden)) << "a raider shows itself";
    EXPECT_EQ(mover->m_moveState, 2);
    const RecordingFeedback::Line* ambush = feedback.find(9805);
    ASSERT_NE(ambush, nullptr);
    EXPECT_EQ(ambush->unit, right);
}

TEST_F(UnitMoves, TheWalkerThatTakesTheFireTurnsFranticNotTheFriendItCrosses)
{
    CMapSprite* mover = raider(kSideFirst, 5, 5, 19);
    // The type is set on the sprite as well as on the member. Both units have type 19, so the type
    // alone cannot decide which of them turns frantic.
    mover->m_armyType = 19;
    CMapSprite* friendly = raider(kSideFirst, 6, 5, 19);
    friendly->m_armyType = 19;
    walledLane(5); // the only way east is through the friend's tile
    lay(new CTileFireBuff(grid->GetTile(6, 5), 0), 6, 5);
    move(mover, 7, 5);
    EXPECT_EQ(mover->m_tile, grid->GetTile(7, 5));
    EXPECT_EQ(lossesOf(mover), 1);
    EXPECT_TRUE(mover->CarriesBuff(kBuffFrantic));
    EXPECT_FALSE(friendly->CarriesBuff(kBuffFrantic));
    EXPECT_EQ(grid->GetTile(6, 5)->unit, friendly) << "the friend keeps its tile";
}

TEST_F(UnitMoves, AMoveTowardAWallTopRaisesTheLadderAtItsFootAndTheNextClimbsIt)
{
    // Foot (kind 4) at (12, 10), passage (kind 7) at (12, 9), wall top (kind 6) at (12, 8).
    const TLadderTiles ladder = layLadder(*grid, 12, 10);
    CMapTile* foot = ladder.foot;
    CMapTile* top = ladder.top;
    CMapSprite* unit = raider(kSideFirst, 12, 12);
    // Walking onto the foot is no climb.
    layer->m_linkMoveMode = 0;
    move(unit, 12, 10);
    ASSERT_EQ(unit->m_tile, foot);
    EXPECT_FALSE(unit->CarriesBuff(kBuffLadder));
    // The wall top asked for from its foot: the move stays on the foot and puts the ladder up.
    layer->m_reachTiles = {top};
    ASSERT_EQ(layer->ResolveMoveTarget(unit, top), foot);
    // The same request gives mode 1 while no ladder is up and mode 2 once the unit carries it. The
    // move that follows depends on the mode left here.
    ASSERT_EQ(layer->m_linkMoveMode, 1);
    move(unit, 12, 10);
    EXPECT_EQ(unit->m_tile, foot);
    EXPECT_TRUE(unit->CarriesBuff(kBuffLadder));
    // Asked again with the ladder up, the unit is on the wall top.
    layer->m_linkMoveMode = 0;
    ASSERT_EQ(layer->ResolveMoveTarget(unit, top), foot);
    ASSERT_EQ(layer->m_linkMoveMode, 2);
    // In mode 2 the resolved target is still the foot, but the move is given the wall top itself.
    // Climbing uses up the ladder.
    move(unit, 12, 8);
    EXPECT_EQ(unit->m_tile, top);
    EXPECT_EQ(top->unit, unit);
    EXPECT_FALSE(unit->CarriesBuff(kBuffLadder));
}

TEST_F(UnitMoves, AHideCommandHidesOnArrival)
{
    CMapSprite* unit = raider(kSideFirst, 5, 5);
    // The command is handed to Setup and carried out at the end of the walk. The busy mark must be
    // back at 0 by then.
    move(unit, 7, 5, CSpriteMoveAction::kCommandHide);
    EXPECT_TRUE(unit->CarriesBuff(kBuffHidden));
    EXPECT_EQ(layer->m_moveBusy, 0);
}

TEST_F(UnitMoves, TheRoundsRunTheUnitsMoveAndActionThroughTheirEntryPoints)
{
    std::string rows;
    for (int n = 1; n <= 20; ++n)
        rows += (n > 1 ? "," : "") + skillRow(n, "\"SkillPoint\": 30");
    useBattleSkills(rows);
    CMapSprite* unit = raider(kSideFirst, 5, 5);
    memberOf(unit)->energy = 100;
    grid->ResetTurnMarks();
    grid->ComputeMoveCosts(unit, 300, 0);
    CTileManager::TileList reach;
    grid->CollectReachable(reach);
    CUnitRoundParts parts;
    TRoundActionArgs args;
    args.unit = unit;
    // One set of arguments serves both actions: the move reads the kind as its command on arrival,
    // the attack as the action to begin.
    args.kind = CSpriteMoveAction::kCommandHide;
    args.tile = grid->GetTile(8, 5);
    for (ERoundAction kind : {ERoundAction::UnitMove, ERoundAction::UnitAttack}) {
        // The second action is created after the first has run, so it starts from the tile the
        // move reached.
        std::unique_ptr<IRoundAction> action = parts.CreateAction(kind, layer, args);
        ASSERT_NE(action, nullptr);
        int frames = 0;
        // The frame counter goes up after a step that is not done, and the loop gives up at 400.
        // The checks below then show how far the unit came.
        while (action->Step(layer, 0.05f) != IRoundAction::kDone && ++frames < 400) {
            unit->Update(0.05f);
            advanceClock(50);
        }
    }
    EXPECT_EQ(unit->m_tile, grid->GetTile(8, 5)) << "the move action walked it";
    EXPECT_TRUE(unit->CarriesBuff(kBuffHidden)) << "and carried out the hide command";
    // The free budget of 100 pays one cost of 30. A move that charged for its hide command as well
    // would leave 40.
    EXPECT_EQ(memberOf(unit)->energy, 70) << "the action began and paid its cost";
    EXPECT_EQ(std::count(feedback.bubbles.begin(), feedback.bubbles.end(), 8042), 1) << "the hide tactic's step ran";
    parts.TakeDamage(*unit, nullptr, 100, 0);
    EXPECT_NE(feedback.find(642), nullptr) << "the rounds' losses go through the unit's damage rule";
}
