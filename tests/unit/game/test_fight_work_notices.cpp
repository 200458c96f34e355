/*
 * Checks the notices that pass between two marches, or between a march and a city, without running
 * a day. SetUp sends the computer's camp 1 and the player's camp 0 against each other; a test then
 * sets the camps, the siege and the screens' answers, creates a notice and reads the combined
 * result through poll. A camp with active 0 counts as vanished, which can change the result or
 * leave nobody to ask. The statement notice also writes into both works and can turn or halt the
 * player's march.
 */
#include "FightWorkFixture.h"

#include "game/CAffairs.h"
#include "game/FightNotifyDispatch.h"
#include "game/FightNotifyMeeting.h"
#include "game/FightNotifySiege.h"
#include "game/FightNotifyStatement.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class FightNotices : public FightWorkFixture {
protected:
    void SetUp() override
    {
        FightWorkFixture::SetUp();
        computerMarch().startAttackTroops(&playerMarch(), forceOf(officer(3), 1000));
        playerMarch().startAttackTroops(&computerMarch(), forceOf(officer(2), 1000));
    }
    CWork& computerMarch() { return workOf(officer(3)); } // camp 1
    CWork& playerMarch() { return workOf(officer(2)); }   // camp 0, city 2 of sub-camp 1
};

TEST_F(FightNotices, AMeetingCombinesBothAnswers)
{
    struct Case {
        // The asking side is the computer's march, so this speaks of camp 1 and the next flag of
        // the player's camp 0.
        bool ownCampGone;
        bool otherCampGone;
        int playerFormation;
        int expected;
    };
    const Case cases[] = {
        {false, false, 11, 11}, // both fight automatically
        {false, false, 12, 12}, // the other side asks for the battle map
        {true, false, 12, 16},  // a vanished asking camp fights a fast fight whatever the other says
        {false, true, 12, 11},  // a vanished other camp leaves the asking side to decide
    };
    for (const Case& c : cases) {
        // Both camps are written for each case, so one switched off by a case is back for the
        // next.
        camp(1)->active = c.ownCampGone ? 0 : 1;
        camp(0)->active = c.otherCampGone ? 0 : 1;
        screens.formationAnswer = c.playerFormation;
        CFightWorkNotify1 notice;
        notice.create(&computerMarch(), &playerMarch(), 0);
        EXPECT_EQ(notice.poll(), c.expected) << c.ownCampGone << c.otherCampGone << c.playerFormation;
    }
}

TEST_F(FightNotices, ASiegeOfABesiegedOrOwnerlessCityReadsNoResistanceAtOnce)
{
    screens.sortie = 5;
    CFightWorkNotify0 asked;
    asked.create(&computerMarch(), city(2), 1);
    EXPECT_EQ(asked.poll(), 5) << "the player resists from the alert";
    city(2)->setSiege(1);
    CFightWorkNotify0 besieged;
    // The screen is still set to answer 5, so the 4 can only come from the siege.
    besieged.create(&computerMarch(), city(2), 1);
    EXPECT_EQ(besieged.poll(), 4);
    // With the siege lifted, the next 4 comes from the vanished camp alone.
    city(2)->setSiege(0);
    camp(0)->active = 0;
    CFightWorkNotify0 ownerless;
    ownerless.create(&computerMarch(), city(2), 1);
    EXPECT_EQ(ownerless.poll(), 4);
}

TEST_F(FightNotices, ADispatchNoticeIsAcknowledged)
{
    CTroopsDispatchNotify notice;
    notice.create(&computerMarch(), city(2));
    EXPECT_EQ(notice.poll(), 15);
    camp(0)->active = 0;
    CTroopsDispatchNotify vanished;
    vanished.create(&computerMarch(), city(2));
    EXPECT_EQ(vanished.poll(), 15);
}

TEST_F(FightNotices, ThePlayersStatementDecidesForBothWorksAndActsOnHisOwn)
{
    // A started work is still in state 0, so it is set running by hand. It also gets a path,
    // because the pause is kept on the path.
    playerMarch().state = 1;
    CFightWork::data(playerMarch())->march = std::make_unique<CTroopsWalkAndCheck>();
    // 0 leaves the statement open: both works hold 1, pending, until answerStatement supplies the
    // player's choice.
    screens.statement = 0;
    CFightWorkNotify2 notice;
    notice.create(&computerMarch(), &playerMarch(), 0, 3);
    EXPECT_EQ(notice.getPlayerSide(), CFightWorkNotify2::kOther);
    EXPECT_EQ(CFightWork::data(computerMarch())->statementResult, 1);
    EXPECT_EQ(CFightWork::data(playerMarch())->statementResult, 1);
    EXPECT_EQ(notice.poll(), 1) << "pending until the player answers, though the computer has";
    screens.answerStatement(14);
    EXPECT_EQ(notice.poll(), 14);
    EXPECT_EQ(CFightWork::isPaused(playerMarch()), 1) << "his own march halts";

    CFightWorkNotify2 retreat;
    screens.statement = 8;
    retreat.create(&computerMarch(), &playerMarch(), 0, 3);
    EXPECT_EQ(retreat.poll(), 8);
    EXPECT_EQ(playerMarch().getState(), 3);
}

TEST_F(FightNotices, APlayersAnswerAfterTheNoticeWasDroppedGoesNowhere)
{
    screens.statement = 0;
    {
        // The scope destroys the notice while the question is still open. The late answer 8, which
        // would otherwise set state 3, must neither reach the dead object nor turn the march.
        CFightWorkNotify2 notice;
        notice.create(&computerMarch(), &playerMarch(), 0, 3);
    }
    screens.answerStatement(8); // the screen closes after the march gave the question up
    EXPECT_EQ(playerMarch().getState(), 0);
}

TEST_F(FightNotices, ComputerCampsAnswerTheStatementByTheFightsOutcome)
{
    camp(0)->active = 0; // leaves the computer's answer alone
    struct Case {
        int cityFlag;
        int fightResult;
        int expected;
    };
    // A lost fight (2) is answered with 8 in both places, while a won one (3) gives 7 at a city
    // and 10 in the field.
    for (const Case c : {Case{1, 3, 7}, Case{1, 2, 8}, Case{0, 3, 10}, Case{0, 2, 8}}) {
        CFightWorkNotify2 notice;
        notice.create(&computerMarch(), &playerMarch(), c.cityFlag, c.fightResult);
        EXPECT_EQ(notice.getPlayerSide(), CFightWorkNotify2::kNone);
        EXPECT_EQ(notice.poll(), c.expected) << c.cityFlag << " " << c.fightResult;
    }
}

} // namespace
