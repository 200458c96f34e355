/*
 * Puts battle units on a test grid and calls the entry points that start their work: BeginAction,
 * BeginAttack, CallWeapon and LoseGeneral. What comes of a call is read from the unit, its member,
 * the layer and the recording doubles for feedback and world. An action that plays over time is
 * stepped by runAction until it reports its end. Flags on the layer must be set before the call
 * that reads them.
 */
#include <gtest/gtest.h>

#include "UnitActionDoubles.h"
#include "general/GeneralLinks.h"
#include "map/mapsprite/CFieldUnits.h"
#include "world/CCamp.h"

namespace {

class UnitEntryPoints : public UnitActionTest {
protected:
    // Steps the unit's action and its frames until the action is over; the milliseconds it took.
    int runAction(CMapSprite* unit)
    {
        // Update takes seconds and the clock milliseconds, so 0.05f and 50 must change together.
        // An action over at its eleventh step returns 10 * 50 = 500, one over at its first step
        // returns 0.
        for (int frame = 0; frame < 400; ++frame) {
            if (unit->StepAction(0))
                return frame * 50;
            unit->Update(0.05f);
            advanceClock(50);
        }
        // The -1 would pass a check such as "less than 500", so the failure is recorded here as
        // well.
        ADD_FAILURE() << "the action never ended";
        return -1;
    }
};

} // namespace

TEST_F(UnitEntryPoints, ABoatAttacksCloseOrRangedByTheDistance)
{
    // The boat stands on column 5. Column 7 is two tiles away and gives kind 29, column 6 is
    // adjacent and gives kind 28, through BeginAction and BeginAttack alike.
    CBattleUnit* boat = unitOf(kSideFirst, 1, 5, 5);
    boat->m_onWater = 1;
    memberOf(boat)->boatType = 33;
    struct Case {
        int column, kind;
    } cases[] = {{7, 29}, {6, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        boat->BeginAction(0, grid->GetTile(c.column, 5));
        EXPECT_EQ(boat->m_actionKind, c.kind);
        boat->BeginAttack(grid->GetTile(c.column, 5), nullptr);
        EXPECT_EQ(boat->m_actionKind, c.kind);
    }
    boat->BeginAction(5, grid->GetTile(7, 5));
    EXPECT_EQ(boat->m_actionKind, 30) << "the volley of boat type 33";
}

TEST_F(UnitEntryPoints, AFreeActionFlagIsSpentInsteadOfEnergy)
{
    std::string rows;
    // Skills 1 to 20 all cost 40, so the cost does not depend on which row an action looks up.
    for (int n = 1; n <= 20; ++n)
        rows += (n > 1 ? "," : "") + skillRow(n, "\"SkillPoint\": 40");
    useBattleSkills(rows);
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 5);
    memberOf(unit)->energy = 100;
    // Each flag pays for one action and is cleared by it. Three actions begin here: two are
    // covered by the flags and leave 100, the third pays 100 - 40 = 60.
    layer->m_freeNextAction = 1;
    unit->BeginAction(7, unit->m_tile);
    EXPECT_EQ(memberOf(unit)->energy, 100);
    EXPECT_EQ(layer->m_freeNextAction, 0);
    layer->m_freeNextActionBySkill = 1;
    unit->BeginAction(7, unit->m_tile);
    EXPECT_EQ(memberOf(unit)->energy, 100);
    EXPECT_EQ(layer->m_freeNextActionBySkill, 0);
    unit->BeginAction(7, unit->m_tile);
    EXPECT_EQ(memberOf(unit)->energy, 60) << "without a flag the cost is paid";
}

