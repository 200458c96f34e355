/*
 * Exercises a single rider: the values he gets from horse and ability, his movement along a lane,
 * the bounds on speed, mana and stamina, and the playing of his actions. Riders start out waiting
 * and move only after StartRun; Update then advances them until the finish line clears their
 * states. Speed is kept in points, with 500 points making one unit a second. Action tests register
 * frames and anchors in the fixture before they create the rider, then step time and watch the
 * sprite, the current action and the completion callback.
 */
#include "RaceFixture.h"

#include "horserace/RaceTrack.h"

#include "2d/CCNode.h"
#include "2d/CCSprite.h"

#include <gtest/gtest.h>

namespace {

using RiderTest = RaceFixture;

TEST_F(RiderTest, HorseAndAbilityGiveTheRidersValues)
{
    CHorseRacePlayer* rider = addRider(0);
    EXPECT_EQ(rider->getChargeBonus(), 15000);
    EXPECT_EQ(rider->getStamina(), 200000);
    EXPECT_EQ(rider->getMaxStamina(), 200000);
    // A rider without a race horse has 100,000, so horse and ability bring 15,000 here.
    EXPECT_EQ(rider->getBaseSpeed(), 115000);
    EXPECT_EQ(rider->getSkillPower(), 200000);
    EXPECT_EQ(rider->getMana(), 0);
    EXPECT_EQ(rider->getMaxMana(), 1000000);
    EXPECT_EQ(rider->getStates(), std::vector<int>{kRiderWaiting});
    EXPECT_EQ(rider->getPosition(), racetrack::laneStart(0));
    EXPECT_NEAR(rider->getRemainingDistance(), 20000.0f, 1.0f);
    ASSERT_NE(rider->getBodyNode(), nullptr);
    EXPECT_EQ(rider->getBodyNode()->getParent(), track);

    // The base speed stops at the top speed.
    EXPECT_EQ(addRider(1, 20, 15, 10, 200)->getBaseSpeed(), 300000);
}

TEST_F(RiderTest, EveryLaneIsTwentyThousandUnitsAlongOneDirection)
{
    for (int lane = 0; lane < racetrack::kLaneCount; ++lane) {
        const cocos2d::Vec2 start = racetrack::laneStart(lane);
        const cocos2d::Vec2 finish = racetrack::laneFinish(lane);
        EXPECT_NEAR(start.distance(finish), 20000.0f, 1.0f) << lane;
        // Dividing by the lane's own length gives a unit vector that can be compared with the
        // shared direction.
        const cocos2d::Vec2 along = (finish - start) / start.distance(finish);
        EXPECT_NEAR(along.x, racetrack::direction().x, 1e-4f) << lane;
        EXPECT_NEAR(along.y, racetrack::direction().y, 1e-4f) << lane;
    }
}

TEST_F(RiderTest, SpeedPointsMoveHimAlongHisLaneToExactlyTheLine)
{
    CHorseRacePlayer* rider = addRider(2);
    rider->Update(0.5f);
    EXPECT_EQ(rider->getPosition(), racetrack::laneStart(2)) << "a waiting rider stays";
    rider->StartRun();
    // These two states are also here for the end of the test: finishing must wipe them and leave
    // kRiderFinished alone in the list.
    rider->AddState(kRiderDefended);
    rider->AddState(kRiderCharging);
    rider->AddSpeedModifier(-30000); // 115,000 + 15,000 charging - 30,000: 200 units a second
    const float before = rider->getRemainingDistance();
    rider->Update(0.5f);
    // 100,000 points are 200 units a second, so half a second covers 100 units.
    EXPECT_NEAR(rider->getPosition().distance(racetrack::laneStart(2)), 100.0f, 0.01f);
    EXPECT_NEAR(before - rider->getRemainingDistance(), 100.0f, 0.05f);
    EXPECT_FLOAT_EQ(rider->getRaceTime(), 0.5f);
    int steps = 1;
    // The step limit keeps the loop finite should the rider never reach the line.
    while (!rider->HasState(kRiderFinished) && steps < 1000) {
        rider->Update(0.5f);
        ++steps;
    }
    // 20,000 units at 200 a second take 100 s; the step that would pass the line stops on it and counts no
    // time (which of the last two that is depends on the float rounding of the lane's length).
    EXPECT_NEAR(static_cast<float>(steps) * 0.5f, 100.0f, 0.5f);
    EXPECT_FLOAT_EQ(rider->getRaceTime(), static_cast<float>(steps - 1) * 0.5f);
    EXPECT_EQ(rider->getPosition(), racetrack::laneFinish(2));
    EXPECT_EQ(rider->getBodyNode()->getPosition(), racetrack::laneFinish(2));
    EXPECT_EQ(rider->getRemainingDistance(), 0.0f);
    EXPECT_EQ(rider->getStates(), std::vector<int>{kRiderFinished});
    EXPECT_EQ(rider->getCurrentAction(), "b_burst");
    // A finished rider must not move when he is updated again.
    rider->Update(0.5f);
    EXPECT_EQ(rider->getPosition(), racetrack::laneFinish(2));
}

TEST_F(RiderTest, SpeedStaysWithinItsBoundsWhateverTheModifiers)
{
    CHorseRacePlayer* rider = addRider(0);
    struct Case {
        int modifier;
        bool charging;
        int speed;
    };
    // The third case would give 15,000 and is raised to 50,000; the fourth would give 615,000 and
    // is cut to 300,000. The second adds the 15,000 charge bonus to 115,000.
    const Case cases[] = {{0, false, 115000}, {0, true, 130000}, {-100000, false, 50000}, {500000, false, 300000}};
    for (const Case& c : cases) {
        rider->AddSpeedModifier(c.modifier);
        if (c.charging)
            rider->AddState(kRiderCharging);
        EXPECT_EQ(rider->GetSpeed(), c.speed) << c.modifier;
        // Undoing the modifier and the state lets each case start from the same rider; removing a
        // state he does not have does no harm.
        rider->AddSpeedModifier(-c.modifier);
        rider->RemoveState(kRiderCharging);
    }
}

TEST_F(RiderTest, ManaStaminaAndStatesKeepTheirBounds)
{
    CHorseRacePlayer* rider = addRider(0);
    rider->AddMana(1200000);
    EXPECT_EQ(rider->getMana(), 1000000);
    // Taking more than he has is allowed and ends at zero, not below.
    rider->SubMana(1500000);
    EXPECT_EQ(rider->getMana(), 0);
    rider->AddStamina(5);
    EXPECT_EQ(rider->getStamina(), 200000);
    rider->AddState(kRiderCasting);
    rider->AddState(kRiderCasting);
    // The state was added twice, yet one call removes both entries and returns 1; the result says
    // whether anything was removed, not how many.
    EXPECT_EQ(rider->RemoveState(kRiderCasting), 1);
    EXPECT_FALSE(rider->HasState(kRiderCasting)) << "every entry goes";
    EXPECT_EQ(rider->RemoveState(kRiderCasting), 0);
}

TEST_F(RiderTest, StaminaLossesAtLowStaminaTakeTwoPercentOfTheBaseSpeed)
{
    CHorseRacePlayer* rider = addRider(0);
    rider->SubStamina(100000);
    EXPECT_EQ(rider->getBaseSpeed(), 115000) << "100,000 of 200,000 left: not tired";
    // Stamina goes from 100,000 to 105,000 and then to 95,000, which is exactly half less a
    // twentieth of that half and does not count as tired yet.
    rider->AddStamina(5000);
    rider->SubStamina(10000);
    EXPECT_EQ(rider->getStamina(), 95000);
    EXPECT_EQ(rider->getBaseSpeed(), 115000) << "95,000 left is within a twentieth of half";
    rider->SubStamina(20000);
    EXPECT_EQ(rider->getStamina(), 75000);
    // Two percent of 115,000 is 2,300, taken off the base speed itself.
    EXPECT_EQ(rider->getBaseSpeed(), 112700);
    rider->SubStamina(500000);
    EXPECT_EQ(rider->getStamina(), 0);
    // The cut is made once per loss, whatever its size, and from the speed already lowered: 2,254
    // off 112,700 leaves 110,446.
    EXPECT_EQ(rider->getBaseSpeed(), 112700 - 112700 * 2 / 100);
}

TEST_F(RiderTest, ActionsPlayTheirFramesWithTheirAnchorsAndReturnToTheRun)
{
    addAction("b_stand", 2);
    addAction("b_run", 3);
    addAction("b_darts", 13);
    CHorseRacePlayer* rider = addRider(0);
    // The first step only brings up frame 0; the time counts from the next one.
    step(1, 0.01f);
    EXPECT_EQ(rider->getCurrentAction(), "b_stand");
    EXPECT_EQ(rider->getSprite()->getTextureRect().size, cocos2d::Size(4, 4));
    EXPECT_EQ(rider->getSprite()->getAnchorPoint(), cocos2d::Vec2(0.0f, 0.1f));
    // One frame lasts a 26th of a second, so this moves on to frame 1.
    step(1, 1.0f / 26.0f);
    EXPECT_EQ(rider->getSprite()->getAnchorPoint(), cocos2d::Vec2(0.01f, 0.1f)) << "each frame its own anchor";

    std::vector<std::string> done;
    rider->StartRun();
    rider->PlayAction("b_darts", false, [&](const std::string& action) { done.push_back(action); });
    // Asking for the action that is already playing neither restarts it nor takes over its
    // callback, so "dropped" must never appear in the list.
    rider->PlayAction("b_darts", false, [&](const std::string&) { done.push_back("dropped"); });
    step(1, 0.01f); // the first step shows frame 0 and counts no time
    step(1, 0.45f);
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(rider->getCurrentAction(), "b_darts");
    step(1, 0.06f); // 13 frames at 26 a second: 0.5 s
    EXPECT_EQ(done, std::vector<std::string>{"b_darts"});
    EXPECT_EQ(rider->getCurrentAction(), "b_run");
}

TEST_F(RiderTest, AMissingPictureShowsTheStandByFrameAndAnUnlistedActionStillCompletes)
{
    // Set before the rider is created, as he is given this table and starts standing straight
    // away.
    anchors["b_stand"] = {{0.5f, 0.2f}}; // listed, but no picture in the cache
    CHorseRacePlayer* rider = addRider(0);
    step(1, 0.01f);
    EXPECT_EQ(rider->getSprite()->getTextureRect().size, kStandByRect.size);
    EXPECT_EQ(rider->getSprite()->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.2f));

