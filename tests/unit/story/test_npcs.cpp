/*
 * Each test sets up NPCs, cities and tasks by hand through the fixture's helpers, runs one entry
 * point of the NPC code, and reads the result back from the same objects. The entry points are the
 * manager's lists and month, the computer's task completion, the turn steps, the task runner and
 * the table readers. A task's state lives in its publish and complate flags, which the month, the
 * runner and the completion all read or write. The report log, the camp manager and the turn are
 * singletons, so tests that change them either compare against an earlier count or put the values
 * back.
 */
#include "NpcFixture.h"

#include "bigmap/CWorldUI_0.h"
#include "city/CCityScence.h"
#include "city/CitySceneServices.h"
#include "common/ITask.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "common/ReportLog.h"
#include "story/CMission.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

using NpcMonth = NpcFixture;

// Ten NPCs are placed, and each one left out of a list fails a single condition: wrong city,
// closed or missing task, or a busy general. The six getters are held as member pointers so that
// the same table can be run again in the first month. A null city stands for the capital, which is
// city 1 here.
TEST_F(NpcMonth, SceneListsTakeTheGroupsIdleNpcsInTheCapitalButNotInTheFirstMonth)
{
    placed(0, city(1), 0);                   // market, open task
    placed(1, city(1), 56);                  // market, the challenge is never listed
    placed(2, city(1), 2)->currentTask = 57; // market, no task
    placed(3, city(1), 3);                   // market, done below
    placed(7, city(1), 57);                  // academy: tasks do not count
    placed(8, city(1));                      // academy, but busy below
    placed(13, city(1));                     // tavern A
    placed(16, city(2));                     // tavern B, another city
    placed(23, city(1), 48);                 // workshop
    placed(26, city(1));                     // tavern C
    // The flag is set after placing, so NPC 3 has a task of his own that is no longer open. That
    // keeps him out of the market list, whereas NPC 2 is out because he has no task definition at
    // all.
    task(3)->complate = 1;
    // The academy does not look at tasks but still asks for an idle general, so this leaves 7 as
    // its one entry.
    npc(8)->getGeneral()->startPresentWork();
    std::vector<CNpcInfo*> list;
    struct Case {
        const char* name;
        int (CNpcInfoManager::*get)(std::vector<CNpcInfo*>&, const CCity*);
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"market", &CNpcInfoManager::getMarketNpcs, {0}},      {"academy", &CNpcInfoManager::getAcademyNpcs, {7}},
        {"tavern A", &CNpcInfoManager::getTavernNpcsA, {13}},  {"tavern B", &CNpcInfoManager::getTavernNpcsB, {}},
        {"workshop", &CNpcInfoManager::getWorkshopNpcs, {23}}, {"tavern C", &CNpcInfoManager::getTavernNpcsC, {26}},
    };
    for (const Case& c : cases) {
        // A getter that appended without clearing would leave this null in the list, and both the
        // size and the loop over the ids below would fail.
        list.push_back(nullptr); // emptied first
        // The return value has to agree with the filled list, so the count is checked here and the
        // ids after it.
        EXPECT_EQ((npcs()->*c.get)(list, nullptr), static_cast<int>(c.slots.size())) << c.name;
        std::vector<int> got;
        for (const CNpcInfo* n : list)
            got.push_back(n->id);
        EXPECT_EQ(got, c.slots) << c.name;
    }
    // NPC 16 stands in city 2. The same getter gave an empty list for the capital above and finds
    // him once his city is named.
    EXPECT_EQ(npcs()->getTavernNpcsB(list, city(2)), 1) << "a city named takes the capital's place";

    // Nothing but the month changes, so the zeros below can come only from the first-month rule.
    // This stays last because the earlier cases need a later month.
    campaignInPlay().month = 1;
    for (const Case& c : cases)
        EXPECT_EQ((npcs()->*c.get)(list, nullptr), 0) << c.name << " in the first month";
}

// The city scene's buildings read the same lists: a filled list, and the figure's NPCs with an open task.
TEST_F(NpcMonth, TheSceneServicesAnswerFromTheLists)
{
    // The academy is asked before anyone is placed, then with two NPCs in city 1. City 2 and the
    // market stay empty throughout, which shows that the answer depends on both the list and the
    // city.
    cityscene::ISceneServices scene;
    EXPECT_TRUE(scene.isNpcListEmpty(cityscene::kAcademyNpcs, city(1)));
    placed(7, city(1), 9);
    placed(8, city(1));
    EXPECT_FALSE(scene.isNpcListEmpty(cityscene::kAcademyNpcs, city(1)));
    EXPECT_TRUE(scene.isNpcListEmpty(cityscene::kAcademyNpcs, city(2)));
    EXPECT_TRUE(scene.isNpcListEmpty(cityscene::kMarketNpcs, nullptr));
    // Figures are numbered from kFirstFigure in the order of the list constants. Both 7 and 8 are
    // on the academy list, but only 7 has an open task, so the count is 1 and not 2.
    EXPECT_EQ(scene.countTaskNpcs(CCityScence::kFirstFigure + cityscene::kAcademyNpcs), 1);
    EXPECT_EQ(scene.countTaskNpcs(CCityScence::kFirstFigure + cityscene::kTavernNpcsC), 0);
}

