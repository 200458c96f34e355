#include <gtest/gtest.h>

#include "common/StaticGameTables.h"
#include "map/BattleCamera.h"

#include <cmath>

namespace {

// Puts back the process-wide camera a test changes.
class BattleCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = battleCamera();
        battleCamera() = TBattleCamera{};
    }
    void TearDown() override { battleCamera() = saved; }
    TBattleCamera saved;
};

TEST_F(BattleCameraTest, TheZoomIsKeptWithinThreeQuartersAndOneAndAHalf)
{
    struct Case {
        float asked, kept;
    };
    for (const Case c : {Case{1.6f, 1.5f}, Case{0.5f, 0.75f}, Case{1.2f, 1.2f}, Case{0.75f, 0.75f}}) {
        battleCamera().zoom = c.asked;
        ClampCamera();
        EXPECT_FLOAT_EQ(battleCamera().zoom, c.kept) << c.asked;
    }
}

TEST_F(BattleCameraTest, TheCentreStaysWithinTheFixedBoundsAtEveryZoom)
{
    struct Case {
        float zoom, x, keptX;
    };
    // S = 1, W = 1920: the view keeps within -1920..2880, so the centre within -1920 + zoom x 960 and
    // 2880 - zoom x 960; the right bound leaves the maps' last column (ending at 2688) clear of the side buttons.
    for (const Case c : {Case{1.0f, 5000, 1920}, Case{1.0f, -5000, -960}, Case{1.0f, 300, 300},
                         Case{1.5f, 5000, 1440}, Case{1.5f, -5000, -480}}) {
        TBattleCamera& camera = battleCamera();
        camera.zoom = c.zoom;
        camera.x = c.x;
        camera.y = 800;
        ClampCamera();
        EXPECT_FLOAT_EQ(camera.x, c.keptX) << c.zoom << " " << c.x;
    }
    // Vertically the view keeps within -300..2500, room for a top-row unit below the top panel and for the
    // bottom rows of the 2016-high maps to rise above the lower panels: at zoom 1 the centre within 240..1960.
    battleCamera().zoom = 1;
    battleCamera().y = -4000;
    ClampCamera();
    EXPECT_FLOAT_EQ(battleCamera().y, 240);
    battleCamera().y = 4000;
    ClampCamera();
    EXPECT_FLOAT_EQ(battleCamera().y, 1960);
}

TEST_F(BattleCameraTest, AWindowWiderThanTheBoundsPinsTheCentre)
{
    TBattleCamera& camera = battleCamera();
    camera.visibleWidth = 5000; // the centre's right bound 2880 - 2500 lies left of its left one 2500 - 1920
    camera.x = 100;
    ClampCamera();
    EXPECT_FLOAT_EQ(camera.x, 2880 - 2500);
}

TEST_F(BattleCameraTest, TheScreenCentreIsTheCameraAndARoundTripLosesAtMostAPixel)
{
    TBattleCamera& camera = battleCamera();
    camera.scale = 1.25f;
    camera.zoom = 1.3f;
    camera.x = 200;
    camera.y = 700;
    const TMapPoint centre = ScreenToMap(camera.visibleWidth / 2, camera.visibleHeight / 2);
    EXPECT_FLOAT_EQ(centre.x, camera.x / camera.scale);
    EXPECT_FLOAT_EQ(centre.y, camera.y / camera.scale);
    for (const TMapPoint screen : {TMapPoint{0, 0}, TMapPoint{1700, 500}, TMapPoint{333.5f, 1079}}) {
        const TMapPoint map = ScreenToMap(screen.x, screen.y);
        const TScreenPoint back = MapToScreen(map.x, map.y);
        EXPECT_LE(std::fabs(back.x - screen.x), 1.0f) << screen.x;
        EXPECT_LE(std::fabs(back.y - screen.y), 1.0f) << screen.y;
    }
}

// Points of both layouts, y from the top: on the map, on the HUD's right column, on the left bar, in a notch.
TEST(BattleMapArea, PolygonHitsOfBothLayouts)
{
    struct Case {
        int layout;
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {0, 960, 540, true},    {0, 1700, 500, false}, {0, 60, 300, false},        {0, 60, 700, true},
        {0, 1800, 100, true},   {0, 1400, 780, false}, {1, 1219.2f, 561.6f, true}, {1, 2159, 520, false},
        {1, 76.2f, 312, false}, {1, 1700, 500, true},  {1, 1778, 811, false},      {2, 1700, 500, false},
    };
    const int saved = screenLayoutWord();
    for (const Case& c : cases) {
        setScreenLayoutWord(c.layout);
        EXPECT_EQ(insideBattleMapArea(c.x, c.y), c.inside) << c.layout << " (" << c.x << ", " << c.y << ")";
    }
    setScreenLayoutWord(saved);
}

} // namespace
