/*
 * Drives weathers of each kind through begin, update, pause, resume and end, and checks the light,
 * sounds, particles and geometries they leave behind. The fixture installs recorders in place of
 * the battle's sound and light services before a test makes its weather. Each weather is a local
 * of the test body, so it is destroyed while the recorders are still installed, and calls made by
 * its destructor are recorded too. Sound finish notices are kept by the recorder and reach a
 * weather only when a test delivers them.
 */
#include "WeatherDoubles.h"

#include "common/GameRandom.h"
#include "platform/Platform.h"
#include "render/CGeometryRegistry.h"
#include "weather/CWeatherCloudy.h"
#include "weather/CWeatherFine.h"
#include "weather/CWeatherFog.h"
#include "weather/CWeatherRainStorm.h"
#include "weather/CWeatherSnow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Light = std::array<float, 4>;

class WeatherTest : public ::testing::Test {
protected:
    // A fixed seed, so that what is drawn from this generator repeats from run to run.
    void SetUp() override { platform::crtSrand(5); }
    RecordingWeatherSounds sounds;
    RecordingWeatherLight light;
};

// Takes ownership of the raw pointer from createWeather. Tests cast the result to a concrete class
// without a check, so the kind passed here must match that cast. The default scene is the battle
// map, where weathers do use the light and sounds.
std::unique_ptr<CWeather> made(int kind, int scene = CWeather::kBattleMap)
{
    return std::unique_ptr<CWeather>(createWeather(kind, scene));
}

} // namespace

TEST_F(WeatherTest, EachKindSetsTheBattleLightAtBeginAndEnd)
{
    struct Case {
        int kind;
        float atBegin, atEnd;
    };
    const Case cases[] = {{CWeather::kFine, 1.3f, 1.0f},      {CWeather::kCloudy, 1.0f, 1.0f},
                          {CWeather::kRain, 0.8f, 1.0f},      {CWeather::kRainStorm, 0.8f, 1.0f},
                          {CWeather::kSnow, 0.8f, 1.0f},      {CWeather::kPetals, 0.8f, 1.0f},
                          {CWeather::kDeadLeaves, 0.8f, 1.0f}};
    for (const Case& c : cases) {
        // A grey that no case expects, with an alpha other than 1, so a begin that wrote nothing
        // would fail even for cloudy, whose colour is plain 1.
        light.colour = {0.5f, 0.5f, 0.5f, 0.5f};
        auto weather = made(c.kind);
        weather->begin();
        EXPECT_EQ(light.colour, (Light{c.atBegin, c.atBegin, c.atBegin, 1})) << c.kind;
        weather->end();
        EXPECT_EQ(light.colour, (Light{c.atEnd, c.atEnd, c.atEnd, 1})) << c.kind;
    }
    // Fog keeps what the previous weather left.
    light.colour = {1.3f, 1.3f, 1.3f, 1};
    auto fog = made(CWeather::kFog);
    fog->begin();
    fog->update(0.1f);
    fog->end();
    EXPECT_EQ(light.colour, (Light{1.3f, 1.3f, 1.3f, 1}));
}

TEST_F(WeatherTest, TheStormDimsTheLightFromItsMakingToItsEnd)
{
    auto storm = made(CWeather::kRainStorm);
    // No begin has run yet: the making alone has written 0.8.
    EXPECT_EQ(light.colour, (Light{0.8f, 0.8f, 0.8f, 1}));
    // Destroyed without end(), so the destructor has to put the light back to 1.
    storm.reset();
    EXPECT_EQ(light.colour, (Light{1, 1, 1, 1}));
}

TEST_F(WeatherTest, AWeatherOfTheCitySceneNeverTouchesTheLightOrTheBattleSounds)
{
    // Counting up to kKinds takes in fog as well, which the light table above leaves to a separate
    // check.
    for (int kind = 0; kind < CWeather::kKinds; ++kind) {
        auto weather = made(kind, CWeather::kCityScene);
        weather->begin();
        weather->resume();
        for (int i = 0; i < 50; ++i)
            weather->update(0.1f);
        weather->end();
    }
    // The recorder counts writes, so even writing back the colour already there would show.
    EXPECT_EQ(light.writes, 0);
    // Only "play" is refused; a stop for a sound that never started is allowed.
    for (const auto& call : sounds.calls)
        EXPECT_NE(call.what, "play") << call.value;
    EXPECT_TRUE(sounds.effects.empty()) << "a storm of the city scene never thunders";
}

