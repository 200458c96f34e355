// The big-map drawer on real GL: generated tiles, water and icon atlas of known colours seen at both ends of
// the zoom, then the sample world's map with its roads and cities.
#include "RenderHarness.h"

#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapBackground.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapMarkers.h"
#include "common/EffectTextureCache.h"

#include "2d/CCScene.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

Color4B tileColour(int i)
{
    const int column = (i - 1) % 12, row = (i - 1) / 12;
    return Color4B(static_cast<GLubyte>(40 + column * 16), static_cast<GLubyte>(40 + row * 28), 90, 255);
}

// Water sheet cell k of the 8 x 8 cells.
Color4B waterColour(int k)
{
    return Color4B(static_cast<GLubyte>(250 - k * 4), 250, static_cast<GLubyte>(k * 4), 255);
}

void savePicture(const std::string& path, int width, int height, const std::function<Color4B(int, int)>& colour)
{
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Color4B c = colour(x, y);
            unsigned char* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    Image image;
    image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), width, height, 8);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(image.saveToFile(path, false)) << path;
}

// The big map's pictures and geometries loaded on the harness window, the drawer in a scene of its own;
// everything given back afterwards.
class BigMapRender : public ::testing::Test {
protected:
    void TearDown() override
    {
        bigmapworld::releaseResources();
        CBigMapBackground::releaseWaterTexture();
        CEffectTextureCache::getBigMapCache()->clear();
        bigmapworld::detach();
        if (!m_paths.empty())
            FileUtils::getInstance()->setSearchPaths(m_paths);
    }

    void usePictures(const std::string& folder)
    {
        m_paths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath(folder + "/res", true);
        FileUtils::getInstance()->addSearchPath(folder, true);
    }

    CBigMapDrawer* open(float zoom, float mapX, float mapY)
    {
        scene = Scene::create();
        bigmapworld::attach(scene);
        CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
        drawer->setWindowMetrics(renderharness::kWidth, renderharness::kHeight);
        bigmapworld::open();
        drawer->stopInput();
        show(drawer, zoom, mapX, mapY);
        return drawer;
    }

    void show(CBigMapDrawer* drawer, float zoom, float mapX, float mapY)
    {
        drawer->setZoom(zoom);
        drawer->setCentre(mapX * drawer->scale(), mapY * drawer->scale());
        drawer->clampView();
        drawer->frameUpdate(0);
    }

    // The pixel where a map point is shown.
    Color4B at(Image* image, float mx, float my) const
    {
        float sx = 0, sy = 0;
        CBigMapDrawer::getInstance()->mapToScreen(mx, my, sx, sy);
        return pixelAt(image, static_cast<int>(sx), static_cast<int>(sy));
    }

    Scene* scene = nullptr;

private:
    std::vector<std::string> m_paths;
};

