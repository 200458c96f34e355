// The fight on the battle map as the fight work drives it: the answers of both camps (the defender's
// mirrored), the day that ends without a result, the automatic fight that follows a 5, and the player's
// answers while a battle-map fight runs.
#include "../game/FightWorkFixture.h"

#include "battlefield/CManualFightWork.h"
#include "game/AffairsServices.h"
#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <functional>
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
    player->formationReply.reset(new galehold::CFunctionDelegate<EFIGHTWORKQUERYCODE>(take));
    player->askFormation(&computerMarch(), &playerMarch(), 0);
    player->afterBattleReply.reset(new galehold::CFunctionDelegate<EFIGHTWORKQUERYCODE>(take));
    player->askAfterBattle(&computerMarch(), &playerMarch(), 1, 0, 2, 0);
    EXPECT_EQ(codes, (std::vector<int>{FWQ_AUTO_FIGHT, FWQ_RETREAT}));
    // Whatever the other fight's end, the capital's force turns back; the deputy answers by his table
    // (a won siege: garrison; a won field fight or a defender's: carry on).
    struct Case {
        int side, atCity, outcome, deputyAnswer;
    };
    for (const Case c : {Case{1, 1, 3, FWQ_GARRISON}, Case{1, 0, 3, FWQ_NO_ANSWER}, Case{0, 1, 3, FWQ_NO_ANSWER}}) {
        for (CAffairs* affairs : {player, player->getDeputy()}) {
            codes.clear();
            affairs->afterBattleReply.reset(new galehold::CFunctionDelegate<EFIGHTWORKQUERYCODE>(take));
            affairs->askAfterBattle(&computerMarch(), &playerMarch(), c.side, c.atCity, c.outcome, 0);
            EXPECT_EQ(codes, std::vector<int>{affairs == player ? FWQ_RETREAT : c.deputyAnswer})
                << (affairs == player ? "player " : "deputy ") << c.side << c.atCity << c.outcome;
        }
    }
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