TEST_F(WeatherTest, RainLoopsItsSoundThroughPauseAndResumeAndStopsItAtTheEnd)
{
    auto rain = made(CWeather::kRain);
    rain->begin();
    rain->pause();
    rain->resume();
    rain->end();
    // Pause stops the loop and resume starts it anew, so one begin and one resume give two plays,
    // each matched by a stop.
    const std::vector<std::pair<std::string, int>> expected = {{"play", 61}, {"stop", 61}, {"play", 61}, {"stop", 61}};
    // An assertion that ends the test, since the loop below indexes calls by the expected count.
    ASSERT_EQ(sounds.calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sounds.calls[i].what, expected[i].first) << i;
        EXPECT_EQ(sounds.calls[i].value, expected[i].second) << i;
    }
    EXPECT_TRUE(sounds.calls[0].loop);
    auto storm = made(CWeather::kRainStorm);
    storm->begin();
    // The list still holds rain's four calls, so the storm's play is looked for at the back.
    EXPECT_EQ(sounds.calls.back().value, 62);
    EXPECT_TRUE(sounds.calls.back().loop);
}

TEST_F(WeatherTest, BeginningAgainReusesTheRecordsItMadeFirst)
{
    struct Case {
        int kind, drops, splashes;
    };
    for (const Case& c : {Case{CWeather::kRain, 500, 100}, Case{CWeather::kRainStorm, 2000, 200}}) {
        auto weather = made(c.kind);
        auto* rain = static_cast<CWeatherRain*>(weather.get());
        rain->begin();
        // Puts some drops in flight, so the second begin has live records to deal with and not
        // just a fresh pool.
        rain->update(0.2f);
        rain->begin();
        rain->end();
        rain->reset();
        rain->begin();
        // A begin that made its records again would double this, giving 1000 for rain instead of
        // 500.
        EXPECT_EQ(rain->drops().recordCount(), c.drops);
        // Each record must be either free or live: a sum below the total means one was lost, above
        // it that one was counted twice.
        EXPECT_EQ(rain->drops().freeCount() + rain->drops().liveCount(), c.drops);
        EXPECT_EQ(rain->splashes().freeCount() + rain->splashes().liveCount(), c.splashes);
    }
    auto snow = made(CWeather::kSnow);
    snow->begin();
    snow->begin();
    EXPECT_EQ(static_cast<CWeatherSnow*>(snow.get())->flakes().recordCount(), 1000);
}

TEST_F(WeatherTest, TheFirstUpdateSpawnsAtOnceWithinTheKindsRange)
{
    struct Case {
        int kind, low, high;
    };
    // The counts are random and the seed is set once per test, so further rounds draw other
    // numbers and try more of each range.
    for (int round = 0; round < 20; ++round) {
        for (const Case& c : {Case{CWeather::kRain, 10, 19}, Case{CWeather::kRainStorm, 100, 149}}) {
            auto weather = made(c.kind);
            auto* rain = static_cast<CWeatherRain*>(weather.get());
            rain->begin();
            // A millisecond is enough for the first spawn but too short for another, so the live
            // count is that of a single spawn. Both ends of the ranges are included.
            rain->update(0.001f);
            EXPECT_GE(rain->drops().liveCount(), c.low);
            EXPECT_LE(rain->drops().liveCount(), c.high);
        }
        for (const Case& c :
             {Case{CWeather::kSnow, 10, 29}, Case{CWeather::kPetals, 1, 2}, Case{CWeather::kDeadLeaves, 1, 1}}) {
            auto weather = made(c.kind, CWeather::kCityScene);
            auto* snow = static_cast<CWeatherSnow*>(weather.get());
            snow->begin();
            snow->update(0.001f);
            EXPECT_GE(snow->flakes().liveCount(), c.low) << c.kind;
            EXPECT_LE(snow->flakes().liveCount(), c.high) << c.kind;
        }
    }
}

