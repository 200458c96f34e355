/*
 * Drives the route overlay over a small road grid: building its quads, colouring a choice or a
 * route, turning a click into a picked cell, and running the mark's animation. A click goes from
 * window to map to cell and, if the cell is a listed destination, on to the delegate, which the
 * fixture records in picks. The overlay is a singleton, so the fixture sets its work and delegate
 * before each test and releases it afterwards. The last tests go through the drawer and the world
 * screen instead of calling the overlay directly.
 */
#include "WorldFixture.h"

#include "BigMapFixture.h"

#include "bigmap/CBigMapRouteOverlay.h"
#include "common/Delegate.h"
#include "general/CWork.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// The ring world's tiny road picture as the run's road grid.
using Cell = CBigMapRouteOverlay::Cell;

// The overlay on the tiny road (row 5 from column 0 to 24, a bypass on row 7), the drawer's window on map
// pixels one to one: window (sx, sy) is map (sx, sy).
class RouteOverlayTest : public BigMapDrawerTest {
protected:
    void SetUp() override
    {
        BigMapDrawerTest::SetUp();
        ASSERT_TRUE(TinyRoad::loadTinyRoad());
        drawer->setCentre(960, 540);
        overlay = CBigMapRouteOverlay::getInstance();
        // The grid is made from the road picture, so the picture has to be loaded first.
        overlay->buildGrid();
        overlay->setWork(&work);
        overlay->setChoiceDelegate(new galehold::CFunctionDelegate<CWork*, int, int>(
            [this](CWork* w, int c, int r) { picks.emplace_back(w, c, r); }));
    }
    void TearDown() override
    {
        // The delegate captures this fixture, so it is withdrawn before the fixture goes away.
        overlay->setChoiceDelegate(nullptr);
        overlay->release();
        BigMapDrawerTest::TearDown();
    }
    // Reads the first vertex of the quad. The -1 for a cell without a quad differs from both 0
    // (transparent) and 1 (shown).
    float alphaOf(int c, int r) const
    {
        const TEffectVertex* q = overlay->cellQuad(c, r);
        return q ? q->a : -1;
    }

    CBigMapRouteOverlay* overlay = nullptr;
    CWork work;
    std::vector<std::tuple<CWork*, int, int>> picks;
};

TEST_F(RouteOverlayTest, TheGridHasAQuadForEveryPassableCellOnly)
{
    EXPECT_NE(overlay->cellQuad(0, 5), nullptr);
    EXPECT_NE(overlay->cellQuad(4, 6), nullptr);
    EXPECT_EQ(overlay->cellQuad(5, 6), nullptr);
    const TEffectVertex* q = overlay->cellQuad(6, 5);
    ASSERT_NE(q, nullptr);
    // Cells are 36 map pixels wide and centred on 36 times their index: column 6 starts at 216 -
    // 18 = 198, and row 5 ends at 180 + 18 = 198.
    EXPECT_FLOAT_EQ(q[0].x, 36 * 6 - 18);
    EXPECT_FLOAT_EQ(q[2].y, 36 * 5 + 18);
    // A freshly built quad exists but is transparent until a choice or route colours it.
    EXPECT_FLOAT_EQ(q[0].a, 0);
    // Frame 6 of the mark.
    EXPECT_FLOAT_EQ(q[0].u, 965 / 1024.f);
    EXPECT_FLOAT_EQ(q[0].v, 346 / 1024.f);
    EXPECT_FALSE(overlay->shown());
}

TEST_F(RouteOverlayTest, AChoiceColoursItsListsAndAnEmptyOneOnlyHides)
{
    // Cell (5, 6) has no quad, as the grid test shows, yet it still counts among the three
    // destinations below.
    const std::vector<Cell> dest{{6, 5}, {7, 5}, {5, 6}};
    const std::vector<Cell> blue{{8, 5}};
    const std::vector<Cell> red{{7, 5}};
    overlay->showChoice(5, 5, &dest, &blue, &red);
    EXPECT_TRUE(overlay->shown());
    const TEffectVertex* green = overlay->cellQuad(6, 5);
    EXPECT_FLOAT_EQ(green->g, 1);
    EXPECT_FLOAT_EQ(green->r, 0);
    EXPECT_FLOAT_EQ(overlay->cellQuad(8, 5)->b, 1);
    // Listed as a destination and as red: red, yet still clickable.
    const TEffectVertex* both = overlay->cellQuad(7, 5);
    EXPECT_FLOAT_EQ(both->r, 1);
    EXPECT_FLOAT_EQ(both->g, 0);
    EXPECT_EQ(overlay->destinations().size(), 3u);
    // The centre of cell (7, 5), at map point (252, 180).
    overlay->clickChoice(36 * 7, 36 * 5);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0], std::make_tuple(&work, 7, 5));
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kRoutePicked);
    EXPECT_FALSE(overlay->shown());

    overlay->showChoice(5, 5, &dest, nullptr, nullptr);
    const std::vector<Cell> none;
    // An empty or null destination list ends the choice without recolouring: cell (6, 5) keeps the
    // alpha of 1 from the call before, so shown() and the quads' alpha are separate states.
    overlay->showChoice(5, 5, &none, nullptr, nullptr);
    EXPECT_FALSE(overlay->shown());
    EXPECT_FLOAT_EQ(alphaOf(6, 5), 1);
    overlay->showChoice(5, 5, nullptr, nullptr, nullptr);
    EXPECT_FALSE(overlay->shown());
}

