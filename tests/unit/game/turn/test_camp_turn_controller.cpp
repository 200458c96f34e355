/*
 * Drives the per-camp turn controllers of a small three-camp world, camp 0 being the player's and
 * camps 1 and 2 the computer's. The tests first check which affairs object each controller holds
 * and how long a computer camp's turn lasts, then the effects on generals at the month's last day
 * and after courting. The later ones put questions to the affairs and read the answers from a
 * recorder bound as the reply delegate. The fixture supplies the camps, cities, generals and
 * screen doubles, so a question that opens a screen shows up in the doubles' trace.
 */
#include "TurnFixture.h"

#include "common/GameRandom.h"
#include "game/CAutoAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CDeputeAffairs.h"
#include "game/CManualAffairs.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class CampTurnControllerTest : public TurnFixture {
protected:
    CCampTurnController& controller(int index) { return campTurnController(camp(index)); }
};

// Records the answer a question gives through its delegate.
struct Answers {
    // Kept as plain ints in order of arrival, so one comparison checks both the codes and their
    // sequence.
    std::vector<int> codes;
    void take(EFIGHTWORKQUERYCODE code) { codes.push_back(code); }
    // The delegate is bound to this object, so the recorder must outlive the question it is handed
    // to.
    CAffairs::QueryReply* reply() { return galehold::newDelegate(this, &Answers::take); }
};

} // namespace

TEST_F(CampTurnControllerTest, ThePlayersCampGetsHisAffairsAndEveryOtherTheComputers)
{
    EXPECT_EQ(turn()->playerController, &controller(0));
    EXPECT_EQ(controller(0).getAffairs()->isManual(), 1);
    EXPECT_EQ(CManualAffairs::getCurrent(), controller(0).getAffairs());
    for (int index : {1, 2}) {
        EXPECT_EQ(controller(index).getAffairs()->isManual(), 0);
        EXPECT_NE(dynamic_cast<CAutoAffairs*>(controller(index).getAffairs()), nullptr);
    }
    // The player's controller is kept apart in playerController; the order lists the computer
    // camps alone.
    EXPECT_EQ(turn()->turnOrder, (std::vector<CCampTurnController*>{&controller(1), &controller(2)}));
}

TEST_F(CampTurnControllerTest, TheCapitalIsAnsweredByTheCampsOwnAffairsTheOtherCitiesByTheDeputy)
{
    CAffairs* own = controller(0).getAffairs();
    // City 2 is not the player's capital, so its questions go to a separate deputy object. A
    // computer camp, below, uses one object for its capital and its other city alike.
    CAffairs* deputy = controller(0).getAffairsForCity(city(2));
    EXPECT_EQ(controller(0).getAffairsForCity(city(1)), own);
    ASSERT_NE(deputy, nullptr);
    EXPECT_NE(deputy, own);
    EXPECT_NE(dynamic_cast<CDeputeAffairs*>(deputy), nullptr);
    CAffairs* computer = controller(1).getAffairs();
    EXPECT_EQ(controller(1).getAffairsForCity(city(3)), computer);
    EXPECT_EQ(controller(1).getAffairsForCity(city(4)), computer);
}

TEST_F(CampTurnControllerTest, AComputerCampsTurnEndsInTheFrameItsAffairsAreDone)
{
    CCampTurnController& c = controller(1);
    EXPECT_EQ(c.runTurn(0.1f), CCampTurnController::kCallAgain);
    EXPECT_EQ(c.state, 1);
    // Two frames make 0.2 s, short of the quarter second; the third brings 0.3 s and ends the
    // turn.
    EXPECT_EQ(c.runTurn(0.1f), CCampTurnController::kCallAgain);
    EXPECT_EQ(c.runTurn(0.1f), CCampTurnController::kTurnOver);
    EXPECT_EQ(c.state, 0);
    // A fresh turn starts the quarter second again.
    EXPECT_EQ(c.runTurn(0.2f), CCampTurnController::kCallAgain);
    // 0.2 s alone did not end this turn, so the 0.3 s of the previous one was not carried over;
    // 0.2 + 0.3 passes the limit.
    EXPECT_EQ(c.runTurn(0.3f), CCampTurnController::kTurnOver);
}

TEST_F(CampTurnControllerTest, ReleasedAffairsEndTheTurnAtOnce)
{
    controller(1).releaseAffairs();
    EXPECT_EQ(controller(1).getAffairs(), nullptr);
    // Even a frame of zero length ends the turn, as there are no affairs left to wait for.
    EXPECT_EQ(controller(1).runTurn(0), CCampTurnController::kTurnOver);
    EXPECT_EQ(controller(1).getAffairsForCity(city(3)), nullptr);
}

