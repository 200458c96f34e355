/*
 * Maps audio ids to voices playing on an AudioBackend and decides when each one is over. play2d
 * loads the file, starts it on the backend and files a Voice under a fresh id; the other per-id
 * methods look that voice up and do nothing, or return a default, when the id is unknown. The
 * scheduler calls update each frame, which advances the clocks, collects the ended voices, removes
 * them here and in AudioEngine's tables, and then runs their finish callbacks. Both tables must
 * agree on which ids are live, so endings found here are passed on through AudioEngine::remove.
 */
#include "audio/AudioEngineImpl.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/include/AudioEngine.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"

namespace cocos2d {
namespace experimental {

AudioEngineImpl::AudioEngineImpl()
{
    _backend = makeMixerBackend();
    // Recorded before the fallback below, because afterwards _backend is set in both cases and no
    // longer tells whether a device opened.
    _hasDevice = _backend != nullptr;
    if (!_backend) {
        _backend = makeNullAudioBackend();
    }
    ensureScheduled();
}

AudioEngineImpl::~AudioEngineImpl()
{
    // The scheduled lambda captures this, so it has to be withdrawn before the object goes. The
    // backend is a member and still exists while stopAll runs.
    if (_scheduler) {
        _scheduler->unscheduleUpdate(this);
        _scheduler->release();
    }
    stopAll();
}

// A director reset drops every scheduled callback; the next sound brings the clock back
// (scheduling again what is already scheduled changes nothing).
void AudioEngineImpl::ensureScheduled()
{
    Scheduler* now = Director::getInstance()->getScheduler();
    // The reference held on the old scheduler also keeps its address from being reused, so a
    // different pointer reliably means a different scheduler.
    if (now != _scheduler) {
        if (_scheduler) {
            _scheduler->unscheduleUpdate(this);
            _scheduler->release();
        }
        _scheduler = now;
        _scheduler->retain();
    }
    _scheduler->schedulePerFrame([this](float dt) { update(dt); }, this, Scheduler::PRIORITY_SYSTEM, false);
}

int AudioEngineImpl::play2d(const std::string& fullPath, bool loop, float volume)
{
    ensureScheduled();
    // Loading comes first because the mixer backend starts only files already in its cache. A
    // negative length means failure; zero is a valid length.
    float duration = _backend->load(fullPath);
    if (duration < 0.0f) {
        return AudioEngine::INVALID_AUDIO_ID;
    }
    int handle = _backend->start(fullPath, loop, volume);
    if (handle < 0) {
        return AudioEngine::INVALID_AUDIO_ID;
    }
    // Ids are kept apart from backend handles: the mixer's handles are channel numbers that get
    // reused, while an id goes on counting after its sound has ended.
    int id = _nextID;
    // After INT_MAX the count returns to 1, which avoids signed overflow and keeps 0 and negative
    // values out of the ids.
    _nextID = _nextID == INT_MAX ? 1 : _nextID + 1;
    Voice& v = _voices[id];
    v.handle = handle;
    v.fullPath = fullPath;
    v.duration = duration;
    v.loop = loop;
    return id;
}

bool AudioEngineImpl::preload(const std::string& fullPath) { return _backend->load(fullPath) >= 0.0f; }

void AudioEngineImpl::setVolume(int audioID, float volume)
{
    if (auto it = _voices.find(audioID); it != _voices.end()) {
        _backend->setVolume(it->second.handle, volume);
    }
}

void AudioEngineImpl::pause(int audioID)
{
    if (auto it = _voices.find(audioID); it != _voices.end()) {
        _backend->pause(it->second.handle);
        // The flag stops the voice's clock in update. With a backend whose pause does nothing, it
        // is the only thing that holds the sound back from ending.
        it->second.paused = true;
    }
}

void AudioEngineImpl::resume(int audioID)
{
    if (auto it = _voices.find(audioID); it != _voices.end()) {
        _backend->resume(it->second.handle);
        it->second.paused = false;
    }
}

void AudioEngineImpl::stop(int audioID)
{
    if (auto it = _voices.find(audioID); it != _voices.end()) {
        _backend->stop(it->second.handle);
        // The finish callback is destroyed with the voice, so a stopped sound does not call it.
        _voices.erase(it);
    }
}

void AudioEngineImpl::stopAll()
{
    for (auto& [id, v] : _voices) {
        _backend->stop(v.handle);
    }
    _voices.clear();
}

float AudioEngineImpl::getDuration(int audioID) const
{
    auto it = _voices.find(audioID);
    return it == _voices.end() ? AudioEngine::TIME_UNKNOWN : it->second.duration;
}

float AudioEngineImpl::getCurrentTime(int audioID) const
{
    auto it = _voices.find(audioID);
    // This is the sum of frame times since the start, without the paused frames, and not a
    // position read from the device.
    return it == _voices.end() ? 0.0f : it->second.elapsed;
}

void AudioEngineImpl::setFinishCallback(int audioID, const FinishCallback& callback)
{
    if (auto it = _voices.find(audioID); it != _voices.end()) {
        it->second.onFinish = callback;
    }
}

void AudioEngineImpl::uncache(const std::string& fullPath)
{
    // The same file can be live under another spelling of its path: those sounds go too, or
    // they would stay in the tables without ever ending.
    std::vector<int> ids;
    // Ids are gathered first because stop erases from _voices, which would invalidate the iterator
    // of this loop.
    for (auto& [id, v] : _voices) {
        if (v.fullPath == fullPath) {
            ids.push_back(id);
        }
    }
    for (int id : ids) {
        stop(id);
        AudioEngine::remove(id);
    }
    _backend->unload(fullPath);
}

void AudioEngineImpl::uncacheAll()
{
    stopAll();
    _backend->unloadAll();
}

void AudioEngineImpl::update(float dt)
{
    std::vector<int> endedHandles;
    _backend->takeEnded(endedHandles);
    std::vector<int> ended;
    for (auto& [id, v] : _voices) {
        if (v.paused) {
            continue;
        }
        v.elapsed += dt;
        bool over = false;
        // A backend that reports ends decides by handle; otherwise the clock does, and a looping
        // voice then ends only when stopped.
        if (_backend->reportsEnds()) {
            for (int h : endedHandles) {
                over = over || h == v.handle;
            }
        } else {
            over = !v.loop && v.elapsed >= v.duration;
        }
        if (over) {
            ended.push_back(id);
        } else if (v.loop && v.duration > 0.0f && v.elapsed >= v.duration) {
            // Keeps a loop's time within one pass: with a length of 2.0 s, an elapsed 2.5 becomes
            // 0.5. The check for a positive length avoids fmod by zero, which gives NaN.
            v.elapsed = std::fmod(v.elapsed, v.duration);
        }
    }
    if (ended.empty()) {
        return;
    }
    std::sort(ended.begin(), ended.end()); // callbacks in the order the sounds started
    // Take every ended sound out of the tables before any callback runs: a callback may start
    // sounds, stop them or even end the engine, which destroys this object.
    struct Finished {
        int id;
        std::string path;
        FinishCallback callback;
    };
    std::vector<Finished> finished;
    for (int id : ended) {
        auto it = _voices.find(id);
        auto info = AudioEngine::_audioIDInfoMap.find(id);
        // The path is copied now because filePath points at a key in AudioEngine's own table,
        // which a callback may change or clear.
        std::string path = info != AudioEngine::_audioIDInfoMap.end() && info->second.filePath
                               ? *info->second.filePath
                               : std::string();
        finished.push_back({id, std::move(path), std::move(it->second.onFinish)});
        _voices.erase(it);
        AudioEngine::remove(id);
    }
    // From here on only locals are used, since a callback may already have deleted this object.
    for (Finished& f : finished) {
        if (f.callback) {
            f.callback(f.id, f.path);
        }
    }
}

} // namespace experimental
} // namespace cocos2d

