/*
 * Checks how computer camps and the player's deputy spend their turns and answer the questions a
 * march or battle raises. Recording doubles stand in for the AI and the battle screen through
 * affairsservices and log each call as a string, so tests compare both the calls and their order.
 * For a question, a test puts a delegate from Answers into the matching reply member, calls the
 * ask method and reads the collected codes. Turn tests call beginTurn() first and then feed frame
 * times to updateTurn().
 */
#include "turn/TurnFixture.h"

#include "common/GameRandom.h"
#include "game/CCampTurnController.h"
#include "game/AffairsServices.h"
#include "game/CAutoAffairs.h"
#include "game/CDeputeAffairs.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

// The AI entry points and force builders: every call written down; forces are built when asked to.
class RecordingAI : public IAffairsAI {
public:
    std::vector<std::string> calls;
    // Returned by both senders below. The sortie answer follows it, 5 when true and 4 when false,
    // whereas the intercept tests get their 10 with it left false.
    bool buildForces = false;
    void runCampAffairs(CCamp* camp) override { calls.push_back("camp " + std::to_string(camp->id)); }
    // Two different calls concern a city, so they get separate labels: "module" for the camp's
    // city module and "city" for the city's own affairs.
    void runCampCityAffairs(CCity* city) override { calls.push_back("module " + std::to_string(city->getId())); }
    void runCityAffairs(CAffairs&, CCity* city) override { calls.push_back("city " + std::to_string(city->getId())); }
    void runSpecialCampTurn(CCamp* camp) override { calls.push_back("special " + std::to_string(camp->id)); }
    bool sendSortieForce(CCity* city, CWork*) override
    {
        calls.push_back("sortie " + std::to_string(city->getId()));
        return buildForces;
    }
    bool sendAttackForce(CCity* city, CWork*) override
    {
        calls.push_back("attack " + std::to_string(city->getId()));
        return buildForces;
    }
};

// The battle screen: keeps the mode callback for the test to answer.
class BattleScreenDouble : public IAffairsBattleScreen {
public:
    std::vector<std::string> calls;
    TBattleSite site;
    // Kept beyond openBattle(), so a test can pick a mode after askBattleMode() has returned.
    std::function<void(int)> pick;
    bool openBattle(const TBattleSite& s, bool, CWork*, CWork*, CCombatStatistics*,
                    std::function<void(int)> onModePicked) override
    {
        site = s;
        pick = std::move(onModePicked);
        calls.push_back("open");
        return opens;
    }
    bool opens = true;
    void closeBattle() override { calls.push_back("close"); }
    void showRound(int round) override { calls.push_back("round " + std::to_string(round)); }
    void setHidden(int hide) override { calls.push_back("hidden " + std::to_string(hide)); }
};

// Gathers codes in the order they arrive. The delegates point back at this object, so it must
// outlive any reply that may still fire.
struct Answers {
    std::vector<int> codes;
    void take(EFIGHTWORKQUERYCODE code) { codes.push_back(code); }
    void result(EFIGHTRESULT code) { codes.push_back(code); }
    CAffairs::QueryReply* reply() { return galehold::newDelegate(this, &Answers::take); }
    CAffairs::ResultReply* resultReply() { return galehold::newDelegate(this, &Answers::result); }
};

class CampAffairs : public TurnFixture {
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        affairsservices::setAI(&ai);
        affairsservices::setBattleScreen(&screen);
    }
    void TearDown() override
    {
        // The registered doubles are members of this fixture, so they are unregistered before they
        // are destroyed.
        affairsservices::setAI(nullptr);
        affairsservices::setBattleScreen(nullptr);
        TurnFixture::TearDown();
    }
    // The cast is unchecked: the index must name a camp run by the computer, which here means 1 or
    // 2, as camp 0 has the deputy.
    CAutoAffairs& computer(int index) { return *static_cast<CAutoAffairs*>(campTurnController(camp(index)).getAffairs()); }
    CDeputeAffairs& deputy()
    {
        return *static_cast<CDeputeAffairs*>(campTurnController(camp(0)).getAffairs()->getDeputy());
    }
    static void setGarrison(CCity* city, int soldiers)
    {
        // Slots from 1 up are emptied and the whole number goes into slot 1; slot 0 keeps what it
        // had.
        for (int n = 1; n < CCity::kSlotCount; ++n)
            city->getArmySlot(n).soldiers = 0;
        city->getArmySlot(1).soldiers = soldiers;
    }
    // A game generator state whose next percent draw (v mod 100) is the value.
    static std::uint32_t stateDrawingPercent(int value)
    {
        // Tries states in turn and returns the one before the matching draw. The trial has moved
        // the generator on, so the caller must set the returned state again; 0 means none was
        // found.
        for (std::uint32_t s = 1; s < 100000; ++s) {
            setRandomState(s);
            if (randomRaw() % 100 == value)
                return s;
        }
        return 0;
    }
    CWork* marchOf(int campIndex) { return leader(campIndex)->getWork(); }

    RecordingAI ai;
    BattleScreenDouble screen;
};

