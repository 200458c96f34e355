/*
 * Exercises the battle sound table by starting and stopping entries on a dummy audio driver and
 * reading back each entry's useCount and audioId. The fixture restarts the engine, resets the
 * settings and silences the table around each of its tests, so entries and ids do not carry over.
 * Stepping the director lets time pass, which is how a finished one-shot gets to free its entry. A
 * last suite without the fixture checks the functions that pick an entry number, which need no
 * engine.
 */
#include <gtest/gtest.h>

#include "HeadlessDirector.h"
#include "MapFakes.h"
#include "SoundFiles.h"
#include "audio/include/AudioEngine.h"
#include "common/SoundManager.h"
#include "map/BattleSounds.h"
#include "map/mapsprite/CBattleUnit.h"
#include "platform/CCFileUtils.h"
#include "system/SetInfo.h"
#include "weather/WeatherServices.h"

#include <cstdlib>
#include <string>
#include <vector>

using cocos2d::experimental::AudioEngine;

namespace {

// The battle sound table over the shipped sound files, on the audio engine's dummy driver, which ends a
// one-shot sound by the clock after the file's length (0.2 seconds; the looped ones 0.6).
class BattleSoundTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        // SDL reads the driver name when its audio opens, so an engine left running has to end
        // before the variable is set.
        AudioEngine::end();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        // The settings go back to their defaults before the manager reloads, so a volume changed
        // elsewhere cannot mute these tests.
        theSetInfo() = SetInfo();
        sound = SoundManager::getInstance();
        sound->reloadSettings();
        stopAllBattleSounds();
    }
    void TearDown() override
    {
        // The entries are released while the engine still runs; the engine, settings and search
        // paths follow, and the base fixture goes last.
        stopAllBattleSounds();
        AudioEngine::end();
        theSetInfo() = SetInfo();
        SoundManager::getInstance()->reloadSettings();
        cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
        HeadlessDirectorTest::TearDown();
    }
    // An idle entry can hold a count below 0 after a surplus stop, so anything under 1 reads as
    // not playing.
    static bool playing(int entry) { return battleSoundState(entry).useCount >= 1; }

    SoundManager* sound = nullptr;
    std::vector<std::string> paths;
};

} // namespace

TEST_F(BattleSoundTest, AOneShotEntryStartsOnceUntilItEnds)
{
    playBattleSound(7, 0);
    const int first = battleSoundState(7).audioId;
    ASSERT_GT(first, 0);
    playBattleSound(7, 0);
    EXPECT_EQ(battleSoundState(7).audioId, first) << "ten units hit at once make one sound";
    EXPECT_EQ(sound->getLiveSoundCount(), 1);
    EXPECT_EQ(stopBattleSound(7), 0) << "a one-shot entry is not stopped";
    EXPECT_TRUE(playing(7));
    EXPECT_TRUE(sound->isPlaying(first));

    step(30); // half a second: the 0.2-second sound has ended and its callback freed the entry
    EXPECT_FALSE(playing(7));
    EXPECT_EQ(battleSoundState(7).audioId, -1);
    playBattleSound(7, 0);
    // The new start gets a larger id; an equal one would mean the entry still held the ended
    // sound.
    EXPECT_GT(battleSoundState(7).audioId, first);
}

TEST_F(BattleSoundTest, AFinishedSoundSettlesOnlyTheEntryItWasStartedFor)
{
    playBattleSound(7, 0);
    // Both entries are live when the short sound ends, so a callback that cleared the wrong one
    // would show up in entry 0.
    playBattleSound(0, 1);
    step(30);
    EXPECT_FALSE(playing(7));
    EXPECT_TRUE(playing(0)) << "the looped march goes on";
    EXPECT_GT(battleSoundState(0).audioId, 0);
}

TEST_F(BattleSoundTest, ALoopedEntryStopsOnceAndStartsAgain)
{
    playBattleSound(0, 1);
    const int id = battleSoundState(0).audioId;
    ASSERT_GT(id, 0);
    step(60); // a second, longer than the file: a loop does not end
    EXPECT_TRUE(playing(0));
    EXPECT_EQ(stopBattleSound(0), 1);
    EXPECT_FALSE(sound->isPlaying(id));
    EXPECT_EQ(stopBattleSound(0), 0);
    EXPECT_EQ(battleSoundState(0).useCount, -1) << "kept: a second stop counts below idle";
    // Starting from -1 has to give 1. Adding one to the old count would give 0, which reads as
    // idle although the loop is sounding.
    playBattleSound(0, 1);
    EXPECT_TRUE(playing(0));
    EXPECT_EQ(battleSoundState(0).useCount, 1);
}

TEST_F(BattleSoundTest, StopAllOfTheSoundManagerFreesEveryEntry)
{
    playBattleSound(0, 1);
    playBattleSound(33, 1);
    playBattleSound(7, 0);
    // This stop bypasses stopBattleSound. An entry that stayed marked as playing would refuse its
    // next start, so 7 and 33 are started again below.
    sound->stopAllSounds();
    for (int entry : {0, 33, 7})
        EXPECT_FALSE(playing(entry)) << entry;
    playBattleSound(7, 0);
    playBattleSound(33, 1);
    EXPECT_TRUE(playing(7));
    EXPECT_TRUE(playing(33));
}

