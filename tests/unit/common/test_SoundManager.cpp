/*
 * Exercises SoundManager against a live cocos2d AudioEngine that plays through SDL's dummy driver,
 * so no sound hardware is needed. Each fixture test starts from a closed engine, default settings
 * and two generated WAV files in a fresh folder. The manager is a singleton, so its music and
 * settings are put back before a test body runs. Results are read from two sides: the ids, records
 * and live count the manager reports, and the engine's own tables, which tell the file and profile
 * behind an id.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessDirector.h"
#include "SoundFiles.h"
#include "audio/include/AudioEngine.h"
#include "common/SoundManager.h"
#include "system/SetInfo.h"

using cocos2d::experimental::AudioEngine;

namespace {

// Deriving from AudioEngine gives the static helpers access to its protected maps; no object of
// this type is made.
class Tables : public AudioEngine {
public:
    static std::string pathOf(int id)
    {
        // An id without an entry, such as -1 from a failed start, gives an empty string, so the
        // comparison in the test fails instead of the end iterator being dereferenced.
        auto it = _audioIDInfoMap.find(id);
        return it == _audioIDInfoMap.end() ? std::string() : *it->second.filePath;
    }
    static std::string profileOf(int id)
    {
        auto it = _audioIDInfoMap.find(id);
        return it == _audioIDInfoMap.end() ? std::string() : it->second.profileHelper->profile.name;
    }
    // Counts files the engine has on record, not sounds playing.
    static size_t pathCount() { return _audioPathIDMap.size(); }
};

class SoundManagerTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        // Sounds other tests left playing would count here: start from a closed engine.
        AudioEngine::end();
        // SDL reads this variable when its audio is initialised, so it must be set before the
        // first sound starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = testing_sound::freshTestFolder();
        a = dir + "a.wav";
        b = dir + "b.wav";
        testing_sound::writeBytes(a, testing_sound::makeWav(2.0));
        testing_sound::writeBytes(b, testing_sound::makeWav(2.0));
        // Defaults go in before reloadSettings() below, otherwise the singleton would take over
        // volumes or a stage folder left by an earlier test.
        theSetInfo() = SetInfo();
        sound = SoundManager::getInstance();
        sound->stopMusic();
        sound->reloadSettings();
    }
    void TearDown() override
    {
        sound->stopMusic();
        AudioEngine::end();
        theSetInfo() = SetInfo();
        HeadlessDirectorTest::TearDown();
    }

    SoundManager* sound = nullptr;
    std::string dir, a, b;
};

// After a and then b, the previous record is a and the current one is b. Going back plays a and
// makes b the previous one, so a second call returns to b.
TEST_F(SoundManagerTest, PreviousMusicTogglesBetweenTheLastTwo)
{
    EXPECT_EQ(sound->playPreviousMusic(), -1);
    EXPECT_EQ(sound->currentMusicId(), -1);

    sound->playMusic(a, true);
    int idB = sound->playMusic(b, true);
    ASSERT_GE(idB, 0);
    EXPECT_EQ(Tables::pathOf(idB), b);

    int again = sound->playPreviousMusic();
    ASSERT_GE(again, 0);
    EXPECT_EQ(Tables::pathOf(again), a);
    EXPECT_EQ(Tables::profileOf(again), "MusicType_bg");
    EXPECT_FALSE(sound->isPlaying(idB)) << "the music before is stopped";

    int back = sound->playPreviousMusic();
    EXPECT_EQ(Tables::pathOf(back), b);
    // Four starts leave one live sound, since each new track replaces the one before.
    EXPECT_EQ(sound->getLiveSoundCount(), 1);
}

// The records move on before success is known: a becomes the previous track and the missing path
// the current one, while the current id turns to -1.
TEST_F(SoundManagerTest, MissingMusicStillChangesTheRecords)
{
    sound->playMusic(a, true);
    EXPECT_EQ(sound->playMusic(dir + "missing.wav", true), -1);
    EXPECT_EQ(sound->currentMusicId(), -1);
    EXPECT_EQ(sound->previousMusic().path, a);
    EXPECT_EQ(sound->currentMusic().path, dir + "missing.wav");
}

TEST_F(SoundManagerTest, MusicOffKeepsThePlayingTrack)
{
    int id = sound->playMusic(a, true);
    // -1 switches music off, unlike 0, which is a volume. playMusic() then answers 0 rather than
    // the -1 of a failed start, and records b as current although the id still belongs to a.
    sound->setMusicVolume(-1);
    EXPECT_EQ(sound->playMusic(b, true), 0);
    EXPECT_EQ(sound->currentMusic().path, b);
    EXPECT_EQ(sound->currentMusicId(), id);
}

// Volumes are percentages, so 30 reaches the engine as 0.3. Setting 0 before the start gives a
// silent running track; setting 0 on a track already audible pauses it, and 50 then resumes the
// same id.
TEST_F(SoundManagerTest, MusicVolumeZeroPausesAndAboveResumes)
{
    sound->setMusicVolume(0);
    int id = sound->playMusic(a, true);
    ASSERT_GE(id, 0);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.0f);
    EXPECT_TRUE(sound->isPlaying(id)) << "volume 0 starts the track, it does not turn it off";
    sound->setMusicVolume(30);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.3f);
    sound->setMusicVolume(0);
    EXPECT_FALSE(sound->isPlaying(id));
    sound->setMusicVolume(50);
    EXPECT_TRUE(sound->isPlaying(id));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.5f);
}

TEST_F(SoundManagerTest, SpeechFollowsTheEffectSwitchAndKeepsItsVolume)
{
    int speech = sound->playSpeech(a);
    ASSERT_GT(speech, -1);
    EXPECT_EQ(Tables::profileOf(speech), "MusicType_speech");
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(speech), 0.5f) << "speech starts at the effect volume";
    int effect = sound->playEffect(b);
    sound->setEffectVolume(20);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(effect), 0.2f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(speech), 0.5f);

    // With the effect volume at 0, speech and effects both return 0 and start nothing. For the
    // menu sound the live count shows the same.
    sound->setEffectVolume(0);
    EXPECT_EQ(sound->playSpeech(a), 0) << "speech volume 95 does not matter";
    EXPECT_EQ(sound->playEffect(a), 0);
    int before = sound->getLiveSoundCount();
    sound->playUISound(0);
    EXPECT_EQ(sound->getLiveSoundCount(), before);
}

TEST_F(SoundManagerTest, MenuSoundsByKind)
{
    struct Case {
        int kind;
        int started;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // Sounds from earlier rounds may still be live, so the difference is compared, not the
        // total.
        int before = sound->getLiveSoundCount();
        sound->playUISound(c.kind);
        EXPECT_EQ(sound->getLiveSoundCount() - before, c.started) << "kind " << c.kind;
    }
}

TEST_F(SoundManagerTest, StageFolderCopyTakesThePlaceOfTheShippedFile)
{
    std::filesystem::create_directories(dir + "story/sound/menu");
    std::filesystem::create_directories(dir + "story/only");
    testing_sound::writeBytes(dir + "story/sound/menu/buttonok.ogg", testing_sound::makeWav(0.5));
    testing_sound::writeBytes(dir + "story/only/here.wav", testing_sound::makeWav(0.5));
    theSetInfo().setStoryBasePath(dir + "story/");

    // The request uses the relative name; the path in the engine's table shows which copy was
    // chosen.
    int id = sound->playFile(SoundManager::kEffect, "sound/menu/buttonok.ogg", false, 1.0f, nullptr);
    ASSERT_GE(id, 0);
    EXPECT_EQ(Tables::pathOf(id), dir + "story/sound/menu/buttonok.ogg");

    int only = sound->playEffect("only/here.wav");
    ASSERT_GE(only, 0) << "a file only under the stage folder still plays";
    EXPECT_EQ(Tables::pathOf(only), dir + "story/only/here.wav");

    EXPECT_EQ(sound->playEffect("no/such.wav"), -1);
}

TEST_F(SoundManagerTest, PurgeDropsOnlyFilesWithoutLiveSounds)
{
    // Looping keeps this sound live through the purge. The other is stopped first, so b has no
    // live sound left and the one remaining path is a.
    int keep = sound->playEffect(a, true);
    int gone = sound->playEffect(b);
    ASSERT_GE(keep, 0);
    sound->stopSound(gone);
    sound->purgeUnusedSounds();
    EXPECT_EQ(Tables::pathCount(), 1u);
    EXPECT_TRUE(sound->isPlaying(keep));
}

// Needs no engine or fixture, because the lookup is static; a kind past the last one gives an
// empty name.
TEST(SoundManagerProfiles, NamesByKind)
{
    EXPECT_EQ(SoundManager::getProfileName(0), "MusicType_bg");
    EXPECT_EQ(SoundManager::getProfileName(1), "MusicType_effect");
    EXPECT_EQ(SoundManager::getProfileName(2), "MusicType_speech");
    EXPECT_EQ(SoundManager::getProfileName(3), "");
}

} // namespace
