#pragma once

// The director on a headless view with the start-up sections' seams replaced: the logo's table loading is
// counted instead of run, the dialogs and the frames' sounds are recorded, and the writable folder is a
// per-test folder. Every section, screen and stack the sections touch is dropped again after each test.

#include "HeadlessDirector.h"

#include "../common/CommonTestFiles.h"
#include "../common/LogLines.h"
#include "gui/dialogs/StartupDialogs.h"
#include "platform/CPlatformSdk.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ICampaignStarts;

class SectionPlatform : public CPlatformSdk {
public:
    std::string writable;
    std::string getWritablePath() const override { return writable; }
};

class RecordedDialogs : public IStartupDialogs {
public:
    void askTutorial() override { ++tutorialQuestions; }
    void askQuit(std::function<void(int)> answer) override { quitAnswer = std::move(answer); }
    void closeQuit() override { ++quitClosed; }
    void showError(const std::string& text) override { errors.push_back(text); }

    int tutorialQuestions = 0;
    int quitClosed = 0;
    std::function<void(int)> quitAnswer;
    std::vector<std::string> errors;
};

class SectionFixture : public HeadlessDirectorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of dt until the predicate holds or the time runs out; the seconds stepped.
    float stepUntil(const std::function<bool()>& done, float limitSeconds, float dt = kFrame);

    static int tableLoads;
    TempFolder folder{"sections"};
    SectionPlatform platform;
    RecordedDialogs dialogs;
    std::vector<int> sounds;
    std::unique_ptr<LogLines> log;

private:
    CPlatformSdk* m_previousPlatform = nullptr;
    IStartupDialogs* m_previousDialogs = nullptr;
    ICampaignStarts* m_previousStarts = nullptr;
};