TEST_F(CampAffairs, TheComputerDecidesOnItsFirstFrameAndEndsAfterAQuarterSecond)
{
    CAutoAffairs& a = computer(1);
    struct Case {
        float dt;
        std::vector<int> answers;
    };
    // The limit must be passed, not just reached: 0.25 gives 0 and the next frame, at 0.5, gives
    // 1. Steps of 0.1 pass it on the third frame, at about 0.3.
    for (const Case& c : {Case{0.25f, {0, 1}}, Case{1.0f, {1}}, Case{0.1f, {0, 0, 1}}}) {
        ai.calls.clear();
        // The clock stays above the limit when a turn ends, so beginTurn() has to clear it or the
        // next round would have no first frame and no AI calls.
        a.beginTurn();
        std::vector<int> answers;
        for (std::size_t k = 0; k < c.answers.size(); ++k)
            answers.push_back(a.updateTurn(c.dt));
        EXPECT_EQ(answers, c.answers) << c.dt;
        // The list holds each call once however many frames were run, which shows that later
        // frames only count time. The camp comes first, then the modules of both cities, then
        // their own affairs.
        EXPECT_EQ(ai.calls, (std::vector<std::string>{"camp 1", "module 3", "module 4", "city 3", "city 4"})) << c.dt;
        EXPECT_GT(a.elapsed, 0.25f) << "not reset by the turn itself";
    }
}

TEST_F(CampAffairs, ACampWithoutALeaderOrASpecialCampRunsNoCampModule)
{
    CAutoAffairs& a = computer(2);
    camp(2)->leader = nullptr;
    a.beginTurn();
    // A camp without a leader still uses up its time, so the turn ends normally at 0.3 and is not
    // left hanging.
    EXPECT_EQ(a.updateTurn(0.3f), 1);
    EXPECT_TRUE(ai.calls.empty());

    CCamp* special = camp(2);
    special->leader = leader(2);
    // The id alone makes the camp special here. Its single call replaces the camp, module and city
    // calls, and the id is put back before the check.
    special->id = 1002;
    a.beginTurn();
    a.updateTurn(0.1f);
    special->id = 2;
    EXPECT_EQ(ai.calls, std::vector<std::string>{"special 1002"});
}

TEST_F(CampAffairs, TheDeputyGovernsTheCitiesOutsideTheCapitalForASecond)
{
    CDeputeAffairs& d = deputy();
    d.beginTurn();
    EXPECT_EQ(d.updateTurn(1.0f), 0) << "one second is not past it";
    EXPECT_EQ(ai.calls, std::vector<std::string>{"city 2"});
    // 1.0 + 0.25 = 1.25 passes the deputy's limit of one second. City 2 is not governed again,
    // since this is not a first frame.
    EXPECT_EQ(d.updateTurn(0.25f), 1);
    EXPECT_EQ(d.elapsed, 0.0f) << "the deputy resets its clock when done";
    EXPECT_EQ(ai.calls.size(), 1u);
    // With its clock reset, the next frame is a first frame again.
    EXPECT_EQ(d.updateTurn(0.5f), 1) << "done stays set";
    EXPECT_EQ(ai.calls.size(), 2u);
}

TEST_F(CampAffairs, TheDeputyLeavesAKeptCityAloneAndAlwaysGovernsASubcampCity)
{
    CDeputeAffairs& d = deputy();
    // This flag keeps the city out of the deputy's hands, yet its goals are still tidied: a target
    // that is now the camp's own and a transport goal in another camp both become 0.
    city(2)->getPolicy().depute = 1;
    city(2)->getPolicy().targetcity = 1; // now the camp's own
    city(2)->getPolicy().transport = 3;  // another camp's
    d.beginTurn();
    d.updateTurn(0.1f);
    EXPECT_TRUE(ai.calls.empty());
    EXPECT_EQ(city(2)->getPolicy().targetcity, 0);
    EXPECT_EQ(city(2)->getPolicy().transport, 0);

    // Membership of this sub-camp overrides the flag set above, which is cleared, and the city
    // gets the camp's module as well as its own affairs.
    city(2)->subcampid = 3;
    city(2)->getPolicy().targetcity = 1;
    d.beginTurn();
    d.updateTurn(0.1f);
    EXPECT_EQ(city(2)->getPolicy().depute, 0);
    EXPECT_EQ(city(2)->getPolicy().targetcity, 1) << "a subcamp's targets are its own";
    EXPECT_EQ(ai.calls, (std::vector<std::string>{"module 2", "city 2"}));
}

