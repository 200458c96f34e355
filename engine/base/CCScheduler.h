#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CCRef.h"

namespace cocos2d {

using ccSchedulerFunc = std::function<void(float)>;

// Runs per-frame updates and timed callbacks once a frame, on the main thread.
//
// Order within one update(dt): per-frame updates by priority (lowest first; equal priorities in the order they
// were scheduled), then keyed timers (targets in the order they were first scheduled, each target's timers in
// their order), then the functions queued with performFunctionInCocosThread, in queue order.
// Anything scheduled during a pass first runs in the next pass; anything unscheduled during a pass is not
// called again.
//
// A timer waits one frame after it is scheduled, then fires each time interval seconds have gathered (after
// delay the first time); it fires repeat + 1 times, or forever with CC_REPEAT_FOREVER.
class Scheduler : public Ref {
public:
    static const int PRIORITY_SYSTEM = INT_MIN;
    static const int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

    Scheduler();
    ~Scheduler() override;

    float getTimeScale() const { return _timeScale; }
    // Scales every dt this scheduler hands out (1 is real time).
    void setTimeScale(float timeScale) { _timeScale = timeScale; }

    void update(float dt);

    // Keyed callbacks: one per (target, key); scheduling an existing one only changes its interval.
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

    // Calls target->update(dt) every frame.
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        schedulePerFrame([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void schedulePerFrame(const ccSchedulerFunc& callback, void* target, int priority, bool paused);

    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unscheduleUpdate(void* target);
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int minPriority);

    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target);

    // Queues a function to run on the main thread at the end of the next update; callable from any thread.
    void performFunctionInCocosThread(std::function<void()> function);
    void removeAllFunctionsToBePerformedInCocosThread();

private:
    struct Timer;
    struct TimerTarget;
    struct UpdateEntry;

    TimerTarget* timerTargetFor(void* target, bool paused);
    Timer* findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const;
    void addTimer(std::unique_ptr<Timer> timer, void* target, bool paused);
    void removeTimerIf(void* target, const std::function<bool(const Timer&)>& match);
    void runUpdates(float dt);
    void runTimers(float dt);
    void compact();
    void runQueuedFunctions();

    float _timeScale = 1.f;
    bool _inPass = false;

    // Per-frame updates, sorted by priority; entries added during a pass wait in _pendingUpdates.
    std::vector<std::unique_ptr<UpdateEntry>> _updates;
    std::vector<std::unique_ptr<UpdateEntry>> _pendingUpdates;
    std::unordered_map<const void*, UpdateEntry*> _updateByTarget;

    std::vector<std::unique_ptr<TimerTarget>> _timerTargets;
    std::unordered_map<const void*, TimerTarget*> _timerTargetByTarget;
    // Paused state of targets that have nothing scheduled yet keeps no entry: pausing is per entry.
    bool _needsCompact = false;

    std::vector<std::function<void()>> _functionsToPerform;
    std::mutex _performMutex;
};

} // namespace cocos2d