TEST_F(UnitEntryPoints, AFailedWeatherTacticEndsWithoutItsWaitAndSound)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 5);
    for (int succeeded : {0, 1}) {
        SCOPED_TRACE(succeeded);
        // Sounds and the tactic counter add up over runs, so both start afresh for each outcome.
        feedback = RecordingFeedback();
        layer->m_tacticCounter = 0;
        unit->BeginAction(12, unit->m_tile);
        // Written after BeginAction and before the first step, so the steps work with the outcome
        // the test chose.
        unit->m_hitSucceeded = succeeded;
        const int took = runAction(unit);
        const bool sounded = std::count(feedback.sounds.begin(), feedback.sounds.end(), 52) == 1;
        EXPECT_EQ(sounded, succeeded == 1);
        if (succeeded) {
            EXPECT_GE(took, 500);
            EXPECT_EQ(layer->m_tacticCounter, 1);
        } else {
            EXPECT_LT(took, 500) << "over once the encourage animation has ended";
            EXPECT_EQ(layer->m_tacticCounter, 0);
        }
        EXPECT_EQ(unit->m_step, 0);
    }
}

TEST_F(UnitEntryPoints, AMachineIsCalledOnceAndTheArmyEntryGivesItUp)
{
    world.practice = true;
    CBattleUnit* unit = unitOf(kSideFirst, 1, 5, 5);
    memberOf(unit)->m_weaponType = 39;
    unit->m_allyGroup = 2;
    layer->m_machineTile = grid->GetTile(6, 5);
    unit->CallWeapon();
    // The second call gets a different tile, so an occupied (6, 5) cannot be what prevents a
    // second machine. The first call has already set m_weaponType to 0.
    layer->m_machineTile = grid->GetTile(4, 5);
    unit->CallWeapon();
    int machines = 0;
    for (const CMapSprite* each : layer->m_unitSprites)
        machines += each->m_armyType == 39 ? 1 : 0;
    EXPECT_EQ(machines, 1);
    CMapSprite* machine = grid->GetTile(6, 5)->unit;
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->m_acted, 1);
    EXPECT_EQ(machine->m_allyGroup, 2);
    EXPECT_EQ(machine->m_side, kSideFirst);
    EXPECT_EQ(memberOf(unit)->m_weaponType, 0);
    EXPECT_EQ(world.clearedWeapons, std::vector<int>{memberOf(unit)->generalId}) << "a practice battle's too";
    EXPECT_NE(feedback.find(657), nullptr);
}

TEST_F(UnitEntryPoints, TakingAMainGeneralPromotesTheViceOrEmptiesTheUnit)
{
    CBattleUnit* winner = unitOf(kSideFirst, 1, 5, 5);
    CBattleUnit* led = unitOf(kSideSecond, 1, 6, 5);
    memberOf(led)->viceId = 4202;
    // Kept before the call, because promoting the vice overwrites generalId with 4202.
    const int main = memberOf(led)->generalId;
    winner->LoseGeneral(led, main);
    EXPECT_EQ(memberOf(led)->generalId, 4202);
    EXPECT_EQ(memberOf(led)->viceId, 0);
    EXPECT_EQ(led->m_leaderless, 0);
    EXPECT_FALSE(led->IsDefeated());

    // The vice's place is now empty, so the same call has nobody to promote and the unit loses its
    // soldiers.
    winner->LoseGeneral(led, 4202);
    EXPECT_EQ(led->m_leaderless, 1);
    EXPECT_EQ(led->Soldiers(), 0);
    EXPECT_TRUE(led->IsDefeated());
    EXPECT_NE(feedback.find(670), nullptr);
    EXPECT_EQ(world.asked, (std::vector<int>{main, 4202}));
}

TEST_F(UnitEntryPoints, ACampLeaderIsNeverTaken)
{
    CBattleUnit* winner = unitOf(kSideFirst, 1, 5, 5);
    CBattleUnit* led = unitOf(kSideSecond, 1, 6, 5);
    CGeneral* leader = &freshGeneral(memberOf(led)->generalId);
    CCamp camp;
    leader->camp = &camp;
    LeaderLinks links(leader);
    IGeneralLinks* previous = setGeneralLinks(&links);
    winner->LoseGeneral(led, leader->getId());
    // Both the links and the camp live on this test's stack, so the global links and the leader's
    // pointer are put back before they go.
    setGeneralLinks(previous);
    leader->camp = nullptr;
    EXPECT_EQ(led->Soldiers(), 5000);
    EXPECT_EQ(memberOf(led)->generalId, leader->getId());
    EXPECT_TRUE(world.asked.empty()) << "no work is even asked";
    EXPECT_EQ(feedback.find(664), nullptr);
}
