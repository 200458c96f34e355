/*
 * Drives the big map drawer with keys, touches and frame updates and checks the zoom, the centre,
 * the pending action and what it asks of the screen. Input moves the view or leaves a pending
 * action; frameUpdate() then acts on that code, hiding tips, closing menus or holding the days,
 * and keeps the code or replaces it. The fixture's screen records those calls, so tests compare
 * its counters before and after. One screen pixel covers zoom map pixels, so a larger zoom shows
 * more of the map.
 */
#include "BigMapFixture.h"

#include "bigmap/BigMapView.h"

#include "bigmap/CBigMapSprite.h"
#include "game/CTurnBased.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kKeyLeft = 124;
constexpr int kKeyLeftArrow = 26;
constexpr int kKeyUp = 146;
constexpr int kKeyZoomIn = 31;
constexpr int kKeyZoomOut = 32;
constexpr int kKeyToggleDays = 59;

} // namespace

TEST_F(BigMapDrawerTest, HeldKeysStopAtTheZoomLimitsAndAtTheMapEdge)
{
    struct Case {
        const char* what;
        float zoom;
        float centreX; // 0: at the left edge for the zoom
        int key;
        float zoomAfter;
        float centreXAfter; // 0: at the left edge
    } cases[] = {
        {"zoom out held at 1.5", 1.5f, 5000, kKeyZoomOut, 1.5f, 5000},
        {"zoom in held at 0.75", 0.75f, 5000, kKeyZoomIn, 0.75f, 5000},
        {"left held at the left edge", 1.f, 0, kKeyLeft, 1.f, 0},
        {"left arrow at the left edge, zoomed in", 0.75f, 0, kKeyLeftArrow, 0.75f, 0},
        {"left at the left edge, zoomed out", 1.5f, 0, kKeyLeft, 1.5f, 0},
    };
    for (const Case& c : cases) {
        // The view is zoom * windowWidth() map pixels wide, so the centre can come no nearer to
        // the left edge than half of that. With a window 1920 wide this is 960 at zoom 1, 720 at
        // 0.75 and 1440 at 1.5.
        const float edge = c.zoom * drawer->windowWidth() / 2;
        drawer->setZoom(c.zoom);
        drawer->setCentre(c.centreX == 0 ? edge : c.centreX, 3000);
        drawer->onKeyPressed(c.key);
        // A held key acts in update(), so ten frames would show a creep past the limit. The
        // release keeps the key from running on into the next case.
        for (int i = 0; i < 10; ++i)
            drawer->update(kFrame);
        drawer->onKeyReleased(c.key);
        EXPECT_FLOAT_EQ(drawer->zoom(), c.zoomAfter) << c.what;
        EXPECT_FLOAT_EQ(drawer->centreX(), c.centreXAfter == 0 ? edge : c.centreXAfter) << c.what;
    }
}

TEST_F(BigMapDrawerTest, AShortPressIsATapThatCollectsTheHitsWhileBrowsing)
{
    CBigMapSprite city(CBigMapSprite::kCity);
    float mx = 0, my = 0;
    drawer->screenToMap(500, 400, mx, my);
    city.addHotSpot(0, mx - 10, my - 10, mx + 10, my + 10, 0);
    const int taps = drawer->taps();
    press(500, 400, 3, 0); // 3 pixels at 96 dots per inch stay within the tap's reach
    EXPECT_EQ(drawer->taps(), taps + 1);
    ASSERT_EQ(screen.chooserCalls.size(), 1u);
    ASSERT_EQ(screen.chooserCalls[0].size(), 1u);
    EXPECT_EQ(screen.chooserCalls[0][0].sprite, &city);
    EXPECT_FLOAT_EQ(drawer->centreX(), 5000) << "a tap does not pan";
}