TEST_F(RouteOverlayTest, ATapOnTheBorderOfTwoDestinationsPicksTheFirstListed)
{
    // Cells 6 and 7 of row 5 meet at x 234; a cell without a quad is clickable too.
    const std::vector<Cell> dest{{7, 5}, {6, 5}, {5, 6}};
    // Column 7 is listed before column 6, so the shared edge (36 * 6 + 18 = 36 * 7 - 18 = 234)
    // goes to 7. The choice is shown again before each further click because a pick hides it.
    overlay->showChoice(5, 5, &dest, nullptr, nullptr);
    overlay->clickChoice(234, 180);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(std::get<1>(picks[0]), 7);
    overlay->showChoice(5, 5, &dest, nullptr, nullptr);
    overlay->clickChoice(180, 216);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1], std::make_tuple(&work, 5, 6));
    // Beside every destination nothing happens and the choice goes on.
    overlay->showChoice(5, 5, &dest, nullptr, nullptr);
    // x 400 falls in column 11, which spans 378 to 414 and is not a destination.
    overlay->clickChoice(400, 180);
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_TRUE(overlay->shown());
    // Without a delegate a pick ends the choice with no result.
    overlay->setChoiceDelegate(nullptr);
    overlay->clickChoice(234, 180);
    EXPECT_FALSE(overlay->shown());
    EXPECT_EQ(picks.size(), 2u);
}

TEST_F(RouteOverlayTest, TheMarkRunsSeventeenFramesAndStartsOverAtZero)
{
    // Cell (30, 30) lies off the tiny road and has to be passed over without harm.
    const std::vector<Cell> route{{6, 5}, {7, 5}, {30, 30}};
    overlay->showRoute(&route);
    EXPECT_TRUE(overlay->shown());
    // The checks agree with 0.05 per frame: 0.8 gives frame 16, the last of seventeen. Another 0.1
    // runs past the end, and the clock restarts at exactly 0 with no remainder carried over.
    overlay->animate(0.8f);
    EXPECT_EQ(overlay->markFrame(), 16);
    EXPECT_FLOAT_EQ(overlay->cellQuad(7, 5)->u, 170 / 1024.f);
    // Six vertices for each of the 40 cells of the grid, whatever the length of the route.
    EXPECT_EQ(overlay->gridGeometry()->vertexCount(), 40 * 6);
    overlay->animate(0.1f);
    EXPECT_EQ(overlay->markFrame(), 0);
    EXPECT_FLOAT_EQ(overlay->markClock(), 0);
    EXPECT_FLOAT_EQ(overlay->cellQuad(7, 5)->u, 968 / 1024.f);
    EXPECT_FLOAT_EQ(overlay->cellQuad(7, 5)->v, 106 / 1024.f);
    overlay->animate(0.06f);
    EXPECT_EQ(overlay->markFrame(), 1);
    // A clock that runs backwards starts over.
    overlay->animate(-5);
    EXPECT_EQ(overlay->markFrame(), 0);
    overlay->showRoute(nullptr);
    EXPECT_FALSE(overlay->shown());
}

TEST_F(RouteOverlayTest, AShownRouteIsGreenButATapWhileDetailsAreShownOnlySounds)
{
    const std::vector<Cell> route{{6, 5}, {7, 5}};
    overlay->showRoute(&route);
    EXPECT_FLOAT_EQ(overlay->cellQuad(6, 5)->g, 1);
    EXPECT_FLOAT_EQ(alphaOf(7, 5), 1);
    // The pending action decides where a tap goes: with kDetails it is counted but not passed to
    // the screen, with kRouteChoice the same tap reaches it.
    drawer->setPendingAction(CBigMapDrawer::kDetails);
    const int taps = drawer->taps();
    press(36 * 6, 36 * 5);
    EXPECT_EQ(drawer->taps(), taps + 1);
    EXPECT_EQ(screen.routeClicks, 0);
    drawer->setPendingAction(CBigMapDrawer::kRouteChoice);
    press(36 * 6, 36 * 5);
    EXPECT_EQ(screen.routeClicks, 1);
}

TEST_F(RouteOverlayTest, TheWorldScreensAnswersPickAndHideThroughTheOverlay)
{
    // Setting null makes bigMapScreen() answer with the world's own screen instead of the
    // recording one, which is kept here and put back at the end.
    IBigMapScreen* recording = setBigMapScreen(nullptr);
    const std::vector<Cell> dest{{6, 5}};
    overlay->showChoice(5, 5, &dest, nullptr, nullptr);
    bigMapScreen()->clickRouteChoice(36 * 6, 36 * 5);
    EXPECT_EQ(picks.size(), 1u);
    overlay->showRoute(&dest);
    bigMapScreen()->hideRoute();
    EXPECT_FALSE(overlay->shown());
    setBigMapScreen(recording);
}

} // namespace
