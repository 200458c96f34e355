// The big-map drawer on real GL: generated tiles, water and icon atlas of known colours seen at both ends of
// the zoom, then the sample world's map with its roads and cities.
#include "FlagPictures.h"
#include "RenderHarness.h"

#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBigMapBackground.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapMarkers.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "base/CCConsole.h"
#include "common/LanguageManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"
#include "bigmap/CWorkDrawerList.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "general/works/CFightWorkData.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CTroops.h"
#include "common/EffectTextureCache.h"
#include "bigmap/BigMapTurnCalls.h"
#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "game/TurnServices.h"

#include "2d/CCScene.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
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

// The sample map's ground: grass and woods are green above all; the roads pale brown.
bool isLand(const Color4B& c)
{
    return c.g >= c.r && c.g > c.b;
}

bool isRoad(const Color4B& c)
{
    return c.r > 140 && c.r > c.g && c.g > c.b;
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
        // These pictures are drawn over the full map, whatever land the loaded road grid gives.
        drawer->setLandSize(kBigMapWidth, kBigMapHeight);
        CBigMapMiniMap::getInstance()->init();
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
                  // Below the minimap, which covers the view's top-right corner.
                  {2300, 900, tileColour(3)},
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
    // Both cities stand on the pale way of their road; its middle runs on it too.
    for (const auto& [cx, cy] : {std::pair{17, 19}, std::pair{26, 24}, std::pair{0, 0}}) {
        const float mx = cx ? cx * 36.f : (17 + 26) * 18.f, my = cy ? cy * 36.f : (19 + 24) * 18.f;
        EXPECT_TRUE(isRoad(at(map, mx, my))) << mx << "," << my << ": " << describe(at(map, mx, my));
    }
    float lx = 0, ly = 0;
    drawer->screenToMap(40, 60, lx, ly); // open country north-west of the capital
    EXPECT_TRUE(isLand(at(map, lx, ly))) << describe(at(map, lx, ly));
    // The grid's rim is sea, under half see-through water.
    const Color4B rim = at(map, 20, 22 * 36);
    EXPECT_GT(rim.b, rim.g) << describe(rim);
    EXPECT_GT(rim.b, rim.r) << describe(rim);
    map->release();
    // At the default zoom the same road: the palest pixel round its middle lies on its way.
    show(drawer, 1.f, 22 * 36, 22 * 36);
    Image* near1 = renderharness::renderScene(scene, "bigmap_sample_zoom1");
    ASSERT_NE(near1, nullptr);
    float sx = 0, sy = 0;
    drawer->mapToScreen((17 + 26) * 18, (19 + 24) * 18, sx, sy);
    Color4B palest(0, 0, 0, 255);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const Color4B c = pixelAt(near1, static_cast<int>(sx) + dx, static_cast<int>(sy) + dy);
            if (c.r + c.g + c.b > palest.r + palest.g + palest.b)
                palest = c;
        }
    EXPECT_TRUE(isRoad(palest)) << describe(palest);
    near1->release();
}

