/*
 * Loads small hand-written JSON tables into the item manager and checks the task lookups, open
 * conditions and display texts drawn from them. SetUp adds the language records and then loads the
 * tables; the helpers run a formatter on a local buffer and return a string to compare. Tests get
 * the manager's own tables by reference, so a changed condition shows in the next query. The last
 * test reloads them with malformed input.
 */
#include "../general/ItemEconomyFixture.h"

#include "../common/FatalStopCapture.h"

#include "common/FormatText.h"
#include "general/CGeneral.h"
#include "general/CSpecialAttributeManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstring>
#include <string>

namespace {

// Ids 9001 and 9002 are the ones m_nRequirementDesc names in rows three and four of kTasks, so the
// expected wording can be spelled out in the tests.
constexpr const char* kTexts = "9001:Need three\n9002:Need four\n";

// Tasks 1..6 open by condition kinds 0..4 and 7; the third row (id 40) carries requirement text 9001.
constexpr const char* kTasks = R"({"t": [
  {"m_nId": 1, "m_nOpenCondition": [{"Condition": 0, "Param": 0}], "m_nRequirementDesc": 0},
  {"m_nId": 2, "m_nOpenCondition": [{"Condition": 1, "Param": 2}], "m_nRequirementDesc": 0},
  {"m_nId": 40, "m_nOpenCondition": [{"Condition": 2, "Param": 5}, {"Condition": 0}], "m_nRequirementDesc": 9001},
  {"m_nId": 4, "m_nOpenCondition": [{"Condition": 3, "Param": 12}], "m_nRequirementDesc": 9002},
  {"m_nId": 5, "m_nOpenCondition": [{"Condition": 4, "Param": 300}], "m_nDuration": 3,
   "m_nExtraPoint": [{"ExtraPoint": 3, "Param": 11, "Param1": 25}],
   "m_nRiskFactor": [{"RiskFactor": 2, "Param": 900, "Param1": 4}]},
  {"m_nId": 6, "m_nOpenCondition": [{"Condition": 7, "Param": 1}]},
  {"m_nId": 1, "m_nDuration": 99, "m_nRequirementDesc": 7},
  {"m_nId": 8, "m_nOpenCondition": [{"Condition": 2, "Param": 9}]},
  {"m_nId": 9}
]})";

// The helpers are static, so the captureless lambdas in the tests can call them.
class DispatchTables : public ItemEconomyFixture {
protected:
    void SetUp() override
    {
        ItemEconomyFixture::SetUp();
        language()->mainTable().addRecords(kTexts);
        // The "x" in the board's task list is deliberate: an element that is not a number keeps
        // its place and reads as 0, giving 1, 40, 0.
        tables().load(reader({{TDispatchTables::kTaskPath, kTasks},
                              {TDispatchTables::kBoardPath, R"({"b": [{"m_nId": 2, "m_nTaskID": [1, 40, "x"]}]})"}}));
    }
    static TDispatchTables& tables() { return items()->getDispatchTables(); }
    static std::string openText(int task)
    {
        char buffer[CGameItemManager::kConditionTextSize];
        // The marker tells a buffer left alone from one that was written to, which is how the
        // tests recognise a task with no condition text.
        std::strcpy(buffer, "unchanged");
        return items()->formatOpenConditionText(task, buffer, sizeof buffer);
    }
    // Text id's format filled with the value.
    static std::string fill(int id, const std::string& value)
    {
        // Expected strings come from the language table, so the checks do not depend on its
        // wording.
        char buffer[512];
        return formatText(buffer, sizeof buffer, text(id).c_str(), value);
    }
    // F is a pointer to a manager member, which lets formatters with the same parameters share
    // this call. The third number of the triple is 0 throughout.
    template <class F> static std::string textOf(F f, int kind, int value)
    {
        char buffer[CGameItemManager::kDispatchTextSize] = "";
        return (items()->*f)(TDispatchTriple{kind, value, 0}, buffer, sizeof buffer);
    }
};

