/*
 * Plays whole months on the small world and compares the trace the test doubles write with the
 * order the turn driver must keep. A month goes from its start steps to the player's turn, the
 * computer camps in a drawn order, the month-level steps, thirty days of works and the month's
 * end. Other tests disturb that path with a work that holds the day, a fallen camp, an unknown
 * state or a player who gives up. The last one runs a real world step against an automatic battle
 * viewer of its own.
 */
#include "TurnFixture.h"

#include "common/GameRandom.h"
#include "game/CAutoBattleUI.h"
#include "game/CCampTurnController.h"
#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "game/WorldTurnSteps.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"
#include "world/CCamp.h"

#include <algorithm>
#include <set>

namespace {

// Builds the line the doubles trace for a step, so step("Plague") is "step Plague".
std::string step(const char* name)
{
    return std::string("step ") + name;
}

void append(Trace& trace, std::initializer_list<std::string> lines)
{
    trace.insert(trace.end(), lines.begin(), lines.end());
}

// Index of the first entry equal to line at or after from; trace size when absent.
size_t find(const Trace& trace, const std::string& line, size_t from = 0)
{
    // The clamp keeps the search from starting past the end. As an absent line gives the trace's
    // size, comparing with got.size() asks whether a step never ran, and an absent first line
    // fails an EXPECT_LT.
    return std::find(trace.begin() + std::min(from, trace.size()), trace.end(), line) - trace.begin();
}

class TurnMonthTest : public TurnFixture {
protected:
    // The general must be in play, since the lookup's result is used unchecked. Work type 20 is
    // one the doubles step through day by day.
    void busy(int generalId) { CGeneralManagerSlot(generalId)->getWork()->setType(20); }
    static CGeneral* CGeneralManagerSlot(int id);
};

CGeneral* TurnMonthTest::CGeneralManagerSlot(int id)
{
    return CGeneralManager::getInstance()->getGeneral(id);
}

} // namespace

