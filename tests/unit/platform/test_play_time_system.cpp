// The play-time system and its dialogues, driven by a scripted set of answers and a fake clock.
#include "PlatformFixture.h"

#include "litedataserver/CAntiAddictionSystem.h"
#include "litedataserver/CSettingPassword.h"
#include "litedataserver/CSettingPassword1.h"
#include "litedataserver/CTimeOverTask.h"
#include "platform/Platform.h"
#include "litedataserver/PlayTimeDialogs.h"
#include "platform/PlayTimeRecord.h"

#include <deque>

namespace {

// Answers each question with the next scripted button and each code pad with the next scripted code; the
// trace names what was shown ("ask 71747 198/374", "code 71752", "exit").
class ScriptedDialogs final : public IPlayTimeDialogs {
public:
    std::deque<int> answers;
    std::deque<std::string> codes;
    std::vector<std::string> trace;

    void ask(int messageId, int second, int third, std::function<void(int)> answer) override
    {
        trace.push_back("ask " + std::to_string(messageId) + " " + std::to_string(second) + "/" +
                        std::to_string(third));
        m_answer = std::move(answer);
    }
    void askCode(int promptId, std::function<void(const std::string&)> typed) override
    {
        trace.push_back("code " + std::to_string(promptId));
        m_code = std::move(typed);
    }
    void exitGame() override { trace.push_back("exit"); }
    // Answers whatever is open, as the player would on the next frame.
    void reply()
    {
        if (m_answer && !answers.empty()) {
            auto answer = std::move(m_answer);
            m_answer = nullptr;
            const int a = answers.front();
            answers.pop_front();
            answer(a);
        } else if (m_code && !codes.empty()) {
            auto code = std::move(m_code);
            m_code = nullptr;
            const std::string c = codes.front();
            codes.pop_front();
            code(c);
        }
    }

private:
    std::function<void(int)> m_answer;
    std::function<void(const std::string&)> m_code;
};

class PlayTimeSystem : public PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        m_platformWas = CPlatformSdk::setInstance(&platform);
        m_dialogsWas = setPlayTimeDialogs(&dialogs);
        m_clockWas = platform::setLocalTimeSource([this] { return today; });
        today.year = 2026;
        today.month = 12;
        today.day = 16;
        today.weekday = 3;
        today.hour = 12;
    }
    void TearDown() override
    {
        platform::setLocalTimeSource(m_clockWas);
        setPlayTimeDialogs(m_dialogsWas);
        CPlatformSdk::setInstance(m_platformWas);
        PlatformFixture::TearDown();
    }
    // Steps the task, answering between steps, until it finishes: the number of steps, or -1.
    int runDialogue(ITask& task)
    {
        for (int i = 1; i <= 50; ++i) {
            if (task.Update(0.f) == ITask::TASK_FINISHED)
                return i;
            dialogs.reply();
        }
        return -1;
    }
    std::unique_ptr<CAntiAddictionSystem> makeSystem()
    {
        return std::make_unique<CAntiAddictionSystem>([this] { return clockMs; });
    }

    ScriptedDialogs dialogs;
    platform::LocalTime today;
    std::int64_t clockMs = 0;

private:
    CPlatformSdk* m_platformWas = nullptr;
    IPlayTimeDialogs* m_dialogsWas = nullptr;
    platform::LocalTimeSource m_clockWas;
};

} // namespace

TEST_F(PlayTimeSystem, TwoDifferentSetupEntriesAreToldAndTheQuestionComesAgain)
{
    dialogs.answers = {2, 2, 2, 2};
    dialogs.codes = {"1234", "4321", "5555", "5555"};
    CSettingPassword setup;
    ASSERT_GT(runDialogue(setup), 0);
    EXPECT_EQ(dialogs.trace, (std::vector<std::string>{"ask 71747 198/374", "code 71752", "code 71751",
                                                       "ask 71749 71140/0", "ask 71747 198/374", "code 71752",
                                                       "code 71751", "ask 71748 71140/0"}));
    EXPECT_EQ(setup.resultCode, "5555");
}

TEST_F(PlayTimeSystem, DecliningTheSetupLeavesNoCode)
{
    dialogs.answers = {0};
    CSettingPassword setup;
    ASSERT_GT(runDialogue(setup), 0);
    EXPECT_TRUE(setup.resultCode.empty());
}

TEST_F(PlayTimeSystem, TheTimeOverRequestRepeatsOnAWrongCodeAndUnlocksOnTheRightOne)
{
    dialogs.answers = {2, 2, 2, 2};
    dialogs.codes = {"0000", "2468"};
    CTimeOverTask request(storedParentCode("2468"), 1);
    ASSERT_GT(runDialogue(request), 0);
    EXPECT_EQ(request.m_nResult, 1);
    EXPECT_EQ(dialogs.trace, (std::vector<std::string>{"ask 71753 71754/797", "code 71752", "ask 71749 71140/0",
                                                       "ask 71753 71754/797", "code 71752", "ask 71746 71140/0"}));

    dialogs.trace.clear();
    dialogs.answers = {0};
    CTimeOverTask outside(storedParentCode("2468"), 0);
    ASSERT_GT(runDialogue(outside), 0);
    EXPECT_EQ(outside.m_nResult, 0);
    EXPECT_EQ(dialogs.trace, std::vector<std::string>{"ask 71756 71754/797"});
}

