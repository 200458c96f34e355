// The data-center start-up task against a platform installed with CPlatformSdk::setInstance: both answers at
// once, a start refused once, a log-in refused once, a state of no meaning; and the clear-data task.
#include "litedataserver/CGameCenterTasks.h"
#include "litedataserver/LitePrompts.h"
#include "platform/CPlatformSdk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// Answers the start and the log-in with the next scripted results (0 once the script is used up).
class ScriptedPlatform : public CPlatformSdk {
public:
    std::vector<int> startAnswers;
    std::vector<int> loginAnswers;
    int starts = 0;
    int logins = 0;

    int initDataCenter() override
    {
        const int answer = starts < static_cast<int>(startAnswers.size()) ? startAnswers[starts] : 0;
        ++starts;
        if (dataCenterInitHook)
            dataCenterInitHook(answer);
        return 0;
    }
    void loginDataCenter() override
    {
        const int answer = logins < static_cast<int>(loginAnswers.size()) ? loginAnswers[logins] : 0;
        ++logins;
        if (dataCenterLoginHook)
            dataCenterLoginHook("player", "Player", answer);
    }
};

// Keeps each prompt until the test answers it.
class HeldPrompts : public ILitePrompts {
public:
    struct Asked {
        int text;
        int mode;
        std::function<void()> first;
        std::function<void()> second;
    };
    std::vector<Asked> asked;
    std::vector<std::string> errors;

    void ask(int textId, int mode, std::function<void()> first, std::function<void()> second) override
    {
        asked.push_back({textId, mode, std::move(first), std::move(second)});
    }
    void showError(const std::string& title, const std::string& message) override
    {
        errors.push_back(title + " | " + message);
    }
};

class GameCenterTasks : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousPlatform = CPlatformSdk::setInstance(&platform);
        previousPrompts = setLitePrompts(&prompts);
    }
    void TearDown() override
    {
        setLitePrompts(previousPrompts);
        CPlatformSdk::setInstance(previousPlatform);
    }

    ScriptedPlatform platform;
    HeldPrompts prompts;
    std::int64_t clock = 1000;
    CPlatformSdk* previousPlatform = nullptr;
    ILitePrompts* previousPrompts = nullptr;
};

} // namespace

TEST_F(GameCenterTasks, AnsweredAtOnceItFinishesOnTheFirstFrameTenMillisecondsAfterTheLogIn)
{
    CGameCenterInitTask task([this] { return clock; });
    EXPECT_EQ(task.Update(0.f), 0);
    EXPECT_EQ(platform.starts, 1);
    EXPECT_EQ(platform.logins, 1);
    EXPECT_EQ(task.m_state, CGameCenterInitTask::kLoggedIn);
    clock += 9;
    EXPECT_EQ(task.Update(0.f), 0);
    clock += 1;
    EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
    EXPECT_EQ(task.m_state, 0);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(GameCenterTasks, AStartRefusedOnceAsksWaitsForTheAnswerAndHalfASecondThenStartsAgain)
{
    platform.startAnswers = {7};
    CGameCenterInitTask task([this] { return clock; });
    EXPECT_EQ(task.Update(0.f), 0);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, 80000);
    EXPECT_EQ(prompts.asked[0].mode, 4);
    EXPECT_EQ(task.m_nResult, -1);
    clock += 5000;
    EXPECT_EQ(task.Update(0.f), 0);
    EXPECT_EQ(platform.starts, 1) << "unanswered, the task waits";

    prompts.asked[0].first();
    EXPECT_EQ(task.Update(0.f), 0);
    EXPECT_EQ(task.m_state, CGameCenterInitTask::kStartRefused);
    clock += 499;
    EXPECT_EQ(task.Update(0.f), 0);
    EXPECT_EQ(platform.starts, 1);
    clock += 1;
    EXPECT_EQ(task.Update(0.f), 0);
    EXPECT_EQ(platform.starts, 2);
    EXPECT_EQ(platform.logins, 1);
    clock += 10;
    EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
}

TEST_F(GameCenterTasks, ALogInRefusedOnceAsksWithItsOwnTextAndLogsInAgain)
{
    platform.loginAnswers = {3};
    CGameCenterInitTask task([this] { return clock; });
    EXPECT_EQ(task.Update(0.f), 0);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0].text, 80001);
    EXPECT_EQ(prompts.asked[0].mode, 5);
    prompts.asked[0].second();
    EXPECT_EQ(task.Update(0.f), 0);
    clock += 500;
    EXPECT_EQ(task.Update(0.f), 0);
    EXPECT_EQ(platform.starts, 1);
    EXPECT_EQ(platform.logins, 2);
    clock += 10;
    EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
}

TEST_F(GameCenterTasks, AStateOfNoMeaningFinishesAtOnceAndTheHooksGoWithTheTask)
{
    {
        CGameCenterInitTask task([this] { return clock; });
        task.m_state = 470;
        EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
        EXPECT_EQ(task.m_state, 0);
        task.Update(0.f);
        EXPECT_TRUE(static_cast<bool>(platform.dataCenterInitHook));
    }
    EXPECT_FALSE(static_cast<bool>(platform.dataCenterInitHook));
    EXPECT_FALSE(static_cast<bool>(platform.dataCenterLoginHook));
    CGameCenterInitTask unbound([this] { return clock; });
    unbound.OnAnswer(2);
    EXPECT_EQ(unbound.m_bDone, 0);
    unbound.OnAnswer(0);
    EXPECT_EQ(unbound.m_bDone, 1);
}

TEST_F(GameCenterTasks, TheClearDataTaskEndsAtOnceAndReportsAFailedPush)
{
    CClearDataDataTask task;
    task.m_state = 9;
    EXPECT_EQ(task.Update(0.f), ITask::TASK_FINISHED);
    EXPECT_EQ(task.m_state, 0);
    task.OnPushDataResult("ok", 0);
    EXPECT_EQ(task.m_bDone, 1);
    EXPECT_TRUE(prompts.errors.empty());
    task.OnPushDataResult("refused", 2);
    EXPECT_EQ(task.m_nResult, 1);
    ASSERT_EQ(prompts.errors.size(), 1u);
    EXPECT_EQ(prompts.errors[0], "QELT lite | Game center push data error!!!");
}
