/*
 * Drives the audio engine without a sound device and checks ids, states, limits, callbacks and
 * cleanup. Time moves only when a test steps the director's frames, so the moment a sound ends can
 * be computed from its file length. Tables exposes the engine's id and path maps, and Finish
 * records what a finish callback received. The engine is static and shared between tests, so the
 * fixture closes it both before and after each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "HeadlessDirector.h"
#include "SoundFiles.h"
#include "audio/include/AudioEngine.h"
#include "base/CCDirector.h"

using cocos2d::experimental::AudioEngine;
using cocos2d::experimental::AudioProfile;
using State = AudioEngine::AudioState;

namespace {

// Reaches the engine's tables the way the game's sound manager does, through a derived class.
class Tables : public AudioEngine {
public:
    // The pointer refers to the map's own entry, so it must not be used after the sound stops or
    // ends. Null means that the id is not live.
    static const AudioInfo* info(int id)
    {
        auto it = _audioIDInfoMap.find(id);
        return it == _audioIDInfoMap.end() ? nullptr : &it->second;
    }
    // Null and an empty list mean different things: null is a path the engine does not know, while
    // an empty list is a known path with no sound left playing.
    static const std::list<int>* idsOf(const std::string& path)
    {
        auto it = _audioPathIDMap.find(path);
        return it == _audioPathIDMap.end() ? nullptr : &it->second;
    }
    static size_t liveCount() { return _audioIDInfoMap.size(); }
};

// The defaults of 0 set no instance limit and no delay: tests start two sounds at once under such
// a profile.
AudioProfile profileNamed(const char* name, unsigned maxInstances = 0, double minDelay = 0.0)
{
    AudioProfile p;
    p.name = name;
    p.maxInstances = maxInstances;
    p.minDelay = minDelay;
    return p;
}

struct Finish {
    int calls = 0;
    // Starts at a value that no started sound has, since valid ids are 0 or more.
    int id = -2;
    std::string path;
    std::function<void(int, const std::string&)> callback()
    {
        // The lambda holds a pointer to this object, so a Finish must stay alive and in place
        // while frames can still run the callback.
        return [this](int i, const std::string& p) {
            ++calls;
            id = i;
            path = p;
        };
    }
};

// Without a sound device: every sound keeps its id and ends by the clock, after the file's
// length (0.25 s frames make the sums exact).
class AudioNullDevice : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        // Sounds other tests left playing would count here: start from a closed engine.
        AudioEngine::end();
        // Set while the engine is closed, because SDL reads the driver name when its audio starts;
        // a later change would not affect an open device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = testing_sound::freshTestFolder();
        half = dir + "half.wav";
        one = dir + "one.wav";
        broken = dir + "broken.wav";
        testing_sound::writeBytes(half, testing_sound::makeWav(0.5));
        testing_sound::writeBytes(one, testing_sound::makeWav(1.0));
        // A RIFF tag with no usable body: the file exists, so playing it fails on decoding and not
        // on a missing path.
        testing_sound::writeBytes(broken, {'R', 'I', 'F', 'F', 1, 2, 3});
    }
    void TearDown() override
    {
        // The engine closes before the base fixture tears down the director whose frames drive it.
        AudioEngine::end();
        HeadlessDirectorTest::TearDown();
    }
    // Two frames complete half.wav (0.5 s) and four complete one.wav (1.0 s).
    void frames(int count) { step(count, 0.25f); }

    std::string dir, half, one, broken;
    AudioProfile effect = profileNamed("MusicType_effect");
};

} // namespace

TEST_F(AudioNullDevice, KeepsIdsStatesAndBothTables)
{
    int a = AudioEngine::play2d(half, false, 0.4f, &effect);
    int b = AudioEngine::play2d(half, true, 0.7f, &effect);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    const auto* info = Tables::info(a);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(*info->filePath, half);
    EXPECT_EQ(info->profileHelper->profile.name, "MusicType_effect");
    EXPECT_FLOAT_EQ(info->volume, 0.4f);
    EXPECT_FALSE(info->loop);
    EXPECT_TRUE(Tables::info(b)->loop);
    // List equality includes order, so ids must be kept in the order the sounds started.
    EXPECT_EQ(*Tables::idsOf(half), (std::list<int>{a, b}));
    EXPECT_EQ(AudioEngine::getProfile(a)->name, "MusicType_effect");
    EXPECT_NE(AudioEngine::getProfile("MusicType_effect"), nullptr);
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(a), 0.5f);

    EXPECT_EQ(AudioEngine::getState(a), State::PLAYING);
    AudioEngine::pause(a);
    EXPECT_EQ(AudioEngine::getState(a), State::PAUSED);
    AudioEngine::resume(a);
    EXPECT_EQ(AudioEngine::getState(a), State::PLAYING);
    // Pairs of requested and stored volume: values are limited to 0 through 1. NAN fails every
    // ordered comparison and can slip through a simple range check, so its result of 0 is pinned
    // separately.
    const std::pair<float, float> volumes[] = {{2.0f, 1.0f}, {-1.0f, 0.0f}, {0.25f, 0.25f}, {NAN, 0.0f}};
    for (auto [asked, kept] : volumes) {
        AudioEngine::setVolume(a, asked);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(a), kept) << asked;
    }

    AudioEngine::stop(a);
    // ERROR is also the answer for an id that is no longer live, so here it means that the sound
    // is gone.
    EXPECT_EQ(AudioEngine::getState(a), State::ERROR);
    EXPECT_EQ(Tables::info(a), nullptr);
    EXPECT_EQ(*Tables::idsOf(half), (std::list<int>{b}));
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 1);
    AudioEngine::stopAll();
    EXPECT_EQ(Tables::liveCount(), 0u);
    EXPECT_EQ(AudioEngine::getState(b), State::ERROR);
}

TEST_F(AudioNullDevice, FinishCallbackFiresOnceAfterTheFileLength)
{
    Finish finish;
    int id = AudioEngine::play2d(half, false, 1.0f, &effect);
    AudioEngine::setFinishCallback(id, finish.callback());
    frames(1);
    EXPECT_EQ(finish.calls, 0);
    EXPECT_EQ(AudioEngine::getState(id), State::PLAYING);
    frames(1);
    EXPECT_EQ(finish.calls, 1);
    EXPECT_EQ(finish.id, id);
    EXPECT_EQ(finish.path, half);
    EXPECT_EQ(AudioEngine::getState(id), State::ERROR);
    ASSERT_NE(Tables::idsOf(half), nullptr); // the path stays, with no ids
    EXPECT_TRUE(Tables::idsOf(half)->empty());
    // Another full second passes, so a callback that was kept after the first call would show up
    // as a second one.
    frames(4);
    EXPECT_EQ(finish.calls, 1);
}

TEST_F(AudioNullDevice, PausedSoundsWaitAndLoopsNeverFinish)
{
    Finish paused, looping;
    int p = AudioEngine::play2d(half);
    int l = AudioEngine::play2d(half, true);
    AudioEngine::setFinishCallback(p, paused.callback());
    AudioEngine::setFinishCallback(l, looping.callback());
    frames(1);
    AudioEngine::pause(p);
    // The sound has played 0.25 s of its 0.5 s. These 2 s must not count, and the single frame
    // after resuming supplies the missing 0.25 s.
    frames(8);
    EXPECT_EQ(paused.calls, 0);
    AudioEngine::resume(p);
    frames(1);
    EXPECT_EQ(paused.calls, 1);
    EXPECT_EQ(looping.calls, 0);
    EXPECT_EQ(AudioEngine::getState(l), State::PLAYING);
    // Ten frames make 2.5 s, five times the file's length, so the position has to wrap at each
    // loop and not keep growing.
    EXPECT_LT(AudioEngine::getCurrentTime(l), 0.5f);
}

TEST_F(AudioNullDevice, StoppedSoundsGetNoFinishCallback)
{
    Finish stopped, all;
    int s = AudioEngine::play2d(half);
    AudioEngine::setFinishCallback(s, stopped.callback());
    AudioEngine::stop(s);
    int t = AudioEngine::play2d(one);
    AudioEngine::setFinishCallback(t, all.callback());
    AudioEngine::stopAll();
    // Two seconds outlast both files, so a callback that survived stop or stopAll would have fired
    // by now.
    frames(8);
    EXPECT_EQ(stopped.calls, 0);
    EXPECT_EQ(all.calls, 0);
}

// Each case first brings the engine to the point of refusal, then tries one more sound. The setups
// play half.wav and the attempts use other paths, so a path entry found afterwards can only come
// from the refused call. The two profile cases also show that a limit belongs to the profile and
// not to the file.
TEST_F(AudioNullDevice, RefusalsReturnTheInvalidIdAndRegisterNothing)
{
    AudioProfile single = profileNamed("single", 1);
    // No frame runs between setup and attempt, so the second sound falls well inside the delay of
    // 100.
    AudioProfile spaced = profileNamed("spaced", 0, 100.0);
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::function<int()> play;
    };
    auto none = [] {};
    const Case cases[] = {
        {"missing file", none, [&] { return AudioEngine::play2d(dir + "none.wav"); }},
        {"empty path", none, [&] { return AudioEngine::play2d(""); }},
        {"undecodable file", none, [&] { return AudioEngine::play2d(broken); }},
        {"profile at its instance limit", [&] { AudioEngine::play2d(half, false, 1, &single); },
         [&] { return AudioEngine::play2d(one, false, 1, &single); }},
        {"profile within its minimum delay", [&] { AudioEngine::play2d(half, false, 1, &spaced); },
         [&] { return AudioEngine::play2d(one, false, 1, &spaced); }},
        {"engine at its instance limit",
         [&] {
             AudioEngine::setMaxAudioInstance(2);
             AudioEngine::play2d(half);
             AudioEngine::play2d(half);
         },
         [&] { return AudioEngine::play2d(one); }},
    };
    for (const Case& c : cases) {
        c.setup();
        // Counted after the setup, whose own sounds are registered on purpose.
        size_t before = Tables::liveCount();
        EXPECT_EQ(c.play(), AudioEngine::INVALID_AUDIO_ID) << c.name;
        EXPECT_EQ(Tables::liveCount(), before) << c.name;
        EXPECT_EQ(Tables::idsOf(one), nullptr) << c.name;
        EXPECT_EQ(Tables::idsOf(broken), nullptr) << c.name;
        EXPECT_EQ(Tables::idsOf(dir + "none.wav"), nullptr) << c.name;
        // Sounds started by this case's setup must not count towards the limits of the next.
        AudioEngine::end();
    }
}

// Finish callbacks run inside the frame step and change the engine's tables from there, so the
// engine must not depend on entries that a callback may have removed.
TEST_F(AudioNullDevice, CallbacksMayStartStopOrEndTheEngine)
{
    int next = -1;
    int a = AudioEngine::play2d(half);
    int b = AudioEngine::play2d(half);
    int c = AudioEngine::play2d(one);
    AudioEngine::setFinishCallback(a, [&](int, const std::string&) { next = AudioEngine::play2d(one); });
    AudioEngine::setFinishCallback(b, [&](int, const std::string&) { AudioEngine::stopAll(); });
    frames(2);
    // At 0.5 s the one-second sound c is only half played, so its end cannot be a natural one.
    EXPECT_EQ(AudioEngine::getState(c), State::ERROR); // stopped by b's callback
    int d = AudioEngine::play2d(half);
    AudioEngine::setFinishCallback(d, [](int, const std::string&) { AudioEngine::end(); });
    frames(2);
    EXPECT_EQ(Tables::liveCount(), 0u);
    EXPECT_GE(AudioEngine::play2d(half), 0); // the engine comes back on the next sound
    (void)next;
}

TEST_F(AudioNullDevice, UncacheStopsThatFileOnly)
{
    Finish finish;
    int a = AudioEngine::play2d(half);
    int b = AudioEngine::play2d(one);
    AudioEngine::setFinishCallback(a, finish.callback());
    AudioEngine::uncache(half);
    EXPECT_EQ(AudioEngine::getState(a), State::ERROR);
    // Uncaching drops the path entry itself, unlike a natural end, which leaves an empty list.
    EXPECT_EQ(Tables::idsOf(half), nullptr);
    EXPECT_EQ(AudioEngine::getState(b), State::PLAYING);
    // One second is past the length of half.wav, so a late callback would show. It also completes
    // b, which is why b's state is read before this step.
    frames(4);
    EXPECT_EQ(finish.calls, 0);
    AudioEngine::uncacheAll();
    EXPECT_EQ(Tables::liveCount(), 0u);
}

TEST_F(AudioNullDevice, PreloadAnswersOnALaterFrame)
{
    std::vector<std::pair<std::string, bool>> answers;
    AudioEngine::preload(half, [&](bool ok) { answers.emplace_back("half", ok); });
    AudioEngine::preload(dir + "none.wav", [&](bool ok) { answers.emplace_back("none", ok); });
    AudioEngine::preload(broken, [&](bool ok) { answers.emplace_back("broken", ok); });
    // No answer may arrive inside preload itself, even for a missing file, so callers can finish
    // their own setup first. The next frame delivers the answers in request order, failures
    // included.
    EXPECT_TRUE(answers.empty());
    frames(1);
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"half", true}, {"none", false}, {"broken", false}}));
}

TEST_F(AudioNullDevice, SurvivesADirectorReset)
{
    Finish finish;
    // This sound gets the engine running before the reset. The sound started after it can finish
    // only if the engine hooks itself into the frames again, and does not assume that its earlier
    // hook still exists.
    AudioEngine::play2d(half);
    cocos2d::Director::getInstance()->reset(); // drops every scheduled callback
    cocos2d::Director::getInstance()->startAnimation();
    int id = AudioEngine::play2d(half);
    AudioEngine::setFinishCallback(id, finish.callback());
    frames(2);
    EXPECT_EQ(finish.calls, 1);
}

TEST_F(AudioNullDevice, OggLengthComesFromTheFile)
{
    std::string ogg = dir + "tone.ogg";
    if (!testing_sound::makeOggFile(ogg, 1.0)) {
        GTEST_SKIP() << "oggenc is not installed";
    }
    Finish finish;
    int id = AudioEngine::play2d(ogg);
    ASSERT_GE(id, 0);
    EXPECT_NEAR(AudioEngine::getDuration(id), 1.0f, 0.01f);
    AudioEngine::setFinishCallback(id, finish.callback());
    // The encoded length may be off by up to 0.01 s, so the frame at exactly 1.0 s proves nothing.
    // The checks fall at 0.75 s, surely before the end, and at 1.25 s, surely after it.
    frames(3);
    EXPECT_EQ(finish.calls, 0);
    frames(2);
    EXPECT_EQ(finish.calls, 1);
}
