#pragma once

#include <functional>
#include <list>
#include <string>
#include <unordered_map>

namespace cocos2d {
namespace experimental {

class AudioEngineImpl;

// Rules shared by the sounds started under one name: at most `maxInstances` at once (0: no
// limit) and at least `minDelay` seconds between two starts (0: none).
class AudioProfile {
public:
    std::string name;
    unsigned int maxInstances = 0;
    double minDelay = 0.0;
};

// Plays sound files and keeps the table of live sounds. Without a sound device (the dummy
// driver, or none that opens) every sound still gets its id, its state and its profile, and
// ends, with its finish callback, once its length has passed on the game clock.
class AudioEngine {
public:
    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    static const int INVALID_AUDIO_ID;
    static const float TIME_UNKNOWN;

    static bool lazyInit();
    // Stops everything and drops the device, the cache and every table.
    static void end();

    static AudioProfile* getDefaultProfile();
    static AudioProfile* getProfile(int audioID);
    static AudioProfile* getProfile(const std::string& profileName);

    // Returns the new sound's id, or INVALID_AUDIO_ID when the file is missing or cannot be
    // decoded, or a limit (engine-wide or of the profile) refuses it. Volume is 0 to 1.
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f,
                      const AudioProfile* profile = nullptr);

    static bool isLoop(int audioID);
    static void setVolume(int audioID, float volume);
    static float getVolume(int audioID);
    static void pause(int audioID);
    static void pauseAll();
    static void resume(int audioID);
    static void resumeAll();
    // Stopping does not call the finish callback: that is for sounds that end by themselves.
    static void stop(int audioID);
    static void stopAll();
    static float getCurrentTime(int audioID);
    static float getDuration(int audioID);
    static AudioState getState(int audioID);

    // Called on the main thread, once, when the sound reaches its end; the id is already
    // gone from the tables then.
    static void setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback);

    static int getMaxAudioInstance();
    static bool setMaxAudioInstance(int maxInstances);

    static void preload(const std::string& filePath) { preload(filePath, nullptr); }
    // The callback runs on the main thread on a later frame.
    static void preload(const std::string& filePath, std::function<void(bool isSuccess)> callback);
    // Stops the sounds of that file and drops its decoded data.
    static void uncache(const std::string& filePath);
    static void uncacheAll();

    static int getPlayingAudioCount();

protected:
    static void remove(int audioID);

    struct ProfileHelper {
        AudioProfile profile;
        std::list<int> audioIDs;
        double lastPlayTime = 0.0;
    };

    struct AudioInfo {
        const std::string* filePath = nullptr; // the key of the sound's entry in _audioPathIDMap
        ProfileHelper* profileHelper = nullptr;
        float volume = 1.0f;
        bool loop = false;
        float duration = TIME_UNKNOWN;
        AudioState state = AudioState::INITIALIZING;
    };

    // Live sounds: audio id -> what it plays and how.
    static std::unordered_map<int, AudioInfo> _audioIDInfoMap;
    // File path as the caller gave it -> ids started from it (an entry can outlive its ids).
    static std::unordered_map<std::string, std::list<int>> _audioPathIDMap;
    // Profile name -> its rules and live ids.
    static std::unordered_map<std::string, ProfileHelper> _audioPathProfileHelperMap;
    static unsigned int _maxInstances;
    static ProfileHelper* _defaultProfileHelper;
    static AudioEngineImpl* _audioEngineImpl;

    friend class AudioEngineImpl;
};

} // namespace experimental
} // namespace cocos2d
