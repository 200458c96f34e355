// The fight on the battle map as the fight work drives it: the answers of both camps (the defender's
// mirrored), the day that ends without a result, the automatic fight that follows a 5, and the player's
// answers while a battle-map fight runs.
#include "../game/FightWorkFixture.h"

#include "battlefield/CManualFightWork.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <memory>
#include <vector>

namespace {

// The scripted services, with the battlefield's own fight on the battle map.
class ManualFightServices : public ScriptedFightServices {
public:
    std::unique_ptr<IFightManualRun> newManualFight() override
    {
        ++manualFights;
        return std::make_unique<CManualFightWork>();
    }
    int manualFights = 0;
};

class ManualFight : public FightWorkFixture {
protected:
    void SetUp() override
    {
        FightWorkFixture::SetUp();
        fightworkservices::set(&manual);
    }
    void TearDown() override
    {
        campaignInPlay().battleWork = nullptr;
        FightWorkFixture::TearDown();
    }
    CWork& computerMarch() { return workOf(officer(3)); } // camp 1
    CWork& playerMarch() { return workOf(officer(2)); }   // the player's camp 0
    ManualFightServices manual;
};

TEST_F(ManualFight, TheDefendersResultsAreMirroredAndADayEndsWithoutAResult)
{
    struct Case {
        bool defender;
        int code, result;
    } cases[] = {{true, 2, 3},  {true, 3, 2},  {true, 5, 5},  {true, 4, 1}, {true, 1, 1},
                 {false, 2, 2}, {false, 3, 3}, {false, 5, 5}, {false, 1, 1}};
    for (const Case& c : cases) {
        CManualFightWork fight;
        fight.answerResult(c.defender, c.code);
        EXPECT_EQ(fight.getFightResult(), c.result) << c.defender << " " << c.code;
    }
    CManualFightWork fight;
    EXPECT_EQ(fight.poll(), 1);
    fight.answerDay(true, 4);
    EXPECT_EQ(fight.poll(), 4) << "a side's day is over";
    fight.nextDay();
    EXPECT_EQ(fight.poll(), 1) << "both camps' days run again";
    fight.answerDay(false, 4);
    fight.answerResult(false, 3);
    EXPECT_EQ(fight.poll(), 3) << "a result stands over the day's end";
    EXPECT_TRUE(CManualFightWork::isRetreatCapital(127));
    EXPECT_TRUE(CManualFightWork::isRetreatCapital(130));
    EXPECT_FALSE(CManualFightWork::isRetreatCapital(126));
}

TEST_F(ManualFight, WithoutABattleScreenThePlayersBattleMapFightGoesOnAutomatically)
{
    services.fields = true;
    manual.fields = true;
    screens.formationAnswer = 12; // the player takes the fight to the battle map
    for (CWork* w : {&computerMarch(), &playerMarch()})
        w->setPosition(w->getCity()->getMapPosition().first, w->getCity()->getMapPosition().second);
    officer(3)->startAttackTroopsWork(&playerMarch(), forceOf(officer(3), 3000));
    officer(2)->startAttackTroopsWork(&computerMarch(), forceOf(officer(2), 2000));
    for (int day = 1; day <= 12 && manual.autoFights == 0; ++day) {
        runDayOf({&computerMarch(), &playerMarch()}, day);
    }
    EXPECT_EQ(manual.manualFights, 1) << "the battle map was opened";
    EXPECT_EQ(manual.autoFights, 1) << "its 5 went on as an automatic fight";
    EXPECT_EQ(campaignInPlay().battleWork, nullptr) << "the battle marker is cleared";
}

TEST_F(ManualFight, WhileABattleMapFightRunsThePlayerAnswersMeetingsWith11AndStatementsWith8)
{
    CManualFightWork fight;
    fight.init(&computerMarch(), &playerMarch(), 0);
    fight.start();
    ASSERT_EQ(campaignInPlay().battleWork, &computerMarch());
    CAffairs* player = campTurnController(camp(0)).getAffairs();
    std::vector<int> codes;
    auto take = [&codes](EFIGHTWORKQUERYCODE code) { codes.push_back(code); };
    city(2)->subcampid = 1;
    player->formationReply = new galehold::CFunctionDelegate<EFIGHTWORKQUERYCODE>(take);
    player->askFormation(&computerMarch(), &playerMarch(), 0);
    player->afterBattleReply = new galehold::CFunctionDelegate<EFIGHTWORKQUERYCODE>(take);
    player->askAfterBattle(&computerMarch(), &playerMarch(), 1, 0, 2, 0);
    EXPECT_EQ(codes, (std::vector<int>{FWQ_AUTO_FIGHT, FWQ_RETREAT}));
    fight.finish();
    EXPECT_EQ(campaignInPlay().battleWork, nullptr);
}

} // namespace

namespace {

// A third march of the attacking camp, running against the defender, joins the battle at the day's end; one
// whose opponent's camp has its capital in cities 127 to 130 turns back instead.
class ManualFightReinforcements : public ManualFight {
protected:
    CWork& helper() { return workOf(officer(4)); } // camp 1, city 4
    void startAll()
    {
        for (CWork* w : {&computerMarch(), &playerMarch(), &helper()})
            w->setPosition(w->getCity()->getMapPosition().first, w->getCity()->getMapPosition().second);
        officer(3)->startAttackTroopsWork(&playerMarch(), forceOf(officer(3), 3000));
        officer(2)->startAttackTroopsWork(&computerMarch(), forceOf(officer(2), 2000));
        officer(4)->startAttackTroopsWork(&playerMarch(), forceOf(officer(4), 1000));
        runDay(helper(), 1); // under way
    }
    // The helper comes upon the defender, already engaged in the battle: it stands by, its opponent the
    // defender.
    void meetDefender()
    {
        services.fields = true;
        manual.fields = true;
        helper().setPosition(playerMarch().posx + 36, playerMarch().posy);
        runDay(helper(), 2);
    }
};

TEST_F(ManualFightReinforcements, AMarchOfTheSameCampAgainstTheDefenderJoinsAtTheDaysEnd)
{
    startAll();
    CManualFightWork fight;
    fight.init(&computerMarch(), &playerMarch(), 0);
    fight.start();
    meetDefender();
    ASSERT_EQ(CFightWork::getOpponent(helper()), &playerMarch());
    ASSERT_EQ(helper().getState(), 1);
    fight.endDay();
    EXPECT_EQ(fight.getAttackerReinforcement(), &helper());
    EXPECT_EQ(helper().getState(), 2) << "engaged";
    EXPECT_TRUE(fight.involves(&helper()));
    EXPECT_EQ(fight.getDay(), 2);
    fight.finish();
}

TEST_F(ManualFightReinforcements, AnOpponentWhoseCapitalIsASacredCityTurnsTheMarchBack)
{
    startAll();
    CCity* sacred = addExtraCity(128, 24, 5);
    CCity* capital = camp(0)->getCapital();
    CManualFightWork fight;
    fight.init(&computerMarch(), &playerMarch(), 0);
    fight.start();
    meetDefender();
    ASSERT_EQ(CFightWork::getOpponent(helper()), &playerMarch());
    camp(0)->setCapital(sacred);
    fight.endDay();
    EXPECT_EQ(fight.getAttackerReinforcement(), nullptr);
    EXPECT_NE(helper().retreat, 0) << "the march was given the retreat flag";
    camp(0)->setCapital(capital);
    fight.finish();
}

} // namespace