// Two camps over the sample world's cities 1 and 3: their pictures, plates, flags and a disaster icon.
class BigMapCitiesRender : public BigMapRender {
protected:
    void SetUp() override
    {
        m_sink = cocos2d::setLogSink([](const std::string&) {});
        setLanguageCode("en");
        CCampManager::getInstance()->clearAll();
        CCityManager::getInstance()->removeAllCities();
        loadCityTables();
        const int holdings[2] = {1, 3};
        const int colours[2] = {2, 1};
        for (int index = 0; index < 2; ++index) {
            CCamp* camp = CCampManager::getInstance()->createCamp(index);
            camp->active = 1;
            camp->color = colours[index];
            CCity* city = CCityManager::getInstance()->findCity(holdings[index]);
            city->strname = index == 0 ? "Nysford" : "Calder";
            city->setCamp(camp);
            camp->getCities().push_back(city);
        }
        for (const auto& c : CCampManager::getInstance()->getCamps())
            CCampManager::getInstance()->registerCamp(c.get());
        CCampManager::getInstance()->setPlayerCamp(0, false);
        CCityManager::getInstance()->findCity(3)->disaster[1] = 1;
    }
    void TearDown() override
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        for (int id : m_generals) {
            generals->getPooledGeneral(id)->reset();
            generals->getPooledGeneral(id)->city = nullptr;
            generals->getPooledGeneral(id)->camp = nullptr;
            generals->getSlots()[static_cast<std::size_t>(id)] = nullptr;
        }
        CWorkDrawerList::getInstance()->clear();
        BigMapRender::TearDown();
        CCampManager::getInstance()->clearAll();
        CCityManager::getInstance()->removeAllCities();
        cocos2d::setLogSink(m_sink);
    }

    // Where a point of the city's picture lies, in parts of the picture's width and height.
    static void pictureSpot(const CMapCitySprite* s, float u, float v, float& x, float& y)
    {
        s->getMapPosition(x, y);
        x += (2 * u - 1) * s->pictureHalfWidth();
        y += (2 * v - 1) * s->pictureHalfHeight();
    }

    // A march of a camp's general with one unit of the soldiers given, standing at (x, y).
    CWork* march(int id, int campIndex, int soldiers, int state, float x, float y)
    {
        CGeneral* g = CGeneralManager::getInstance()->getPooledGeneral(id);
        g->reset();
        g->strsurname = "Orm";
        g->strname = "Vael";
        g->camp = CCampManager::getInstance()->getCamps()[static_cast<std::size_t>(campIndex)].get();
        g->city = CCityManager::getInstance()->findCity(campIndex == 0 ? 1 : 3);
        CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(id)] = g;
        m_generals.push_back(id);
        CWork* w = g->getWork();
        w->type = 6;
        w->typeData.emplace<TFightData>();
        w->troops.reset();
        CArmyUnit unit;
        unit.armyType = 1;
        unit.soldiers = soldiers;
        w->troops.addArmy(unit);
        w->state = state;
        w->curposx = x;
        w->curposy = y;
        return w;
    }

private:
    // The flags' shared pictures are read once a process: the tests' known ones go first, whichever test
    // draws the first flag.
    TestFlagPictures m_pictures{renderharness::assetPath("bigmap_flags")};
    cocos2d::LogSink m_sink;
    std::vector<int> m_generals;
};

TEST_F(BigMapCitiesRender, AMarchWalksWithItsPlateAndAFightShowsOnlyItsCloud)
{
    CBigMapBackground::releaseWaterTexture();
    CEffectTextureCache::getBigMapCache()->clear();
    // Out at sea, east of the sample world's land, no city picture covers them.
    march(901, 0, 40000, 1, 6000, 1500);
    march(902, 1, 20000, 2, 5850, 1560);
    open(0.75f, 5980, 1480);
    CWorkDrawerList* works = CWorkDrawerList::getInstance();
    ASSERT_EQ(works->marchDrawersInUse(), 2);
    const CBattleWorkGeneralDrawer* walking = works->marchDrawers()[0].get();
    const CBattleWorkGeneralDrawer* fight = works->marchDrawers()[1].get();
    EXPECT_TRUE(walking->bodyDrawn());
    EXPECT_TRUE(fight->bodyDrawn());
    EXPECT_FALSE(fight->detailsShown());
    Image* map = renderharness::renderScene(scene, "bigmap_marches_zoom075");
    ASSERT_NE(map, nullptr);
    // The figures' tunics, which take the sheet's colour, stand a third of their height above their foot
    // points: the player's column in red, the cloud in the plain sheet's sand.
    const Color4B body = at(map, 6000, 1475);
    EXPECT_TRUE(near(body, Color4B(190, 60, 50, 255), 30)) << describe(body);
    // (The sand takes the figure's light and shade: its hue, not its exact colour.)
    const Color4B cloud = at(map, 5850, 1535);
    EXPECT_TRUE(cloud.r > cloud.b + 25 && cloud.g > cloud.b + 20 && cloud.r + cloud.g + cloud.b > 360) << describe(cloud);
    // The walking march's plate is dark; the fight has none.
    const Color4B plate = at(map, 6000 + walking->plateHalfWidth() - 20, 1500 - 77);
    EXPECT_LT(plate.r + plate.g + plate.b, 250) << describe(plate);
    map->release();
}