TEST_F(CampAffairs, TheComputersAnswersAfterABattle)
{
    struct Case {
        int atCity, outcome, side, answer;
    };
    // Columns are atCity, outcome, side and answer. At a city side 0 gets 10 whatever the outcome,
    // while side 1 gets 7 for outcome 3 and 8 for outcome 2. In the field only outcome 3 on side 1
    // gives 10; the other three rows give 8.
    const Case cases[] = {{1, 3, 1, 7},  {1, 2, 1, 8}, {1, 3, 0, 10}, {1, 2, 0, 10},
                          {0, 3, 1, 10}, {0, 2, 1, 8}, {0, 3, 0, 8},  {0, 2, 0, 8}};
    Answers answers;
    for (const Case& c : cases) {
        computer(1).afterBattleReply.reset(answers.reply());
        computer(1).askAfterBattle(marchOf(1), marchOf(0), c.side, c.atCity, c.outcome, 0);
        ASSERT_FALSE(answers.codes.empty());
        EXPECT_EQ(answers.codes.back(), c.answer) << c.atCity << c.outcome << c.side;
        // Answering uses up the reply, so it must be set anew before every question.
        EXPECT_TRUE(computer(1).afterBattleReply.empty());
    }
    computer(1).afterBattleReply.reset(answers.reply());
    computer(1).askAfterBattle(general(70)->getWork(), nullptr, 1, 1, 3, 0);
    EXPECT_EQ(answers.codes.back(), 8) << "a work without a camp withdraws";
}

TEST_F(CampAffairs, TheComputerInterceptsAtTwentyThousandByChanceAndAboveAlways)
{
    struct Case {
        int soldiers;
        int percentDrawn; // -1: no draw is made
        int answer;
    };
    // Percent draws run from 0 to 99. At 20000 soldiers 45 still intercepts and 46 lets the march
    // pass; 20001 intercepts even at 99. An empty garrison still intercepts on a draw of 0.
    const Case cases[] = {{20000, 45, 10}, {20000, 46, 4}, {20001, 99, 10}, {0, 0, 10}};
    for (const Case& c : cases) {
        setGarrison(city(3), c.soldiers);
        const std::uint32_t state = stateDrawingPercent(c.percentDrawn);
        setRandomState(state);
        ai.calls.clear();
        Answers answers;
        computer(1).interceptReply.reset(answers.reply());
        computer(1).askInterceptMarch(city(3), marchOf(0));
        EXPECT_EQ(answers.codes, std::vector<int>{c.answer}) << c.soldiers << " draw " << c.percentDrawn;
        EXPECT_EQ(ai.calls.size(), c.answer == 10 ? 1u : 0u);
        if (c.soldiers > 20000) {
            // The generator is shared by the game, so a needless draw would shift every random
            // result after it.
            EXPECT_EQ(randomState(), state) << "no draw for a strong city";
        }
    }
    Answers own;
    computer(1).interceptReply.reset(own.reply());
    computer(1).askInterceptMarch(city(3), marchOf(1));
    EXPECT_EQ(own.codes, std::vector<int>{4}) << "its own march passes";
}

TEST_F(CampAffairs, TheDeputyInterceptsAloneOnlyAboveThirtyThousand)
{
    city(2)->subcampid = 2; // decided without the player
    // The bound is strict: 30000 lets the march pass and 30001 intercepts. The attack force is
    // asked for only in the second case.
    for (auto [soldiers, answer] : {std::pair{30000, 4}, std::pair{30001, 10}}) {
        setGarrison(city(2), soldiers);
        ai.calls.clear();
        Answers answers;
        deputy().interceptReply.reset(answers.reply());
        deputy().askInterceptMarch(city(2), marchOf(1));
        EXPECT_EQ(answers.codes, std::vector<int>{answer}) << soldiers;
        EXPECT_EQ(ai.calls, answer == 10 ? std::vector<std::string>{"attack 2"} : std::vector<std::string>{});
    }
    // The garrison is still 30001 from the loop, which would give 10 if the deputy decided alone.
    // In the main sub-camp the alert is raised instead and the answer is 5.
    city(2)->subcampid = 1;
    Answers asked;
    deputy().interceptReply.reset(asked.reply());
    deputy().askInterceptMarch(city(2), marchOf(1));
    EXPECT_EQ(doubles.only("alert"), std::vector<std::string>{"alert 1 city 2"}) << "the alert names the threatened city";
    EXPECT_EQ(asked.codes, std::vector<int>{5});
}

