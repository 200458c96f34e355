/*
 * Runs the play-time limit as a small state machine stepped by Update(). State 0 asks for a parent
 * code if none is stored, then check() charges the elapsed time and either goes on counting or
 * opens the time-over dialogue, which stepTimeOver() follows to its end. Time is measured from the
 * clock, not from dt, and gathers in elapsed until check() takes it.
 */
#include "litedataserver/CAntiAddictionSystem.h"

#include "litedataserver/CSettingPassword.h"
#include "litedataserver/CTimeOverTask.h"
#include "litedataserver/PlayTimeDialogs.h"
#include "platform/CPlatformSdk.h"
#include "platform/PlayTimeRecord.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kSetupState = 40;
constexpr int kTimeOverState = 60;
constexpr int kCountingState = 74;
constexpr int kCounting = 1;

} // namespace

CAntiAddictionSystem::CAntiAddictionSystem(Clock clock) : m_clock(std::move(clock))
{
    remaining = static_cast<float>(
        CPlatformSdk::getInstance()->loadPlayTime(year, month, day, parentMode, parentCode, newDayAllowance));
    // Set before the first Update(), which would otherwise charge the whole clock value as play.
    lastClock = now();
    cocos2d::log("%lld", static_cast<long long>(lastClock));
}

CAntiAddictionSystem::~CAntiAddictionSystem() = default;

std::int64_t CAntiAddictionSystem::now() const
{
    if (m_clock)
        return m_clock();
    using namespace std::chrono;
    // A steady clock does not jump when the device's date or time is changed.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int CAntiAddictionSystem::Update(float dt)
{
    const std::int64_t clock = now();
    elapsed += static_cast<float>(clock - lastClock) / 1000.f;
    lastClock = clock;
    switch (m_state) {
    case 0:
        if (!parentCode.empty())
            return check();
        m_setupTask = std::make_unique<CSettingPassword>();
        m_state = kSetupState;
        // The new dialogue gets its first step in the same Update().
        [[fallthrough]];
    case kSetupState: {
        if (m_setupTask->Update(dt) != TASK_FINISHED)
            return 0;
        // Copied before the task that owns it is destroyed.
        const std::string typed = m_setupTask->resultCode;
        m_setupTask.reset();
        parentCode = storedParentCode(typed);
        if (!typed.empty()) {
            saveNow();
            // Time spent typing the code is not charged.
            elapsed = 0.f;
        }
        return check();
    }
    case kCountingState:
        return check();
    case kTimeOverState:
        return stepTimeOver();
    default:
        m_state = 0;
        return TASK_FINISHED;
    }
}

int CAntiAddictionSystem::check()
{
    // elapsed is left to grow here while parent mode is off; toggleParentMode() clears it before
    // counting starts.
    if (parentMode != 1) {
        m_state = kCountingState;
        return kCounting;
    }
    remaining = std::max(remaining - elapsed, 0.f);
    sinceSave += elapsed;
    elapsed = 0.f;
    // The permitted hours are tested only inside this branch, so about once per 10 counted
    // seconds: with steps of 0.5 s the sum 10.0 does not pass yet and 10.5 does.
    if (remaining <= 0.f || sinceSave > kSaveEverySeconds) {
        sinceSave = 0.f;
        saveNow();
        if (remaining <= 0.f || CPlatformSdk::getInstance()->isPlayTimeAllowed(parentMode) == 0) {
            // The second argument is 1 when the allowance is used up and 0 when the hour is the
            // reason.
            m_timeOverTask = std::make_unique<CTimeOverTask>(parentCode, remaining <= 0.f ? 1 : 0);
            m_state = kTimeOverState;
            return stepTimeOver();
        }
    }
    if (remainingListener)
        remainingListener(remaining);
    m_state = kCountingState;
    return kCounting;
}

int CAntiAddictionSystem::stepTimeOver()
{
    if (m_timeOverTask->Update(0.f) != TASK_FINISHED)
        return 0;
    // A refusal leaves parentMode at 1, so with remaining at 0 a further Update() would ask again.
    const bool unlocked = m_timeOverTask->m_nResult != 0;
    m_timeOverTask.reset();
    if (unlocked) {
        parentMode = 0;
        saveNow();
    } else if (IPlayTimeDialogs* dialogs = playTimeDialogs()) {
        dialogs->exitGame();
    } else {
        CPlatformSdk::getInstance()->quitApplication();
    }
    if (remainingListener)
        remainingListener(remaining);
    m_state = kCountingState;
    return kCounting;
}

void CAntiAddictionSystem::saveNow()
{
    // A legacy four-digit code leaves memory and the file in its digest form from the first save on.
    parentCode = parentCodeForSave(parentCode);
    // The record holds whole seconds: 12.9 is saved as 12, while remaining keeps its fraction.
    CPlatformSdk::getInstance()->savePlayTime(year, month, day, static_cast<int>(remaining), parentMode, parentCode);
}

void CAntiAddictionSystem::toggleParentMode()
{
    elapsed = 0.f;
    parentMode = parentMode == 1 ? 0 : 1;
    saveNow();
}

bool CAntiAddictionSystem::matchesParentCode(const std::string& text) const
{
    return parentCodeMatches(parentCode, text);
}

bool isParentModeOn(const CAntiAddictionSystem* system)
{
    return system != nullptr && system->parentMode == 1;
}
