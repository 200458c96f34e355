/*
 * Plays the game's sounds through cocos2d's AudioEngine and reads the engine's inherited tables of
 * live sounds. Music, effects, speech and menu sounds go through playFile, which picks the file
 * and attaches a profile named after the kind; applyProfileVolume later finds the live sounds by
 * that name. Music alone keeps state: its audio id and the records of the current and the previous
 * track. Each volume is held twice, as a percentage for the on/off tests and as a fraction for the
 * engine.
 */
#include "common/SoundManager.h"

#include <vector>

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "platform/CCFileUtils.h"
#include "system/SetInfo.h"

using cocos2d::experimental::AudioEngine;
using cocos2d::experimental::AudioProfile;

namespace {

const char* const kMenuSounds[] = {"sound/menu/buttonok.ogg", "sound/menu/buttoncancel.ogg",
                                   "sound/menu/checkboxclick1.ogg", "sound/menu/checkboxclick2.ogg"};

} // namespace

SoundManager* SoundManager::getInstance()
{
    static SoundManager* instance = new SoundManager();
    return instance;
}

SoundManager::SoundManager()
{
    reloadSettings();
}

// The volumes reach sounds that are already live. Both music records are emptied while _musicId
// stays, so a running track can still be stopped, but playPreviousMusic finds nothing until
// playMusic has been called twice more.
void SoundManager::reloadSettings()
{
    const SetInfo& info = theSetInfo();
    _musicVolume = info.bgMusicVolume;
    _musicVolumeF = _musicVolume / 100.0f;
    _effectVolume = info.effectVolume;
    _effectVolumeF = _effectVolume / 100.0f;
    _speechVolume = info.speechVolume;
    _speechVolumeF = _speechVolume / 100.0f;
    applyProfileVolume(kMusic, _musicVolumeF);
    applyProfileVolume(kEffect, _effectVolumeF);
    applyProfileVolume(kSpeech, _speechVolumeF);
    _previous = MusicRecord();
    _current = MusicRecord();
}

std::string SoundManager::getProfileName(int kind)
{
    switch (kind) {
    case kMusic:
        return "MusicType_bg";
    case kEffect:
        return "MusicType_effect";
    case kSpeech:
        return "MusicType_speech";
    default:
        return std::string();
    }
}

int SoundManager::playFile(int kind, const std::string& path, bool loop, float volume, const FinishCallback& callback)
{
    auto* files = cocos2d::FileUtils::getInstance();
    // A stage's own file wins over the common one of the same name. The two parts are joined
    // without a separator: "story/a/" and "sound/x.ogg" give "story/a/sound/x.ogg".
    const std::string stagePath = theSetInfo().storyBasePath + path;
    const bool stageExists = !theSetInfo().storyBasePath.empty() && files->isFileExist(stagePath);
    if (!stageExists && !files->isFileExist(path))
        return INVALID_AUDIO_ID;
    AudioProfile profile;
    profile.name = getProfileName(kind);
    // Zero means no limit in both fields, so the engine does not refuse a sound because others of
    // its kind are playing or have just started.
    profile.maxInstances = 0;
    profile.minDelay = 0.0;
    const int id = play2d(stageExists ? stagePath : path, loop, volume, &profile);
    if (callback && id != INVALID_AUDIO_ID)
        setFinishCallback(id, callback);
    return id;
}

int SoundManager::playMusic(const std::string& path, bool loop, const FinishCallback& callback)
{
    // The records move before the volume test, so a track asked for while music is off still
    // counts as the current one.
    _previous = _current;
    _current = MusicRecord{path, loop, callback};
    // Volume 0 still starts the track, silently, which lets setMusicVolume make it audible later.
    // A negative volume starts nothing and leaves _musicId as it was.
    if (_musicVolume < 0)
        return 0;
    stopMusic();
    _musicId = playFile(kMusic, path, loop, _musicVolumeF, callback);
    return _musicId;
}

int SoundManager::playPreviousMusic()
{
    if (_previous.path.empty())
        return INVALID_AUDIO_ID;
    // Swapping makes repeated calls alternate: after tracks A and B they play A, then B, then A
    // again, each with its own loop flag and callback.
    std::swap(_previous, _current);
    if (_musicVolume < 0)
        return 0;
    stopMusic();
    _musicId = playFile(kMusic, _current.path, _current.loop, _musicVolumeF, _current.callback);
    return _musicId;
}