TEST_F(NpcMonth, LeaveRatesMoveIdleNpcsToAnEnabledNeighbourAndWorkingOnesStay)
{
    // The rates are the two extremes, 1 and 0, so the outcome does not hang on a random draw.
    // Which neighbour is chosen is left open: the loop below accepts city 2 or city 4.
    city(3)->NPCLeaveRate = 1.0f;
    city(5)->NPCLeaveRate = 0.0f;
    placed(7, city(3));
    placed(8, city(3));
    placed(9, city(5));
    placed(10, city(3))->getGeneral()->startPresentWork();
    npcs()->monthlyUpdate();
    for (int slot : {7, 8}) {
        EXPECT_TRUE(npc(slot)->city == city(2) || npc(slot)->city == city(4)) << slot;
        EXPECT_TRUE(npc(slot)->getGeneral()->isBusy()) << "he travels";
        EXPECT_EQ(npc(slot)->active, 0) << "and is not shown";
        EXPECT_FALSE(npc(slot)->isStayingIn(npc(slot)->city) && npc(slot)->getGeneral()->getWork()->state != 0);
    }
    EXPECT_EQ(npc(9)->city, city(5)) << "rate 0 keeps him";
    EXPECT_EQ(npc(9)->active, 1);
    EXPECT_EQ(npc(10)->city, city(3)) << "a general at work neither moves";
    EXPECT_EQ(npc(10)->active, 0) << "nor shows";

    // Without an enabled neighbour nobody leaves.
    city(2)->enabled = false;
    city(4)->enabled = false;
    // The first month left his general travelling. Without this reset he would stay put for being
    // busy, and the check would pass for the wrong reason.
    npc(8)->getGeneral()->getWork()->reset();
    placed(8, city(3));
    npcs()->monthlyUpdate();
    EXPECT_EQ(npc(8)->city, city(3));
    EXPECT_EQ(npc(8)->active, 1);
}

TEST_F(NpcMonth, TheMonthResetsTheFlagsAndEveryNpcWithACityChoosesATask)
{
    // Tasks 30 and 31 carry one stale flag each from before the month. Nobody has them in his
    // list, so no new choice can set them again.
    offer(30);
    task(31)->complate = 1;
    // With a single entry in the list the choice is certain to be task 16.
    placed(9, city(4))->taskList = {16};
    npc(11)->taskList = {21}; // no city
    npcs()->monthlyUpdate();
    EXPECT_EQ(task(30)->publish, 0);
    EXPECT_EQ(task(31)->complate, 0);
    EXPECT_EQ(npc(9)->currentTask, 16);
    // Task 16 ends up published although the month clears the flags, so the clearing has to come
    // before the choosing. The other way round, the new offer would be wiped at once.
    EXPECT_EQ(task(16)->publish, 1);
    EXPECT_EQ(npc(11)->currentTask, CNpcInfo::kNoTask);
}