// A march walks east along the row under Calder's plate, past a general calling on an NPC visitor at its road's
// side: in every frame no plate lies on another, and the pictures show the march's plate where it was placed, held
// aside of the town's and the visitor's plates and back over the march once past them.
TEST_F(BigMapCitiesRender, AMarchPassingATownAndAVisitorKeepsItsPlateClearOfTheirs)
{
    CBigMapBackground::releaseWaterTexture();
    CEffectTextureCache::getBigMapCache()->clear();
    CBigMapDrawer* drawer = open(0.5f, 936, 760);
    const CMapCitySprite* calder = CMapCitySpriteList::getInstance()->findAt(26 * 36, 24 * 36);
    ASSERT_NE(calder, nullptr);
    const BigMapRect town = calder->plateSpan();
    const float y = (town.top + town.bottom) / 2 + 76;
    CWork* column = march(901, 0, 40000, 1, town.left - 250, y);
    CWork* visit = march(902, 1, 0, 1, town.right + 120, y + 60);
    visit->type = 32;
    show(drawer, 0.5f, 936, 760);
    CWorkDrawerList* works = CWorkDrawerList::getInstance();
    ASSERT_EQ(works->marchDrawersInUse(), 1);
    const CBattleWorkGeneralDrawer* walking = works->marchDrawers()[0].get();
    const CGeneralSpriteDrawer* visitor = nullptr;
    for (CBigMapSprite* sprite : works->drawOrder())
        if (sprite->kind() == CBigMapSprite::kNpcVisitor)
            visitor = static_cast<const CGeneralSpriteDrawer*>(sprite);
    ASSERT_NE(visitor, nullptr);
    const float endX = town.right + 400;
    int shot = 0;
    for (int frame = 0; column->curposx < endX; ++frame) {
        column->curposx += 3;
        drawer->frameUpdate(0);
        const BigMapRect plate = walking->detailsSpan(walking->detailsPlace());
        const BigMapRect other = visitor->detailsSpan(visitor->detailsPlace());
        ASSERT_EQ(overlapArea(plate, town), 0.f) << "frame " << frame;
        ASSERT_EQ(overlapArea(plate, other), 0.f) << "frame " << frame;
        ASSERT_EQ(overlapArea(other, town), 0.f) << "frame " << frame;
        // Before the town, under it, at the visitor and well past both.
        if (frame != 60 && frame != 140 && frame != 230 && column->curposx < endX)
            continue;
        Image* map = renderharness::renderScene(scene, "bigmap_march_passing_" + std::to_string(shot++));
        ASSERT_NE(map, nullptr);
        const PlatePlace place = walking->detailsPlace();
        const float px = column->curposx + place.shift + walking->plateHalfWidth() - 14, py = y - place.rise - 77;
        const Color4B dark = at(map, px, py);
        EXPECT_LT(dark.r + dark.g + dark.b, 250) << "frame " << frame << ": " << describe(dark);
        map->release();
    }
    EXPECT_EQ(shot, 4);
    EXPECT_EQ(walking->detailsPlace(), PlatePlace{}) << "back over the march once past";
}