TEST_F(DispatchTables, RowsListsAndTheRequirementTextsByRowNumber)
{
    ASSERT_NE(items()->findDispatchTask(40), nullptr);
    // Row seven repeats id 1 with duration 99. The first row has no m_nDuration, so 0 also shows
    // that an absent number reads as 0.
    EXPECT_EQ(items()->findDispatchTask(1)->duration, 0); // the first row of an id stays
    EXPECT_EQ(items()->findDispatchTask(5)->extraPoints[0].third, 25);
    EXPECT_EQ(items()->findDispatchTask(5)->riskFactors[0].third, 0); // only the extra points read a third
    EXPECT_EQ(tables().dispatchBoards.at(2).taskIds, (std::vector<int>{1, 40, 0}));
    // The third row describes requirement kind 3, whatever its id; the repeated row still counts.
    EXPECT_EQ(textOf(&CGameItemManager::formatRequirementText, 3, 0), "Need three");
    // Row seven carries text 7, and the table has nine rows, so kind 10 is past the end and gives
    // dashes.
    EXPECT_EQ(textOf(&CGameItemManager::formatRequirementText, 7, 0), text(7));
    EXPECT_EQ(textOf(&CGameItemManager::formatRequirementText, 10, 0), "---");
    // The checked ids fit two runs: 1407 to 1430 lie 79656 below their text ids, while 1449 lies
    // 79649 below its own. 1431 falls in the gap between them.
    EXPECT_EQ(tables().extraPointNames.at(1407), 81063);
    EXPECT_EQ(tables().extraPointNames.at(1430), 81086);
    EXPECT_EQ(tables().extraPointNames.at(1449), 81098);
    EXPECT_EQ(tables().extraPointNames.count(1431), 0u);
    items()->clearEquipmentTables();
    EXPECT_EQ(items()->findDispatchTask(40), nullptr);
    EXPECT_TRUE(tables().requirementDescs.empty());
}

TEST_F(DispatchTables, OpenConditionsByKind)
{
    // Region 5: cities 1 and 2 are the player's, city 4 the first computer camp's.
    for (int id : {1, 2})
        city(id)->State = 5;
    leader(0)->prestige = 300;
    EXPECT_TRUE(items()->isDispatchTaskOpen(1));
    EXPECT_TRUE(items()->isDispatchTaskOpen(2));
    EXPECT_TRUE(items()->isDispatchTaskOpen(40));
    EXPECT_TRUE(items()->isDispatchTaskOpen(4)); // officer 12 serves in city 2
    // Compared through getTotalPrestige because the total need not equal the prestige field set
    // above.
    EXPECT_EQ(items()->isDispatchTaskOpen(5), leader(0)->getTotalPrestige() >= 300);
    EXPECT_FALSE(items()->isDispatchTaskOpen(6));
    EXPECT_TRUE(items()->isDispatchTaskOpen(8)); // region 9 has no city to lose
    // dispatchTasks is indexed by task id, not by row number.
    tables().dispatchTasks[8].openConditions[0].second = 14;
    EXPECT_FALSE(items()->isDispatchTaskOpen(8)); // regions end at 13
    EXPECT_TRUE(items()->isDispatchTaskOpen(9));  // no condition to fail
    EXPECT_FALSE(items()->isDispatchTaskOpen(77));

    // A computer camp's city now lies in region 5, so the kind 2 condition fails. Task 40 closes
    // although its kind 0 condition still holds: every condition must be met.
    city(4)->State = 5;
    EXPECT_FALSE(items()->isDispatchTaskOpen(40));
    // Both answers below turn on city 2: task 2 names it, and officer 12 of task 4 serves there.
    camp(0)->removeCity(city(2));
    camp(1)->addCity(city(2));
    ASSERT_EQ(city(2)->getCityOwner(), camp(1));
    EXPECT_FALSE(items()->isDispatchTaskOpen(2));
    EXPECT_FALSE(items()->isDispatchTaskOpen(4));
}