// Three NPCs with open tasks differ in one point each: 20 is shown in a city with a satrap, 21 is
// travelling, and 22 is in a city without a satrap. Only the first task may be completed.
TEST_F(NpcMonth, TheComputerCompletesOnlyShownNpcsTasksInCitiesWithASatrap)
{
    city(3)->setSatrap(officer(3));
    // The satrap is made ill first so that the task has an effect to show. His health returning to
    // 0 proves that the task's work was done and not just its flag set.
    officer(3)->worsenHealth(3);
    CNpcInfo* healer = placed(20, city(3), 42);
    CNpcInfo* travelling = placed(21, city(3), 44);
    travelling->active = 0;
    city(4)->setSatrap(nullptr);
    CNpcInfo* noSatrap = placed(22, city(4), 46);
    npcs()->completeCityTasksByAi(city(3));
    npcs()->completeCityTasksByAi(city(4));
    EXPECT_EQ(task(42)->complate, 1);
    // Completing a task also withdraws the offer: complate becomes 1 and publish goes back to 0.
    EXPECT_EQ(task(42)->publish, 0);
    EXPECT_EQ(officer(3)->getHealthState(), 0) << "the healer cured him";
    EXPECT_EQ(healer->currentTask, 42) << "the task stays his until the next choice";
    EXPECT_TRUE(tasks()->isTaskOpen(44)) << "a travelling NPC keeps his task open";
    EXPECT_TRUE(tasks()->isTaskOpen(46)) << "a city without a satrap completes nothing";
    (void)noSatrap;

    // In the player's city the completion is reported to his capital's log.
    city(2)->setSatrap(officer(2));
    officer(2)->worsenHealth(2);
    placed(17, city(2), 36);
    // The log takes lines only while this flag is on, so it is set before the completion that
    // should write one.
    reportLogEnabled = true;
    // The log is a singleton and may already hold lines, so the test counts from here and expects
    // exactly one more.
    const std::size_t before = CReportLog::getInstance()->lines().size();
    npcs()->completeCityTasksByAi(city(2));
    EXPECT_EQ(officer(2)->getHealthState(), 0);
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), before + 1);
    EXPECT_EQ(CReportLog::getInstance()->lines().back().kind, 6);
    // The healing happens in city 2, yet the line is filed under city 1, the player's capital.
    EXPECT_EQ(CReportLog::getInstance()->lines().back().city, city(1));
}

// The cost is 0 in the NPC's own city and lies strictly between 0 and kNoRouteCost for a city the
// road reaches. An unreachable city, a null city and an NPC without a city all give kNoRouteCost,
// so callers can compare costs without testing for these cases first.
TEST_F(NpcMonth, RouteCostsAndTheNoRouteCost)
{
    ASSERT_TRUE(loadTinyRoad());
    CCity* offRoad = addExtraCity(110, 3, 2);
    CNpcInfo* n = placed(7, city(1));
    EXPECT_GT(n->getRouteCost(city(3)), 0);
    EXPECT_LT(n->getRouteCost(city(3)), CNpcInfo::kNoRouteCost);
    EXPECT_EQ(n->getRouteCost(city(1)), 0) << "he is there";
    EXPECT_EQ(n->getRouteCost(offRoad), CNpcInfo::kNoRouteCost) << "an unreachable NPC is never the cheapest";
    EXPECT_EQ(n->getRouteCost(nullptr), CNpcInfo::kNoRouteCost);
    n->city = nullptr;
    EXPECT_EQ(n->getRouteCost(city(3)), CNpcInfo::kNoRouteCost);
    // On the road his work's position counts.
    n->travel(city(1), city(2));
    // The destination is written into city as soon as he sets out. While he is on the road this
    // field therefore does not say where he is.
    EXPECT_EQ(n->city, city(2));
    EXPECT_GT(n->getRouteCost(city(3)), 0);
    EXPECT_LT(n->getRouteCost(city(3)), CNpcInfo::kNoRouteCost);
}

// Of the three NPCs, 8 is in another city and 9 has a busy general, so only 7 counts as a visitor
// and a report adds one line.
TEST_F(NpcMonth, TheCapitalsVisitorsAreReportedAndTheLogWritesAgain)
{
    placed(7, city(1));
    placed(8, city(2));
    placed(9, city(1))->getGeneral()->startPresentWork();
    // While the log is off the report is lost; the step turns it on afterwards.
    reportLogEnabled = false;
    const std::size_t before = CReportLog::getInstance()->lines().size();
    // The first run reports while the flag is still off, so the line is dropped, and only then
    // turns the flag on. The second run, with the same NPCs, gets its line through.
    turnservices::steps()->run(TurnStep::NpcReportVisitors);
    EXPECT_TRUE(reportLogEnabled);
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), before);
    turnservices::steps()->run(TurnStep::NpcReportVisitors);
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), before + 1) << "the idle visitor of the capital";
    EXPECT_TRUE(CReportLog::getInstance()->lines().back().immediate);

    // The month's step of the world's runner is the NPCs' month.
    npc(8)->taskList = {10};
    // NPC 8 has one task in his list, so after the step his current task must be 10 and open.
    turnservices::steps()->run(TurnStep::NpcTurnStep);
    EXPECT_EQ(npc(8)->currentTask, 10);
    EXPECT_TRUE(npc(8)->hasOpenTask());
}

