/*
 * Checks how the minimap turns the world into lists of vertices and how a click on it moves the
 * main view. The drawing tests set up cities or marches, call update and read back the dots,
 * shadows or frame; 18 map pixels become one minimap pixel, so a march at (1800, 900) shows at
 * (100, 50). Drawer, minimap and sprite lists are singletons that outlive a test, hence the saving
 * and restoring in the fixture. Event marks pass from the turn code through the big map's calls to
 * the sprites and the minimap. The last test needs no world and checks a mark's animation clock.
 */
#include "TestMarches.h"
#include "WorldFixture.h"

#include "bigmap/BigMapFrameRule.h"
#include "bigmap/BigMapTurnCalls.h"
#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorkDrawerList.h"
#include "common/SpriteRes.h"
#include "general/works/CFightWorkData.h"
#include "general/CWork.h"
#include "game/TurnCityEvents.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// The minimap over the ring world on a 1920 x 1080 window at zoom 1 (both scales 1); the drawer's view and
// the minimap's marks are put back afterwards.
class MiniMapTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        drawer = CBigMapDrawer::getInstance();
        ASSERT_NE(drawer, nullptr);
        // Read before the setters below overwrite the drawer's values.
        m_saved = {drawer->centreX(), drawer->centreY(), drawer->zoom(), drawer->windowWidth(), drawer->windowHeight()};
        m_view = bigMapViewRect();
        bigMapViewRect() = {0, 0, kBigMapWidth, kBigMapHeight};
        drawer->setWindowMetrics(1920, 1080);
        // The full map, whatever land an earlier test's world left.
        m_land = {drawer->landWidth(), drawer->landHeight()};
        drawer->setLandSize(kBigMapWidth, kBigMapHeight);
        drawer->setZoom(1);
        // The middle of the full map, (5760, 3240), falls on minimap point (320, 180); the frame
        // and click tests count from there.
        drawer->setCentre(kBigMapWidth / 2, kBigMapHeight / 2);
        mini = CBigMapMiniMap::getInstance();
        // init follows the land size because the overview is sized from it: the full map gives 640
        // x 360 minimap pixels.
        mini->init();
    }
    void TearDown() override
    {
        // The minimap is shared with the next test, so a drag that a test left running is ended
        // here.
        mini->touchEnded();
        mini->release();
        CWorkDrawerList::getInstance()->clear();
        CMapCitySpriteList::getInstance()->releaseAll();
        bigMapViewRect() = m_view;
        drawer->setLandSize(m_land.first, m_land.second);
        drawer->setWindowMetrics(m_saved.width, m_saved.height);
        drawer->setCentre(m_saved.x, m_saved.y);
        drawer->setZoom(m_saved.zoom);
        // The base fixture goes last, after the lists that refer to its cities and marches have
        // been emptied.
        WorldFixture::TearDown();
    }
    // The centre, width and height of rectangle i (six vertices) of a list.
    static void rectangleOf(const std::vector<TEffectVertex>& v, std::size_t i, float& cx, float& cy, float& w,
                            float& h)
    {
        // Vertex 0 of the six is the left-top corner and vertex 2 the right-bottom one. Rectangle
        // 6, for example, is read from vertices 36 and 38.
        const TEffectVertex& lt = v[6 * i];
        const TEffectVertex& rb = v[6 * i + 2];
        cx = (lt.x + rb.x) / 2;
        cy = (lt.y + rb.y) / 2;
        w = rb.x - lt.x;
        h = rb.y - lt.y;
    }
    CWork* march(CGeneral* g, float x, float y) { return m_marches.start(g, x, y); }
    void endMarches() { m_marches.end(); }

    CBigMapDrawer* drawer = nullptr;
    CBigMapMiniMap* mini = nullptr;

private:
    // SetUp fills this by position, so the order of the fields must match the order of the values
    // there.
    struct Saved {
        float x, y, zoom, width, height;
    } m_saved{};
    BigMapViewRect m_view;
    TestMarches m_marches;
    std::pair<float, float> m_land;
};

