/*
 * Lets tests drive the big map's drawer with touches and read back what it asked of its screen.
 * The drawer is a single shared object, so the fixture saves its view and input state, sets known
 * values and installs a recording screen in place of the current one. A test then sends presses
 * and looks at the recorder's counters and lists. TearDown puts the saved state and the former
 * screen back, so the order of tests does not matter.
 */
#pragma once

#include "bigmap/BigMapScreen.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Records what the drawer asks of its screen; the map counts as shown.
class RecordingBigMapScreen : public IBigMapScreen {
public:
    bool isVisible() override { return visible; }
    void hideTips() override { ++tipsHidden; }
    void hideChooser() override { ++choosersHidden; }
    bool isChooserShown() override { return chooserShown; }
    // Logs the flag and keeps it as well, so that isTurnPaused answers with the last value the
    // drawer set.
    void setTurnPaused(int flag) override { pauses.push_back(paused = flag); }
    bool isTurnPaused() override { return paused != 0; }
    void showTargetChooser(const std::vector<BigMapHotspot>& hits) override { chooserCalls.push_back(hits); }
    void openPopmenuFor(CBigMapSprite* sprite) override { menusFor.push_back(sprite); }
    // Leaves no record, so a test cannot tell from this recorder whether the panel was clicked.
    void clickVersusPanel(CBigMapSprite*) override {}
    void closePopmenu() override { ++menusClosed; }
    void hideRoute() override { ++routesHidden; }
    void clickRouteChoice(float, float) override { ++routeClicks; }
    int speedStep() override { return 1; }

    bool visible = true;
    bool chooserShown = false;
    int paused = 0;
    int tipsHidden = 0, choosersHidden = 0, menusClosed = 0, routesHidden = 0, routeClicks = 0;
    std::vector<int> pauses;
    std::vector<std::vector<BigMapHotspot>> chooserCalls;
    std::vector<CBigMapSprite*> menusFor;
};

// The drawer on a 1920 x 1080 window (scale 1) at the map's middle, zoom 1, browsing, input open, with the
// recording screen; everything is put back afterwards.
class BigMapDrawerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        drawer = CBigMapDrawer::getInstance();
        ASSERT_NE(drawer, nullptr);
        // Read before anything below changes the drawer. The values must stand in the order of
        // Saved's fields, since they are assigned by position.
        m_saved = {drawer->centreX(),          drawer->centreY(),      drawer->zoom(),
                   drawer->windowWidth(),      drawer->windowHeight(), drawer->pendingAction(),
                   CBigMapDrawer::tapEnabled()};
        m_oldScreen = setBigMapScreen(&screen);
        // The full map, whatever land an earlier test's world left.
        m_land = {drawer->landWidth(), drawer->landHeight()};
        drawer->setLandSize(kBigMapWidth, kBigMapHeight);
        drawer->setWindowMetrics(1920, 1080);
        drawer->setCentre(5000, 3000);
        drawer->setZoom(1);
        drawer->setPendingAction(CBigMapDrawer::kBrowsing);
        drawer->startInput();
        // Hotspots left by an earlier test could otherwise be hit by this test's presses.
        CBigMapHotspots::getInstance()->release();
    }
    void TearDown() override
    {
        // A key that a test left pressed would still count as held in the next one.
        for (int key : {146, 142, 124, 127, 31, 32})
            drawer->onKeyReleased(key);
        // Input is closed first and opened again only if it was open before the test, which
        // restores either state.
        drawer->stopInput();
        if (m_saved.inputOpen)
            drawer->startInput();
        drawer->setWindowMetrics(m_saved.width, m_saved.height);
        drawer->setLandSize(m_land.first, m_land.second);
        drawer->setCentre(m_saved.x, m_saved.y);
        drawer->setZoom(m_saved.zoom);
        drawer->setPendingAction(m_saved.pending);
        CBigMapHotspots::getInstance()->release();
        // The recorder is a member of the fixture and dies with it, so the drawer must not keep it
        // as its screen.
        setBigMapScreen(m_oldScreen);
    }

    // A press at (x, y) (window pixels, y from the top) released after travelling by (dx, dy).
    void press(float x, float y, float dx = 0, float dy = 0, int id = 7)
    {
        // Without travel no move is sent, so the drawer sees a plain tap. With travel there is a
        // single move straight to the end point, where the finger is also lifted: press(100, 100,
        // 50) moves and ends at (150, 100).
        drawer->touchBegan(id, x, y);
        if (dx != 0 || dy != 0)
            drawer->touchMoved(id, x + dx, y + dy);
        drawer->touchEnded(id, x + dx, y + dy);
    }

    CBigMapDrawer* drawer = nullptr;
    RecordingBigMapScreen screen;

private:
    struct Saved {
        float x, y, zoom, width, height;
        int pending;
        bool inputOpen;
    } m_saved{};
    IBigMapScreen* m_oldScreen = nullptr;
    std::pair<float, float> m_land;
};