TEST_F(NpcMonth, LoansOfThePlayersCampNameTheirLender)
{
    CCampManager* camps = CCampManager::getInstance();
    // The camp manager keeps the lender as a general's id, not as an NPC slot. getLoans() finds
    // the NPC that has this general.
    camps->lmnpcid = npc(2)->generalId;
    camps->lm = 20000;
    camps->lmc = 3;
    EXPECT_TRUE(npcs()->getLoans(camp(1)).empty()) << "only the player borrows";
    std::vector<TNpcLoan> loans = npcs()->getLoans(camp(0));
    ASSERT_EQ(loans.size(), 1u);
    EXPECT_TRUE(loans[0].money);
    EXPECT_EQ(loans[0].monthsLeft, 3);
    EXPECT_EQ(loans[0].amount, 20000);
    EXPECT_EQ(loans[0].lender, npc(2));
    // No NPC has a general with this id. The loan is still listed, with a null lender, so a caller
    // has to check the lender before using it.
    camps->lfnpcid = 4242;
    // A count below zero still makes an entry; zero is what means no loan. The money loan comes
    // first in the result and this one second.
    camps->lfc = -2;
    loans = npcs()->getLoans(camp(0));
    ASSERT_EQ(loans.size(), 2u);
    EXPECT_FALSE(loans[1].money);
    EXPECT_EQ(loans[1].monthsLeft, -2) << "overdue";
    EXPECT_EQ(loans[1].lender, nullptr);
    // These numbers sit in a singleton, so they go back to zero or a later test would find the
    // player in debt.
    camps->lm = camps->lmc = camps->lfc = 0;
}

// The running NPC mission: a new one replaces it for good, and a finished one leaves the slot in its frame.
TEST_F(NpcMonth, OneNpcMissionRunsAtATime)
{
    // The first mission stops at its talk box and waits for an answer, while the second ends on
    // its first update. The difference shows which of the two is running.
    auto waiting = script("<talk icon=\"0\">A word first.</talk><end/>");
    auto quick = script("<end/>");
    tasks()->startTask(waiting.get(), {});
    tasks()->update(0.1f);
    ASSERT_EQ(screens.calls, std::vector<std::string>{"talk 0"});
    tasks()->startTask(quick.get(), {"1"});
    ASSERT_NE(tasks()->getRunningMission(), nullptr);
    EXPECT_EQ(tasks()->getRunningMission()->getDefinition(), quick.get());
    // The screen still holds the reply meant for the replaced mission. Delivering it now must
    // neither crash nor advance the new one.
    screens.answer(0); // the replaced mission's talk box closes late: it reaches nothing
    tasks()->update(0.1f);
    EXPECT_EQ(tasks()->getRunningMission(), nullptr) << "finished in the same frame";
    // Starting without a definition leaves the slot empty and is not an error.
    tasks()->startTask(nullptr, {});
    EXPECT_EQ(tasks()->getRunningMission(), nullptr);

    // An NPC's task runs with his general, his kind and his first ten values.
    CNpcInfo* n = placed(4, city(3), 4);
    // The values are copied to the variables from number 2 on, after the general's id and the
    // kind. So values[0] lands in variable 2 and values[9] in variable 11, which checks both ends
    // of the ten.
    n->values[0] = 70;
    n->values[9] = 79;
    n->startTask();
    ASSERT_NE(tasks()->getRunningMission(), nullptr);
    const CMission* running = tasks()->getRunningMission();
    EXPECT_EQ(running->getDefinition(), task(4));
    EXPECT_EQ(running->getVariable(0), std::to_string(n->generalId));
    EXPECT_EQ(running->getVariable(1), "4");
    EXPECT_EQ(running->getVariable(2), "70");
    EXPECT_EQ(running->getVariable(11), "79");
    // The slot has to be empty before the next start. Otherwise the mission still running would
    // hide whether the done task was refused.
    tasks()->dropRunningMission();
    task(4)->complate = 1;
    n->startTask();
    EXPECT_EQ(tasks()->getRunningMission(), nullptr) << "a done task does not start";
}

// A task list names its scripts by plain file names of the script folder; anything else reads no script.
TEST_F(NpcMonth, TaskScriptsAreReadOnlyFromTheScriptFolder)
{
    // The three entries are a plain name, a path that climbs out of the folder, and no name at
    // all. All three become definitions, but only the first gets steps.
    ASSERT_TRUE(tasks()->loadTaskListText("<tasklist><task filename=\"npctask_00.xml\"/>"
                                          "<task filename=\"../task/task_00.xml\"/><task/></tasklist>"));
    ASSERT_NE(task(0), nullptr);
    EXPECT_FALSE(task(0)->steps.empty()) << "the shipped script is read";
    ASSERT_NE(task(1), nullptr);
    EXPECT_TRUE(task(1)->steps.empty());
    // An id is the entry's position in the list. Keeping the refused entry as an empty task stops
    // the ones after it from moving down and taking another task's id.
    EXPECT_EQ(task(1)->id, 1);
    ASSERT_NE(task(2), nullptr) << "an entry without a file is still a task";
    EXPECT_EQ(task(3), nullptr);
    EXPECT_EQ(task(0)->publish + task(0)->complate, 0) << "a fresh definition's done flag is cleared";
}