namespace {

// The battle screen of the player's battle-map fights: it opens at once and gives the battle's result when the
// test says (the result panel's button).
class ScriptedBattleScreen : public IAffairsBattleScreen {
public:
    bool openBattle(const TBattleSite&, bool, CWork*, CWork*, CCombatStatistics*,
                    std::function<void(int)> onModePicked) override
    {
        ++opened;
        pick = std::move(onModePicked);
        return true;
    }
    int opened = 0;
    std::function<void(int)> pick;
};

// The city's defending force comes out of it against the march.
class SortieAI : public IAffairsAI {
public:
    explicit SortieAI(CGeneral* leader, CTroops force) : m_leader(leader), m_force(force) {}
    bool sendSortieForce(CCity*, CWork* work) override
    {
        m_leader->getWork()->startReinforcement(work, m_force);
        return true;
    }

private:
    CGeneral* m_leader;
    CTroops m_force;
};

// The player's fights that end on the battle map end on his statement, as the automatic ones do: it is asked
// once the battle is settled, with the battle's result, and its answer leads the march.
class BattleMapStatement : public ManualFight {
protected:
    void SetUp() override
    {
        ManualFight::SetUp();
        affairsservices::setBattleScreen(&battle);
        services.fields = true;
        manual.fields = true;
        screens.formationAnswer = 12; // the battle map
        screens.statement = 0;        // held open until answered
        city(2)->subcampid = 1;       // the player rules the city himself
    }
    void TearDown() override
    {
        affairsservices::setBattleScreen(nullptr);
        affairsservices::setAI(nullptr);
        ManualFight::TearDown();
    }
    // Days of both marches, the player's first, until done or the day limit.
    void runUntil(const std::function<bool()>& done, int& day, int lastDay)
    {
        for (; day <= lastDay && !done(); ++day)
            runDayOf({&playerMarch(), &computerMarch()}, day);
    }
    void winSiegeAndAnswer(int answer);
    ScriptedBattleScreen battle;
};

TEST_F(BattleMapStatement, AWonFieldBattleEndsOnThePlayersStatementAndItsAnswerLeadsTheMarch)
{
    struct Case {
        int answer;
        int phase; // of the player's march on the tick that reads the answer
    } cases[] = {{FWQ_RETREAT, CFightWork::kRetreatWait1}, {FWQ_GO_ON, CFightWork::kContinueWait1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        screens.statementsAsked = 0;
        for (CWork* w : {&computerMarch(), &playerMarch()})
            w->setPosition(w->getCity()->getMapPosition().first, w->getCity()->getMapPosition().second);
        officer(2)->startAttackTroopsWork(&computerMarch(), forceOf(officer(2), 3000));
        officer(3)->startAttackTroopsWork(&playerMarch(), forceOf(officer(3), 2000));
        int day = 1;
        const int before = battle.opened;
        runUntil([&] { return battle.opened > before; }, day, 12);
        ASSERT_GT(battle.opened, before) << "the battle map was opened";
        EXPECT_EQ(campaignInPlay().battleWork, &playerMarch()) << "the player's march attacks";
        EXPECT_EQ(screens.statementsAsked, 0) << "no statement while the battle runs";
        battle.pick(1); // the player's side won
        runUntil([&] { return screens.statementsAsked > 0; }, day, day + 4);
        ASSERT_EQ(screens.statementsAsked, 1) << "the settled battle asks the player";
        EXPECT_EQ(campaignInPlay().battleWork, nullptr);
        EXPECT_EQ(screens.lastStatement.side, 1);
        EXPECT_EQ(screens.lastStatement.atCity, 0);
        EXPECT_EQ(screens.lastStatement.outcome, 3) << "won";
        screens.answerStatement(c.answer);
        runDayOf({&playerMarch()}, day);
        EXPECT_EQ(playerMarch().getPhase(), c.phase);
        for (CGeneral* g : {officer(2), officer(3)})
            g->cancelWork();
        campaignInPlay().works.clear();
    }
}

// The player's march besieges city 3, whose force comes out; the battle map is won, the statement asked and
// answered.
void BattleMapStatement::winSiegeAndAnswer(int answer)
{
    const CCamp* owner = city(3)->getCityOwner();
    SortieAI sortie(officer(3), forceOf(officer(3), 500));
    affairsservices::setAI(&sortie);
    officer(2)->startAttackCityWork(city(3), forceOf(officer(2), 5000));
    int day = 1;
    runUntil([&] { return battle.opened > 0; }, day, 30);
    ASSERT_EQ(battle.opened, 1) << "the siege went to the battle map";
    battle.pick(1);
    runUntil([&] { return screens.statementsAsked > 0; }, day, day + 4);
    ASSERT_EQ(screens.statementsAsked, 1);
    EXPECT_EQ(screens.lastStatement.atCity, 1);
    EXPECT_EQ(screens.lastStatement.outcome, 3);
    EXPECT_EQ(city(3)->getCityOwner(), owner) << "taken once the player has answered";
    screens.answerStatement(answer);
    runDayOf({&playerMarch()}, day);
    affairsservices::setAI(nullptr);
}

TEST_F(BattleMapStatement, AWonSiegeEnteredOnTheStatementIsTakenAndKeepsTheForce)
{
    ASSERT_NO_FATAL_FAILURE(winSiegeAndAnswer(FWQ_GARRISON));
    EXPECT_EQ(city(3)->getCityOwner(), camp(0));
    EXPECT_NE(playerMarch().garrisoned, 0) << "the force stays in the city";
}

TEST_F(BattleMapStatement, AWonSiegeLeftOnTheStatementIsTakenAndTheForceTurnsHome)
{
    ASSERT_NO_FATAL_FAILURE(winSiegeAndAnswer(FWQ_RETREAT));
    EXPECT_EQ(city(3)->getCityOwner(), camp(0));
    EXPECT_EQ(playerMarch().garrisoned, 0);
    EXPECT_EQ(playerMarch().getState(), 3) << "the force turns home";
}

} // namespace