// The first month of a new game on the small world: every step in its place, the player first, then both
// computer camps once each, thirty days of the one busy general's work, and the month end.
TEST_F(TurnMonthTest, OneFullMonthRunsItsStepsInOrder)
{
    // Set before the month runs, so that his work is there from day 1.
    busy(12);
    ASSERT_GT(runMonth(), 0);
    const Trace& got = doubles.trace;

    Trace expected;
    // The four lines after "campTurn 0" come from the player's press; the computer camps may act
    // only after them.
    append(expected, {step("CityMonthReset"),
                      step("QuadrennialGift"),
                      step("CampMonthStart1"),
                      step("CampMonthStart2"),
                      step("MissionCityRefresh"),
                      step("MissionJanuaryEvent"),
                      step("MissionJuneEvent"),
                      step("TenthYearEvent"),
                      step("MissionCapital"),
                      step("CampMonthStart3"),
                      step("CampMonthStart4"),
                      step("ReportBeginMonth"),
                      step("ItemTablesStock"),
                      step("RecordCollections"),
                      step("CampMonthStart5"),
                      step("CityMonthStart"),
                      step("MissionStart"),
                      step("ClearTwoGeneralsEvent"),
                      "campTurn 0",
                      "inputBlocker on",
                      "autosave",
                      "effect sound/menu/turnbase.ogg",
                      "turnButton off",
                      step("NpcTurnStep")});
    // The two computer camps in the drawn order, then the month-level steps.
    ASSERT_GE(got.size(), expected.size() + 2);
    // The order of the two camps is drawn, so it cannot be written down beforehand. The set check
    // shows that they are camps 1 and 2, and their lines are then copied as they came. The size
    // check above keeps this range inside the trace.
    Trace camps(got.begin() + expected.size(), got.begin() + expected.size() + 2);
    EXPECT_EQ(std::set<std::string>(camps.begin(), camps.end()), (std::set<std::string>{"campTurn 1", "campTurn 2"}));
    expected.insert(expected.end(), camps.begin(), camps.end());
    append(expected,
           {step("ClearFoundGenerals"), step("HeirsGoHome"), step("CityOfficersMonthStep"), step("CityStartMonthStats"),
            step("LongIllness"), step("Plague"), step("CityEventMonthReset"), step("CityBuildingStep")});
    // The day is drawn while the month runs, so it is read back afterwards. It lies from 1 to 27,
    // checked below, so the loop adds the event exactly once.
    const int eventDay = turn()->eventDay;
    for (int day = 1; day <= 30; ++day) {
        if (day == eventDay)
            expected.push_back(step("CandidateEvent"));
        // Each day gives five lines, 150 for the month. With a single busy general his begin and
        // end stand side by side; the day's alerts and events come before the works and the
        // announcements after them.
        append(expected, {step("DayAttackAlerts"), step("DayEvents"), "begin 12 day " + std::to_string(day),
                          "end 12 day " + std::to_string(day), step("DayEndAnnouncements")});
    }
    // The works' own month end, here the line of general 12, falls between the city log and the
    // coming of age.
    append(expected, {step("CloseAutoBattle"),
                      step("MissionMonthEndCleanup"),
                      step("MonthEndFirstAnnouncements"),
                      step("CityEvents"),
                      step("MissionMonthEndStep"),
                      step("HealthAndAgeing"),
                      step("LoyaltyErosion"),
                      step("CaptivesEscape"),
                      step("CampMonthEnd1"),
                      step("SpecialCityRewards"),
                      step("Defections"),
                      step("FamilyEvents"),
                      step("CancelSickSearches"),
                      step("DeliverCommissions"),
                      step("CityLogMonth"),
                      "monthEnd work 12",
                      step("ComingOfAge"),
                      step("CityManagerMonthEnd"),
                      step("FreeGeneralsWander"),
                      step("FreeGeneralsJoin"),
                      step("Veterans"),
                      step("MonthEndAnnouncements"),
                      step("BigMapRefreshSprites"),
                      step("CityMonthEndStep2"),
                      step("RebelAnnouncements"),
                      step("PersistentDevelopmentReport"),
                      step("CityMonthEndStep"),
                      step("ReportEndMonth"),
                      step("RelationsMonthly"),
                      step("CampMonthEnd3"),
                      step("GeneralsMonthEnd"),
                      step("ChildrenRelations"),
                      step("ResetMonthlyCounters"),
                      step("JanuaryItemGift")});
    // The whole trace is compared, so a step that is missing, doubled, added or moved fails the
    // test.
    EXPECT_EQ(got, expected);
    EXPECT_GE(eventDay, 1);
    EXPECT_LE(eventDay, 27);
    EXPECT_EQ(turn()->phase, 4);
    EXPECT_EQ(turn()->newGame, 0);
}

TEST_F(TurnMonthTest, TheSecondMonthPublishesMissionsAndReportsVisitors)
{
    ASSERT_GT(runMonth(), 0);
    // The first month's lines must go, or the searches below would find its steps instead of the
    // second month's.
    doubles.trace.clear();
    ASSERT_GT(runMonth(), 0);
    const Trace& got = doubles.trace;
    EXPECT_LT(find(got, step("NpcReportVisitors")), find(got, step("MissionPublishMonthly")));
    EXPECT_LT(find(got, step("MissionQueueMonthEntry")), find(got, step("MissionStart")));
    // The first month of a new game stocks the item tables, and the second does not do it again.
    EXPECT_EQ(find(got, step("ItemTablesStock")), got.size());
    EXPECT_EQ(find(got, step("QuadrennialGift")), got.size()); // January only
}