TEST_F(CampTurnControllerTest, GeneralsWhoConscriptTogetherGrowCloserAndALoneOneDoesNot)
{
    CGeneral* a = officer(1);
    CGeneral* b = leader(0);
    a->getWork()->type = 5;
    b->getWork()->type = 5;
    officer(2)->getWork()->type = 5; // alone in city 2
    // Emptied first so that the line counts below come from these steps alone.
    CReportLog::getInstance()->clear();
    controller(0).lastDayStep(campaignInPlay().month);
    EXPECT_EQ(a->getRelation(b->getId()), 2);
    EXPECT_EQ(b->getRelation(a->getId()), 2);
    EXPECT_TRUE(officer(2)->getRelationMap().empty());
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u);
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].kind, 3);

    // A computer camp's pair grows closer without a report to the player.
    leader(1)->getWork()->type = 5;
    officer(3)->getWork()->type = 5;
    controller(1).lastDayStep(campaignInPlay().month);
    EXPECT_EQ(leader(1)->getRelation(officer(3)->getId()), 2);
    // The log was not cleared in between, so the one line is still that of the player's pair.
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), 1u);
}

TEST_F(CampTurnControllerTest, CourtingTouchesOnlyGeneralsOfThePlayersCamp)
{
    CGeneral* own = officer(1);
    CGeneral* other = officer(3);
    other->setLoyalty(90);
    courtGeneralByCamp(other, camp(2));
    EXPECT_EQ(other->getLoyalty(), 90);
    EXPECT_TRUE(other->getRelationMap().empty());

    own->setLoyalty(90);
    courtGeneralByCamp(own, camp(1));
    // The loss varies by chance: 3 or 4 points from 90. The relation gained with the courting
    // camp's leader varies too, from 10 to 19, and must be the same in both directions.
    EXPECT_GE(own->getLoyalty(), 86);
    EXPECT_LE(own->getLoyalty(), 87);
    const int gain = own->getRelation(leader(1)->getId());
    EXPECT_GE(gain, 10);
    EXPECT_LE(gain, 19);
    EXPECT_EQ(leader(1)->getRelation(own->getId()), gain);

    // An inactive camp courts without effect. Loyalty is put back to 90 because the call above
    // lowered it.
    camp(1)->active = 0;
    own->setLoyalty(90);
    courtGeneralByCamp(own, camp(1));
    EXPECT_EQ(own->getLoyalty(), 90);
}

TEST_F(CampTurnControllerTest, TheComputersAnswersComeAtOnce)
{
    CAffairs* ai = controller(1).getAffairs();
    Answers answers;
    ai->marchNoticeReply.reset(answers.reply());
    ai->onMarchAnnounced(nullptr, city(3));
    ai->formationReply.reset(answers.reply());
    ai->askFormation(nullptr, nullptr, 0);
    ai->sortieReply.reset(answers.reply());
    ai->askSortie(nullptr, city(3), 1);
    // 15 answers the march notice, 11 the formation and 4 the sortie, each given before the asking
    // call returns.
    EXPECT_EQ(answers.codes, (std::vector<int>{15, 11, 4}));
    EXPECT_TRUE(ai->marchNoticeReply.empty());
    EXPECT_TRUE(ai->formationReply.empty());
}

TEST_F(CampTurnControllerTest, TheComputersAnswerAfterAnEncounter)
{
    struct Case {
        int side, atCity, outcome, answer;
    };
    // Outcome 2 gives 8 in both cases listed. Under outcome 3 the side and the place decide
    // together: 1 and 1 give 7, 0 and 0 give 8, and a mixed pair gives 10.
    for (Case c :
         {Case{1, 1, 3, 7}, Case{1, 1, 2, 8}, Case{0, 1, 3, 10}, Case{1, 0, 3, 10}, Case{0, 0, 3, 8}, Case{1, 0, 2, 8}})
        EXPECT_EQ(CAutoAffairs::afterBattleAnswer(c.side, c.atCity, c.outcome), c.answer)
            << c.side << c.atCity << c.outcome;
}

// The player's side asks him through a screen for the cities he rules from the capital, and decides itself
// for the others.
TEST_F(CampTurnControllerTest, ThePlayersQuestionsOpenAScreenOnlyForCitiesHeRulesDirectly)
{
    CAffairs* deputy = controller(0).getAffairsForCity(city(2));
    CGeneral* marcher = leader(1);
    Answers answers;
    deputy->sortieReply.reset(answers.reply());
    deputy->askSortie(marcher->getWork(), city(2), 1);
    EXPECT_EQ(doubles.only("alert"), std::vector<std::string>{"alert 0 city 2"});
    EXPECT_EQ(answers.codes, std::vector<int>{5});

    // Placing the city under a subcamp ends direct rule: the same question now gets 4 without a
    // second alert.
    city(2)->subcampid = 2;
    deputy->sortieReply.reset(answers.reply());
    deputy->askSortie(marcher->getWork(), city(2), 1);
    EXPECT_EQ(doubles.only("alert").size(), 1u);
    EXPECT_EQ(answers.codes, (std::vector<int>{5, 4}));

    deputy->marchNoticeReply.reset(answers.reply());
    deputy->onMarchAnnounced(marcher->getWork(), city(2));
    EXPECT_TRUE(doubles.only("talk").empty());
    EXPECT_EQ(answers.codes.back(), 15);
}
