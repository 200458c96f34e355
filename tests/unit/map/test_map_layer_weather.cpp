/*
 * The layer's weather is driven round by round from its plan, and the tests watch the weather
 * object, the light colour and the recorded sound calls. A change of kind returns the old weather
 * to the pool and begins the new one, while a round that maps to the same weather keeps the
 * running object. Ending the battle or pausing must also settle the light or the looping sound.
 */
#include <gtest/gtest.h>

#include "../weather/WeatherDoubles.h"
#include "BattleLayerFixtures.h"

#include "weather/CWeatherFine.h"
#include "weather/CWeatherRain.h"

namespace {

using Light = std::array<float, 4>;

class MapLayerWeatherTest : public BattleLayerTest {
protected:
    // Collects the sound calls in order, so a test can tell a stop followed by a play from the
    // reverse.
    RecordingWeatherSounds sounds;
};

} // namespace

TEST_F(MapLayerWeatherTest, AFineFineRainPlanKeepsTheFineWeatherThenBeginsTheRain)
{
    EXPECT_EQ(weatherLight(), layer) << "the layer takes the light colour";
    layer->SetRoundWeather(1, CWeather::kFine, 1);
    layer->SetRoundWeather(2, CWeather::kFine, 1);
    layer->SetRoundWeather(3, CWeather::kRain, 1);

    layer->ChangeRoundWeather(1);
    CWeather* fine = layer->m_weather;
    ASSERT_NE(dynamic_cast<CWeatherFine*>(fine), nullptr);
    EXPECT_EQ(layer->m_lightColour, (Light{1.3f, 1.3f, 1.3f, 1}));
    layer->ChangeRoundWeather(2);
    EXPECT_EQ(layer->m_weather, fine) << "kept on the second round";
    EXPECT_EQ(layer->m_lightColour, (Light{1.3f, 1.3f, 1.3f, 1}));

    layer->ChangeRoundWeather(3);
    ASSERT_NE(dynamic_cast<CWeatherRain*>(layer->m_weather), nullptr);
    EXPECT_EQ(CMapObjectPool::getInstance()->weatherCount(), 1) << "the fine weather went back to the pool";
    // The light is 0.8 and not 1.3 * 0.8 = 1.04: nothing of the fine weather's brightening carries
    // over into the rain.
    EXPECT_EQ(layer->m_lightColour, (Light{0.8f, 0.8f, 0.8f, 1}));
    ASSERT_FALSE(sounds.calls.empty());
    EXPECT_EQ(sounds.calls.back().what, "play");
    EXPECT_EQ(sounds.calls.back().value, 61);
    EXPECT_TRUE(sounds.calls.back().loop);

    layer->StepWeather(0.1f);
    EXPECT_GT(static_cast<CWeatherRain*>(layer->m_weather)->drops().liveCount(), 0);
    layer->ReleaseBattle();
    EXPECT_EQ(layer->m_weather, nullptr);
    EXPECT_EQ(layer->m_lightColour, (Light{1, 1, 1, 1})) << "ending the rain restores the light";
    EXPECT_EQ(sounds.calls.back().what, "stop");
}

TEST_F(MapLayerWeatherTest, PetalsAndDeadLeavesInThePlanShowFineWeatherWithoutChurning)
{
    // Both kinds are shown as fine weather, so the second round has nothing to replace and the
    // object stays the same.
    layer->SetRoundWeather(1, CWeather::kPetals, 1);
    layer->SetRoundWeather(2, CWeather::kDeadLeaves, 1);
    layer->ChangeRoundWeather(1);
    CWeather* first = layer->m_weather;
    ASSERT_NE(dynamic_cast<CWeatherFine*>(first), nullptr);
    layer->ChangeRoundWeather(2);
    EXPECT_EQ(layer->m_weather, first);
}

TEST_F(MapLayerWeatherTest, GoingToTheBackgroundStopsTheRainsSoundAndComingBackStartsIt)
{
    layer->PauseWeather(true); // no weather: nothing to do
    layer->ChangeWeather(CWeather::kRain);
    // Beginning the rain already recorded sound calls; clearing them leaves just the two made by
    // the pause and the resume.
    sounds.calls.clear();
    layer->PauseWeather(true);
    layer->PauseWeather(false);
    ASSERT_EQ(sounds.calls.size(), 2u);
    EXPECT_EQ(sounds.calls[0].what, "stop");
    EXPECT_EQ(sounds.calls[1].what, "play");
    EXPECT_EQ(sounds.calls[1].value, 61);
}
