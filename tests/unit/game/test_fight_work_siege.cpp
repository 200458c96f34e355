/*
 * Fights sieges through the day loop and checks who holds the city afterwards. The first test runs
 * the attacker's work day by day until it answers 3, the city changes owner or 60 days have
 * passed. The paired cases run two works on the same day, the march and the sortie that the
 * fixture itself sends as the affairs AI, and hold the result statement open so that both forces
 * can be counted before it is answered. What the fixtures install is global, so the base is set up
 * first and torn down last.
 */
#include "FightWorkFixture.h"

#include "battlefield/CBattlefieldFightServices.h"
#include "common/ReportLog.h"
#include "game/AffairsServices.h"
#include "game/BattleReportList.h"
#include "game/CTurnBased.h"
#include "game/FightCodes.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

namespace {

// The march of camp 1 against the player's city 2, which resists: fought by the game's own automatic fight
// instead of a scripted one.
class DefendedSiege : public FightWorkFixture {
protected:
    CWork& attacker() { return workOf(officer(3)); }
    void SetUp() override
    {
        FightWorkFixture::SetUp();
        CBattlefieldFightServices::install();
    }
    void TearDown() override
    {
        CBattlefieldFightServices::uninstall();
        FightWorkFixture::TearDown();
    }
};

TEST_F(DefendedSiege, AStrongMarchBeatsTheGarrisonAndTakesTheCity)
{
    // A reference into the city's own slot, so these values are what the march finds there.
    CArmyUnit& garrison = city(2)->getArmySlot(2);
    garrison.armyType = 2;
    garrison.soldiers = 500;
    garrison.morale = 60;
    // Remembered before the march, so that the loop can stop on the change of owner as well as on
    // the answer 3.
    const CCamp* defender = city(2)->getCityOwner();
    screens.sortie = FWQ_RESIST;
    const CTroops force = forceOf(officer(3), 20000);
    officer(3)->startAttackCityWork(city(2), force);
    ASSERT_EQ(attacker().getType(), CFightWork::kType);

    int answer = 0;
    int day = 1;
    for (; day <= 60 && answer != 3 && city(2)->getCityOwner() == defender; ++day)
        answer = runDay(attacker(), day);
    // The loop adds one to day after the last day it ran, hence the minus one: a city taken on day
    // 5 leaves the loop with day at 6.
    EXPECT_EQ(city(2)->getCityOwner(), camp(1)) << "taken by day " << day - 1 << ", answer " << answer;
    // The march brought 20,000, so a larger number here would mean that men of the garrison had
    // been added.
    EXPECT_LE(city(2)->getArmySlot(2).soldiers, 20000) << "the beaten garrison is not merged into the victors";
    EXPECT_TRUE(attacker().isIdle()) << "the force stays as the city's garrison";
    EXPECT_TRUE(campaignInPlay().works.empty());
}

// One row gives the soldiers of both sides and the expected winner. For {20000, 1000, true} the
// report must say 3 and city 3 must pass to camp 0; for {1000, 20000, false} it must say 2 and the
// owner must stay.
struct AtOnceCase {
    int ours;
    int theirs;
    bool weWin;
};

// The player's march from city 2 on city 3 of camp 1, whose officer goes out against it with the city's force;
// the player settles the fight at once on the formation screen.
class SettledAtOnce : public DefendedSiege, public IAffairsAI, public testing::WithParamInterface<AtOnceCase> {
protected:
    CWork& march() { return workOf(officer(2)); }
    CWork& sortie() { return workOf(officer(3)); }
    void SetUp() override
    {
        DefendedSiege::SetUp();
        affairsservices::setAI(this);
        // The test expects exactly one battle report, so entries left by earlier tests must go
        // first.
        battlereports::clear();
        // The exchanges' losses scale by this setting: the middle level.
        CCampManager::getInstance()->setSetting(kAiDefenceIntensity, 2);
        screens.formationAnswer = FWQ_AT_ONCE;
        screens.statement = 0; // held open until the test has read both forces
    }
    void TearDown() override
    {
        // The AI set in SetUp is this fixture, which is destroyed after the test, so the services
        // must let go of it before that.
        affairsservices::setAI(nullptr);
        battlereports::clear();
        DefendedSiege::TearDown();
    }
    // Returning false for other cities keeps their officers out, so that the defending side is the
    // officer of city 3 with exactly the case's soldiers.
    bool sendSortieForce(CCity* at, CWork* work) override
    {
        if (at != city(3))
            return false;
        sortie().startReinforcement(work, forceOf(officer(3), GetParam().theirs));
        return true;
    }
};

TEST_P(SettledAtOnce, TheTwoForcesFightItOutAndTheStrongerWins)
{
    const AtOnceCase c = GetParam();
    CCamp* owner = city(3)->getCityOwner();
    officer(2)->startAttackCityWork(city(3), forceOf(officer(2), c.ours));
    int day = 1;
    // Stops at the open statement and not at a change of owner, because the losses are read while
    // the statement is still unanswered.
    for (; day <= 60 && !screens.openStatement; ++day)
        runDayOf({&march(), &sortie()}, day);
    ASSERT_TRUE(screens.openStatement) << "the fight was not settled";

    // An assertion, not an expectation: back() on an empty list would be undefined.
    ASSERT_EQ(battlereports::all().size(), 1u);
    const TBattleReport& fight = battlereports::all().back();
    EXPECT_EQ(fight.cityId, 3);
    EXPECT_EQ(fight.attackerGeneral, officer(2)->getId());
    EXPECT_EQ(fight.defenderGeneral, officer(3)->getId());
    EXPECT_EQ(fight.origin[0], c.ours);
    EXPECT_EQ(fight.origin[1], c.theirs);
    // The result is seen from the attacker's side, 3 for won and 2 for lost.
    EXPECT_EQ(fight.result, c.weWin ? 3 : 2);
    EXPECT_EQ(services.fastFights, 0) << "not the fight of a side whose camp is gone";
    // Both forces paid for it, the beaten one most.
    const int ourLoss = c.ours - march().troops.getSoldierTotal();
    const int theirLoss = c.theirs - sortie().troops.getSoldierTotal();
    EXPECT_GT(ourLoss, 0);
    EXPECT_GT(theirLoss, 0);
    // Picks the winner's loss and the winner's starting size. The winner starts with 20,000 in
    // both cases, so it must lose fewer than 10,000.
    EXPECT_LT(c.weWin ? ourLoss : theirLoss, (c.weWin ? c.ours : c.theirs) / 2);

    screens.answerStatement(FWQ_GARRISON);
    // The answer takes effect on a further day. The loop has already moved day past the one on
    // which the statement opened, so no day is run twice.
    runDayOf({&march(), &sortie()}, day);
    bool reported = false;
    // A line that contains the city's name is enough, so the test does not depend on the wording
    // of the report.
    for (const CReportLog::Line& line : CReportLog::getInstance()->lines())
        reported = reported || line.text.find(city(3)->getName()) != std::string::npos;
    if (c.weWin) {
        EXPECT_EQ(city(3)->getCityOwner(), camp(0));
        EXPECT_TRUE(reported) << "the taking is not in the report log";
    } else {
        EXPECT_EQ(city(3)->getCityOwner(), owner);
        EXPECT_EQ(march().getState(), 3) << "the beaten force goes home";
    }
}

INSTANTIATE_TEST_SUITE_P(LargeAndSmall, SettledAtOnce,
                         testing::Values(AtOnceCase{20000, 1000, true}, AtOnceCase{1000, 20000, false}));

} // namespace