// The world screen's frame steps the running NPC mission after the turn and the mission manager.
TEST_F(NpcMonth, TheWorldScreensFrameStepsTheNpcMission)
{
    // The turn is held so that the frame below does not move the days on, and the only thing left
    // to observe is the NPC mission.
    CTurnBased* turn = CTurnBased::getInstance();
    turn->phase = 3; // the days, held
    turn->paused = 1;
    auto quick = script("<end/>");
    tasks()->startTask(quick.get(), {});
    // One tick is enough: starting the task does not run its steps, and the single end step
    // finishes within the first update.
    CWorldUI_0::getInstance()->onWorldTick(0.1f);
    EXPECT_EQ(tasks()->getRunningMission(), nullptr);
    // The screen and the turn are singletons, so the screen is destroyed and the turn put back to
    // its resting state for the next test.
    CWorldUI_0::destroyInstance();
    turn->phase = 0;
    turn->paused = 0;
}

TEST_F(NpcMonth, TheNpcTableIsReadWithItsLimits)
{
    std::string why;
    // Builds a table of n records with ids 0 to n-1. The extra members go into record 3 alone, so
    // record 2 can show the defaults.
    auto records = [](int n, const std::string& extra) {
        std::string text = "{\"npcinfo\": [";
        for (int i = 0; i < n; ++i)
            text += std::string(i ? "," : "") + "{\"ID\": " + std::to_string(i) + (i == 3 ? extra : "") + "}";
        return text + "]}";
    };
    EXPECT_FALSE(npcs()->loadNpcTableText(records(31, ""), &why));
    EXPECT_NE(why.find("31 NPCs"), std::string::npos) << why;
    // One task number out of range refuses the whole table, although the 4 before it is fine, and
    // the message names the bad number.
    EXPECT_FALSE(npcs()->loadNpcTableText(records(5, ", \"TaskList\": \"4,52\""), &why));
    EXPECT_NE(why.find("task 52"), std::string::npos) << why;
    EXPECT_FALSE(npcs()->loadNpcTableText("{\"npcinfo\": [", &why));
    EXPECT_NE(why.find("not JSON"), std::string::npos);

    ASSERT_TRUE(npcs()->loadNpcTableText(records(4, ", \"GeneralID\": 9041, \"TaskList\": \"3,,6\", "
                                                    "\"LoanMoneyRate\": 0.25, \"CallMoney\": \"x\""),
                                         &why))
        << why;
    // Loading fills the table only; the NPCs take their values from it in reset(). Checked before
    // this call, they would still show their old state.
    npcs()->reset();
    EXPECT_EQ(npc(3)->generalId, 9041);
    // The empty item between the two commas is skipped and does not become task 0.
    EXPECT_EQ(npc(3)->taskList, (std::vector<int>{3, 6}));
    EXPECT_FLOAT_EQ(npc(3)->loanMoneyRate, 0.25f);
    EXPECT_EQ(npc(3)->callMoney, 0) << "a member that is not a number reads as 0";
    EXPECT_EQ(npc(2)->generalId, 0);
    EXPECT_EQ(npc(20)->id, 20) << "slots the table does not reach stay blank";
    EXPECT_EQ(npc(3)->currentTask, CNpcInfo::kNoTask);
    // Valid JSON of the wrong shape counts as success but leaves the earlier table in place. The
    // reset after it therefore brings back general 9041.
    EXPECT_TRUE(npcs()->loadNpcTableText("[1, 2]", &why)) << "the wrong shape reads nothing";
    npcs()->reset();
    EXPECT_EQ(npc(3)->generalId, 9041);

    // The third array element is not an object and is skipped, so two goods remain. The second has
    // no ItemID and reads as 0.
    ASSERT_TRUE(
        npcs()->loadGoodsTableText("{\"goods\": [{\"ID\": 1, \"ItemID\": 5, \"Type\": 2}, {\"ID\": 2}, 3]}", &why));
    ASSERT_EQ(npcs()->getCaravanGoods().size(), 2u);
    EXPECT_EQ(npcs()->getCaravanGoods()[1].itemId, 0);
    // The tables loaded above survive a reset(), so the regular ones are read again before another
    // test uses the manager.
    npcs()->loadTables();
}

} // namespace
