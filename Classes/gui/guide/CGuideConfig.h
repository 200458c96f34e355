#pragma once

#include "common/ITask.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>

namespace cocos2d {
class Node;
}

class CGuideUI;

enum EGuideAction : std::int32_t {
    kGuideNone = -1,
    kGuideTalk = 0,
    kGuideLock = 1,
    kGuideLockRange = 2,
    kGuideLockSel = 3,
    kGuideOpen = 4,
    kGuideClose = 5,
    kGuideSetGeneralIcon = 6,
    kGuideLockAndTalk = 7,
    kGuideAddItem = 8,
    kGuideOpenInterface = 9,
    kGuideQuitTutorial = 10,
};

// One row of a tutorial file. The texts are data: each keeps at most kParamBytes - 1 bytes of its row.
struct TGuideStep {
    static constexpr std::size_t kParamBytes = 64;
    std::int32_t ID = 0;
    std::int32_t action = kGuideNone;
    std::string Parame0;
    std::string Parame1;
    std::string Parame2;
    std::string Parame3;
    std::string Parame4;
};

// The tutorial's step machine: it runs the steps of a tutorial file one after the other over whatever screens
// are shown, each a talk by the guide, a spotlight on a control to use, a gift of items, a demonstration or
// the end. The main screen steps it once a frame while guideRunning is set; steps that do not wait for the
// player run in the same frame as the one before.
class CGuideConfig final : public ITask {
public:
    static constexpr int kGuideSpeaker = 9045;
    static constexpr int kCardGeneralA = 14;
    static constexpr int kCardGeneralB = 1;
    static constexpr int kEnvoyGeneral = 15;
    static constexpr int kNegotiationCamp = 3;
    static constexpr int kWorsenedHealth = 7;
    static constexpr int kFlowerCardStep = 167;
    static constexpr int kFlowerCardSkipped = 5;
    static constexpr int kQuitText = 86434;

    static CGuideConfig* getInstance();
    // The machine when one exists, else null; makes none.
    static CGuideConfig* existing();

    // Starts the tutorial file (a path under the resource folders): a fresh overlay, the guided mode, the
    // steps. A file that reads as an object marks the tutorial as offered (guideLevel 1, saved).
    void start(const char* file);
    // 0 while the tutorial goes on, 3 once it has finished.
    int Update(float dt) override;
    void setReady() { m_ready = 1; }
    // Runs the front step and drops it.
    void executeStep();
    // The overlay off the screens and the machine gone (the main screen's end of a finished tutorial).
    static void closeTutorial();
    // The guide's last words; closing them ends the tutorial and returns to the title.
    void quitWithTalk(int textId);
    static void onQuitTalkClosed();

    static std::int32_t actionFromName(std::string_view name);
    // The steps of a tutorial file's text; false when the text is not a JSON object (nothing is then loaded).
    static bool parseSteps(std::string_view text, std::list<TGuideStep>& steps);

    const std::list<TGuideStep>& steps() const { return m_steps; }
    int stepCount() const { return m_count; }
    int ready() const { return m_ready; }
    int state() const { return m_state; }
    cocos2d::Node* waitNode() const { return m_waitNode; }
    CGuideUI* overlay() const { return m_overlay; }

private:
    CGuideConfig() = default;
    ~CGuideConfig() override;

    void talk(int textId);
    void applyQuitFlag(const TGuideStep& step);
    void spotlight(int action, const std::string& first, const std::string& second);
    void openInterface(const TGuideStep& step);

    int m_state = 0;
    std::list<TGuideStep> m_steps;
    int m_count = 0;
    int m_ready = 1;
    cocos2d::Node* m_waitNode = nullptr;
    CGuideUI* m_overlay = nullptr;
};
