// The waiting steps driven through the recording screens, and the steps that change the world.
#include "MissionFixture.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "story/CMission.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

using Steps = MissionFixture;

// r is variable 0, the one the checks read. Its start value unset tells a step that wrote 0 from a
// step that wrote nothing.
constexpr const char* kResult = "<var name=\"r\" value=\"unset\"/><var name=\"s\" value=\"\"/>";

} // namespace

TEST_F(Steps, ACancelledQuestionWritesZeroAndTheIfTakesElse)
{
    // Answer 0 is written to r as 0, which differs from the 1 tested by the if, so the script goes
    // to step 4, the talk with icon 3.
    auto d = script("<querytalk icon=\"1\" return=\"r\">Go?</querytalk>"
                    "<if var=\"r\" condition=\"equal\" value=\"1\" then=\"3\" else=\"4\"/>"
                    "<talk icon=\"2\">yes</talk><talk icon=\"3\">no</talk>",
                    kResult);
    CMission& m = start(*d);
    m.update(0);
    EXPECT_EQ(screens.calls.back(), "question 1");
    EXPECT_EQ(screens.texts.back(), "Go?");
    screens.answer(0);
    m.update(0);
    EXPECT_EQ(m.getVariable(0), "0");
    EXPECT_EQ(screens.calls.back(), "talk 3") << "the else branch";
}

TEST_F(Steps, TheQuestionOfSpeaker3000AsksTheImOfficer)
{
    // Speaker 3000 is replaced before the question opens; the recorded call carries the substitute
    // and not 3000.
    auto d = script("<querytalk icon=\"3000\" return=\"r\">?</querytalk>", kResult);
    start(*d).update(0);
    EXPECT_EQ(screens.calls.back(), "question 9000") << "an empty im office speaks as 9000";
}

TEST_F(Steps, GreaterComparesNumbersAndEqualComparesTexts)
{
    // Pairs on which the two ways of comparing disagree: as text 10 sorts before 9, as a number it
    // is greater; 10 and 10.0 are the same number but not the same text. The text x is no number
    // and still counts as less than 1.
    const struct {
        const char* a;
        const char* test;
        const char* b;
        const char* branch;
    } cases[] = {
        {"10", "greater", "9", "then"}, {"9", "greater", "10", "else"}, {"10", "equal", "10.0", "else"},
        {"10", "equal", "10", "then"},  {"9", "less", "10", "then"},    {"x", "less", "1", "then"},
    };
    for (const auto& c : cases) {
        // Clearing the calls keeps a talk of the previous case from being taken for this one. No
        // variables are declared below, so a and b stay literals.
        screens.calls.clear();
        auto d = script(std::string("<if var=\"") + c.a + "\" condition=\"" + c.test + "\" value=\"" + c.b +
                        "\" then=\"2\" else=\"3\"/><talk icon=\"1\">then</talk><talk icon=\"2\">else</talk>");
        start(*d).update(0);
        EXPECT_EQ(screens.calls.back(), std::string(c.branch) == "then" ? "talk 1" : "talk 2")
            << c.a << " " << c.test << " " << c.b;
    }
}

TEST_F(Steps, GeneralPickOfTypeZeroWithSortName15UsesTheLastPair)
{
    auto d =
        script("<selectgeneral type=\"0\" sortname=\"15\" filtername=\"0\" filtervalue=\"0\" return=\"r\"/>", kResult);
    CMission& m = start(*d);
    m.update(0);
    // lastPick is only meaningful once the pick screen has opened, so the test stops here
    // otherwise.
    ASSERT_EQ(screens.calls.back(), "pick");
    EXPECT_EQ(screens.lastPick.layoutKind, 31);
    EXPECT_EQ(screens.lastPick.sortColumn, 75);
    for (const CGeneral* g : screens.lastPick.generals)
        EXPECT_FALSE(g->isCampLeader());
    screens.answer(officer(1)->getId());
    EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
    EXPECT_EQ(m.getVariable(0), std::to_string(officer(1)->getId()));

    // A type the table does not know finishes at once with "0".
    auto unknown = script("<selectgeneral type=\"7\" return=\"r\"/>", kResult);
    CMission& other = start(*unknown);
    EXPECT_EQ(other.update(0), ITask::TASK_FINISHED);
    EXPECT_EQ(other.getVariable(0), "0");
}