TEST_F(TurnMonthTest, AWorkThatAnswers100HoldsTheDayAndTheWorksAfterIt)
{
    busy(11);
    busy(12);
    // Three updates of general 11's work answer that it is not finished: the one in the frame that
    // begins it and the two in the loop below.
    doubles.holdUpdates[11] = 3;
    doubles.traceSteps = false;
    ASSERT_TRUE(runToPlayerTurn());
    endTurn();
    // Frames until the first day's works begin.
    int guard = 0;
    while (doubles.only("begin").empty() && guard++ < 1000)
        frame();
    ASSERT_EQ(doubles.only("begin"), Trace{"begin 11 day 1"});
    for (int held = 0; held < 2; ++held) {
        EXPECT_EQ(frame(), CTurnBased::kWaiting);
        // The driver stays in state 7 while a work holds, and the day does not move.
        EXPECT_EQ(turn()->m_state, 7);
        EXPECT_EQ(turn()->day, 1);
    }
    EXPECT_EQ(doubles.only("begin"), Trace{"begin 11 day 1"}); // general 12 waits for 11
    frame();
    EXPECT_EQ(doubles.only("hold").size(), 3u);
    // The frame that frees general 11 also runs 12 from begin to end, so a finished work costs no
    // extra frame.
    EXPECT_EQ(doubles.only("begin"), (Trace{"begin 11 day 1", "begin 12 day 1"}));
    EXPECT_EQ(doubles.only("end"), (Trace{"end 11 day 1", "end 12 day 1"}));
    EXPECT_EQ(turn()->m_state, 6); // the day's pause
}

TEST_F(TurnMonthTest, EveryActiveComputerCampActsOnceAndAFallenOneIsSkipped)
{
    camp(2)->active = 0;
    ASSERT_GT(runMonth(), 0);
    EXPECT_EQ(doubles.only("campTurn"), (Trace{"campTurn 0", "campTurn 1"}));
    // The flag is looked at afresh each month, so a camp made active again acts in the next one.
    camp(2)->active = 1;
    doubles.trace.clear();
    ASSERT_GT(runMonth(), 0);
    const Trace turns = doubles.only("campTurn");
    // The set leaves the drawn order open; with the count of three lines it also proves that
    // neither camp acted twice.
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns[0], "campTurn 0");
    EXPECT_EQ(std::set<std::string>(turns.begin() + 1, turns.end()),
              (std::set<std::string>{"campTurn 1", "campTurn 2"}));
}

