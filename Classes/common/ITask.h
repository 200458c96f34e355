#pragma once

#include <cstdint>

// Something that advances step by step over several frames. Its owner steps it, or hands it to CTaskManager,
// which steps it once a frame and deletes it after Update returns TASK_FINISHED.
class ITask {
public:
    static constexpr int TASK_FINISHED = 3;

    ITask() = default;
    virtual ~ITask() = default;

    // Advances by dt seconds; TASK_FINISHED ends the task, any other result keeps it going.
    virtual int Update(float dt) = 0;

    void setEnabled(int enabled)
    {
        if (m_enabled != enabled) m_enabled = enabled;
    }
    int isEnabled() const { return m_enabled; }

    // The subclass's step number.
    int m_state = 0;
    // Free for the subclass's own state machine: a phase number and a wake-up time in game-clock milliseconds
    // (64-bit, like the clock, so comparisons stay right on long runs).
    int m_step = 0;
    int64_t m_wakeTime = 0;
    // Non-zero: the task manager steps the task; 0: it keeps the task without stepping it.
    int m_enabled = 1;
};