// A city in a sub-camp leaves its military matters to the deputy: after its fight no statement opens and the
// deputy's table answers (a won siege garrisons, a lost one withdraws); a city of the main sub-camp is asked.
TEST_F(CampAffairs, TheDeputyAnswersASubcampCitysFightWithoutAStatement)
{
    // The sub-camp is read from the city of the player's own march, so the cases change that city
    // and the test sets it back to 1 at the end.
    CCity* own = marchOf(0)->getCity();
    ASSERT_NE(own, nullptr);
    struct Case {
        int subcamp, outcome;
        std::vector<int> answers;
        std::size_t statements;
    };
    for (const Case& c : {Case{2, 3, {FWQ_GARRISON}, 0}, Case{2, 2, {FWQ_RETREAT}, 0}, Case{1, 3, {7}, 1}}) {
        own->subcampid = c.subcamp;
        doubles.trace.clear();
        Answers answers;
        deputy().afterBattleReply.reset(answers.reply());
        deputy().askAfterBattle(marchOf(0), marchOf(1), 1, 1, c.outcome, 0);
        EXPECT_EQ(answers.codes, c.answers) << "sub-camp " << c.subcamp << " outcome " << c.outcome;
        EXPECT_EQ(doubles.only("statement").size(), c.statements) << "sub-camp " << c.subcamp;
    }
    own->subcampid = 1;
}

TEST_F(CampAffairs, TheComputerSortiesWhenItsCityBuildsAForce)
{
    for (bool built : {false, true}) {
        ai.buildForces = built;
        Answers answers;
        computer(1).sortieReply.reset(answers.reply());
        // The answer rests on what sendSortieForce() returns for the threatened city, so a city
        // that cannot build a force does not sortie.
        computer(1).askSortie(marchOf(0), city(3), 0);
        EXPECT_EQ(answers.codes, std::vector<int>{built ? 5 : 4});
    }
}

TEST_F(CampAffairs, TheDeputysBattleModeMapsThePlayersChoice)
{
    struct Case {
        int mode, code;
        bool closes;
    };
    city(2)->BFMap = 17;
    city(2)->dim = 6;
    // Modes 0 to 3 map to codes 1, 3, 2 and 5, and an unknown mode such as 9 is treated like 0.
    // Modes 1 to 3 also close the battle screen, while 0 and 9 leave it open.
    for (const Case& c : {Case{0, 1, false}, Case{1, 3, true}, Case{2, 2, true}, Case{3, 5, true}, Case{9, 1, false}}) {
        screen.calls.clear();
        Answers result, mode;
        deputy().battleResultReply.reset(result.resultReply());
        deputy().battleModeReply.reset(mode.resultReply());
        deputy().askBattleMode(marchOf(1), marchOf(0), city(2), nullptr);
        EXPECT_EQ(screen.calls, (std::vector<std::string>{"open", "hidden 0"}));
        EXPECT_EQ(screen.site.map, 17);
        EXPECT_EQ(screen.site.level, 4) << "clamped to 0..4";
        ASSERT_TRUE(screen.pick);
        screen.pick(c.mode);
        // The result reply gets 4 whichever mode is picked; only the mode reply carries the
        // choice.
        EXPECT_EQ(result.codes, std::vector<int>{4}) << c.mode;
        EXPECT_EQ(mode.codes, std::vector<int>{c.code}) << c.mode;
        EXPECT_EQ(screen.calls.back() == "close", c.closes) << c.mode;
        EXPECT_FALSE(deputy().battleModeReply.empty()) << "both delegates stay";
        // Both delegates survive the pick and point at the Answers of this round, so they are
        // dropped before those go out of scope.
        deputy().battleResultReply.reset();
        deputy().battleModeReply.reset();
    }
}

TEST_F(CampAffairs, TheDeputyTellsTheBattleScreenAndTheComputerIgnoresIt)
{
    deputy().onBattleRound(3);
    deputy().onBattleScreen(1);
    computer(1).onBattleRound(4);
    computer(1).onBattleScreen(0);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"round 3", "hidden 1"}));
    Answers answers;
    computer(1).battleModeReply.reset(answers.resultReply());
    computer(1).askBattleMode(marchOf(1), marchOf(0), nullptr, nullptr);
    EXPECT_EQ(answers.codes, std::vector<int>{1});
    // The count is still the deputy's two calls: the computer answers 1 at once without opening
    // the screen.
    EXPECT_TRUE(screen.calls.size() == 2u);
}

TEST_F(CampAffairs, AFieldBattleOfTheDeputyHasNoWalls)
{
    // The null city is what makes this a field battle. Its level of -1 lies outside the 0 to 4
    // range to which a city's level is clamped.
    deputy().askBattleMode(marchOf(1), marchOf(0), nullptr, nullptr);
    EXPECT_EQ(screen.site.map, -1);
    EXPECT_EQ(screen.site.inField, 1);
    EXPECT_EQ(screen.site.defence, 0);
    EXPECT_EQ(screen.site.level, -1);
}

} // namespace
