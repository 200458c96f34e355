// The round actions that run units through the battle AI: the computer side's turn and a side's appointed
// units, each unit once (again for an extra action), marked as having acted afterwards.
#include <gtest/gtest.h>

#include "BattleAiFixtures.h"
#include "ai/battle/CBlueSpriteAIAction.h"
#include "ai/battle/CSpriteAppointAction.h"

#include <algorithm>

namespace {

class AiTurnsTest : public BattleAiTest {
protected:
    void SetUp() override
    {
        BattleAiTest::SetUp();
        plan = [this](CBehaverTree&, CMapSprite* unit) { ran.push_back(unit); };
    }
    int runAction(IRoundAction& action)
    {
        // Returns the frame on which the action finished, counted from 1. The limit of 100 turns a
        // phase that does not end into -1, so a check for more than 0 also proves that it ended.
        for (int frame = 1; frame <= 100; ++frame)
            if (action.Step(layer, 0.1f) == IRoundAction::kDone)
                return frame;
        return -1;
    }
    // Compares pointers, so the count is for this one sprite.
    long timesRan(const CMapSprite* unit) const { return std::count(ran.begin(), ran.end(), unit); }
    std::vector<CMapSprite*> ran;
};

TEST_F(AiTurnsTest, TheComputerSidesTurnRunsEachOfItsUnitsOnceAndAnExtraActionAgain)
{
    CBattleUnit* first = unitAt(1, 3, 3);
    CBattleUnit* second = unitAt(1, 5, 3);
    CBattleUnit* quick = unitAt(1, 7, 3);
    quick->m_specialSkillKinds = {39};
    // One point in the counter buys one extra action: 1 + 1 = 2 runs, after which the counter is
    // 0.
    quick->m_skillCounter = 1;
    CBattleUnit* acted = unitAt(1, 9, 3);
    acted->m_acted = 1;
    CBattleUnit* own = unitAt(0, 3, 9);
    std::unique_ptr<IRoundAction> turn = manager()->CreateTurn(ERoundAction::EnemyAi, layer, {});
    ASSERT_NE(dynamic_cast<CBlueSpriteAIAction*>(turn.get()), nullptr);
    EXPECT_GT(runAction(*turn), 0);
    EXPECT_EQ(timesRan(first), 1);
    EXPECT_EQ(timesRan(second), 1);
    EXPECT_EQ(timesRan(quick), 2) << "its extra action lets it act again";
    EXPECT_EQ(quick->m_skillCounter, 0);
    EXPECT_EQ(timesRan(acted), 0);
    EXPECT_EQ(timesRan(own), 0);
    // quick must end as acted too, although its flag cannot have stopped it after the first run.
    for (CMapSprite* unit : {first, second, quick})
        EXPECT_EQ(unit->m_acted, 1);
    EXPECT_EQ(own->m_acted, 0);
}

TEST_F(AiTurnsTest, TheAppointedCommandRunsTheSidesUnitsUnderAStatusOrAppointed)
{
    CBattleUnit* appointed = unitAt(0, 3, 3);
    give(appointed, kBuffAppoint);
    CBattleUnit* chaotic = unitAt(0, 5, 3);
    give(chaotic, kBuffChaos);
    // Has no buff, so the command leaves it to the player; the flag check further down confirms
    // that it was not marked.
    CBattleUnit* free = unitAt(0, 7, 3);
    CBattleUnit* enemy = unitAt(1, 9, 3);
    // The enemy carries the same buff as chaotic, so only its side keeps it out.
    give(enemy, kBuffChaos);
    TRoundActionArgs args;
    args.side = 0;
    std::unique_ptr<IRoundAction> turn = manager()->CreateTurn(ERoundAction::Appoint, layer, args);
    ASSERT_NE(dynamic_cast<CSpriteAppointAction*>(turn.get()), nullptr);
    EXPECT_GT(runAction(*turn), 0);
    EXPECT_EQ(ran, (std::vector<CMapSprite*>{appointed, chaotic}));
    // One number for each run in the order of ran: 30 for the appointed unit, 0 for the chaotic
    // one.
    EXPECT_EQ(made, (std::vector<int>{30, 0}));
    EXPECT_EQ(free->m_acted, 0);

    // With the last argument true the action picks the unit with kBuffBuilding, and the two units
    // run before are not run again.
    CSpriteAppointAction building(*manager(), 0, true);
    give(free, kBuffBuilding);
    ran.clear();
    EXPECT_GT(runAction(building), 0);
    EXPECT_EQ(ran, (std::vector<CMapSprite*>{free}));
}

// Several buffs may sit on one unit, and the rows pin which one decides. Chaos alone gives 102 but
// 101 beside Escape and Frantic; Infighting alone gives 1 but 100 beside Appoint. Only the row of
// Dupe and Frantic separates the two sides, 107 against 103.
TEST_F(AiTurnsTest, EachSideAsksTheUnitsBuffsForItsModeInItsOwnOrder)
{
    struct Case {
        std::vector<int> buffs;
        int computerMode;
        int appointedMode;
    };
    const Case cases[] = {
        {{kBuffChaos}, 102, 102},
        {{kBuffDupe, kBuffFrantic}, 107, 103},
        {{kBuffChaos, kBuffEscape, kBuffFrantic}, 101, 101},
        {{kBuffProvocation}, 104, 104},
        {{kBuffGrounded}, 105, 105},
        {{kBuffLinkGrounded}, 105, 105},
        {{kBuffBuilding}, 105, 105},
        {{kBuffAppoint, kBuffInfighting}, 100, 100},
        {{kBuffInfighting}, 1, 1},
        {{kBuffFear}, 100, 100},
        {{}, 100, 100},
    };
    for (const Case& c : cases) {
        // The reference lets &c - cases give the row's index. Eleven rows use columns 3 to 13, so
        // each unit has its own tile and carries only its own buffs.
        CBattleUnit* unit = unitAt(1, 3 + static_cast<int>(&c - cases), 3);
        for (int buff : c.buffs)
            give(unit, buff);
        EXPECT_EQ(BattleCommandKind(*unit, false), c.computerMode) << &c - cases;
        EXPECT_EQ(BattleCommandKind(*unit, true), c.appointedMode) << &c - cases;
    }
}

TEST_F(AiTurnsTest, TwoSkillPointsOfSkill39LetAUnitActThreeTimesInThePhase)
{
    CBattleUnit* quick = unitAt(1, 7, 3);
    quick->m_specialSkillKinds = {39};
    // Two points make 1 + 2 = 3 runs, and all three come before other gets its turn.
    quick->m_skillCounter = 2;
    CBattleUnit* other = unitAt(1, 9, 3);
    std::unique_ptr<IRoundAction> turn = manager()->CreateTurn(ERoundAction::EnemyAi, layer, {});
    EXPECT_GT(runAction(*turn), 0);
    EXPECT_EQ(ran, (std::vector<CMapSprite*>{quick, quick, quick, other})) << "each time the first not acted";
    EXPECT_EQ(quick->m_skillCounter, 0);
}

TEST_F(AiTurnsTest, ThePhaseEndsAtOnceWhenAllHaveActedAndWhenTheBattleIsDecidedDuringIt)
{
    CBattleUnit* done = unitAt(1, 3, 3);
    done->m_acted = 1;
    std::unique_ptr<IRoundAction> idle = manager()->CreateTurn(ERoundAction::EnemyAi, layer, {});
    // Frame 1 means that the very first step reported done, without a decision being asked for.
    EXPECT_EQ(runAction(*idle), 1);
    EXPECT_TRUE(ran.empty());

    CBattleUnit* striker = unitAt(1, 5, 3);
    CBattleUnit* late = unitAt(1, 7, 3);
    CBattleUnit* leader = unitAt(0, 5, 9);
    // Replaces the recording plan from SetUp, so it records the unit itself before it decides the
    // battle.
    plan = [this, leader](CBehaverTree&, CMapSprite* unit) {
        ran.push_back(unit);
        // The first turn destroys the player's commander.
        static_cast<FakeMember*>(leader->m_member)->soldiers = 0;
        // Index 0 is the player's side. Both the soldiers and this flag are set, since the test
        // checks the removal of the unit as well as the early end.
        layer->m_commanderFallen[0] = 1;
    };
    std::unique_ptr<IRoundAction> turn = manager()->CreateTurn(ERoundAction::EnemyAi, layer, {});
    EXPECT_GT(runAction(*turn), 0);
    EXPECT_EQ(ran, std::vector<CMapSprite*>{striker});
    // late could still act, so its flag shows that the phase was cut short and not used up.
    EXPECT_EQ(late->m_acted, 0);
    const auto& units = layer->UnitSprites();
    EXPECT_EQ(std::find(units.begin(), units.end(), leader), units.end()) << "the defeated are removed first";
}

TEST_F(AiTurnsTest, TheRoundMachineTakesTheseTurnsFromTheInstalledAi)
{
    EXPECT_EQ(dynamic_cast<CBlueSpriteAIAction*>(CreateUnitAiAction(ERoundAction::EnemyAi, layer, {}).get()), nullptr)
        << "without one, the round parts' action";
    // The installed AI outlives this test, so the previous one is kept and put back at the end.
    // The checks in between are EXPECTs, which do not leave the function, so the restoring line is
    // reached.
    IBattleUnitAi* previous = setBattleUnitAi(manager());
    EXPECT_NE(dynamic_cast<CBlueSpriteAIAction*>(CreateUnitAiAction(ERoundAction::EnemyAi, layer, {}).get()), nullptr);
    EXPECT_NE(dynamic_cast<CSpriteAppointAction*>(CreateUnitAiAction(ERoundAction::Appoint, layer, {}).get()), nullptr);
    EXPECT_NE(CreateUnitAiAction(ERoundAction::Talk, layer, {}), nullptr) << "other actions stay the parts'";
    setBattleUnitAi(previous);
}

} // namespace
