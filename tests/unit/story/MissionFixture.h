#pragma once

#include "WorldFixture.h"

#include "story/MissionScreens.h"
#include "story/TMissionInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "story/CMission.h"

// The mission steps' screens, recorded: every call is noted and its callback kept until the test fires it.
class RecordingMissionScreens : public IMissionScreens {
public:
    void askQuestion(const std::string& speaker, bool speakerIsId, const std::string& text,
                     std::function<void(int)> onAnswer) override;
    void closeQuestion() override { calls.push_back("closeQuestion"); }
    void talk(int speakerId, const std::string& text, std::function<void()> onClose) override;
    void commonTalk(int speakerId, const std::string& text, std::function<void()> onClose) override;
    void pickGeneral(const TGeneralPick& pick, std::function<void(int)> onPicked) override;
    void showDuelReady(CGeneral* general, CGeneral* opponent, std::function<void(int)> onResult) override;
    void askTwoButtons(const std::string& text, std::function<void(int)> onAnswer) override;
    void chooseWeaponType(std::function<void(int)> onChosen) override;
    void openCaravanVisit(CNpcInfo*) override { calls.push_back("caravan"); }
    void openWeaponMake(CNpcInfo*) override { calls.push_back("weaponmake"); }
    void openMilitary(CCity*, int mode, int extra) override
    {
        calls.push_back("military " + std::to_string(mode) + " " + std::to_string(extra));
    }
    void openMonthFollowUp() override { calls.push_back("followup"); }
    void refreshMissionList() override { calls.push_back("refreshMissionList"); }

    // Fires the callback kept last with the answer (ignored by callbacks without one).
    void answer(int value);

    std::vector<std::string> calls;
    std::vector<std::string> texts;
    TGeneralPick lastPick;
    std::function<void(int)> pending;
};

// The small world with the recording screens installed and the mission manager emptied.
class MissionFixture : public WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A definition read from a task element around the run steps and variables; fails the test on a refusal.
    std::unique_ptr<TMissionInfo> script(const std::string& run, const std::string& vars = "",
                                         const std::string& taskAttributes = "");
    // Builds a mission of the definition (kept by the fixture).
    CMission& start(TMissionInfo& definition, const std::vector<std::string>* initial = nullptr);

    RecordingMissionScreens screens;
    std::unique_ptr<CMission> mission;
};

// The task element around run steps and variables.
std::string taskText(const std::string& run, const std::string& vars = "", const std::string& taskAttributes = "");