TEST_F(WeatherTest, FlakesKeepToTheirKindsAtlasCells)
{
    struct Case {
        int kind, firstCell, lastCell;
    };
    for (const Case& c : {Case{CWeather::kSnow, 8, 15}, Case{CWeather::kPetals, 0, 11}}) {
        auto weather = made(c.kind, CWeather::kCityScene);
        auto* snow = static_cast<CWeatherSnow*>(weather.get());
        snow->begin();
        // 7.5 seconds in all, to gather flakes from many spawns.
        for (int i = 0; i < 30; ++i)
            snow->update(0.25f);
        // With no live flake the check below would run zero times and pass.
        ASSERT_GT(snow->flakes().liveCount(), 0);
        snow->flakes().forEachLive([&c](const WeatherFlake& flake) {
            // Turns the first corner back into a cell of a 4 by 4 atlas, column plus four times
            // row; the added half guards against a float just under a whole number. With u 0.75
            // and v 0.5 it gives column 3, row 2, cell 11, the last one allowed for petals.
            const int cell =
                static_cast<int>(flake.corners[0].u * 4 + 0.5f) + 4 * static_cast<int>(flake.corners[0].v * 4 + 0.5f);
            EXPECT_GE(cell, c.firstCell);
            EXPECT_LE(cell, c.lastCell);
        });
    }
}

TEST_F(WeatherTest, ADropLeavesWithinTheUpdateThatTakesItPastTheEdge)
{
    auto weather = made(CWeather::kRain);
    auto* rain = static_cast<CWeatherRain*>(weather.get());
    rain->begin();
    rain->update(0.001f);
    ASSERT_GE(rain->drops().liveCount(), 2);
    // These refer to the pool's own records, so the edits reach the weather, and the addresses can
    // still be asked about once a drop has left.
    WeatherDrop& low = rain->drops().liveRecord(0);
    WeatherDrop& left = rain->drops().liveRecord(1);
    low.y = 2495;
    left.x = 2499;
    left.y = 100;
    const int freeBefore = rain->drops().freeCount();
    rain->update(0.01f); // 20 pixels along the fall, no spawn tick
    EXPECT_FALSE(rain->drops().isLive(&low));
    // Exactly one more free record needs both that no drop spawned in this update and that no
    // other drop left.
    EXPECT_EQ(rain->drops().freeCount(), freeBefore + 1);
    EXPECT_TRUE(rain->drops().isLive(&left)) << "moving left it stays inside";
}

TEST_F(WeatherTest, ASplashOfFrameRateFivePlaysSixFramesInOnePointTwoSeconds)
{
    auto weather = made(CWeather::kRain);
    auto* rain = static_cast<CWeatherRain*>(weather.get());
    rain->begin();
    rain->update(0.001f);
    ASSERT_GT(rain->splashes().liveCount(), 0);
    WeatherSplash& splash = rain->splashes().liveRecord(0);
    // Rate and time are set by hand so the timing does not hang on what the spawn chose: six
    // frames at 5 a second last 1.2 seconds.
    splash.frameRate = 5;
    splash.frameTime = 0;
    float t = 0;
    int lastFrame = 0;
    while (t < 1.15f) {
        rain->update(0.05f);
        t += 0.05f;
        ASSERT_TRUE(rain->splashes().isLive(&splash)) << t;
        // The frame is the whole part of the frame time: after 0.5 s at rate 5 the time is 2.5 and
        // the frame 2.
        EXPECT_EQ(splash.frame, static_cast<int>(splash.frameTime));
        lastFrame = splash.frame;
    }
    EXPECT_EQ(lastFrame, 5);
    // Four cells to a row, each 0.25 wide: 5 is one full row and one column more.
    EXPECT_EQ(splash.corners[0].u, 0.25f);
    EXPECT_EQ(splash.corners[0].v, 0.25f) << "frame 5 is cell (1, 1)";
    // Brings the frame time to about 6.25, past the last frame, 5.
    rain->update(0.1f);
    EXPECT_FALSE(rain->splashes().isLive(&splash)) << "gone after 1.2 s";
}

