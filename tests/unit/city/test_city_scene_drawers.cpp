/*
 * Checks how the foreground drawer chooses, keeps and drops its weather, and what a scene build
 * tells it. Asking for the running kind again keeps the same object, another kind replaces it and
 * -1 removes it. The season table is tested by itself, without a scene.
 */
#include "CitySceneFixture.h"

#include "city/CBKLayoutDrawer.h"
#include "weather/CWeather.h"

namespace {

using namespace cityscenetest;

TEST_F(CitySceneTest, TheSameWeatherKindKeepsTheRunningWeather)
{
    CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance();
    ASSERT_NE(fg, nullptr);
    fg->applyWeatherKind(CWeather::kSnow);
    CWeather* snow = fg->weather();
    ASSERT_NE(snow, nullptr);
    fg->applyWeatherKind(CWeather::kSnow);
    EXPECT_EQ(fg->weather(), snow);
    fg->applyWeatherKind(CWeather::kPetals);
    ASSERT_NE(fg->weather(), nullptr);
    EXPECT_EQ(fg->weather()->kind(), CWeather::kPetals);
    fg->applyWeatherKind(-1);
    EXPECT_EQ(fg->weather(), nullptr);
}

TEST(CitySceneWeather, EachSeasonHasItsWeathers)
{
    // The first number is the season, 0 to 3, and the second picks within that season. A pick
    // without weather, such as 9 in season 3, gives -1, and so does a season or pick past the
    // table.
    EXPECT_EQ(CFGLayoutDrawer::seasonWeatherKind(0, 3), CWeather::kPetals);
    EXPECT_EQ(CFGLayoutDrawer::seasonWeatherKind(1, 1), CWeather::kRainStorm);
    EXPECT_EQ(CFGLayoutDrawer::seasonWeatherKind(2, 1), CWeather::kDeadLeaves);
    EXPECT_EQ(CFGLayoutDrawer::seasonWeatherKind(3, 0), CWeather::kSnow);
    EXPECT_EQ(CFGLayoutDrawer::seasonWeatherKind(3, 9), -1);
    EXPECT_EQ(CFGLayoutDrawer::seasonWeatherKind(4, 0), -1);
    EXPECT_EQ(CFGLayoutDrawer::seasonWeatherKind(0, 10), -1);
}

TEST_F(CitySceneTest, SceneBuildsTellTheForegroundItsSeason)
{
    // Building with 10 gives season 3, which is also the last number in the picture's name.
    buildIn(10);
    CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance();
    EXPECT_EQ(fg->season(), 3);
    EXPECT_EQ(fg->cityPicture(), "cityscence/city/city_0_3.jpg");
    // Winter only ever snows or stays dry.
    if (fg->weather()) {
        EXPECT_EQ(fg->weather()->kind(), CWeather::kSnow);
    }
    EXPECT_EQ(fg->getContentSize().width, 1920);
    EXPECT_EQ(CBKLayoutDrawer::getInstance()->getContentSize().height, 1080);
}

} // namespace