// A page that borrows the map (the world screen's picks) moves the view while the map's frame update waits:
// the culling rectangle follows the view at once, so what the drag brings in is drawn.
TEST_F(BigMapDrawerTest, ADragMovesTheCullingRectangleWithTheViewBeforeAnyFrame)
{
    const BigMapViewRect kept = bigMapViewRect();
    // Brings the rectangle in line with the present centre and zoom, so that the starting edge is
    // right: 5000 - 960 = 4040, and 4440 after the drag.
    drawer->clampView();
    const float before = bigMapViewRect().x0;
    press(960, 540, -400, -300);
    EXPECT_FLOAT_EQ(drawer->centreX(), 5400);
    EXPECT_FLOAT_EQ(bigMapViewRect().x0, before + 400);
    EXPECT_FLOAT_EQ(bigMapViewRect().x1 - bigMapViewRect().x0, 1920);
    EXPECT_FLOAT_EQ((bigMapViewRect().y0 + bigMapViewRect().y1) / 2, drawer->centreY());
    bigMapViewRect() = kept;
}

TEST_F(BigMapDrawerTest, ADragPansByZoomTimesTheTravelAndTheNextFrameClosesTheMenu)
{
    for (float zoom : {1.f, 1.5f}) {
        drawer->setZoom(zoom);
        drawer->setCentre(5000, 3000);
        drawer->setPendingAction(CBigMapDrawer::kBrowsing);
        const int taps = drawer->taps();
        press(500, 400, 100, 50);
        // The map follows the finger, so the centre moves the other way. At zoom 1.5 a travel of
        // 100 by 50 takes it from 5000, 3000 to 4850, 2925.
        EXPECT_FLOAT_EQ(drawer->centreX(), 5000 - zoom * 100) << zoom;
        EXPECT_FLOAT_EQ(drawer->centreY(), 3000 - zoom * 50) << zoom;
        EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kDragged);
        EXPECT_EQ(drawer->taps(), taps) << "a drag is no tap";
        // The counters are read after the drag, so the growth checked below comes from
        // frameUpdate(): the drag leaves a code and the next frame acts on it.
        const int tips = screen.tipsHidden, menus = screen.menusClosed;
        drawer->frameUpdate(kFrame);
        EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kBrowsing);
        EXPECT_GT(screen.tipsHidden, tips);
        EXPECT_GT(screen.menusClosed, menus);
    }
}

TEST_F(BigMapDrawerTest, ADragDuringRouteChoicePansAndRouteChoiceSurvives)
{
    drawer->setPendingAction(CBigMapDrawer::kRouteChoice);
    press(500, 400, -60, 0);
    EXPECT_FLOAT_EQ(drawer->centreX(), 5060);
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kRouteDragged);
    // The first frame turns the dragged code back into route choice; the second shows that route
    // choice then stays, where a plain drag ends in browsing.
    drawer->frameUpdate(kFrame);
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kRouteChoice);
    drawer->frameUpdate(kFrame);
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kRouteChoice);
}

TEST_F(BigMapDrawerTest, WithAMenuOpenADragDoesNotPanAndATapOnlyPlaysTheSound)
{
    CBigMapSprite city(CBigMapSprite::kCity);
    float mx = 0, my = 0;
    drawer->screenToMap(500, 400, mx, my);
    city.addHotSpot(0, mx - 10, my - 10, mx + 10, my + 10, 0);
    drawer->setPendingAction(CBigMapDrawer::kMenuOpen);
    press(500, 400, 200, 100);
    EXPECT_FLOAT_EQ(drawer->centreX(), 5000);
    EXPECT_FLOAT_EQ(drawer->centreY(), 3000);
    const int taps = drawer->taps();
    press(500, 400);
    EXPECT_EQ(drawer->taps(), taps + 1);
    EXPECT_TRUE(screen.chooserCalls.empty()) << "no hits are collected while a menu is open";
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kMenuOpen);
}

TEST_F(BigMapDrawerTest, AMovementKeyKeepsRouteChoiceAndOtherwiseReturnsToBrowsing)
{
    struct Case {
        int code, after;
    } cases[] = {{4, 4}, {7, 0}, {1, 0}, {9, 0}, {3, 0}};
    // Of these codes 4 survives the key and the others drop to 0. The release ends the movement
    // before the next case.
    for (const Case& c : cases) {
        drawer->setPendingAction(c.code);
        drawer->onKeyPressed(kKeyUp);
        drawer->onKeyReleased(kKeyUp);
        EXPECT_EQ(drawer->pendingAction(), c.after) << "code " << c.code;
    }
    screen.visible = false;
    drawer->setPendingAction(7);
    drawer->onKeyPressed(kKeyUp);
    EXPECT_EQ(drawer->pendingAction(), 7) << "keys reach the map only while it is shown";
}

