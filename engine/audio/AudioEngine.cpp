/*
 * Plays sounds under integer ids and does the bookkeeping around AudioEngineImpl, to which it
 * hands the actual playback. play2d checks the limits, starts the sound and files its id in the
 * info map, in the list of its path and, if it has a profile, in that profile's list. Whatever
 * ends a sound must clear all of these, or the limits go on counting it. Calls that take an id
 * look it up first and do nothing, or return a fallback, when it is unknown. The implementation is
 * created by the first play or preload, and end() discards it with the rest of the state.
 */
#include "audio/include/AudioEngine.h"

#include <chrono>

#include "audio/AudioEngineImpl.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCFileUtils.h"

namespace cocos2d {
namespace experimental {

const int AudioEngine::INVALID_AUDIO_ID = -1;
const float AudioEngine::TIME_UNKNOWN = -1.0f;

// An entry here implies that _audioEngineImpl exists: play2d adds entries after lazyInit, and
// end() clears them. This is why the calls that find an id use the implementation without a null
// check.
std::unordered_map<int, AudioEngine::AudioInfo> AudioEngine::_audioIDInfoMap;
// Each AudioInfo points at its key in this map. Rehashing does not move the keys, but erasing an
// entry does end them, so an info must not be used after its path entry is gone.
std::unordered_map<std::string, std::list<int>> AudioEngine::_audioPathIDMap;
std::unordered_map<std::string, AudioEngine::ProfileHelper> AudioEngine::_audioPathProfileHelperMap;
unsigned int AudioEngine::_maxInstances = 32;
AudioEngine::ProfileHelper* AudioEngine::_defaultProfileHelper = nullptr;
AudioEngineImpl* AudioEngine::_audioEngineImpl = nullptr;

namespace {

constexpr double kDelayPrecision = 0.0001;

// A steady clock, so a change of the system time cannot stretch or shorten a profile's minimum
// delay.
double secondsNow()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Written so that a NaN volume becomes silence rather than reaching the mixer.
float clampVolume(float volume) { return !(volume > 0.0f) ? 0.0f : (volume > 1.0f ? 1.0f : volume); }

} // namespace

bool AudioEngine::lazyInit()
{
    if (!_audioEngineImpl) {
        _audioEngineImpl = new AudioEngineImpl();
    }
    return true;
}

// Pointers obtained earlier from getProfile or getDefaultProfile are invalid after this. The info
// entries go before the profile helpers they point to.
void AudioEngine::end()
{
    delete _audioEngineImpl;
    _audioEngineImpl = nullptr;
    _audioIDInfoMap.clear();
    _audioPathIDMap.clear();
    _audioPathProfileHelperMap.clear();
    delete _defaultProfileHelper;
    _defaultProfileHelper = nullptr;
    _maxInstances = 32;
}

// Creating the default profile has an effect: from then on, sounds played without a profile are
// held to its limits, while before this call they have none but the overall maximum.
AudioProfile* AudioEngine::getDefaultProfile()
{
    if (!_defaultProfileHelper) {
        _defaultProfileHelper = new ProfileHelper();
        _defaultProfileHelper->profile.name = "audioengine_defaultProfile";
    }
    return &_defaultProfileHelper->profile;
}

AudioProfile* AudioEngine::getProfile(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    return it != _audioIDInfoMap.end() && it->second.profileHelper ? &it->second.profileHelper->profile : nullptr;
}

// Finds a profile once it has been passed to play2d, which is where the map is filled.
AudioProfile* AudioEngine::getProfile(const std::string& profileName)
{
    auto it = _audioPathProfileHelperMap.find(profileName);
    return it == _audioPathProfileHelperMap.end() ? nullptr : &it->second.profile;
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume, const AudioProfile* profile)
{
    lazyInit();
    FileUtils* files = FileUtils::getInstance();
    if (filePath.empty() || !files->isFileExist(filePath)) {
        return INVALID_AUDIO_ID;
    }
    ProfileHelper* helper = _defaultProfileHelper;
    // The caller's profile is copied under its name, so its current limits replace the stored ones
    // on each play. The helper's id list and last play time are left alone, so sounds already
    // running still count.
    if (profile && (!helper || profile != &helper->profile)) {
        helper = &_audioPathProfileHelperMap[profile->name];
        helper->profile = *profile;
    }
    // Paused sounds take up room here too, since they stay in the info map until stopped or
    // removed.
    if (_audioIDInfoMap.size() >= _maxInstances) {
        log("Fail to play %s cause by limited max instance of AudioEngine", filePath.c_str());
        return INVALID_AUDIO_ID;
    }
    if (helper) {
        // A profile maximum of 0 means no limit of its own.
        if (helper->profile.maxInstances != 0 && helper->audioIDs.size() >= helper->profile.maxInstances) {
            log("Fail to play %s cause by limited max instance of AudioProfile", filePath.c_str());
            return INVALID_AUDIO_ID;
        }
        // Both tests against the precision treat values near 0 as "not set". With minDelay 0.5 and
        // a last play at 10.0, a request at 10.3 is refused (0.3 <= 0.5) and one at 10.6 goes
        // through.
        if (helper->profile.minDelay > kDelayPrecision && helper->lastPlayTime > kDelayPrecision &&
            secondsNow() - helper->lastPlayTime <= helper->profile.minDelay) {
            log("Fail to play %s cause by limited minimum delay", filePath.c_str());
            return INVALID_AUDIO_ID;
        }
    }
    volume = clampVolume(volume);
    // The implementation gets the full path, while _audioPathIDMap uses the path as the caller
    // wrote it. uncache therefore finds a sound to stop only under the same spelling.
    int id = _audioEngineImpl->play2d(files->fullPathForFilename(filePath), loop, volume);
    if (id == INVALID_AUDIO_ID) {
        return id;
    }
    auto pathEntry = _audioPathIDMap.try_emplace(filePath).first;
    pathEntry->second.push_back(id);
    AudioInfo& info = _audioIDInfoMap[id];
    info.filePath = &pathEntry->first;
    info.volume = volume;
    info.loop = loop;
    info.duration = _audioEngineImpl->getDuration(id);
    info.state = AudioState::PLAYING;
    info.profileHelper = helper;
    if (helper) {
        // Set after a successful start, so refused requests do not push the next allowed play
        // further away.
        helper->lastPlayTime = secondsNow();
        helper->audioIDs.push_back(id);
    }
    return id;
}

bool AudioEngine::isLoop(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    return it != _audioIDInfoMap.end() && it->second.loop;
}

void AudioEngine::setVolume(int audioID, float volume)
{
    auto it = _audioIDInfoMap.find(audioID);
    if (it == _audioIDInfoMap.end()) {
        return;
    }
    volume = clampVolume(volume);
    // Compared after clamping: going from 1.0 to 1.5 is no change and does not reach the
    // implementation.
    if (it->second.volume != volume) {
        _audioEngineImpl->setVolume(audioID, volume);
        it->second.volume = volume;
    }
}

float AudioEngine::getVolume(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    return it == _audioIDInfoMap.end() ? 0.0f : it->second.volume;
}

void AudioEngine::pause(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    if (it != _audioIDInfoMap.end() && it->second.state == AudioState::PLAYING) {
        _audioEngineImpl->pause(audioID);
        it->second.state = AudioState::PAUSED;
    }
}

void AudioEngine::pauseAll()
{
    for (auto& [id, info] : _audioIDInfoMap) {
        // pause changes an entry's state but does not add or erase entries, so calling it inside
        // this loop keeps the iteration valid. resumeAll relies on the same.
        pause(id);
    }
}

void AudioEngine::resume(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    if (it != _audioIDInfoMap.end() && it->second.state == AudioState::PAUSED) {
        _audioEngineImpl->resume(audioID);
        it->second.state = AudioState::PLAYING;
    }
}

void AudioEngine::resumeAll()
{
    for (auto& [id, info] : _audioIDInfoMap) {
        resume(id);
    }
}

void AudioEngine::stop(int audioID)
{
    if (_audioIDInfoMap.count(audioID) == 0) {
        return;
    }
    _audioEngineImpl->stop(audioID);
    remove(audioID);
}

void AudioEngine::stopAll()
{
    if (!_audioEngineImpl) {
        return;
    }
    _audioEngineImpl->stopAll();
    // Profile helpers outlive the sounds. An id left in their lists would go on using up the
    // profile's maxInstances.
    for (auto& [id, info] : _audioIDInfoMap) {
        if (info.profileHelper) {
            info.profileHelper->audioIDs.remove(id);
        }
    }
    _audioPathIDMap.clear();
    _audioIDInfoMap.clear();
}

float AudioEngine::getCurrentTime(int audioID)
{
    return _audioIDInfoMap.count(audioID) ? _audioEngineImpl->getCurrentTime(audioID) : 0.0f;
}

float AudioEngine::getDuration(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    // The length was stored when the sound started, so this does not ask the implementation.
    return it == _audioIDInfoMap.end() ? TIME_UNKNOWN : it->second.duration;
}

AudioEngine::AudioState AudioEngine::getState(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    return it == _audioIDInfoMap.end() ? AudioState::ERROR : it->second.state;
}

void AudioEngine::setFinishCallback(int audioID, const std::function<void(int, const std::string&)>& callback)
{
    if (_audioIDInfoMap.count(audioID)) {
        _audioEngineImpl->setFinishCallback(audioID, callback);
    }
}

int AudioEngine::getMaxAudioInstance() { return static_cast<int>(_maxInstances); }

bool AudioEngine::setMaxAudioInstance(int maxInstances)
{
    if (maxInstances <= 0) {
        return false;
    }
    // Lowering the limit stops nothing. With 4 sounds running and a new limit of 2, they play on
    // and new ones are refused until fewer than 2 remain.
    _maxInstances = static_cast<unsigned int>(maxInstances);
    return true;
}

void AudioEngine::preload(const std::string& filePath, std::function<void(bool isSuccess)> callback)
{
    lazyInit();
    FileUtils* files = FileUtils::getInstance();
    bool ok = !filePath.empty() && files->isFileExist(filePath) &&
              _audioEngineImpl->preload(files->fullPathForFilename(filePath));
    if (!ok) {
        logWarning("AudioEngine: cannot preload %s", filePath.c_str());
    }
    if (callback) {
        // The callback is queued on the scheduler even though the result is already known, so it
        // does not run inside preload. It is called for a failure too, with false.
        Director::getInstance()->getScheduler()->performFunctionInCocosThread(
            [callback = std::move(callback), ok] { callback(ok); });
    }
}

void AudioEngine::uncache(const std::string& filePath)
{
    if (!_audioEngineImpl) {
        return;
    }
    auto pathEntry = _audioPathIDMap.find(filePath);
    if (pathEntry != _audioPathIDMap.end()) {
        // Works on a copy of the ids, so the loop does not depend on the stored list while sounds
        // are being stopped.
        std::list<int> ids = pathEntry->second;
        for (int id : ids) {
            _audioEngineImpl->stop(id);
            auto info = _audioIDInfoMap.find(id);
            if (info != _audioIDInfoMap.end()) {
                if (info->second.profileHelper) {
                    info->second.profileHelper->audioIDs.remove(id);
                }
                _audioIDInfoMap.erase(info);
            }
        }
        // Erased after the infos, because their filePath points at this entry's key.
        _audioPathIDMap.erase(pathEntry);
    }
    // Reached for a file with no running sound as well, since a preloaded one may never have been
    // played.
    _audioEngineImpl->uncache(FileUtils::getInstance()->fullPathForFilename(filePath));
}

void AudioEngine::uncacheAll()
{
    if (!_audioEngineImpl) {
        return;
    }
    // Sounds are stopped before their cached data is given up.
    stopAll();
    _audioEngineImpl->uncacheAll();
}

// Counts paused sounds as well as audible ones.
int AudioEngine::getPlayingAudioCount() { return static_cast<int>(_audioIDInfoMap.size()); }

void AudioEngine::remove(int audioID)
{
    auto it = _audioIDInfoMap.find(audioID);
    if (it == _audioIDInfoMap.end()) {
        return;
    }
    if (it->second.profileHelper) {
        it->second.profileHelper->audioIDs.remove(audioID);
    }
    if (it->second.filePath) {
        // Must come before the info is erased, as the path is reached through it. The path keeps
        // its entry even when its list becomes empty, and the next play of that file reuses it.
        _audioPathIDMap[*it->second.filePath].remove(audioID);
    }
    _audioIDInfoMap.erase(it);
}

} // namespace experimental
} // namespace cocos2d
