/*
 * Runs per-frame callbacks in priority order, then timers, then queued functions, on each call to
 * update. Per-frame entries sit in a sorted vector and timers in groups by target; side maps give
 * raw pointers from a target to its entry or group. While _inPass is set, removals only mark and
 * new per-frame entries wait in _pendingUpdates, so nothing is erased under the running loops;
 * compact cleans up afterwards. Only the function queue has a lock, so the rest belongs to the
 * thread that calls update.
 */
#include "base/CCScheduler.h"

#include <algorithm>

#include "base/ccMacros.h"

namespace cocos2d {

// Owned by _updates or _pendingUpdates. _updateByTarget points here only until the entry is
// marked, so a marked entry can no longer be found by its target.
struct Scheduler::UpdateEntry {
    ccSchedulerFunc callback;
    void* target = nullptr;
    int priority = 0;
    bool paused = false;
    bool markedForDeletion = false;
};

// Serves both kinds of timer: a keyed one has a null selector, while a selector timer has an empty
// key and a callback that wraps the selector.
struct Scheduler::Timer {
    ccSchedulerFunc callback;
    SEL_SCHEDULE selector = nullptr;
    std::string key;
    float interval = 0.f;
    float delay = 0.f;
    unsigned int repeat = 0;
    bool useDelay = false;
    bool runForever = false;
    bool cancelled = false;
    // -1 until the first pass after scheduling, which only starts the count.
    float elapsed = -1.f;
    unsigned int timesExecuted = 0;

