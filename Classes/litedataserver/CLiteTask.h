#pragma once

#include "common/ITask.h"

#include <functional>

// A short-lived task that waits for one answer (a platform service, a prompt, a check) and takes it through
// its success or failure callback. Creators and derived tasks may replace either callback before the task is
// stepped; the result's meaning is the derived task's own.
class CLiteTask : public ITask {
public:
    // The default failure callback's answer.
    static constexpr int kDefaultFailure = -100;

    CLiteTask();
    // The default callbacks are bound to this task: a copy would answer into the original.
    CLiteTask(const CLiteTask&) = delete;
    CLiteTask& operator=(const CLiteTask&) = delete;

    // Finished at once: a derived task that waits for something overrides it.
    int Update(float dt) override;

    void OnSuccess();
    void OnFail();

    std::function<void()> m_onSuccess;
    std::function<void()> m_onFail;
    int m_nResult = 0;
    int m_bDone = 0;
};