TEST_F(WeatherTest, TheFogGridCoversTheMapAndDriftsFivePercentInTenSeconds)
{
    auto weather = made(CWeather::kFog);
    auto* fog = static_cast<CWeatherFog*>(weather.get());
    fog->begin();
    // Has to keep the values of begin through the updates, because the drift is measured against
    // it.
    const auto start = fog->vertices();
    EXPECT_EQ(start[0].x, -1920.0f);
    EXPECT_EQ(start[0].y, -100.0f);
    EXPECT_EQ(start[0].u, 0.0f);
    // Fits a texture stretched over 3840 by 2160: -1920 + 0.9 * 3840 = 1536 and -100 + 0.9 * 2160
    // = 1844.
    EXPECT_EQ(start[599].x, 1536.0f);
    EXPECT_EQ(start[599].y, 1844.0f);
    EXPECT_NEAR(start[599].u, 0.9f, 1e-5);
    EXPECT_NEAR(start[599].v, 0.9f, 1e-5);
    for (int i = 0; i < 100; ++i)
        fog->update(0.1f);
    for (int i = 0; i < CWeatherFog::kVertexCount; ++i) {
        // Ten seconds at 0.005 a second, u rising and v falling by the same amount.
        EXPECT_NEAR(fog->vertices()[i].u - start[i].u, 0.05f, 1e-4) << i;
        EXPECT_NEAR(fog->vertices()[i].v - start[i].v, -0.05f, 1e-4) << i;
    }
    ASSERT_NE(fog->geometry(), nullptr);
    EXPECT_EQ(fog->geometry()->vertexCount(), 600);
    // The geometry must carry the drifted coordinates, not those it was given at begin.
    EXPECT_EQ(fog->geometry()->vertices()[0].u, fog->vertices()[0].u);
}

// The clap's finish notice used to reach back into a storm deleted while it played.
TEST_F(WeatherTest, AStormDeletedMidThunderIsNotReachedByTheClapsEnd)
{
    auto weather = made(CWeather::kRainStorm);
    auto* storm = static_cast<CWeatherRainStorm*>(weather.get());
    storm->begin();
    // The clap comes by chance on an update; the bound ends the loop if none ever comes, and the
    // assertion below then reports it.
    for (int i = 0; i < 20000 && sounds.effects.empty(); ++i)
        storm->update(0);
    ASSERT_EQ(sounds.effects.size(), 1u);
    EXPECT_EQ(sounds.effects[0], CWeatherRainStorm::kThunder);
    // The id the recorder hands out by default.
    EXPECT_EQ(storm->thunderAudioId(), 7);
    weather.reset();
    EXPECT_EQ(sounds.calls.back().what, "stopEffect");
    EXPECT_EQ(sounds.calls.back().value, 7);
    // Nothing is expected afterwards: the test passes if the call returns without touching the
    // destroyed storm.
    sounds.pending[0](7); // the engine's notice arrives late
}

TEST_F(WeatherTest, AClapThatEndsFreesTheStormToThunderAgainUnlessItCameBackMuted)
{
    auto weather = made(CWeather::kRainStorm);
    auto* storm = static_cast<CWeatherRainStorm*>(weather.get());
    storm->begin();
    // Updates of no time: the chance of a clap is per update, and the particles stay as they are.
    auto thunderOnce = [&] {
        // Taken anew on each call, so the result tells whether this call brought a clap, whatever
        // was played before.
        const std::size_t before = sounds.effects.size();
        for (int i = 0; i < 20000 && sounds.effects.size() == before; ++i)
            storm->update(0);
        return sounds.effects.size() > before;
    };
    ASSERT_TRUE(thunderOnce());
    EXPECT_FALSE(thunderOnce()) << "one clap at a time";
    sounds.pending.back()(7);
    // -1 means no clap is playing, which lets the next one start.
    EXPECT_EQ(storm->thunderAudioId(), -1);
    sounds.nextId = 0; // effects muted
    ASSERT_TRUE(thunderOnce());
    // 0 differs from -1, so the storm still counts as thundering, and no finish notice is
    // delivered to clear it.
    EXPECT_EQ(storm->thunderAudioId(), 0);
    EXPECT_FALSE(thunderOnce()) << "a muted clap keeps its id: no more thunder";
}

