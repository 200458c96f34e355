// The lite task's default answers, and the end-of-turn autosave task built on it: hook order, a refused
// turn end and a failed save.
#include "game/CGameSaveTask.h"
#include "litedataserver/CLiteTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(LiteTask, TheDefaultCallbacksAnswerDoneWithTheirResults)
{
    CLiteTask failing;
    EXPECT_EQ(failing.m_bDone, 0);
    EXPECT_EQ(failing.m_nResult, 0);
    failing.m_onFail();
    EXPECT_EQ(failing.m_bDone, 1);
    EXPECT_EQ(failing.m_nResult, -100);

    CLiteTask succeeding;
    succeeding.m_nResult = 7;
    succeeding.m_onSuccess();
    EXPECT_EQ(succeeding.m_bDone, 1);
    EXPECT_EQ(succeeding.m_nResult, 7);
    EXPECT_EQ(succeeding.Update(0.f), ITask::TASK_FINISHED);
}

namespace {

class SaveTaskTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CGameSaveTask::setWriter([this] {
            trace.push_back("save");
            return writeResult;
        });
    }
    void TearDown() override { CGameSaveTask::setWriter({}); }

    CGameSaveTask make(int checkResult)
    {
        return CGameSaveTask(
            [this, checkResult](CGameSaveTask* task, int& result) {
                trace.push_back("before " + std::to_string(result));
                EXPECT_EQ(&result, &task->m_nResult);
                result = checkResult;
            },
            [this](CGameSaveTask*, int& result) {
                trace.push_back("after");
                result = 1;
            },
            [this](int step) { trace.push_back("failed " + std::to_string(step)); });
    }

    std::vector<std::string> trace;
    int writeResult = 0;
};

} // namespace

TEST_F(SaveTaskTest, TheSaveComesBetweenTheHooksAndTheTaskEndsInOneStep)
{
    CGameSaveTask task = make(0);
    EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
    EXPECT_EQ(trace, (std::vector<std::string>{"before 0", "save", "after"}));
    EXPECT_EQ(task.m_state, 0);
}

TEST_F(SaveTaskTest, ARefusedTurnEndNeitherSavesNorCompletes)
{
    CGameSaveTask task = make(1);
    EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
    EXPECT_EQ(trace, std::vector<std::string>{"before 0"});
}

TEST_F(SaveTaskTest, AFailedSaveSkipsTheAfterSaveHook)
{
    writeResult = 4;
    CGameSaveTask task = make(0);
    EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
    EXPECT_EQ(trace, (std::vector<std::string>{"before 0", "save", "failed 4"}));
}