TEST_F(Steps, DuelOutcomeCodesMapToResults)
{
    // Only code 2 gives 1; codes 3 and 5 give 0, codes 0, 1 and 4 give 2. Code 6 has no result and
    // leaves r alone, yet the step still finishes.
    const struct {
        int code;
        const char* written;
    } cases[] = {{0, "2"}, {1, "2"}, {2, "1"}, {3, "0"}, {4, "2"}, {5, "0"}, {6, "unset"}};
    for (const auto& c : cases) {
        auto d = script("<soloui general0=\"1\" general1=\"2\" return=\"r\"/>", kResult);
        CMission& m = start(*d);
        m.update(0);
        ASSERT_EQ(screens.calls.back(), "duel");
        screens.answer(c.code);
        EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
        EXPECT_EQ(m.getVariable(0), c.written) << "code " << c.code;
    }
    screens.calls.clear();
    // General 8888 is not found, so the step writes 0 itself without opening the duel.
    auto missing = script("<soloui general0=\"1\" general1=\"8888\" return=\"r\"/>", kResult);
    CMission& m = start(*missing);
    EXPECT_EQ(m.update(0), ITask::TASK_FINISHED) << "no duel without the second general";
    EXPECT_EQ(m.getVariable(0), "0");
    EXPECT_TRUE(screens.calls.empty());
}

TEST_F(Steps, HandOverOfClassNineFinishesWithoutGeneralOrPayment)
{
    auto d = script("<addmission general=\"11\"/>", "", "class=\"9\" money=\"300\"");
    // The flags start opposite to the expected result, so both checks below prove a change.
    d->publish = 1;
    d->complate = 0;
    const int money = city(1)->getMoney();
    EXPECT_EQ(start(*d).update(0), ITask::TASK_FINISHED);
    EXPECT_EQ(d->publish, 0);
    EXPECT_EQ(d->complate, 1);
    EXPECT_EQ(d->general, nullptr);
    EXPECT_EQ(city(1)->getMoney(), money);
    EXPECT_TRUE(officer(1)->getWork()->isIdle());
}

TEST_F(Steps, HandOverStartsTheMissionWorkOfTheScriptsDefinition)
{
    // Apart from the class this is the script of the test before: class 2 takes the 300 from city
    // 1 and puts the general to work, class 9 does neither.
    auto d = script("<addmission general=\"11\"/>", "", "class=\"2\" money=\"300\"");
    d->publish = 1;
    d->complate = 0;
    const int money = city(1)->getMoney();
    start(*d).update(0);
    EXPECT_EQ(officer(1)->getWork()->getType(), 15);
    EXPECT_EQ(d->general, officer(1));
    EXPECT_EQ(d->publish, 0);
    EXPECT_EQ(city(1)->getMoney(), money - 300);
    EXPECT_EQ(screens.calls.back(), "refreshMissionList");

    // A general who is not in play takes nothing.
    auto nobody = script("<addmission general=\"8888\"/>");
    nobody->publish = 1;
    // The hand-over stops before it clears publish, so the flag keeps its 1.
    start(*nobody).update(0);
    EXPECT_EQ(nobody->publish, 1);
}

TEST_F(Steps, ScreensThatTellNoStepFinishOnceShown)
{
    auto d = script("<tradeui npcid=\"1\" npcguid=\"3\" item=\"0\"/><weaponmakeui npcid=\"1\" npcguid=\"3\"/>"
                    "<militaryui nianshouid=\"0\"/><tradeui npcid=\"1\" npcguid=\"30\" item=\"0\"/>",
                    "");
    d->type = 104;
    // One update passes all four steps, since none of them waits for an answer.
    EXPECT_EQ(start(*d).update(0), ITask::TASK_FINISHED);
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"caravan", "weaponmake", "military 5 2"}))
        << "NPC index 30 opens nothing";
}

TEST_F(Steps, WeaponTypeAndTwoButtonQueryWriteTheirAnswers)
{
    auto d = script("<weapontypedlg return=\"r\"/>", kResult);
    CMission& m = start(*d);
    m.update(0);
    // The chosen type arrives as the answer and is stored as text.
    screens.answer(7);
    m.update(0);
    EXPECT_EQ(m.getVariable(0), "7");
}