TEST_F(WeatherTest, AStormHandedOutAgainAfterItsEndThundersAgain)
{
    auto weather = made(CWeather::kRainStorm);
    auto* storm = static_cast<CWeatherRainStorm*>(weather.get());
    storm->begin();
    storm->end();
    // The end leaves the storm paused; reset and begin together must lift that, or it would stay
    // silent when reused.
    EXPECT_TRUE(storm->paused());
    storm->reset();
    storm->begin();
    EXPECT_FALSE(storm->paused());
    for (int i = 0; i < 20000 && sounds.effects.empty(); ++i)
        storm->update(0);
    EXPECT_EQ(sounds.effects.size(), 1u);
}

TEST_F(WeatherTest, PausingDuringAClapStopsItAndTheStormThundersNoMore)
{
    auto weather = made(CWeather::kRainStorm);
    auto* storm = static_cast<CWeatherRainStorm*>(weather.get());
    storm->begin();
    for (int i = 0; i < 20000 && sounds.effects.empty(); ++i)
        storm->update(0);
    ASSERT_EQ(sounds.effects.size(), 1u);
    storm->pause();
    EXPECT_EQ(sounds.calls.back().what, "stopEffect");
    storm->resume();
    // Unlike a clap that ends by itself, this one does not set the id back to -1, and the id still
    // held keeps further claps away.
    sounds.pending[0](7); // a notice of the stopped clap changes nothing
    for (int i = 0; i < 5000; ++i)
        storm->update(0);
    EXPECT_EQ(sounds.effects.size(), 1u);
    EXPECT_EQ(storm->thunderAudioId(), 7);
}

// Particle counts and frames used to come from the game's generator, so a battle's own draws shifted with the
// frame rate.
TEST_F(WeatherTest, ABattleOfWeatherLeavesTheGameGeneratorsSequenceAlone)
{
    // The generator is shared by the whole program, so its state is put back at the end for the
    // tests that follow.
    const std::uint32_t saved = randomState();
    seedRandom(77);
    std::vector<int> expected;
    for (int i = 0; i < 32; ++i)
        expected.push_back(randomRaw());
    // Back to the same start: a single draw by any weather would shift the 32 numbers compared
    // below.
    seedRandom(77);
    for (int kind = 0; kind < CWeather::kKinds; ++kind) {
        auto weather = made(kind);
        weather->begin();
        for (int frame = 0; frame < 3600; ++frame) // a minute at 60 frames a second
            weather->update(1.0f / 60);
        weather->pause();
        weather->resume();
        weather->end();
    }
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(randomRaw(), expected[static_cast<std::size_t>(i)]) << i;
    setRandomState(saved);
}

TEST_F(WeatherTest, DestroyingAWeatherGivesItsGeometriesBackQuietlyEvenAfterAClear)
{
    CGeometryRegistry* registry = getCitySceneGeometries();
    // The registry is shared and may already hold entries, so sizes are compared with this one.
    const std::size_t before = registry->size();
    {
        auto rain = made(CWeather::kRain, CWeather::kCityScene);
        rain->begin();
        // Rain registers two geometries, and leaving the block destroys it, which must take out
        // both.
        EXPECT_EQ(registry->size(), before + 2);
    }
    EXPECT_EQ(registry->size(), before);
    CGeometryRegistry* battle = getBattleMapGeometries();
    auto snow = made(CWeather::kSnow);
    snow->begin();
    // Empties the registry while the snow still holds its geometry, so the destructor meets a
    // registry that no longer knows it.
    battle->clear();
    snow.reset();
    EXPECT_EQ(battle->size(), 0u);
}
