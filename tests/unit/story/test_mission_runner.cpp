/*
 * Plays short scripts through CMission and CMissionManager and checks when each step gets its
 * turn. One update call stands for one frame: steps that need no answer run on within it, while a
 * talk holds the script until screens.answer supplies the reply and a later update goes on.
 * Progress is read from the recorded screen calls, the variables and the return value, which is 0
 * while waiting and TASK_FINISHED at the end.
 */
#include "MissionFixture.h"

#include "story/CMission.h"
#include "story/CMissionManager.h"

#include <string>
#include <vector>

namespace {

using Runner = MissionFixture;

// r is the only variable declared here, so the checks read it as variable 0.
constexpr const char* kVars = "<var name=\"r\" value=\"start\"/>";

} // namespace

TEST_F(Runner, StepsThatFinishAtOnceRunInTheFrameTheirPredecessorFinished)
{
    // The function joins a and b to ab, the if finds r equal to ab and goes to 4, and the goto
    // there jumps to 6, past the talk at 5.
    auto d = script("<talk icon=\"1\">first</talk>"
                    "<function name=\"_Strcat_\" parame0=\"a\" parame1=\"b\" return=\"r\"/>"
                    "<if var=\"r\" condition=\"equal\" value=\"ab\" then=\"4\" else=\"0\"/>"
                    "<goto jump=\"6\"/><talk icon=\"2\">skipped</talk><talk icon=\"3\">last</talk>",
                    kVars);
    CMission& m = start(*d);
    EXPECT_EQ(m.update(0.1f), 0);
    EXPECT_EQ(screens.calls, std::vector<std::string>{"talk 1"});
    screens.answer(0);
    EXPECT_EQ(m.update(0.1f), 0) << "function, if and goto ran in this frame and the last talk waits";
    EXPECT_EQ(m.getVariable(0), "ab");
    EXPECT_EQ(screens.calls.back(), "talk 3");
    screens.answer(0);
    EXPECT_EQ(m.update(0.1f), ITask::TASK_FINISHED);
}

TEST_F(Runner, AMiddleEndStopsTheMission)
{
    // Had the script run past end, r would hold 2 and the talk would be recorded.
    auto d = script("<function name=\"_Strcat_\" parame0=\"1\" return=\"r\"/><end/>"
                    "<function name=\"_Strcat_\" parame0=\"2\" return=\"r\"/><talk icon=\"1\">x</talk>",
                    kVars);
    CMission& m = start(*d);
    EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
    EXPECT_EQ(m.getVariable(0), "1");
    EXPECT_TRUE(screens.calls.empty());
    // Called again after it finished, the script starts over.
    EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
    EXPECT_EQ(m.getVariable(0), "1");
}

TEST_F(Runner, InitialTextsReplaceTheFirstVariables)
{
    auto d = script("<end/>", "<var name=\"a\" value=\"A\"/><var name=\"b\" value=\"B\"/><var name=\"c\" value=\"C\"/>"
                              "<var name=\"d\" value=\"D\"/><var name=\"e\" value=\"E\"/>");
    // Two texts for five variables: the first two are replaced and c to e keep their declared
    // values.
    const std::vector<std::string> initial{"one", std::string(600, 'x')};
    CMission& m = start(*d, &initial);
    EXPECT_EQ(m.getVariable(0), "one");
    EXPECT_EQ(m.getVariable(1).size(), CMission::kMaxInitialTextBytes) << "an initial text is cut to 511 bytes";
    EXPECT_EQ(m.getVariable(2), "C");
    EXPECT_EQ(m.getVariable(4), "E");
    EXPECT_EQ(m.getVariable(64), "") << "no variable outside 0..63";
    m.setVariable(-1, "x");
    m.setVariable(64, "x");
}

TEST_F(Runner, AJumpToAMissingIdFinishesTheMissionInTheSameFrame)
{
    auto d = script("<goto jump=\"99\"/><talk icon=\"1\">never</talk>");
    CMission& m = start(*d);
    EXPECT_EQ(m.update(0), ITask::TASK_FINISHED);
    EXPECT_TRUE(screens.calls.empty());
    bool logged = false;
    for (const std::string& line : logLines)
        logged = logged || line.find("step id 99") != std::string::npos;
    EXPECT_TRUE(logged);

    // An if with a missing target ends the same way; a loop that never waits ends after its bound.
    auto branch = script("<if var=\"a\" condition=\"equal\" value=\"a\" then=\"50\" else=\"0\"/>");
    EXPECT_EQ(start(*branch).update(0), ITask::TASK_FINISHED);
    // The goto is step 1 and jumps to itself.
    auto loop = script("<goto jump=\"1\"/>");
    EXPECT_EQ(start(*loop).update(0), ITask::TASK_FINISHED);
}

TEST_F(Runner, TheManagerStepsItsCurrentMissionAndReleasesItWhenDone)
{
    CMissionManager* missions = CMissionManager::getInstance();
    TMissionInfo* d = missions->addDefinition(*script("<talk icon=\"1\">x</talk>"));
    missions->startMission(nullptr);
    EXPECT_EQ(missions->getCurrentMission(), nullptr);
    missions->startMission(d);
    missions->update(0);
    ASSERT_NE(missions->getCurrentMission(), nullptr);
    // A mission replaced while its box is open is not reached by the box's late answer.
    auto late = std::move(screens.pending);
    // Starting again replaces the first mission, whose answer callback was moved out to late
    // beforehand.
    missions->startMission(d);
    late(0);
    // The second mission opens its own box in this frame, so the answer further down has something
    // to reach.
    missions->update(0);
    // The definition read again in place while its mission waits: the running steps keep their data.
    missions->addDefinition(*script("<end/>"));
    screens.answer(0);
    missions->update(0);
    EXPECT_EQ(missions->getCurrentMission(), nullptr);
}