TEST_F(DispatchTables, OpenConditionTexts)
{
    // The text comes from the kind 2 condition; the kind 0 one after it has no text and leaves the
    // buffer as it is.
    EXPECT_EQ(openText(40), fill(81044, text(6212)));
    EXPECT_EQ(openText(2), fill(81043, city(2)->getName()));
    EXPECT_EQ(openText(5), fill(80955, "300"));
    char name[256];
    EXPECT_EQ(openText(4), fill(81045, officer(2)->getFullName(name, sizeof name)));
    EXPECT_EQ(openText(1), "unchanged");
    EXPECT_EQ(openText(6), "unchanged");
    EXPECT_EQ(openText(77), "unchanged");
    EXPECT_EQ(openText(9), "unchanged");
    tables().dispatchTasks[2].openConditions[0].second = 99; // no such city
    EXPECT_EQ(openText(2), "unchanged");
}

TEST_F(DispatchTables, RequirementProgressMarkup)
{
    const auto progress = [](int kind, int value) {
        return textOf(&CGameItemManager::formatRequirementProgress, kind, value);
    };
    // Short of the amount, the need and the stock get separate colour codes, 178 and 125; once it
    // is met, one code covers both.
    city(1)->money = 3000;
    EXPECT_EQ(progress(4, 5000), R"(<codelist> <code ts = "178">5000</code><code ts = "125">/3000</code></codelist>)");
    city(1)->money = 6000;
    EXPECT_EQ(progress(4, 5000), R"(<codelist> <code ts = "125">5000/6000</code></codelist>)");
    // Equality counts as met: 5000 of 5000 takes the single-code form.
    city(1)->food = 5000;
    EXPECT_EQ(progress(5, 5000), R"(<codelist> <code ts = "125">5000/5000</code></codelist>)");
    EXPECT_EQ(progress(3, 4), R"(<codelist> <code ts = "125">=4</code></codelist>)");
    EXPECT_EQ(progress(7, 80), R"(<codelist> <code ts = "125">>=80</code></codelist>)");
    // Unlike the other results, the dash form has no space after the opening codelist tag.
    const std::string dash = R"(<codelist><code ts = "125">---</code></codelist>)";
    for (int k : {0, 12, -3})
        EXPECT_EQ(progress(k, 1), dash) << k;
    char name[256];
    leader(0)->getFullName(name, sizeof name);
    EXPECT_EQ(progress(2, leader(0)->id), std::string(R"(<codelist> <code ts = "125">)") + name + "</code></codelist>");
    EXPECT_EQ(progress(2, 0), dash);
}

TEST_F(DispatchTables, ExtraPointAndOutputTexts)
{
    const auto extra = [](int kind, int value) { return textOf(&CGameItemManager::formatExtraPointText, kind, value); };
    EXPECT_EQ(extra(1, 1410), fill(81057, text(81066)));
    // 1435 lies between the two runs of names, so the dashes fill the format of kind 1. An unknown
    // kind, such as 9 below, gives bare dashes with no format around them.
    EXPECT_EQ(extra(1, 1435), fill(81057, "---"));
    EXPECT_EQ(extra(2, 1438), fill(81058, text(81087)));
    char name[256];
    EXPECT_EQ(extra(3, officer(1)->id), fill(81059, officer(1)->getFullName(name, sizeof name)));
    EXPECT_EQ(extra(3, 1400), fill(81059, "---")); // no general of that id
    EXPECT_EQ(extra(9, 1), "---");
    const TGeneralSpecialAttribute* a = CSpecialAttributeManager::getInstance()->getAttribute(12);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(extra(4, 12), fill(81060, text(a->NAME)));
    EXPECT_EQ(extra(5, 9999), fill(81061, "---"));

    char buffer[CGameItemManager::kDispatchTextSize];
    // Kinds 1 to 8 have texts; both ends are checked, then 0 and 9 just outside them.
    EXPECT_EQ(formatOutputKindText({1, 0, 0}, buffer), text(80939));
    EXPECT_EQ(formatOutputKindText({8, 0, 0}, buffer), text(80946));
    EXPECT_STREQ(formatOutputKindText({0, 0, 0}, buffer), "---");
    EXPECT_STREQ(formatOutputKindText({9, 0, 0}, buffer), "---");
    // The amount text is chosen by the value, not the kind: 1 to 3 have texts and 4 gives dashes.
    EXPECT_EQ(textOf(&CGameItemManager::formatOutputAmountText, 0, 1), text(81099));
    EXPECT_EQ(textOf(&CGameItemManager::formatOutputAmountText, 0, 3), text(81101));
    EXPECT_EQ(textOf(&CGameItemManager::formatOutputAmountText, 0, 4), "---");
}

