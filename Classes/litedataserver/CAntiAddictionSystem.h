#pragma once

#include "litedataserver/CLiteTask.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CSettingPassword;
class CTimeOverTask;

// The play-time limit: with parent mode on it counts the day's play down and, when the allowance is used up
// or the hour leaves 8:00 to 21:59, asks for the parent code; the right code switches parent mode off, a
// refusal ends the game. The day is the one loaded at construction: a run past midnight counts against it.
// Nothing in play creates it.
class CAntiAddictionSystem : public CLiteTask {
public:
    using Clock = std::function<std::int64_t()>;
    // Seconds of counted play between two saves of the record.
    static constexpr float kSaveEverySeconds = 10.f;

    // Loads the record through the platform; clock gives milliseconds (empty: the process's steady clock).
    explicit CAntiAddictionSystem(Clock clock = {});
    ~CAntiAddictionSystem() override;

    // 1 while counting, 0 while a dialogue waits, 3 for an unknown state (reset to 0).
    int Update(float dt) override;
    void saveNow();
    // Switches parent mode, the counted time starting again; the parent-mode screen calls it once the
    // typed code matched.
    void toggleParentMode();
    // Whether the typed text is the parent code, in its digest or its legacy four-digit form.
    bool matchesParentCode(const std::string& text) const;

    std::function<void(float remaining)> remainingListener;
    std::int64_t lastClock = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int parentMode = 0;
    std::string parentCode;
    int newDayAllowance = 0;
    float remaining = 0.f;
    float sinceSave = 0.f;
    float elapsed = 0.f;

private:
    int check();
    int stepTimeOver();
    std::int64_t now() const;

    Clock m_clock;
    std::unique_ptr<CSettingPassword> m_setupTask;
    std::unique_ptr<CTimeOverTask> m_timeOverTask;
};

// Whether parent mode is on; a missing system means it is off.
bool isParentModeOn(const CAntiAddictionSystem* system);