TEST_F(PlayTimeSystem, WithoutParentModeNothingIsCountedOrAsked)
{
    writeFile("gametime.xml", formatPlayTimeRecord({2026, 12, 16, 30, 0, storedParentCode("1111")}));
    auto system = makeSystem();
    for (int i = 0; i < 10; ++i) {
        clockMs += 60000;
        EXPECT_EQ(system->Update(0.f), 1);
    }
    EXPECT_FLOAT_EQ(system->remaining, 30.f);
    EXPECT_TRUE(dialogs.trace.empty());
}

TEST_F(PlayTimeSystem, UsedUpTimeAsksForTheCodeAndARefusalEndsTheGame)
{
    writeFile("gametime.xml", formatPlayTimeRecord({2026, 12, 16, 5, 1, storedParentCode("1111")}));
    auto system = makeSystem();
    std::vector<float> heard;
    system->remainingListener = [&](float r) { heard.push_back(r); };
    clockMs += 2000;
    EXPECT_EQ(system->Update(0.f), 1);
    EXPECT_EQ(heard, std::vector<float>{3.f});
    clockMs += 4000;
    EXPECT_EQ(system->Update(0.f), 0);
    EXPECT_EQ(dialogs.trace, std::vector<std::string>{"ask 71753 71754/797"});
    TPlayTimeRecord saved;
    ASSERT_EQ(parsePlayTimeRecord(fileText("gametime.xml"), saved), PlayTimeText::kRecord);
    EXPECT_EQ(saved.remaining, 0);
    dialogs.answers = {0};
    dialogs.reply();
    EXPECT_EQ(system->Update(0.f), 1);
    EXPECT_EQ(dialogs.trace.back(), "exit");
}

TEST_F(PlayTimeSystem, TheRightCodeSwitchesParentModeOff)
{
    writeFile("gametime.xml", formatPlayTimeRecord({2026, 12, 16, 100, 1, storedParentCode("1111")}));
    today.hour = 22;
    auto system = makeSystem();
    clockMs += 11000;
    EXPECT_EQ(system->Update(0.f), 0);
    EXPECT_EQ(dialogs.trace, std::vector<std::string>{"ask 71756 71754/797"});
    dialogs.answers = {2, 2};
    dialogs.codes = {"1111"};
    for (int i = 0; i < 6; ++i) {
        system->Update(0.f);
        dialogs.reply();
    }
    EXPECT_EQ(system->parentMode, 0);
    TPlayTimeRecord saved;
    ASSERT_EQ(parsePlayTimeRecord(fileText("gametime.xml"), saved), PlayTimeText::kRecord);
    EXPECT_EQ(saved.parentMode, 0);
    EXPECT_EQ(std::find(dialogs.trace.begin(), dialogs.trace.end(), "exit"), dialogs.trace.end());
}

TEST_F(PlayTimeSystem, WithoutACodeTheSetupRunsAndAConfirmedCodeIsSavedAsADigest)
{
    writeFile("gametime.xml", formatPlayTimeRecord({2026, 12, 16, 100, 1, ""}));
    auto system = makeSystem();
    dialogs.answers = {2, 2};
    dialogs.codes = {"9876", "9876"};
    for (int i = 0; i < 8; ++i) {
        system->Update(0.f);
        dialogs.reply();
    }
    EXPECT_TRUE(system->matchesParentCode("9876"));
    EXPECT_FALSE(system->matchesParentCode("9875"));
    EXPECT_EQ(fileText("gametime.xml").find("9876"), std::string::npos);
    EXPECT_TRUE(isParentModeOn(system.get()));
    EXPECT_FALSE(isParentModeOn(nullptr));
    system->toggleParentMode();
    EXPECT_FALSE(isParentModeOn(system.get()));
}

TEST_F(PlayTimeSystem, ALegacyCodeMatchesAndLeavesAtTheFirstSave)
{
    writeFile("gametime.xml", "<lastgametime year=\"2026\"month=\"12\"day=\"16\"remaintime=\"50\"parentmode=\"1\""
                              "password=\"4444\"></lastgametime>");
    auto system = makeSystem();
    EXPECT_TRUE(system->matchesParentCode("4444"));
    system->saveNow();
    EXPECT_EQ(fileText("gametime.xml").find("4444"), std::string::npos);
    EXPECT_TRUE(system->matchesParentCode("4444"));
}

TEST_F(PlayTimeSystem, TheCodeChangeStoresTheCodeAndMaySwitchTheMode)
{
    writeFile("gametime.xml", formatPlayTimeRecord({2026, 12, 16, 100, 0, storedParentCode("1111")}));
    auto system = makeSystem();
    dialogs.answers = {2, 2, 2};
    dialogs.codes = {"2222", "2222"};
    CSettingPassword1 change(*system);
    ASSERT_GT(runDialogue(change), 0);
    EXPECT_TRUE(system->matchesParentCode("2222"));
    EXPECT_EQ(system->parentMode, 1);
    EXPECT_EQ(dialogs.trace.back(), "ask 71740 71140/0");
}