int SoundManager::playEffect(const std::string& path, bool loop, const FinishCallback& callback)
{
    // Unlike music, an effect is not started at volume 0, so raising the volume later does not
    // bring it back.
    if (_effectVolume <= 0)
        return 0;
    return playFile(kEffect, path, loop, _effectVolumeF, callback);
}

// Speech has no switch of its own: it starts at the effect volume and stops with effects.
int SoundManager::playSpeech(const std::string& path, bool loop, const FinishCallback& callback)
{
    if (_effectVolume <= 0)
        return 0;
    return playFile(kSpeech, path, loop, _effectVolumeF, callback);
}

void SoundManager::playUISound(int kind)
{
    // The upper bound is the last index of kMenuSounds; a longer table needs a higher bound. The
    // audio id is dropped, so a caller cannot stop one menu sound by itself.
    if (kind < 0 || kind > 3 || _effectVolume <= 0)
        return;
    playFile(kEffect, kMenuSounds[kind], false, _effectVolumeF, nullptr);
}

void SoundManager::stopMusic()
{
    if (_musicId >= 0)
        stop(_musicId);
    // Forgetting the id makes a second call do nothing.
    _musicId = INVALID_AUDIO_ID;
}

void SoundManager::stopSound(int audioID)
{
    stop(audioID);
}

void SoundManager::stopAllSounds()
{
    stopAll();
    // The event is dispatched synchronously, so its listeners run after the sounds have been
    // stopped and before this call returns.
    if (auto* director = cocos2d::Director::getInstance())
        director->getEventDispatcher()->dispatchCustomEvent("SoundStopAll");
}

void SoundManager::pauseMusic()
{
    pause(_musicId);
}

void SoundManager::resumeMusic()
{
    resume(_musicId);
}

bool SoundManager::isPlaying(int audioID) const
{
    auto it = _audioIDInfoMap.find(audioID);
    // A paused or still loading sound is in the map with another state, so it answers false just
    // like one that has ended.
    return it != _audioIDInfoMap.end() && it->second.state == AudioState::PLAYING;
}

void SoundManager::setMusicVolume(int volume)
{
    // Volume 0 pauses the track instead of stopping it, so it keeps its position. Each positive
    // value resumes it, even when pauseMusic had paused it.
    if (volume > 0)
        resumeMusic();
    else
        pauseMusic();
    _musicVolume = volume;
    _musicVolumeF = volume / 100.0f;
    applyProfileVolume(kMusic, _musicVolumeF);
}

void SoundManager::setEffectVolume(int volume)
{
    // At 0 the live effects play on silently, while playEffect, playSpeech and playUISound start
    // nothing new.
    _effectVolume = volume;
    _effectVolumeF = volume / 100.0f;
    applyProfileVolume(kEffect, _effectVolumeF);
}

void SoundManager::setSpeechVolume(int volume)
{
    _speechVolume = volume;
    _speechVolumeF = volume / 100.0f;
    applyProfileVolume(kSpeech, _speechVolumeF);
}

void SoundManager::applyProfileVolume(int kind, float volume)
{
    const std::string name = getProfileName(kind);
    // The ids are collected first so that the engine is not called while its map is being walked.
    // Sounds without a profile are passed over.
    std::vector<int> ids;
    for (const auto& [id, info] : _audioIDInfoMap)
        if (info.profileHelper && info.profileHelper->profile.name == name)
            ids.push_back(id);
    for (int id : ids)
        setVolume(id, volume);
}

void SoundManager::uncacheAll()
{
    AudioEngine::uncacheAll();
}

void SoundManager::purgeUnusedSounds()
{
    cocos2d::log("remove before size = %d ", static_cast<int>(_audioPathIDMap.size()));
    // A path is unused when none of its ids is live any more. uncache changes the map walked here,
    // so the paths are copied out first and uncached afterwards.
    std::vector<std::string> unused;
    for (const auto& [path, ids] : _audioPathIDMap) {
        bool live = false;
        for (int id : ids)
            live = live || _audioIDInfoMap.count(id) != 0;
        if (!live)
            unused.push_back(path);
    }
    for (const auto& path : unused)
        uncache(path);
    cocos2d::log("remove end size = %d ", static_cast<int>(_audioPathIDMap.size()));
}

int SoundManager::getLiveSoundCount() const
{
    return static_cast<int>(_audioIDInfoMap.size());
}
