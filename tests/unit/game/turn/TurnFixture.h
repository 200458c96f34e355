#pragma once

// The small world (3 camps, 6 cities) with the turn loop bound to it and every screen, big-map call, sound,
// month step and work step answered by a double that writes what happened into one trace.

#include "WorldFixture.h"

#include "game/TurnServices.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CTurnBased;

namespace turntest {

class Doubles : public ITurnSteps, public ITurnScreens, public IBigMapCalls, public ITurnSound, public ITurnWorks {
public:
    std::vector<std::string> trace;
    // Steps not written into the trace (the many month steps when a test looks at something else).
    bool traceSteps = true;
    bool traceWorks = true;
    // General id -> how many more update calls answer 100.
    std::map<int, int> holdUpdates;
    bool autoBattleShown = false;
    bool autoBattleDone = true;
    // A talk box stays open until the test closes it.
    bool holdTalk = false;
    std::function<void()> pendingTalkClose;
    // Called as a work begins its day, before it is traced (a test starts or ends other works there).
    std::function<void(CWork& work, int day)> onBeginDay;

    void run(TurnStep step) override;
    void talk(int textId, CGeneral* speaker, std::function<void()> onClose) override;
    void talkText(const std::string& text, CGeneral* speaker, std::function<void()> onClose) override;
    void showGameEnd(int resultKind) override;
    void showRemoveTask(CCity* city) override;
    void showInputBlocker() override { trace.push_back("inputBlocker on"); }
    void hideInputBlocker() override { trace.push_back("inputBlocker off"); }
    bool autoBattleVisible() override { return autoBattleShown; }
    bool autoBattleFinished() override { return autoBattleDone; }
    void attackAlert(CCity* city, CWork* work, int mode, int number, std::function<void(int)> onAnswer) override;
    void battleStatement(CWork*, CWork*, int, int, int, int, bool, std::function<void(int)> onAnswer) override;
    void formation(CWork*, CWork*, int, std::function<void(int)> onAnswer) override;
    void affairsQuery(std::function<void(int)> onAnswer) override;
    void envoyProposal(CWork*, DiplomacyResult*, bool, std::function<void()> onClosed) override;
    void showCampTurn(CCamp* camp) override;
    void setContinueMarker(bool shown) override;
    void refreshContinueControl() override {}
    void setTurnButtonEnabled(bool enabled) override;
    void clearSatrapPanel() override { trace.push_back("satrapPanel cleared"); }
    void setCityAreaBlink(CCity*, bool) override {}
    void markEventCity(CCity*) override {}
    void clearCityMarks() override {}
    void refreshSideList() override {}
    void refreshSprites() override {}
    void playEffect(const std::string& path) override { trace.push_back("effect " + path); }
    void playMusic(const std::string& path, bool loop) override { trace.push_back("music " + path); }
    int beginDay(CWork& work, int day) override;
    int update(CWork& work, int day, float frameSeconds) override;
    int endDay(CWork& work, int day) override;
    int monthEnd(CWork& work) override;

    // The entries of the trace that start with prefix.
    std::vector<std::string> only(const std::string& prefix) const;
};

} // namespace turntest

// The doubles' trace, or a part of it, as a test compares it.
using Trace = std::vector<std::string>;

class TurnFixture : public WorldFixture {
protected:
    static constexpr int kStartYear = 200;

    void SetUp() override;
    void TearDown() override;

    CTurnBased* turn() const;
    // The next frame of the turn loop.
    int frame(float dt = 0.05f);
    // Presses the player's end-turn button and runs the task manager's next frame.
    void endTurn();
    // Frames until the player's turn waits for him (state 1), at most limit frames; false when it never did.
    bool runToPlayerTurn(int limit = 1000);
    // Frames until the month is done (update answers 3), pressing end turn when the player's turn waits.
    // Returns the number of frames, or -1 past limit.
    int runMonth(float dt = 0.05f, int limit = 200000);

    // The autosave double: counts its calls and answers saveResult.
    int saveCalls = 0;
    int saveResult = 0;
    turntest::Doubles doubles;
};
