// Reads arbitrary bytes as a task script and, when the reader takes it, runs the mission for 1,000 frames
// against screens that answer at once with values drawn from the input, so every waiting step is left again.
#include "common/GameRandom.h"
#include "story/CADCommonTalk.h"
#include "story/CMission.h"
#include "story/MissionScreens.h"
#include "story/MissionScriptReader.h"
#include "story/TMissionInfo.h"

#include "base/CCConsole.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class AnsweringScreens final : public IMissionScreens {
public:
    int next() { return static_cast<int>(m_answer++ % 7); }
    void askQuestion(const std::string&, bool, const std::string&, std::function<void(int)> f) override
    {
        f(next() % 2);
    }
    void talk(int, const std::string&, std::function<void()> f) override { f(); }
    void commonTalk(int, const std::string&, std::function<void()> f) override { f(); }
    void pickGeneral(const TGeneralPick&, std::function<void(int)> f) override { f(next()); }
    void showDuelReady(CGeneral*, CGeneral*, std::function<void(int)> f) override { f(next()); }
    void askTwoButtons(const std::string&, std::function<void(int)> f) override { f(next() % 2); }
    void chooseWeaponType(std::function<void(int)> f) override { f(next()); }

private:
    unsigned m_answer = 0;
};

AnsweringScreens s_screens;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        cocos2d::setLogSink([](const std::string&) {});
        missionscreens::setScreens(&s_screens);
        return true;
    }();
    (void)ready;
    seedRandom(1);
    CADCommonTalk::choiceFlag() = 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    TMissionInfo definition(1);
    if (!readMissionScriptText(definition, text, "fuzz.xml"))
        return 0;
    CMission mission;
    mission.build(&definition);
    for (int frame = 0; frame < 1000; ++frame)
        if (mission.update(0.1f) == ITask::TASK_FINISHED)
            break;
    mission.finish();
    return 0;
}
