#pragma once

#include "litedataserver/CLiteTask.h"

#include <cstdint>
#include <functional>
#include <string>

// Starts the platform's data-center service and logs the player in, retrying after every refusal: the
// refusal is shown in a two-answer prompt (texts 80000 and 80001), and 500 ms after its answer the task asks
// again. Nothing in the game creates it yet; a caller hands it to the task manager.
class CGameCenterInitTask : public CLiteTask {
public:
    using Clock = std::function<std::int64_t()>;

    enum State {
        kNotStarted = 0,
        kWaitingForStart = 466,
        kStartRefused = 468,
        kWaitingForLogin = 478,
        kLoginRefused = 480,
        kLoggedIn = 484,
    };
    static constexpr int kRetryMs = 500;
    static constexpr int kFinishMs = 10;
    static constexpr int kStartRefusedText = 80000;
    static constexpr int kLoginRefusedText = 80001;

    // `clock` gives milliseconds (empty: the game clock).
    explicit CGameCenterInitTask(Clock clock = {});
    // The platform's hooks point at the task while it waits: they are cleared with it.
    ~CGameCenterInitTask() override;

    // 0 while waiting, TASK_FINISHED once logged in (or stepped in a state of no meaning).
    int Update(float dt) override;
    void OnInitResult(int result);
    void OnLoginResult(const std::string& userId, const std::string& userName, int result);
    // An answer handler no platform call is bound to: done only on success.
    void OnAnswer(int result);

    // Set to 1 by the "LoadingCachingEnd" event; nothing reads it.
    static int cachingEnded();

private:
    std::int64_t now() const;
    void start();
    void logIn();
    void finishAfterLogin();

    Clock m_clock;
};

// The task of a clear-data request: it ends on its first step; its push answer reports a failure in the
// error box.
class CClearDataDataTask : public CLiteTask {
public:
    int Update(float dt) override;
    void OnPushDataResult(std::string reply, int result);
};