TEST_F(DispatchTables, MalformedTables)
{
    const std::string task = R"({"t": [{"m_nId": 3}]})";
    struct Case {
        const char* what;
        std::string boards, tasks, troops;
        bool complete;
        std::size_t taskCount;
    };
    // The order is boards, tasks, troops, and a root of the wrong kind stops the load there. A bad
    // board root therefore leaves no tasks, while a bad troop root comes after the one task is
    // already stored. In the last case the bare 7 still counts as a row beside task 3.
    const Case cases[] = {
        {"board root an array ends the chain", "[]", task, "{}", false, 0},
        {"task root a string", "{}", R"("x")", "{}", false, 0},
        {"troop root a number", "{}", task, "5", false, 1},
        {"first member not an array", "{}", R"({"t": {"m_nId": 3}})", "{}", true, 0},
        {"rows and list elements of the wrong kind", "{}",
         R"({"t": [7, {"m_nId": 3, "m_nRequirement": [1, [2], {"Requirement": "4"}], "m_nCReward": {"Currency": 1}}]})",
         "{}", true, 2},
    };
    for (const Case& c : cases) {
        // The cases reuse tables already filled by SetUp, so the counts hold only if load first
        // drops the old rows.
        const bool complete = tables().load(reader({{TDispatchTables::kBoardPath, c.boards},
                                                    {TDispatchTables::kTaskPath, c.tasks},
                                                    {TDispatchTables::kTroopPath, c.troops}}));
        EXPECT_EQ(complete, c.complete) << c.what;
        EXPECT_EQ(tables().dispatchTasks.size(), c.taskCount) << c.what;
        // The extra point names are filled in only when the whole chain has loaded.
        EXPECT_EQ(tables().extraPointNames.empty(), !c.complete) << c.what;
    }
    // Reads what the last case left behind, so that case must stay last. Each of its three
    // requirement elements is kept, the string "4" reads as 0, and a reward list that is an object
    // gives no entries.
    const TDispatchTaskInfo* t = items()->findDispatchTask(3);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->requirements.size(), 3u);
    EXPECT_EQ(t->requirements[2].first, 0);
    EXPECT_TRUE(t->currencyRewards.empty());

    // A list longer than any task needs is cut.
    std::string many = R"({"t": [{"m_nId": 3, "m_nIReward": [)";
    for (int n = 0; n < 500; ++n)
        many += std::string(n ? "," : "") + R"({"ItemID": 1, "Num": 2})";
    tables().load(reader({{TDispatchTables::kTaskPath, many + "]}]}"}}));
    EXPECT_EQ(items()->findDispatchTask(3)->itemRewards.size(), std::size_t(TDispatchTables::kMaxListElements));

    // Text cut off inside an array is not JSON at all, so it ends in a fatal stop instead of a
    // false result. The capture must exist before the load, and its text has to name the table's
    // path.
    FatalStopCapture stop;
    EXPECT_THROW(tables().load(reader({{TDispatchTables::kTroopPath, "{\"a\": ["}})), FatalStop);
    EXPECT_NE(stop.text.find(TDispatchTables::kTroopPath), std::string::npos);
}

} // namespace