TEST_F(BigMapDrawerTest, TheToggleKeyHoldsAndReleasesTheDays)
{
    drawer->onKeyPressed(kKeyToggleDays);
    drawer->onKeyPressed(kKeyToggleDays);
    EXPECT_EQ(screen.pauses, (std::vector<int>{1, 0}));
}

TEST_F(BigMapDrawerTest, RequestCodesActEveryFrameOrOnce)
{
    struct Case {
        int code, after, tips, menus;
    } cases[] = {{0, 0, 1, 1}, {1, 1, 1, 0}, {2, 0, 0, 0}, {3, 0, 1, 1}, {4, 4, 1, 1},  {5, 0, 0, 0},
                 {6, 0, 0, 0}, {7, 7, 0, 1}, {8, 4, 1, 1}, {9, 9, 1, 0}, {12, 12, 0, 0}};
    // Two rows as examples: code 8 hides the tips, closes the menus and becomes 4, while code 7
    // closes the menus and stays 7, so it is still there for the next frame to act on.
    for (const Case& c : cases) {
        drawer->setPendingAction(c.code);
        const int tips = screen.tipsHidden, menus = screen.menusClosed;
        drawer->frameUpdate(kFrame);
        EXPECT_EQ(drawer->pendingAction(), c.after) << "code " << c.code;
        EXPECT_EQ(screen.tipsHidden - tips, c.tips) << "code " << c.code;
        EXPECT_EQ(screen.menusClosed - menus, c.menus) << "code " << c.code;
    }
    // Code 1 holds the days every frame, even after something let them run.
    drawer->setPendingAction(CBigMapDrawer::kMenuOpen);
    screen.pauses.clear();
    drawer->frameUpdate(kFrame);
    // Lets the days run without telling the drawer. The second 1 in the list shows that the hold
    // is asked for again and not just on the first frame.
    screen.paused = 0;
    drawer->frameUpdate(kFrame);
    EXPECT_EQ(screen.pauses, (std::vector<int>{1, 1}));
}

TEST_F(BigMapDrawerTest, WithAMenuOpenTheDaysOfTheMonthDoNotAdvance)
{
    setBigMapScreen(nullptr); // the world screen's own answers: the turn object's pause
    CTurnBased* turn = CTurnBased::getInstance();
    const int phase = turn->phase, paused = turn->paused, day = turn->day;
    turn->phase = 3;
    turn->paused = 0;
    drawer->setPendingAction(CBigMapDrawer::kMenuOpen);
    for (int i = 0; i < 30; ++i) {
        // The drawer goes first in each round, so the pause is in place before the turn object
        // gets its first time step. Thirty rounds of half a second make 15 seconds in which the
        // day must not change.
        drawer->frameUpdate(0.5f);
        turn->update(0.5f);
    }
    EXPECT_EQ(turn->isPaused(), 1);
    EXPECT_EQ(turn->day, day);
    turn->phase = phase;
    turn->paused = paused;
    setBigMapScreen(&screen);
}

TEST_F(BigMapDrawerTest, SpreadingFingersZoomOnEveryMoveUntilTheClampAndLiftingTheFirstEndsIt)
{
    drawer->touchBegan(1, 800, 500);
    drawer->touchBegan(2, 900, 500); // landing distance 100
    drawer->touchMoved(2, 1000, 500);
    EXPECT_NEAR(drawer->zoom(), 0.995f, 1e-5);
    // The same position counts again, since the spread is measured from the landing distance of
    // 100 and not from the last move. Each such move takes 0.005 off: 1, 0.995, 0.990. A hundred
    // more would reach 0.49, so the clamp has to stop them.
    drawer->touchMoved(2, 1000, 500); // the whole spread again
    EXPECT_NEAR(drawer->zoom(), 0.990f, 1e-5);
    for (int i = 0; i < 100; ++i)
        drawer->touchMoved(2, 1000, 500);
    EXPECT_FLOAT_EQ(drawer->zoom(), CBigMapDrawer::kMinZoom);
    EXPECT_EQ(drawer->tapCandidate(), 0);
    drawer->touchEnded(1, 800, 500);
    EXPECT_EQ(drawer->touchId(0), -1);
    EXPECT_EQ(drawer->touchId(1), -1) << "lifting the first finger forgets both";
    const float zoom = drawer->zoom();
    drawer->touchMoved(2, 1200, 500);
    EXPECT_FLOAT_EQ(drawer->zoom(), zoom) << "the second finger is no longer followed";
}