TEST_F(BattleSoundTest, ASoundThatDidNotStartLeavesTheEntryFree)
{
    // Two failures with different results are tried, 0 for a muted effect and -1 for a file not
    // found; neither may be stored as a running sound.
    sound->setEffectVolume(0);
    playBattleSound(7, 0);
    EXPECT_FALSE(playing(7)) << "muted: the manager gave 0";
    EXPECT_EQ(battleSoundState(7).audioId, -1);
    // The volume is restored first, so that the next start can fail only because of the missing
    // file.
    sound->reloadSettings();

    cocos2d::FileUtils::getInstance()->setSearchPaths({testing_sound::freshTestFolder()});
    playBattleSound(7, 0);
    EXPECT_FALSE(playing(7)) << "no file: the engine gave -1";
    cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    playBattleSound(7, 0);
    EXPECT_TRUE(playing(7));
}

TEST_F(BattleSoundTest, ABoatMarchesWithItsBoatsEntryAndStopsBoth)
{
    FakeMember member;
    member.boatType = 33;
    CBattleUnit unit(nullptr);
    unit.m_member = &member;
    // On a boat of type 33 this unit marches with entry 5. Army type 1 on foot uses entry 0, which
    // is why the stop has to release both.
    unit.m_onBoat = 1;
    unit.m_armyType = 1;
    unit.PlayMoveSound();
    EXPECT_TRUE(playing(5));
    playBattleSound(0, 1); // the troop kind's own march
    unit.StopMoveSound();
    EXPECT_FALSE(playing(5));
    EXPECT_FALSE(playing(0));

    CBattleUnit idle(nullptr);
    idle.m_member = &member;
    idle.m_armyType = 1;
    playBattleSound(0, 1);
    idle.StopMoveSound();
    EXPECT_TRUE(playing(0)) << "a unit that never marched leaves another's march alone";
}

TEST_F(BattleSoundTest, TheWeathersRainGoesThroughTheTable)
{
    // The installed service is shared state: the previous one is kept here and put back at the end
    // for the tests that follow.
    IWeatherSounds* previous = setWeatherSounds(nullptr);
    installBattleSoundServices();
    weatherSounds().playBattleSound(61, true);
    EXPECT_TRUE(playing(61));
    weatherSounds().stopBattleSound(61);
    EXPECT_FALSE(playing(61));
    setWeatherSounds(previous);
}

TEST(BattleSoundTables, TheUnitRoutinesChooseByArmyTypeBoatAndAction)
{
    // Each result is computed while the table is built, and the loop reports every mismatch under
    // its own text. An expected -1 means that no sound belongs to the case.
    struct Case {
        const char* what;
        int got;
        int expected;
    };
    const Case cases[] = {
        {"plain close attack of a guard", attackSoundEntry(0, 5, 8), 9},
        {"plain ranged attack of an archer", attackSoundEntry(0, 26, 9), 8},
        {"archer with neither kind", attackSoundEntry(0, 26, 7), -1},
        {"fire ship", attackSoundEntry(0, 36, 8), 56},
        {"charge", attackSoundEntry(1, 3, 8), 13},
        {"elephant surprise", attackSoundEntry(4, 19, 8), 15},
        {"banner kinds attack silently", attackSoundEntry(0, 43, 8), -1},
        {"type 48 and above", attackSoundEntry(0, 48, 8), -1},
        {"hit of a lancer", hitSoundEntry(0, 9, 8), 10},
        {"hit while acting", hitSoundEntry(3, 9, 8), -1},
        {"hit of a catapult", hitSoundEntry(0, 40, 8), 28},
        {"action 20", actionSoundEntry(20), 72},
        {"action 40", actionSoundEntry(40), 56},
        {"select on boats", selectSoundEntry(true, 34, 1), 69},
        {"select on boats without one", selectSoundEntry(true, 0, 1), -1},
        {"select a rider", selectSoundEntry(false, 0, 14), 70},
        {"death of a city gate", deathSoundEntry(false, 0, 44), 58},
        {"death on boats", deathSoundEntry(true, 33, 1), 59},
        {"march of a big boat", moveSoundEntry(true, 34, 1), 5},
        {"march of a fire ship", moveSoundEntry(true, 36, 1), 3},
        {"march of an elephant", moveSoundEntry(false, 0, 19), 2},
        {"march of foot", moveSoundEntry(false, 0, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_STREQ(battleSoundFile(11), "elephamanbeattacked.ogg") << "file names stay as the folder has them";
    EXPECT_STREQ(battleSoundFile(72), "skillstart.ogg");
    // A number past the last entry gives an empty string, not null, and an unknown id gives the
    // entry count, so a caller has to compare with the count before indexing.
    EXPECT_STREQ(battleSoundFile(73), "");
    EXPECT_EQ(findBattleSound(123456), kBattleSoundCount);
}
