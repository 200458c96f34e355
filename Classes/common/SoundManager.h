/*
 * Declares the game's one sound player, reached through getInstance because the constructor is
 * private. The play calls answer an audio id for stopSound and isPlaying, or 0 when the volume
 * setting keeps the sound from starting. The volume setters take percentages.
 */
#pragma once

#include <functional>
#include <string>

#include "audio/include/AudioEngine.h"
#include "base/CCRef.h"

// Every sound of the game: one background music with the one before it, effects, speech and the menu sounds,
// each kind under an audio profile of its own name so that a volume change reaches all its live sounds.
class SoundManager : public cocos2d::Ref, public cocos2d::experimental::AudioEngine {
public:
    using FinishCallback = std::function<void(int, const std::string&)>;
    // Passed around as int; getProfileName answers an empty name for other values.
    enum Kind { kMusic = 0, kEffect = 1, kSpeech = 2 };

    // What it takes to start a track again; an empty path means there is none.
    struct MusicRecord {
        std::string path;
        bool loop = false;
        FinishCallback callback;
    };

    static SoundManager* getInstance();

    int playMusic(const std::string& path, bool loop, const FinishCallback& callback = nullptr);
    int playPreviousMusic();
    int playEffect(const std::string& path, bool loop = false, const FinishCallback& callback = nullptr);
    int playSpeech(const std::string& path, bool loop = false, const FinishCallback& callback = nullptr);
    void playUISound(int kind);
    // The volume is a fraction (0.5 for 50 percent). No mute test happens here; the callers make
    // it.
    int playFile(int kind, const std::string& path, bool loop, float volume, const FinishCallback& callback);

    void stopMusic();
    void stopSound(int audioID);
    void stopAllSounds();
    void pauseMusic();
    void resumeMusic();
    bool isPlaying(int audioID) const;

    void setMusicVolume(int volume);
    void setEffectVolume(int volume);
    void setSpeechVolume(int volume);
    void applyProfileVolume(int kind, float volume);

    void reloadSettings();
    void uncacheAll();
    void purgeUnusedSounds();
    int getLiveSoundCount() const;
    static std::string getProfileName(int kind);

    // The id stays after a track ends by itself; isPlaying tells whether it still sounds.
    int currentMusicId() const { return _musicId; }
    int getMusicVolume() const { return _musicVolume; }
    const MusicRecord& currentMusic() const { return _current; }
    const MusicRecord& previousMusic() const { return _previous; }

private:
    SoundManager();

    MusicRecord _previous;
    MusicRecord _current;
    // Each fraction is its percentage divided by 100 and must change with it. The constructor
    // replaces these defaults through reloadSettings.
    float _musicVolumeF = 1.0f;
    int _musicVolume = 100;
    float _effectVolumeF = 0.5f;
    int _effectVolume = 50;
    float _speechVolumeF = 0.95f;
    int _speechVolume = 95;
    int _musicId = -1;
};