// Site 62 stands at cell (50, 25). At 36 map pixels a cell that is (1800, 900), and divided by 18
// it gives the dot's centre (100, 50).
TEST_F(MiniMapTest, AMinorSiteShowsItsOwnersColourInRowOneOverAGreyShadow)
{
    CCity* site = addExtraCity(62, 50, 25);
    site->camp = camp(1);
    std::uint8_t rgb[4] = {};
    camp(1)->getColor(rgb);
    mini->update(0);
    // Cities 1..6, then 62.
    ASSERT_EQ(mini->cityDots().size(), 7u * 6);
    float cx = 0, cy = 0, w = 0, h = 0;
    rectangleOf(mini->cityDots(), 6, cx, cy, w, h);
    EXPECT_FLOAT_EQ(cx, 100);
    EXPECT_FLOAT_EQ(cy, 50);
    EXPECT_FLOAT_EQ(w, 12);
    EXPECT_FLOAT_EQ(h, 12);
    // Six dots of six vertices come before the site's, so its first vertex is number 36. Colours
    // are floats from 0 to 1, hence the division of the camp's bytes by 255.
    const TEffectVertex& dot = mini->cityDots()[36];
    EXPECT_FLOAT_EQ(dot.r, rgb[0] / 255.f);
    EXPECT_FLOAT_EQ(dot.g, rgb[1] / 255.f);
    EXPECT_FLOAT_EQ(dot.b, rgb[2] / 255.f);
    EXPECT_FLOAT_EQ(dot.u, 640 / 1024.f); // row 1
    EXPECT_FLOAT_EQ(dot.v, 430 / 1024.f);
    rectangleOf(mini->cityShadows(), 6, cx, cy, w, h);
    EXPECT_FLOAT_EQ(w, 16);
    EXPECT_FLOAT_EQ(mini->cityShadows()[36].r, 0.6f);
    EXPECT_FLOAT_EQ(mini->cityShadows()[36].g, 0.6f);
    EXPECT_FLOAT_EQ(mini->cityShadows()[36].u, 640 / 1024.f);
}

// All four sites go to camp 1, yet the expected colours are fixed by the city's number and not by
// the camp. The u values are texture pixels, divided by 1024 when compared.
TEST_F(MiniMapTest, TheSpecialCitiesKeepTheirOwnColoursWhoeverOwnsThem)
{
    struct Case {
        int id;
        float r, g, b, u;
    };
    const Case cases[] = {{108, 0, 1, 0, 604}, {115, 1, 0, 0, 604}, {126, 1, 0, 0, 604}, {127, 0, 0, 0, 640}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        addExtraCity(k.id, 40, 30)->camp = camp(1);
    }
    mini->update(0);
    ASSERT_EQ(mini->cityDots().size(), 10u * 6);
    for (std::size_t i = 0; i < 4; ++i) {
        // Skips the six cities of the ring world; the added sites follow in the order they were
        // created, so dot 6 + i belongs to cases[i].
        const TEffectVertex& v = mini->cityDots()[6 * (6 + i)];
        EXPECT_FLOAT_EQ(v.r, cases[i].r);
        EXPECT_FLOAT_EQ(v.g, cases[i].g);
        EXPECT_FLOAT_EQ(v.b, cases[i].b);
        EXPECT_FLOAT_EQ(v.u, cases[i].u / 1024.f);
    }
}

TEST_F(MiniMapTest, MarchDotsAndTheViewFrame)
{
    march(officer(3), 1800, 900);
    // The work list is rebuilt before the minimap updates, so that the march just started is in it
    // when the dots are made.
    CWorkDrawerList::getInstance()->rebuild(0);
    mini->update(0);
    ASSERT_EQ(mini->marchDots().size(), 6u);
    EXPECT_TRUE(mini->marchesShown());
    float cx = 0, cy = 0, w = 0, h = 0;
    rectangleOf(mini->marchDots(), 0, cx, cy, w, h);
    EXPECT_FLOAT_EQ(cx, 100);
    EXPECT_FLOAT_EQ(cy, 50);
    EXPECT_FLOAT_EQ(w, 16);
    // The view frame is a quad: left-top first, right-bottom last.
    const auto& frame = mini->viewFrame()->vertices();
    // The frame has four vertices where a dot has six, so the opposite corner is index 3. Its
    // middle is the view's centre, 5760 / 18 = 320.
    EXPECT_FLOAT_EQ(frame[3].x - frame[0].x, 80);
    EXPECT_FLOAT_EQ(frame[3].y - frame[0].y, 54);
    EXPECT_FLOAT_EQ((frame[3].x + frame[0].x) / 2, 320);
    endMarches();
    // The same two steps after the march has ended must hide the dots again.
    CWorkDrawerList::getInstance()->rebuild(0);
    mini->update(0);
    EXPECT_FALSE(mini->marchesShown());
}

TEST_F(MiniMapTest, FiveThousandMarchesFitTheGrowingBuffers)
{
    // A grid of 100 columns and 50 rows, 100 map pixels apart. March 4999 stands in column 99 and
    // row 49, at (10000, 5000), which is the place checked below.
    for (int i = 0; i < 5000; ++i)
        march(general(1000 + i), 100.f + static_cast<float>(i % 100) * 100, 100.f + static_cast<float>(i / 100) * 100);
    CWorkDrawerList::getInstance()->rebuild(0);
    mini->update(0);
    EXPECT_EQ(mini->marchDots().size(), 5000u * 6);
    float cx = 0, cy = 0, w = 0, h = 0;
    rectangleOf(mini->marchDots(), 4999, cx, cy, w, h);
    EXPECT_FLOAT_EQ(cx, (100.f + 99 * 100) / 18);
    EXPECT_FLOAT_EQ(cy, (100.f + 49 * 100) / 18);
    endMarches();
}

