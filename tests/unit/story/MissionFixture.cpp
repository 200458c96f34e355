/*
 * Stands in for the mission screens and builds missions from small script texts. A step that opens
 * a screen leaves a line in calls and its callback in pending, and the test plays the user by
 * calling answer. There is one pending slot, so a second screen opened before an answer replaces
 * the first callback unfired.
 */
#include "MissionFixture.h"

#include "story/CADCommonTalk.h"
#include "story/CMission.h"
#include "story/CMissionManager.h"
#include "story/MissionScriptReader.h"

#include <utility>

void RecordingMissionScreens::askQuestion(const std::string& speaker, bool, const std::string& text,
                                          std::function<void(int)> onAnswer)
{
    calls.push_back("question " + speaker);
    texts.push_back(text);
    pending = std::move(onAnswer);
}

void RecordingMissionScreens::talk(int speakerId, const std::string& text, std::function<void()> onClose)
{
    calls.push_back("talk " + std::to_string(speakerId));
    texts.push_back(text);
    // Wrapped to fit the one type of pending; the answer value is dropped.
    pending = [onClose = std::move(onClose)](int) { onClose(); };
}

void RecordingMissionScreens::commonTalk(int speakerId, const std::string& text, std::function<void()> onClose)
{
    calls.push_back("commontalk " + std::to_string(speakerId));
    texts.push_back(text);
    pending = [onClose = std::move(onClose)](int) { onClose(); };
}

void RecordingMissionScreens::pickGeneral(const TGeneralPick& pick, std::function<void(int)> onPicked)
{
    calls.push_back("pick");
    lastPick = pick;
    pending = std::move(onPicked);
}

void RecordingMissionScreens::showDuelReady(CGeneral*, CGeneral*, std::function<void(int)> onResult)
{
    calls.push_back("duel");
    pending = std::move(onResult);
}

void RecordingMissionScreens::askTwoButtons(const std::string& text, std::function<void(int)> onAnswer)
{
    calls.push_back("twobuttons");
    texts.push_back(text);
    pending = std::move(onAnswer);
}

void RecordingMissionScreens::chooseWeaponType(std::function<void(int)> onChosen)
{
    calls.push_back("weapontype");
    pending = std::move(onChosen);
}

void RecordingMissionScreens::answer(int value)
{
    ASSERT_TRUE(pending) << "no screen waits for an answer";
    // Taken out before the call, because the callback may open the next screen and fill pending
    // again; clearing it afterwards would lose that callback.
    auto f = std::move(pending);
    pending = nullptr;
    f(value);
}

// The extra attributes join the fixed ones in the same tag, so they must not repeat one of them: a
// doubled attribute is not well-formed XML.
std::string taskText(const std::string& run, const std::string& vars, const std::string& taskAttributes)
{
    return "<task type=\"1\" time=\"30\" live=\"30\" successrate=\"50\" important=\"0\" " + taskAttributes +
           "><desc>0</desc><vardefine>" + vars + "</vardefine><run>" + run + "</run></task>";
}

void MissionFixture::SetUp()
{
    WorldFixture::SetUp();
    missionscreens::setScreens(&screens);
    CMissionManager::getInstance()->clear();
    CADCommonTalk::choiceFlag() = 0;
}

void MissionFixture::TearDown()
{
    // The mission goes first, while the screens and the world it ran in are still there.
    mission.reset();
    CMissionManager::getInstance()->clear();
    CADCommonTalk::choiceFlag() = 0;
    missionscreens::setScreens(nullptr);
    WorldFixture::TearDown();
}

std::unique_ptr<TMissionInfo> MissionFixture::script(const std::string& run, const std::string& vars,
                                                     const std::string& taskAttributes)
{
    auto d = std::make_unique<TMissionInfo>(7);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; after a
    // refusal the definition is still returned.
    EXPECT_TRUE(readMissionScriptText(*d, taskText(run, vars, taskAttributes), "test.xml"));
    return d;
}

CMission& MissionFixture::start(TMissionInfo& definition, const std::vector<std::string>* initial)
{
    // Destroys the mission of an earlier start, so a reference returned by that call is no longer
    // valid.
    mission = std::make_unique<CMission>();
    mission->build(&definition, initial);
    return *mission;
}