TEST_F(BigMapCitiesRender, CitiesShowTheirPicturePlateFlagAndDisaster)
{
    CBigMapBackground::releaseWaterTexture();
    CEffectTextureCache::getBigMapCache()->clear();
    open(0.75f, 22 * 36, 22 * 36);
    CMapCitySpriteList* list = CMapCitySpriteList::getInstance();
    ASSERT_GE(list->sprites().size(), 3u);
    EXPECT_GE(list->drawnCount(), 2);
    Image* map = renderharness::renderScene(scene, "bigmap_cities_zoom075");
    ASSERT_NE(map, nullptr);
    const CMapCitySprite* first = list->findAt(17 * 36, 19 * 36);
    const CMapCitySprite* third = list->findAt(26 * 36, 24 * 36);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    // The generated pictures draw a town, walls and roofs, in the middle of their rectangle: no grass
    // shows through there.
    float x = 0, y = 0;
    pictureSpot(third, 0.5f, 0.5f, x, y);
    EXPECT_FALSE(isLand(at(map, x, y))) << describe(at(map, x, y));
    // Calder's one disaster icon stands centred 15 left of the city, 100 above it.
    float cx = 0, cy = 0;
    third->getMapPosition(cx, cy);
    ASSERT_EQ(third->statusIcons().size(), 1u);
    const Color4B icon = at(map, cx - 15 - 10, cy - 100 - 10);
    EXPECT_TRUE(near(icon, Color4B(200, 60, 40, 255), 30)) << describe(icon);
    // The plate is dark past the name's right end; the owner's flag, in the camp's colour, stands left of it.
    const float px = third->plateCentreX();
    const Color4B plate = at(map, px + third->plateHalfWidth() - 18, cy - 131);
    EXPECT_LT(plate.r + plate.g + plate.b, 250) << describe(plate);
    // The test pictures colour the flag's upper half.
    const Color4B flag = at(map, px - third->plateHalfWidth() - 43, cy - 145 - 12);
    EXPECT_GT(flag.b, flag.r + 60) << describe(flag);
    EXPECT_NE(first->flag().flagTexture(), nullptr);
    map->release();
}

// No city's plate row (flag, plate, marks) lies over the middle of another town's picture, where the town is
// drawn: the plate of a city a few rows south stands 145 units above it, where it would hide the town under a
// bare name, so it stands aside.
TEST_F(BigMapCitiesRender, NoNamePlateCoversTheMiddleOfAnotherTownsPicture)
{
    open(0.75f, 22 * 36, 22 * 36);
    const std::vector<CMapCitySprite*>& sprites = CMapCitySpriteList::getInstance()->sprites();
    ASSERT_GE(sprites.size(), 100u);
    for (const CMapCitySprite* city : sprites) {
        if (!city->detailsShown())
            continue;
        const BigMapRect span = city->plateSpan();
        const cocos2d::Rect plate(span.left, span.top, span.right - span.left, span.bottom - span.top);
        for (const CMapCitySprite* town : sprites) {
            if (town == city)
                continue;
            const BigMapRect m = town->pictureMiddle();
            EXPECT_FALSE(plate.intersectsRect(cocos2d::Rect(m.left, m.top, m.right - m.left, m.bottom - m.top)))
                << "the plate of city " << city->getCity()->getId() << " covers the picture of city "
                << town->getCity()->getId();
        }
    }
}