TEST_F(MiniMapTest, AClickMovesTheViewOnlyInsideAndADragStopsAtTheEdge)
{
    // The minimap covers window x 1280..1920 and, from the bottom, y 720..1080.
    const float x0 = drawer->centreX(), y0 = drawer->centreY();
    // Half a pixel left of the minimap's edge: no drag may start and the centre must not move.
    mini->touchBegan(1279.5f, 900);
    EXPECT_FALSE(mini->dragging());
    EXPECT_FLOAT_EQ(drawer->centreX(), x0);
    EXPECT_FLOAT_EQ(drawer->centreY(), y0);
    // Minimap point (320, 180) is the map's middle, (400, 100) lies 1440 map pixels right of it and up.
    mini->touchBegan(1600, 900);
    EXPECT_TRUE(mini->dragging());
    EXPECT_FLOAT_EQ(drawer->centreX(), 5760);
    EXPECT_FLOAT_EQ(drawer->centreY(), 3240);
    // Window y counts from the bottom and minimap y from the top: x 1680 - 1280 = 400 and y 1080 -
    // 980 = 100, times 18 gives the centre (7200, 1800).
    mini->touchMoved(1680, 980);
    EXPECT_FLOAT_EQ(drawer->centreX(), 7200);
    EXPECT_FLOAT_EQ(drawer->centreY(), 1800);
    // Past the left edge the view stays where the drag left the minimap.
    mini->touchMoved(1200, 980);
    EXPECT_FLOAT_EQ(drawer->centreX(), 7200);
    // Event 2 ends the drag. Event 4 over the middle of the minimap must then leave the centre at
    // 7200 and not bring it back to 5760.
    mini->onMouse(2, 0, 0);
    EXPECT_FALSE(mini->dragging());
    mini->onMouse(4, 1600, 900);
    EXPECT_FLOAT_EQ(drawer->centreX(), 7200);
}

TEST_F(MiniMapTest, AWorldSmallerThanTheMapIsOverviewedAndViewedOverItsLandOnly)
{
    // A land of 120 x 80 cells: 4,320 x 2,880 map pixels, a 240 x 160 overview in the window's top-right corner.
    drawer->setLandSize(120 * kBigMapCell, 80 * kBigMapCell);
    // The overview keeps its old size until init runs again after the land has changed.
    mini->init();
    EXPECT_FLOAT_EQ(mini->width(), 240);
    EXPECT_FLOAT_EQ(mini->height(), 160);
    float mx = 0, my = 0;
    EXPECT_TRUE(mini->contains(1920 - 239, 1079, mx, my));
    EXPECT_FALSE(mini->contains(1920 - 241, 1079, mx, my)) << "left of the overview";
    EXPECT_FALSE(mini->contains(1900, 1080 - 161, mx, my)) << "below the overview";
    // The view stays over the land: its far edges meet the land's, not the full map's.
    drawer->setCentre(10000, 6000);
    drawer->clampView();
    EXPECT_FLOAT_EQ(drawer->centreX(), 4320 - 960);
    EXPECT_FLOAT_EQ(drawer->centreY(), 2880 - 540);
    // A click on the overview's far corner centres the view there, as far as the land lets it.
    mini->touchBegan(1919, 1080 - 159);
    mini->touchEnded();
    EXPECT_FLOAT_EQ(drawer->centreX(), 4320 - 960);
    EXPECT_FLOAT_EQ(drawer->centreY(), 2880 - 540);
}

TEST_F(MiniMapTest, TheMonthsMarksReachTheCitySpritesAndTheMinimap)
{
    CMapCitySpriteList::getInstance()->createAll();
    IBigMapCalls& calls = bigMapTurnCalls();
    calls.markEventCity(city(2));
    calls.markEventCity(city(5));
    // A null city is passed over: the list below still holds just cities 2 and 5.
    calls.markEventCity(nullptr);
    const auto& sprites = CMapCitySpriteList::getInstance()->sprites();
    ASSERT_EQ(sprites.size(), 6u);
    // Compares every sprite, so a mark on a city that was not struck fails as well.
    for (const CMapCitySprite* sprite : sprites)
        EXPECT_EQ(sprite->isMarked(), sprite->getCity() == city(2) || sprite->getCity() == city(5));
    EXPECT_EQ(mini->disasterCities(), (std::vector<CCity*>{city(2), city(5)}));
    mini->update(0.1f);
    EXPECT_EQ(mini->disasterFrames().size(), 2u);
    calls.clearCityMarks();
    for (const CMapCitySprite* sprite : sprites)
        EXPECT_FALSE(sprite->isMarked());
    EXPECT_TRUE(mini->disasterCities().empty());
    // The pool is used again from its start.
    calls.markEventCity(city(3));
    EXPECT_EQ(mini->disasterCities(), (std::vector<CCity*>{city(3)}));
}

