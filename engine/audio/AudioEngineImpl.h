#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace cocos2d {
class Scheduler;
namespace experimental {

class AudioBackend;

// The live voices behind the audio ids: starts them on the backend, keeps their clocks and
// ends them on the main thread, once a frame from the scheduler.
class AudioEngineImpl {
public:
    using FinishCallback = std::function<void(int, const std::string&)>;

    AudioEngineImpl();
    ~AudioEngineImpl();

    bool hasDevice() const { return _hasDevice; }

    // Full path of a file that exists; the id of the new sound, or -1.
    int play2d(const std::string& fullPath, bool loop, float volume);
    bool preload(const std::string& fullPath);
    void setVolume(int audioID, float volume);
    void pause(int audioID);
    void resume(int audioID);
    void stop(int audioID);
    void stopAll();
    float getDuration(int audioID) const;
    float getCurrentTime(int audioID) const;
    void setFinishCallback(int audioID, const FinishCallback& callback);
    void uncache(const std::string& fullPath);
    void uncacheAll();

    void update(float dt);

private:
    struct Voice {
        int handle = -1;
        std::string fullPath;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool loop = false;
        bool paused = false;
        FinishCallback onFinish;
    };

    void ensureScheduled();

    std::unique_ptr<AudioBackend> _backend;
    Scheduler* _scheduler = nullptr;
    bool _hasDevice = false;
    std::unordered_map<int, Voice> _voices;
    // Ids start at 1: the game's sound manager answers 0 for a sound it did not start (effects off).
    int _nextID = 1;
};

} // namespace experimental
} // namespace cocos2d