// Every town struck by two disasters: each plate's room reaches down over its row of icons, and a plate standing
// aside of its neighbours leaves their icons free as well as their names.
TEST_F(BigMapCitiesRender, NoPlateLiesOverAnotherTownsStatusIcons)
{
    CBigMapBackground::releaseWaterTexture();
    CEffectTextureCache::getBigMapCache()->clear();
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CMapCitySpriteList::kLastCityIndex; ++id)
        if (CCity* city = cities->findCity(id))
            city->disaster[2] = city->disaster[7] = 1;
    // The view goes over the whole land, so that every town reads its icons.
    CBigMapDrawer* drawer = open(1.5f, 0, 0);
    for (float y = 0; y <= kBigMapHeight; y += 1000)
        for (float x = 0; x <= kBigMapWidth; x += 1500)
            show(drawer, 1.5f, x, y);
    const std::vector<CMapCitySprite*>& sprites = CMapCitySpriteList::getInstance()->sprites();
    int struck = 0;
    for (const CMapCitySprite* town : sprites) {
        if (!town->detailsShown() || town->statusIcons().empty())
            continue;
        ++struck;
        const BigMapRect icons = town->statusIconRow();
        for (const CMapCitySprite* other : sprites) {
            if (other != town && other->detailsShown()) {
                EXPECT_EQ(overlapArea(icons, other->plateSpan()), 0.f)
                    << "the plate of city " << other->getCity()->getId() << " lies over the icons of city "
                    << town->getCity()->getId();
            }
        }
    }
    EXPECT_GE(struck, 100);
    show(drawer, 0.75f, 22 * 36, 22 * 36);
    Image* map = renderharness::renderScene(scene, "bigmap_struck_towns");
    ASSERT_NE(map, nullptr);
    map->release();
}

// The minimap in the window's top-right corner: a minimap unit is the minimap scale of window pixels.
class BigMapMiniMapRender : public BigMapCitiesRender {
protected:
    Color4B miniAt(Image* image, float ux, float uy) const
    {
        const CBigMapDrawer* d = CBigMapDrawer::getInstance();
        const float m = d->miniMapScale();
        return pixelAt(image, static_cast<int>(d->windowWidth() - 640 * m + ux * m),
                       static_cast<int>(d->windowHeight() - uy * m));
    }
};

TEST_F(BigMapMiniMapRender, TheMinimapShowsTheSeaAMarchAFightAndADisasterAndTheOverlayItsCells)
{
    CBigMapBackground::releaseWaterTexture();
    CEffectTextureCache::getBigMapCache()->clear();
    march(901, 0, 40000, 1, 6000, 1500);
    march(902, 1, 20000, 2, 9000, 4500);
    CBigMapDrawer* drawer = open(0.75f, 22 * 36, 22 * 36);
    bigMapTurnCalls().markEventCity(CCityManager::getInstance()->findCity(3));
    // A destination choice around the capital's cell.
    const std::vector<CBigMapRouteOverlay::Cell> dest{{17, 19}, {18, 19}};
    CBigMapRouteOverlay::getInstance()->showChoice(17, 19, &dest, nullptr, nullptr);
    drawer->setPendingAction(CBigMapDrawer::kRouteChoice);
    show(drawer, 0.75f, 22 * 36, 22 * 36);
    CBigMapRouteOverlay::getInstance()->animate(0.06f);
    CBigMapMiniMap* mini = CBigMapMiniMap::getInstance();
    ASSERT_EQ(mini->disasterFrames().size(), 1u);
    EXPECT_GE(mini->disasterFrames()[0], 0);
    EXPECT_EQ(mini->marchDots().size(), 12u);
    Image* map = renderharness::renderScene(scene, "bigmap_minimap_and_route");
    ASSERT_NE(map, nullptr);
    // Open sea of the overview picture.
    const Color4B sea = miniAt(map, 520, 330);
    EXPECT_TRUE(near(sea, Color4B(36, 74, 128, 255), 30)) << describe(sea);
    // The player's march at sea: a white dot.
    const Color4B dot = miniAt(map, 6000 / 18.f, 1500 / 18.f);
    EXPECT_GT(dot.r + dot.g + dot.b, 600) << describe(dot);
    // The routes' cells carry the mark tinted green.
    const Color4B cell = at(map, 17 * 36, 19 * 36);
    EXPECT_GT(cell.g, cell.r + 80) << describe(cell);
    EXPECT_GT(cell.g, cell.b + 80) << describe(cell);
    map->release();
    bigMapTurnCalls().clearCityMarks();
    CBigMapRouteOverlay::getInstance()->showRoute(nullptr);
}

} // namespace
