/*
 * Plays marches through the fixture's day loop and checks their phase, the officers' tallies and
 * the city slots along the way. A test sets what the services and screens will answer, starts
 * works through the officers, then runs days until an awaited phase comes up or a work ends with
 * the answer 3. In the field fights both works are run together until that phase, after which the
 * attacker is stepped alone. State 1 is a march under way, 2 an engaged one and 3 one turned back.
 */
#include "FightWorkFixture.h"

#include "general/CArmyUnit.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class FightWork : public FightWorkFixture {
protected:
    CWork& attacker() { return workOf(officer(3)); } // camp 1, from city 3 at (11, 5)
    CWork& defender() { return workOf(officer(2)); } // the player's camp 0, from city 2 at (8, 5)
    // The two marches set out against each other, each aiming at where the other stands.
    void startFieldMarches()
    {
        // Both positions have to stand before the first start, since each march aims at the
        // other's place. They are map pixels: city 3 at tile (11, 5) is (396, 180) with tiles of
        // 36 pixels.
        for (CWork* w : {&attacker(), &defender()})
            w->setPosition(w->getCity()->getMapPosition().first, w->getCity()->getMapPosition().second);
        // The sizes do not settle the fight: with 3000 against 2000 the attacker still loses when
        // autoResult is 2.
        officer(3)->startAttackTroopsWork(&defender(), forceOf(officer(3), 3000));
        officer(2)->startAttackTroopsWork(&attacker(), forceOf(officer(2), 2000));
    }
};

TEST_F(FightWork, AMarchOnACityWithoutOfficersTakesItWithoutAFight)
{
    emptyCity(2);
    const CTroops force = forceOf(officer(3), 1000);
    officer(3)->startAttackCityWork(city(2), force);
    ASSERT_EQ(attacker().getType(), CFightWork::kType);
    EXPECT_EQ(attacker().getTargetCity(), city(2));
    EXPECT_EQ(city(3)->getArmySlot(2).soldiers, 0) << "the force left its city";

    int answer = 0;
    // The bound of ten days turns a march that never ends into a failed check instead of a hang.
    for (int day = 1; day <= 10 && answer != 3; ++day)
        answer = runDay(attacker(), day);
    EXPECT_EQ(answer, 3);
    ASSERT_EQ(services.captures.size(), 1u);
    EXPECT_EQ(services.captures[0], std::make_pair(4, 3)) << "notify result 4, fight result 3";
    EXPECT_EQ(city(2)->getCityOwner(), camp(1));
    EXPECT_EQ(city(2)->getSiege(), 0);
    EXPECT_TRUE(attacker().isIdle()) << "the force stays as the city's garrison";
    EXPECT_EQ(city(2)->getArmySlot(2).soldiers, 1000);
    EXPECT_EQ(officer(3)->getCity(), city(2));
    EXPECT_TRUE(campaignInPlay().works.empty());
}

TEST_F(FightWork, AWonFieldFightFollowedByARetreatHoldsTwoTicksAndEndsTheMarchOnTheThird)
{
    // Without a battlefield under them two forces pass each other, so the marches would not fight.
    services.fields = true;
    // 3 is a win for the attacking side and 2 a loss.
    services.autoResult = 3;
    services.autoDecidingDay = 2;
    screens.statement = 8; // the player's beaten force asks for the retreat of both
    startFieldMarches();

    // Kept outside the loop because later ticks go on from it: when the loop stops, day is the
    // next one to run and day - 1 the last one run.
    int day = 1;
    for (; day <= 6 && attacker().getPhase() != CFightWork::kRetreatWait1; ++day)
        runDayOf({&attacker(), &defender()}, day);
    ASSERT_EQ(attacker().getPhase(), CFightWork::kRetreatWait1) << "the fight was fought on day " << day - 1;
    EXPECT_EQ(services.autoFights, 1);
    EXPECT_EQ(attacker().getState(), 3);
    EXPECT_EQ(defender().getState(), 3) << "the player's retreat answer turns his own force home too";
    EXPECT_EQ(officer(3)->getBattleVictory(), 1);
    EXPECT_EQ(officer(2)->getBattleFail(), 1);
    EXPECT_EQ(defender().troops.units[0].morale, 30);
    EXPECT_EQ(screens.statementsAsked, 1);
    // Fought in the field, not at a city: the statement offers no garrison and no sack.
    EXPECT_EQ(screens.lastStatement.atCity, 0);

    const int x = attacker().posx;
    EXPECT_EQ(runDay(attacker(), day++), 1);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kRetreatWait2);
    EXPECT_EQ(runDay(attacker(), day++), 1);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kRetreatEnd);
    EXPECT_EQ(attacker().posx, x) << "held for two ticks";
    // The path object lives through both waits and is dropped on the third tick, when walkBack
    // takes its place.
    ASSERT_NE(CFightWork::data(attacker())->march, nullptr);
    runDay(attacker(), day++);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kWalkingHome);
    EXPECT_EQ(CFightWork::data(attacker())->march, nullptr) << "the march ended on the third tick";
    EXPECT_NE(CFightWork::data(attacker())->walkBack, nullptr);
}