    // repeat counts the runs after the first. With repeat 2, the third run makes timesExecuted 3,
    // which exceeds 2 and ends the timer.
    bool isExhausted() const { return !runForever && timesExecuted > repeat; }
    void fire(float dt)
    {
        ++timesExecuted;
        // The callback may cancel this very timer; the object stays alive because erasing waits
        // until the pass is over.
        callback(dt);
        if (isExhausted()) cancelled = true;
    }
    void update(float dt)
    {
        if (elapsed < 0.f) {
            elapsed = 0.f;
            timesExecuted = 0;
            return;
        }
        elapsed += dt;
        if (useDelay) {
            if (elapsed < delay) return;
            // Time beyond the delay counts towards the interval. With delay 1, interval 0.5 and
            // elapsed 1.6, fire(1) leaves 0.6, then fire(0.5) follows in the same pass and leaves
            // about 0.1.
            elapsed -= delay;
            useDelay = false;
            fire(delay);
            // With repeat 0 the delayed run was the only one, so the interval loop must not start.
            if (cancelled) return;
        }
        // An interval of zero means once per pass: the step is all the time gathered, so the
        // callback receives the whole of it.
        float step = interval > 0.f ? interval : elapsed;
        // A long frame is caught up with several calls. With interval 0.5 and elapsed 1.25 the
        // callback runs twice and 0.25 is kept for the next pass.
        while (elapsed >= step && !cancelled) {
            elapsed -= step;
            fire(step);
            // Needed when the step is 0, as with a zero interval and a zero dt, where the loop
            // condition would stay true forever.
            if (elapsed <= 0.f) break;
        }
    }
};

struct Scheduler::TimerTarget {
    void* target = nullptr;
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, CC_REPEAT_FOREVER, 0.f, paused, key);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key)
{
    CCASSERT(target != nullptr && !key.empty(), "a keyed callback needs a target and a key");
    if (target == nullptr || key.empty() || !callback) return;
    if (Timer* existing = findTimer(target, key, nullptr)) {
        // A key already in use only gets the new interval; its callback, repeat, delay and elapsed
        // time stay as they were.
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = callback;
    timer->key = key;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->useDelay = delay > 0.f;
    timer->runForever = repeat == CC_REPEAT_FOREVER;
    addTimer(std::move(timer), target, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    schedule(selector, target, interval, CC_REPEAT_FOREVER, 0.f, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused)
{
    CCASSERT(target != nullptr && selector != nullptr, "a selector callback needs a target and a selector");
    if (target == nullptr || selector == nullptr) return;
    if (Timer* existing = findTimer(target, std::string(), selector)) {
        existing->interval = interval;
        return;
    }
    auto timer = std::make_unique<Timer>();
    // The target is captured as a raw pointer and not retained, so it must unschedule itself
    // before it is destroyed.
    timer->callback = [target, selector](float dt) { (target->*selector)(dt); };
    timer->selector = selector;
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->useDelay = delay > 0.f;
    timer->runForever = repeat == CC_REPEAT_FOREVER;
    addTimer(std::move(timer), target, paused);
}

Scheduler::TimerTarget* Scheduler::timerTargetFor(void* target, bool paused)
{
    auto it = _timerTargetByTarget.find(target);
    // An existing group keeps its pause state, and the paused argument counts only for the
    // target's first timer.
    if (it != _timerTargetByTarget.end()) return it->second;
    auto element = std::make_unique<TimerTarget>();
    element->target = target;
    element->paused = paused;
    TimerTarget* raw = element.get();
    _timerTargets.push_back(std::move(element));
    _timerTargetByTarget.emplace(target, raw);
    return raw;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, void* target, bool paused)
{
    timerTargetFor(target, paused)->timers.push_back(std::move(timer));
}

Scheduler::Timer* Scheduler::findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const
{
    auto it = _timerTargetByTarget.find(target);
    if (it == _timerTargetByTarget.end()) return nullptr;
    for (const auto& timer : it->second->timers) {
        // Cancelled timers may linger until compact; skipping them lets a callback unschedule a
        // key and schedule it again in the same pass.
        if (timer->cancelled) continue;
        if (selector != nullptr ? timer->selector == selector : (timer->selector == nullptr && timer->key == key)) {
            return timer.get();
        }
    }
    return nullptr;
}

// Marks the matching timers first and erases them at once only outside a pass, since runTimers may
// be holding a pointer to one of them.
void Scheduler::removeTimerIf(void* target, const std::function<bool(const Timer&)>& match)
{
    auto it = _timerTargetByTarget.find(target);
    if (it == _timerTargetByTarget.end()) return;
    for (auto& timer : it->second->timers) {
        if (!timer->cancelled && match(*timer)) {
            timer->cancelled = true;
            _needsCompact = true;
        }
    }
    if (!_inPass) compact();
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    if (target == nullptr || key.empty()) return;
    removeTimerIf(target, [&key](const Timer& t) { return t.selector == nullptr && t.key == key; });
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    if (target == nullptr || selector == nullptr) return;
    removeTimerIf(target, [selector](const Timer& t) { return t.selector == selector; });
}

void Scheduler::schedulePerFrame(const ccSchedulerFunc& callback, void* target, int priority, bool paused)
{
    auto found = _updateByTarget.find(target);
    if (found != _updateByTarget.end()) {
        // With an unchanged priority the call does nothing, so the old callback and pause state
        // stay. A new priority replaces the entry, as its place in the sorted vector changes.
        if (found->second->priority == priority) return;
        unscheduleUpdate(target);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = callback;
    entry->target = target;
    entry->priority = priority;
    entry->paused = paused;
    _updateByTarget[target] = entry.get();
    // Inserting now would shift the entries runUpdates is indexing. The new entry is merged by
    // compact and first runs in the next update.
    if (_inPass) {
        _pendingUpdates.push_back(std::move(entry));
        return;
    }
    // upper_bound places the entry behind those of equal priority, so they run in the order they
    // were added: a new 0 among 0, 0, 5 goes to index 2.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    _updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target)
{
    auto found = _updateByTarget.find(target);
    if (found == _updateByTarget.end()) return;
    found->second->markedForDeletion = true;
    _updateByTarget.erase(found);
    _needsCompact = true;
    if (!_inPass) compact();
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    if (target == nullptr) return;
    removeTimerIf(target, [](const Timer&) { return true; });
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll() { unscheduleAllWithMinPriority(PRIORITY_SYSTEM); }

// The priority limit applies to per-frame entries only; timers have no priority and are all
// cancelled.
void Scheduler::unscheduleAllWithMinPriority(int minPriority)
{
    for (auto& element : _timerTargets) {
        for (auto& timer : element->timers) timer->cancelled = true;
    }
    // Waiting entries are covered too, otherwise one added earlier in the same pass would survive.
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (auto& entry : *list) {
            if (entry->priority >= minPriority && !entry->markedForDeletion) {
                entry->markedForDeletion = true;
                _updateByTarget.erase(entry->target);
            }
        }
    }
    _needsCompact = true;
    if (!_inPass) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(target, key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return findTimer(target, std::string(), selector) != nullptr;
}

void Scheduler::pauseTarget(void* target)
{
    auto t = _timerTargetByTarget.find(target);
    if (t != _timerTargetByTarget.end()) t->second->paused = true;
    auto u = _updateByTarget.find(target);
    if (u != _updateByTarget.end()) u->second->paused = true;
}

void Scheduler::resumeTarget(void* target)
{
    auto t = _timerTargetByTarget.find(target);
    if (t != _timerTargetByTarget.end()) t->second->paused = false;
    auto u = _updateByTarget.find(target);
    if (u != _updateByTarget.end()) u->second->paused = false;
}

bool Scheduler::isTargetPaused(void* target)
{
    // The timer group answers first if there is one; the per-frame entry is consulted only without
    // it, and an unknown target counts as not paused.
    auto t = _timerTargetByTarget.find(target);
    if (t != _timerTargetByTarget.end()) return t->second->paused;
    auto u = _updateByTarget.find(target);
    if (u != _updateByTarget.end()) return u->second->paused;
    return false;
}

void Scheduler::performFunctionInCocosThread(std::function<void()> function)
{
    std::lock_guard<std::mutex> lock(_performMutex);
    _functionsToPerform.push_back(std::move(function));
}

void Scheduler::removeAllFunctionsToBePerformedInCocosThread()
{
    std::lock_guard<std::mutex> lock(_performMutex);
    _functionsToPerform.clear();
}

void Scheduler::update(float dt)
{
    if (_timeScale != 1.f) dt *= _timeScale;
    _inPass = true;
    runUpdates(dt);
    runTimers(dt);
    // Cleared before compact and the queued functions, so whatever those functions schedule or
    // remove takes effect directly.
    _inPass = false;
    compact();
    runQueuedFunctions();
}

void Scheduler::runUpdates(float dt)
{
    // Indexes, not iterators: callbacks may mark entries but never move them during the pass.
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry* entry = _updates[i].get();
        if (!entry->paused && !entry->markedForDeletion) entry->callback(dt);
    }
}

void Scheduler::runTimers(float dt)
{
    // Targets and timers added during the pass sit past the counts taken here and wait for the next pass.
    size_t targetCount = _timerTargets.size();
    for (size_t i = 0; i < targetCount; ++i) {
        TimerTarget* element = _timerTargets[i].get();
        size_t timerCount = element->timers.size();
        for (size_t j = 0; j < timerCount; ++j) {
            // Checked before each timer, so a callback that pauses its own target also stops the
            // timers after it in this pass.
            if (element->paused) break;
            Timer* timer = element->timers[j].get();
            if (timer->cancelled) continue;
            timer->update(dt);
            if (timer->cancelled) _needsCompact = true;
        }
    }
}

void Scheduler::compact()
{
    // Merged even when nothing needs erasing, and before the erasing, so that waiting entries
    // marked in the meantime are dropped below.
    if (!_pendingUpdates.empty()) {
        for (auto& entry : _pendingUpdates) {
            int priority = entry->priority;
            auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                        [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
            _updates.insert(pos, std::move(entry));
        }
        _pendingUpdates.clear();
    }
    if (!_needsCompact) return;
    _needsCompact = false;
    std::erase_if(_updates, [](const std::unique_ptr<UpdateEntry>& e) { return e->markedForDeletion; });
    for (auto& element : _timerTargets) {
        std::erase_if(element->timers, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
    }
    // A group without timers goes together with its map entry, which would otherwise dangle. Its
    // pause state is lost, so the target's next timer sets it anew.
    std::erase_if(_timerTargets, [this](const std::unique_ptr<TimerTarget>& element) {
        if (!element->timers.empty()) return false;
        _timerTargetByTarget.erase(element->target);
        return true;
    });
}

void Scheduler::runQueuedFunctions()
{
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(_performMutex);
        // Taking the whole batch keeps the lock short and lets the functions run without it. A
        // function may thus queue another without deadlock; that one runs in the next update.
        functions.swap(_functionsToPerform);
    }
    for (auto& function : functions) function();
}

} // namespace cocos2d