    int done = 0;
    // This action has no anchor entry and so no frames; it must complete at the next step, or a
    // caller waiting for the callback would hang.
    rider->PlayAction("b_attack1", false, [&](const std::string&) { ++done; });
    step(1, 0.01f);
    EXPECT_EQ(done, 1);
    // He was never started, yet an action that ends still leads to the run and not back to
    // standing.
    EXPECT_EQ(rider->getCurrentAction(), "b_run");
}

} // namespace

namespace {

TEST_F(RiderTest, AGeneralWithoutARaceHorseRidesAtTheBareSpeed)
{
    // Declared before the rider, who gets its address, so that it is destroyed after him.
    CGeneral general(7);
    CHorseRacePlayer rider(track, 1, &general, &anchors);
    rider.Init();
    EXPECT_EQ(rider.getBaseSpeed(), 100000);
    EXPECT_EQ(rider.getStamina(), 0);
    EXPECT_EQ(rider.getChargeBonus(), 0);
}

TEST_F(RiderTest, ARiderGoneBeforeHisActionEndsIsNotCalled)
{
    addAction("b_darts", 13);
    int done = 0;
    {
        CGeneral general(8);
        general.solores = kModel;
        CHorseRacePlayer rider(track, 1, &general, &anchors);
        rider.Init();
        rider.StartRun();
        rider.PlayAction("b_darts", false, [&](const std::string&) { ++done; });
        step(1, 0.01f);
    }
    // 1.2 seconds is well past the half second the 13 frames take, so a callback left behind would
    // have fired.
    step(2, 0.6f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(track->getChildrenCount(), 1) << "his body node stays on the track";
}

} // namespace
