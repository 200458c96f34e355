/*
 * Checks how a path is built as a list of tiles and then used up step by step, each step moving
 * the work it was built for. A step answers 0 while it moves the work and 1 on arrival, which
 * leaves the position alone. Tests set the type before building, since that puts the work on its
 * city, where the list begins. The last test runs the same walk through the work's own update.
 */
#include "WorksFixture.h"

#include "general/works/CBackWalkPath.h"
#include "general/works/CWalkPath.h"
#include "world/CCity.h"

namespace {

class WalkPaths : public WorksFixture {
protected:
    // Steps until arrival; the tiles the work stood on after each step.
    static std::vector<CWalkPath::Tile> walk(CWalkPath& path, CWork& w)
    {
        std::vector<CWalkPath::Tile> visited;
        // The answer 1 adds no tile, and the bound of 100 stops a path that never arrives.
        // Positions are in pixels, 36 to a tile.
        for (int k = 0; k < 100 && path.step() == 0; ++k)
            visited.emplace_back(w.posx / 36, w.posy / 36);
        return visited;
    }
};

TEST_F(WalkPaths, TheListFollowsTheRoadAndEndsOnTheGoal)
{
    CWork& w = workOf(officer(1));
    w.setType(32);
    CWalkPath path;
    path.build(&w, city(3));
    ASSERT_FALSE(path.getTiles().empty());
    EXPECT_EQ(path.getTiles().back(), (CWalkPath::Tile{11, 5}));
    EXPECT_EQ(path.getStepMode(), 2);
    for (const auto& [x, y] : path.getTiles())
        EXPECT_EQ(y, 5) << "the road row";
}

TEST_F(WalkPaths, ModeOneAndModeTwoOverOddAndEvenLists)
{
    struct Case {
        int mode;
        int goalCity;
        std::size_t steps;
    };
    // City 1 stands on x 5: city 2 is 3 tiles on, city 3 six; the list holds the road, start included, and
    // the goal once more.
    for (const Case& c : {Case{1, 2, 5}, Case{2, 2, 3}, Case{1, 3, 8}, Case{2, 3, 4}}) {
        CWork& w = workOf(officer(1));
        w.setType(32);
        CWalkPath path;
        path.setStepMode(c.mode);
        path.build(&w, city(c.goalCity));
        // City 2 gives x 5, 6, 7, 8 and 8 again: five steps in mode one, and three in mode two,
        // where the last takes the single tile left. City 3 gives eight tiles, so eight steps or
        // four.
        const std::size_t tiles = path.getTiles().size();
        const auto visited = walk(path, w);
        EXPECT_EQ(visited.size(), c.steps) << "mode " << c.mode << " over " << tiles;
        ASSERT_FALSE(visited.empty());
        EXPECT_EQ(visited.back(), (CWalkPath::Tile{city(c.goalCity)->PosX, 5})) << "always ends on the goal";
    }
}

TEST_F(WalkPaths, NoRouteLeavesOnlyTheGoal)
{
    // No road leads to this city, so the list holds its tile alone and the first step sets the
    // work there in one jump.
    CCity* island = addExtraCity(120, 22, 1);
    CWork& w = workOf(officer(1));
    w.setType(32);
    CWalkPath path;
    path.build(&w, island);
    ASSERT_EQ(path.getTiles().size(), 1u);
    EXPECT_EQ(path.step(), 0);
    EXPECT_EQ(w.posx, 22 * 36);
    EXPECT_EQ(w.posy, 36);
    EXPECT_EQ(path.step(), 1);
    EXPECT_EQ(w.posx, 22 * 36) << "arrival leaves the position";
}

TEST_F(WalkPaths, AWorkOnItsGoalStepsOntoItThenArrives)
{
    CWork& w = workOf(officer(2));
    w.setType(12);
    CBackWalkPath path;
    path.build(&w);
    EXPECT_EQ(path.step(), 0);
    EXPECT_EQ(w.posx, city(2)->getMapPosition().first);
    EXPECT_TRUE(path.hasArrived());
    // A missing path answers like one that has arrived.
    EXPECT_EQ(stepBackPath(nullptr), 1);
}

TEST_F(WalkPaths, HasArrivedWithinTenPixels)
{
    CWork& w = workOf(officer(2));
    w.setType(12);
    CBackWalkPath path;
    path.build(&w);
    const auto [x, y] = city(2)->getMapPosition();
    // Each axis is checked by itself and 10 still counts: 10 and -10 arrive although the straight
    // distance is about 14, while 11 on one axis alone does not.
    for (const auto& [dx, dy, arrived] : {std::tuple{10, -10, true}, std::tuple{11, 0, false}, std::tuple{0, -11, false}}) {
        w.posx = x + dx;
        w.posy = y + dy;
        EXPECT_EQ(path.hasArrived(), arrived) << dx << "," << dy;
    }
}

TEST_F(WalkPaths, ABackPathWhoseCityChangedIsRebuiltInTheSameUpdate)
{
    CGeneral* g = officer(1);
    CWork& w = workOf(g);
    w.startGoToCity(city(2));
    EXPECT_EQ(w.update(1, 0.f), 0);
    ASSERT_EQ(g->getCity(), city(2));
    // He is moved again while on the road: the walk must head for city 1 once the list for city 2 is spent.
    city(2)->removeGeneral(g, false);
    city(1)->addOfficer(g);
    int answer = 0;
    // The first answer other than 0 ends the loop. If the walk never finished, the day limit would
    // leave 0 and fail the check below.
    for (int day = 2; day < 20 && answer == 0; ++day)
        answer = w.update(day, 0.f);
    EXPECT_EQ(answer, 3);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(w.posx, city(1)->getMapPosition().first);
}

} // namespace
