#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "SoundFiles.h"
#include "audio/AudioEngineImpl.h"
#include "audio/include/AudioEngine.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"

using cocos2d::experimental::AudioEngine;
using State = AudioEngine::AudioState;

namespace {

class Probe : public AudioEngine {
public:
    static bool hasDevice() { return _audioEngineImpl && _audioEngineImpl->hasDevice(); }
};

// Real frames until the condition holds. The cap is generous because the mixer's thread plays in real time
// and a loaded machine may starve it; a passing test never waits for the cap.
bool runUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 2000 && !done(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        cocos2d::Director::getInstance()->getScheduler()->update(0.01f);
    }
    return done();
}

void runFor(int ms)
{
    for (int i = 0; i < ms / 10; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        cocos2d::Director::getInstance()->getScheduler()->update(0.01f);
    }
}

// The mixer on SDL's disk driver: real mixing into a file in the build folder, so the path
// a real device takes (channels, the audio thread's end reports) runs without sound hardware.
class AudioMixer : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = testing_sound::freshTestFolder();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir + "out.raw").c_str(), 1);
        shortWav = dir + "short.wav";
        longWav = dir + "long.wav";
        pausedWav = dir + "paused.wav";
        testing_sound::writeBytes(shortWav, testing_sound::makeWav(0.2, 22050, 1));
        testing_sound::writeBytes(longWav, testing_sound::makeWav(3.0, 22050, 1));
        testing_sound::writeBytes(pausedWav, testing_sound::makeWav(1.0, 22050, 1));
        AudioEngine::lazyInit();
        if (!Probe::hasDevice()) {
            GTEST_SKIP() << "SDL has no disk audio driver here";
        }
    }
    void TearDown() override
    {
        AudioEngine::end();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    std::string dir, shortWav, longWav, pausedWav;
};

} // namespace

TEST_F(AudioMixer, SoundEndsByItselfWithItsCallback)
{
    int calls = 0;
    int id = AudioEngine::play2d(shortWav);
    ASSERT_GE(id, 0);
    EXPECT_NEAR(AudioEngine::getDuration(id), 0.2f, 0.01f);
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++calls; });
    EXPECT_TRUE(runUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(AudioEngine::getState(id), State::ERROR);
}

TEST_F(AudioMixer, StaleEndReportDoesNotEndTheNextSoundOnTheChannel)
{
    int calls = 0;
    int first = AudioEngine::play2d(longWav);
    AudioEngine::stop(first); // leaves an end report for the channel behind
    int second = AudioEngine::play2d(longWav);
    AudioEngine::setFinishCallback(second, [&](int, const std::string&) { ++calls; });
    runFor(200);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AudioEngine::getState(second), State::PLAYING);
}

TEST_F(AudioMixer, PausedSoundHoldsUntilResumed)
{
    // Long enough that it cannot end on the mixer's thread before the pause lands, however the test thread
    // is scheduled, and short enough to wait for once resumed.
    int calls = 0;
    int id = AudioEngine::play2d(pausedWav);
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { ++calls; });
    AudioEngine::pause(id);
    runFor(500);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(AudioEngine::getState(id), State::PAUSED);
    AudioEngine::resume(id);
    EXPECT_TRUE(runUntil([&] { return calls > 0; }));
}