// The order comes from the game's generator: the same seed gives the same order, and over many seeds both
// orders of the two camps come up.
TEST_F(TurnMonthTest, TheComputerCampsOrderFollowsTheGameSeed)
{
    // The seed is set just before the month, because the order is drawn within it. The player's
    // camp comes first and is left out of the answer. Each call plays a further month in the same
    // world.
    auto orderFor = [this](int seed) {
        seedRandom(seed);
        doubles.trace.clear();
        EXPECT_GT(runMonth(), 0);
        Trace turns = doubles.only("campTurn");
        return Trace(turns.begin() + 1, turns.end());
    };
    const Trace first = orderFor(77);
    // This is a later month than the first call's, so the order hangs on the seed and not on the
    // date.
    EXPECT_EQ(orderFor(77), first);
    std::set<Trace> seen;
    for (int seed = 1; seed <= 12; ++seed)
        seen.insert(orderFor(seed));
    // Two camps have only two orders, and both must turn up within the twelve fixed seeds.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(TurnMonthTest, APlayerCampGoneDuringTheDaysEndsTheGameAtTheMonthEnd)
{
    ASSERT_TRUE(runToPlayerTurn());
    endTurn();
    int guard = 0;
    while (turn()->phase != 3 && guard++ < 1000)
        frame();
    // The camp falls once the days have begun, past the player's turn, so the loss is left for the
    // month's end to find.
    camp(0)->active = 0;
    EXPECT_TRUE(doubles.only("gameEnd").empty());
    int answer = 0;
    // The guard stops a driver that never ends the game; the answer then fails the check below.
    for (guard = 0; guard < 100000 && answer != CTurnBased::kOutsideScreen; ++guard)
        answer = frame();
    EXPECT_EQ(answer, CTurnBased::kOutsideScreen);
    // Day 31 shows that all thirty days were still played before the game ended.
    EXPECT_EQ(turn()->day, 31);
    EXPECT_EQ(turn()->m_state, CTurnBased::kGameOverState);
    EXPECT_EQ(doubles.only("gameEnd"), Trace{"gameEnd 1"});
    // The end state is lasting: another frame gives the same answer and does not begin a month.
    EXPECT_EQ(frame(), CTurnBased::kOutsideScreen);
}

TEST_F(TurnMonthTest, AnUnknownStateStartsTheMonthAgain)
{
    for (int state : {5, 10, 16, 20, 57, 1000}) {
        turn()->m_state = state;
        EXPECT_EQ(frame(), CTurnBased::kMonthDone) << state;
        // The frame only puts the state back to 0; the month start itself is left to the next
        // frame.
        EXPECT_EQ(turn()->m_state, 0);
    }
}

TEST_F(TurnMonthTest, GivingUpThePlayersCampLetsTheComputerRunIt)
{
    // Gives general 11 a work beforehand, so that giving up the camp has something to cancel.
    busy(11);
    turn()->releasePlayerCamp();
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), nullptr);
    EXPECT_EQ(turn()->playerController, nullptr);
    EXPECT_TRUE(CGeneralManager::getInstance()->getGeneral(11)->getWork()->isIdle());
    EXPECT_EQ(doubles.only("satrapPanel"), Trace{"satrapPanel cleared"});
    EXPECT_EQ(doubles.only("step NoFurtherAchievements").size(), 1u);
    doubles.trace.clear();
    ASSERT_GT(runMonth(), 0);
    // Nobody is left to press the button, so the month passes without the autosave that belongs to
    // the player's turn.
    EXPECT_TRUE(doubles.only("autosave").empty());
    const Trace turns = doubles.only("campTurn");
    EXPECT_EQ(std::set<std::string>(turns.begin(), turns.end()),
              (std::set<std::string>{"campTurn 0", "campTurn 1", "campTurn 2"}));
    // Three lines for three different camps: the camp given up acts once, like the others.
    EXPECT_EQ(turns.size(), 3u);
}

namespace {

// The month's steps in the world: after the thirty days the viewer of a watched fight goes, whether or not the
// player closed it.
class ShownViewer final : public CAutoBattleUI {
public:
    bool isShowing() const override { return shown; }
    void show(CWork*, CWork*, int, int, int, kiwa::mebattle::CAutoBattleFiled*, std::function<void(unsigned)>) override
    {
        shown = true;
    }
    void close() override
    {
        shown = false;
        // Counts every call, even on a viewer already closed, so a needless second close would
        // show as 2.
        ++closed;
    }
    // Starts as if a fight were on the screen, so the test need not call show().
    bool shown = true;
    int closed = 0;
};

} // namespace

TEST(WorldTurnStepsTest, TheDaysEndClosesTheAutomaticBattleViewer)
{
    ShownViewer viewer;
    // The installed viewer is shared by the whole process and this one lives on the stack, so the
    // former one must be put back before the test returns, or a dangling pointer would stay
    // installed.
    CAutoBattleUI* previous = CAutoBattleUI::getInstance();
    WorldTurnSteps steps;
    steps.run(TurnStep::CloseAutoBattle); // none installed: nothing to close
    CAutoBattleUI::install(&viewer);
    steps.run(TurnStep::CloseAutoBattle);
    EXPECT_FALSE(viewer.shown);
    EXPECT_EQ(viewer.closed, 1);
    steps.run(TurnStep::CloseAutoBattle);
    EXPECT_EQ(viewer.closed, 1) << "a viewer already closed is left alone";
    CAutoBattleUI::install(previous);
}