TEST_F(MiniMapTest, TheMonthsCityEventsMarkTheStruckCitiesThroughTheInstalledCalls)
{
    CMapCitySpriteList::getInstance()->createAll();
    // The turn code reaches the map only through the calls set here. They are taken out again at
    // the end, so that later tests do not inherit them.
    turnservices::setBigMap(&bigMapTurnCalls());
    city(2)->disaster[1] = 1;
    city(5)->disaster[3] = 1;
    // In a battle the pass takes every kind at once.
    cityevents::begin(true);
    EXPECT_TRUE(cityevents::update());
    EXPECT_EQ(mini->disasterCities(), (std::vector<CCity*>{city(2), city(5)}));
    int marked = 0;
    for (const CMapCitySprite* sprite : CMapCitySpriteList::getInstance()->sprites())
        marked += sprite->isMarked();
    EXPECT_EQ(marked, 2);
    // With the disasters gone the next pass has nothing to mark, so an empty list after begin
    // shows that begin itself did the clearing.
    city(2)->disaster[1] = 0;
    city(5)->disaster[3] = 0;
    // The next month's pass clears them first.
    cityevents::begin(true);
    EXPECT_TRUE(mini->disasterCities().empty());
    cityevents::clear();
    turnservices::setBigMap(nullptr);
}

// A frame list of one action 0 with n frames in row 0, a box of 10 x 8 anchored at (5, 4).
std::unique_ptr<CSpriteRes> markList(int frames)
{
    std::string list;
    for (int f = 0; f < frames; ++f)
        list += "<frame x=\"0\" y=\"0\" w=\"1\" h=\"1\" l=\"" + std::to_string(f) +
                "\" t=\"0\" r=\"1\" b=\"1\" texture=\"mark.png\"/>";
    const std::string text = "<sprite version=\"4\"><action name=\"stand\" speed=\"10\"><sequence width=\"10\" "
                             "height=\"8\" anchorx=\"5\" anchory=\"4\">" +
                             list + "</sequence></action></sprite>";
    auto res = std::make_unique<CSpriteRes>();
    // A text that cannot be read gives null, which the caller asserts on before it uses the list.
    if (!res->readText(text, "test marks", false))
        return nullptr;
    return res;
}

TEST(BigMapMarkQuad, TheMarksWrapTheirClocksAsTheFiguresDo)
{
    struct Case {
        int frames;
        float clock, dt;
        bool drawn;
        int frame;
        float after;
    };
    // Speed 10 frames a second, no game-speed factor.
    const Case cases[] = {{0, 0, 0.1f, false, 0, 0},    {1, 0, 0.1f, true, 0, 0},       {1, 3, 0.5f, true, 0, 0},
                          {5, 0, 0.25f, true, 2, 2.5f}, {5, 3.5f, 0.1f, true, 0, 0.5f}, {2, 0.f, 0.3f, true, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.frames << " frames, clock " << k.clock);
        std::unique_ptr<CSpriteRes> list = markList(k.frames);
        ASSERT_NE(list, nullptr);
        float clock = k.clock;
        const BigMapFrameQuad q = buildBigMapMarkQuad(*list, 0, clock, 100, 50, k.dt);
        EXPECT_EQ(q.drawn, k.drawn);
        // Without frames there is no quad, so neither the clock nor the place is checked.
        if (!k.drawn)
            continue;
        // A single frame makes the wrap length zero, and a floating-point remainder by zero is
        // NaN; the clock has to stay at 0 instead.
        EXPECT_FALSE(std::isnan(clock));
        EXPECT_NEAR(clock, k.after, 1e-4);
        EXPECT_EQ(q.frame, k.frame);
        // The anchor (5, 4) lies on the point (100, 50), so the 10 x 8 box runs from (95, 46) to
        // (105, 54).
        EXPECT_FLOAT_EQ(q.at.left, 95);
        EXPECT_FLOAT_EQ(q.at.top, 46);
        EXPECT_FLOAT_EQ(q.at.right, 105);
        EXPECT_FLOAT_EQ(q.at.bottom, 54);
    }
}

} // namespace