TEST_F(BigMapRender, KnownTilesWaterAndMarkersAtBothEndsOfTheZoom)
{
    const std::string folder = renderharness::assetPath("bigmap_pictures");
    std::filesystem::remove_all(folder);
    for (int i = 1; i <= 84; ++i)
        savePicture(folder + "/res/worldmap/bigmapbk2/bigmapBK00_" + std::to_string(i) + ".jpg", 16, 16,
                    [i](int, int) { return tileColour(i); });
    savePicture(folder + "/res/worldmap/water/Water.jpg", 512, 512,
                [](int x, int y) { return waterColour(y / 64 * 8 + x / 64); });
    savePicture(folder + "/res/worldmap/mapicon.png", 1024, 1024, [](int, int) { return Color4B(255, 0, 255, 255); });
    // One opaque white quad of water over the middle of tile 15.
    std::ofstream(folder + "/res/worldmap/water/watergeometry.xml")
        << "<water speed='1'>"
           "<vert v='2300,1200,0' c='1,1,1' a='1'/><vert v='2700,1200,0' c='1,1,1' a='1'/>"
           "<vert v='2300,1500,0' c='1,1,1' a='1'/><vert v='2700,1200,0' c='1,1,1' a='1'/>"
           "<vert v='2700,1500,0' c='1,1,1' a='1'/><vert v='2300,1500,0' c='1,1,1' a='1'/></water>";
    usePictures(folder);
    CBigMapBackground::releaseWaterTexture();
    CEffectTextureCache::getBigMapCache()->clear();

    // Zoomed in on the corner of tiles 2, 3, 14 and 15.
    CBigMapDrawer* drawer = open(0.75f, 2048, 1024);
    CBigMapBackground::getInstance()->setWaterClock(44.9f);
    Image* near075 = renderharness::renderScene(scene, "bigmap_known_zoom075");
    ASSERT_NE(near075, nullptr);
    struct Point {
        float x, y;
        Color4B expected;
    } points[] = {{1800, 800, tileColour(2)},
                  {2300, 800, tileColour(3)},
                  {1800, 1300, tileColour(14)},
                  {2150, 1300, tileColour(15)},
                  {2500, 1350, waterColour(44)}};
    for (const Point& p : points)
        EXPECT_TRUE(near(at(near075, p.x, p.y), p.expected, 10))
            << p.x << "," << p.y << ": " << describe(at(near075, p.x, p.y)) << " for " << describe(p.expected);
    near075->release();

    // Zoomed out over the west coast: three markers on tiles 25, 26, 37 and 38; the water back at frame 0.
    show(drawer, 1.5f, 1400, 3000);
    CBigMapBackground::getInstance()->setWaterClock(45.f);
    Image* far15 = renderharness::renderScene(scene, "bigmap_known_zoom15");
    ASSERT_NE(far15, nullptr);
    for (int marker : {3, 13}) {
        const BigMapRect& m = CBigMapMarkers::extent(marker);
        const Color4B c = at(far15, (m.left + m.right) / 2, (m.top + m.bottom) / 2);
        EXPECT_TRUE(near(c, Color4B(255, 0, 255, 255))) << "marker " << marker << ": " << describe(c);
    }
    EXPECT_TRUE(near(at(far15, 1000, 2500), tileColour(25), 10)) << describe(at(far15, 1000, 2500));
    EXPECT_TRUE(near(at(far15, 2000, 3300), tileColour(38), 10)) << describe(at(far15, 2000, 3300));
    float left = 0, top = 0, right = 0, bottom = 0;
    drawer->screenToMap(0, 0, left, top);
    drawer->screenToMap(renderharness::kWidth, renderharness::kHeight, right, bottom);
    EXPECT_NEAR(right - left, 1.5f * renderharness::kWidth / drawer->scale(), 1)
        << "zoom 1.5 shows one and a half times what zoom 1 shows";
    far15->release();
    show(drawer, 0.75f, 2048, 1024);
    Image* again = renderharness::renderScene(scene, "bigmap_known_water_frame0");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(near(at(again, 2500, 1350), waterColour(0), 10)) << describe(at(again, 2500, 1350));
    again->release();
}

TEST_F(BigMapRender, TheSampleMapShowsLandSeaAndTheRoadsBetweenItsCities)
{
    CBigMapBackground::releaseWaterTexture();
    CEffectTextureCache::getBigMapCache()->clear();
    // Cities 1 (17, 19) and 3 (26, 24) are neighbours in the sample world.
    CBigMapDrawer* drawer = open(1.5f, 22 * 36, 22 * 36);
    Image* map = renderharness::renderScene(scene, "bigmap_sample_zoom15");
    ASSERT_NE(map, nullptr);
    const Color4B city(214, 196, 140, 255), land(92, 138, 74, 255);
    EXPECT_TRUE(near(at(map, 17 * 36, 19 * 36), city, 24)) << describe(at(map, 17 * 36, 19 * 36));
    EXPECT_TRUE(near(at(map, 26 * 36, 24 * 36), city, 24)) << describe(at(map, 26 * 36, 24 * 36));
    const Color4B road = at(map, (17 + 26) * 18, (19 + 24) * 18);
    EXPECT_FALSE(near(road, land, 24)) << "the road between cities 1 and 3: " << describe(road);
    float lx = 0, ly = 0;
    drawer->screenToMap(40, 60, lx, ly); // open country north-west of the capital
    EXPECT_TRUE(near(at(map, lx, ly), land, 24)) << describe(at(map, lx, ly));
    // The grid's rim is sea, under half see-through water.
    const Color4B rim = at(map, 20, 22 * 36);
    EXPECT_GT(rim.b, rim.g) << describe(rim);
    EXPECT_GT(rim.b, rim.r) << describe(rim);
    map->release();
}

} // namespace