TEST_F(FightWork, AWonFightFollowedByGoingOnHoldsTwoTicksThenMarchesAgain)
{
    services.fields = true;
    services.autoResult = 3;
    services.autoDecidingDay = 2;
    screens.statement = 9;
    startFieldMarches();
    int day = 1;
    for (; day <= 6 && attacker().getPhase() != CFightWork::kContinueWait1; ++day)
        runDayOf({&attacker(), &defender()}, day);
    ASSERT_EQ(attacker().getPhase(), CFightWork::kContinueWait1);
    runDay(attacker(), day++);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kContinueWait2);
    runDay(attacker(), day++);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kResumeAfterVictory);
    // Resuming takes a tick of its own, and it has to bring the state back to 1, as a path does
    // not move a work in state 2.
    runDay(attacker(), day++);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kMarching);
    EXPECT_EQ(attacker().getState(), 1);
}

TEST_F(FightWork, ALostFightSendsTheAttackerHomeAtOnce)
{
    services.fields = true;
    services.autoResult = 2;
    services.autoDecidingDay = 3;
    screens.statement = 10;
    startFieldMarches();
    for (int day = 1; day <= 8 && attacker().getPhase() != CFightWork::kWalkingHome; ++day)
        runDayOf({&attacker(), &defender()}, day);
    EXPECT_EQ(attacker().getPhase(), CFightWork::kWalkingHome);
    EXPECT_EQ(officer(3)->getBattleFail(), 1);
    EXPECT_EQ(officer(2)->getBattleVictory(), 1);
    EXPECT_EQ(attacker().troops.units[0].morale, 30);
}

TEST_F(FightWork, TheWalkHomeEndsOnlyWithinTenPixelsOfTheHomeCell)
{
    officer(3)->startAttackCityWork(city(2), forceOf(officer(3), 1000));
    runDays(attacker(), 1, 2);
    ASSERT_EQ(attacker().getPhase(), CFightWork::kMarching);
    // cancel answers 0 when the force has to walk back and 1 when it is dissolved on the spot, as
    // happens before any day was run.
    EXPECT_EQ(attacker().cancel(), 0) << "a march under way is told to retreat";
    runDay(attacker(), 3);
    ASSERT_EQ(attacker().getPhase(), CFightWork::kWalkingHome);
    // Home moves while the force walks back: the route used up at the old city is built again.
    city(3)->removeGeneral(officer(3), true);
    city(4)->addOfficer(officer(3));
    const auto home = city(4)->getMapPosition();
    int answer = 0;
    int day = 4;
    for (; day <= 20 && answer != 3; ++day)
        answer = runDay(attacker(), day);
    ASSERT_EQ(answer, 3);
    // The loop adds one after the day that ended the walk, so more than 7 means it ended on day 7
    // or later, after at least four days of walking counted from day 4.
    EXPECT_GT(day, 7) << "the walk went on past the old home";
    EXPECT_LE(std::abs(attacker().posx - home.first), 10);
    EXPECT_LE(std::abs(attacker().posy - home.second), 10);
    EXPECT_TRUE(attacker().isIdle());
    EXPECT_EQ(city(4)->getArmySlot(2).soldiers, 1000) << "the force went into the general's city";
}

TEST_F(FightWork, ADefendingForceIsRecordedByTheMarchItGoesOutAgainst)
{
    officer(3)->startAttackCityWork(city(2), forceOf(officer(3), 1000));
    defender().startReinforcement(&attacker(), forceOf(officer(2), 500));
    EXPECT_EQ(CFightWork::data(attacker())->defendWork, &defender());
}

TEST_F(FightWork, CancellingBeforeTheMarchLeftDissolvesTheForceAtOnce)
{
    officer(3)->startAttackCityWork(city(2), forceOf(officer(3), 1000));
    EXPECT_EQ(attacker().cancel(), 1);
    EXPECT_TRUE(attacker().isIdle());
    EXPECT_EQ(city(3)->getArmySlot(2).soldiers, 1000);
    EXPECT_TRUE(campaignInPlay().works.empty());
}

TEST_F(FightWork, AFastFightFollowsWhenTheAskingSideHasNoCampLeft)
{
    services.fields = true;
    startFieldMarches();
    runDayOf({&attacker(), &defender()}, 1);
    runDayOf({&attacker(), &defender()}, 2);
    // Camp 1 is the asking side here. It vanishes after two days of approach, so the meeting on
    // day 3 is settled by a fast fight instead of an automatic one.
    camp(1)->active = 0;
    runDay(attacker(), 3);
    EXPECT_EQ(services.fastFights, 1);
    EXPECT_EQ(services.autoFights, 0);
}

} // namespace