TEST_F(BigMapDrawerTest, ACancelledTouchLeavesTheNextTapWorking)
{
    CBigMapSprite city(CBigMapSprite::kCity);
    float mx = 0, my = 0;
    drawer->screenToMap(300, 300, mx, my);
    city.addHotSpot(0, mx - 10, my - 10, mx + 10, my + 10, 0);
    drawer->touchBegan(3, 700, 700);
    drawer->touchCancelled(3);
    EXPECT_EQ(drawer->touchId(0), -1);
    const int taps = drawer->taps();
    press(300, 300, 0, 0, 4);
    EXPECT_EQ(drawer->taps(), taps + 1) << "the cancelled touch does not count as a tap either";
    ASSERT_EQ(screen.chooserCalls.size(), 1u);
    EXPECT_EQ(screen.chooserCalls[0].size(), 1u);
}

TEST_F(BigMapDrawerTest, TapHitsSkipRefugeesAndCollectEveryOverlappingSprite)
{
    CBigMapSprite refugee(CBigMapSprite::kRefugee);
    CBigMapSprite city(CBigMapSprite::kCity);
    CBigMapSprite march(CBigMapSprite::kMarch);
    float mx = 0, my = 0;
    drawer->screenToMap(400, 400, mx, my);
    refugee.addHotSpot(0, mx - 5, my - 5, mx + 5, my + 5, 0);
    press(400, 400);
    ASSERT_EQ(screen.chooserCalls.size(), 1u);
    EXPECT_TRUE(screen.chooserCalls[0].empty()) << "a refugee drawer alone gives no hit";
    city.addHotSpot(0, mx - 20, my - 20, mx + 20, my + 20, 1); // the skip-hover flag does not keep it out
    march.addHotSpot(0, mx - 8, my - 8, mx + 8, my + 8, 0);
    press(400, 400);
    ASSERT_EQ(screen.chooserCalls.size(), 2u);
    ASSERT_EQ(screen.chooserCalls[1].size(), 2u);
    // Hits come in the order in which the regions were added, city before march, and the smaller
    // region does not hide the larger one.
    EXPECT_EQ(screen.chooserCalls[1][0].sprite, &city);
    EXPECT_EQ(screen.chooserCalls[1][1].sprite, &march);
    // Hovering takes the first region that does not skip it, refugees included.
    CBigMapHotspots::getInstance()->hoverTest(400, 400);
    // The refugee's region was added first and its flag is 0, so hovering stops at it; the city's
    // flag of 1 makes hovering pass the city by.
    EXPECT_EQ(CBigMapHotspots::getInstance()->hovered(), &refugee);
    // One hit, selected, opens the sprite's menu.
    CBigMapHotspots::getInstance()->selectHit(screen.chooserCalls[1][1]);
    EXPECT_EQ(screen.menusFor, (std::vector<CBigMapSprite*>{&march}));
    EXPECT_EQ(CBigMapHotspots::getInstance()->selected(), &march);
}

TEST_F(BigMapDrawerTest, ScreenAndMapPointsConvertBothWays)
{
    drawer->setZoom(1.25f);
    drawer->setCentre(4000, 2000);
    float mx = 0, my = 0, sx = 0, sy = 0;
    // The middle of the 1920 by 1080 window maps to the centre at any zoom. The next point lies
    // 860 pixels left of the middle, which is 860 * 1.25 = 1075 map pixels, so its x is 2925.
    drawer->screenToMap(960, 540, mx, my);
    EXPECT_FLOAT_EQ(mx, 4000);
    EXPECT_FLOAT_EQ(my, 2000);
    drawer->screenToMap(100, 200, mx, my);
    drawer->mapToScreen(mx, my, sx, sy);
    EXPECT_NEAR(sx, 100, 1e-3);
    EXPECT_NEAR(sy, 1080 - 200, 1e-3) << "back with y from the bottom";
}
