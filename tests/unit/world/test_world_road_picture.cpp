#include "../common/CommonTestFiles.h"
#include "../common/FatalStopCapture.h"

#include "world/CWorldRoad.h"

#include "platform/CCImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kW = 8;
constexpr int kH = 6;

// An 8 x 6 picture, opaque white but for an opaque black wall at column 4, rows 0..4 (row 5 stays open), and
// one opaque black cell at (1, 5).
std::vector<unsigned char> roadPixels()
{
    std::vector<unsigned char> pixels(kW * kH * 4, 255);
    auto black = [&](int x, int y) {
        unsigned char* p = &pixels[(y * kW + x) * 4];
        p[0] = p[1] = p[2] = 0;
        p[3] = 255;
    };
    for (int y = 0; y <= 4; ++y)
        black(4, y);
    black(1, 5);
    return pixels;
}

std::string writePicture(const std::filesystem::path& folder)
{
    std::vector<unsigned char> pixels = roadPixels();
    auto* image = new cocos2d::Image;
    const std::string path = (folder / "worldpath.png").string();
    const bool ok = image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), kW, kH, 8) &&
                    image->saveToFile(path, false);
    image->release();
    return ok ? path : std::string();
}

// The step costs of a route as the finder counts them: 10 straight, 14 diagonal.
int routeCost(const std::vector<CWorldRoad::Cell>& route)
{
    int cost = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const bool diagonal = route[i].first != route[i - 1].first && route[i].second != route[i - 1].second;
        cost += diagonal ? 14 : 10;
    }
    return cost;
}

class WorldRoadPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = writePicture(std::filesystem::path(folder.path()));
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(road.loadFile(path.c_str()));
    }

    // Blocks exactly these cells on the grid under test, and loads fresh, a grid that has answered nothing,
    // with the same blocks.
    void blockOnly(const std::vector<CWorldRoad::Cell>& blocked, CWorldRoad& fresh)
    {
        road.clearBlockedCells();
        road.setBlockedCells(blocked);
        ASSERT_TRUE(fresh.loadFile(path.c_str()));
        fresh.setBlockedCells(blocked);
    }

    TempFolder folder{"worldroad"};
    std::string path;
    CWorldRoad road;
};

} // namespace

TEST_F(WorldRoadPicture, RoutesFollowTheOpaqueBlackOfThePicture)
{
    ASSERT_EQ(road.width(), kW);
    ASSERT_EQ(road.height(), kH);
    std::vector<CWorldRoad::Cell> route;
    EXPECT_EQ(road.findRoute({2, 2}, {2, 2}, &route), 0) << "the same cell";
    EXPECT_TRUE(route.empty());
    EXPECT_EQ(road.findRoute({0, 0}, {4, 2}, &route), 0) << "a goal on opaque black";
    EXPECT_TRUE(route.empty());
    EXPECT_TRUE(road.isRoad(0, 0)) << "white is passable";
    EXPECT_FALSE(road.isRoad(1, 5));

    // Around the wall through its one gap in the bottom row.
    const int steps = road.findRoute({2, 0}, {6, 0}, &route);
    ASSERT_GT(steps, 0);
    EXPECT_EQ(static_cast<int>(route.size()), steps + 1);
    EXPECT_EQ(route.front(), CWorldRoad::Cell(2, 0));
    EXPECT_EQ(route.back(), CWorldRoad::Cell(6, 0));
    EXPECT_NE(std::find(route.begin(), route.end(), CWorldRoad::Cell(4, 5)), route.end());
    for (const CWorldRoad::Cell& cell : route)
        EXPECT_TRUE(road.isRoad(cell.first, cell.second)) << cell.first << "," << cell.second;
}

TEST_F(WorldRoadPicture, StraightStepsCostTenAndDiagonalOnesFourteen)
{
    struct Case {
        CWorldRoad::Cell from, to;
        int steps;
        int cost;
    };
    const Case cases[] = {
        {{0, 0}, {3, 0}, 3, 30},
        {{0, 0}, {2, 2}, 2, 28},
        {{0, 0}, {3, 1}, 3, 34},
    };
    for (const Case& c : cases) {
        std::vector<CWorldRoad::Cell> route;
        EXPECT_EQ(road.findRoute(c.from, c.to, &route), c.steps) << c.to.first << "," << c.to.second;
        EXPECT_EQ(routeCost(route), c.cost) << c.to.first << "," << c.to.second;
    }
}

TEST_F(WorldRoadPicture, BlockedCellsAreAvoidedUntilCleared)
{
    std::vector<CWorldRoad::Cell> route;
    road.setBlockedCells({{4, 5}});
    EXPECT_EQ(road.findRoute({2, 0}, {6, 0}, &route), 0) << "the only gap is blocked";
    EXPECT_EQ(road.findRoute({0, 0}, {4, 5}, &route), 0) << "a blocked goal";
    road.clearBlockedCells();
    EXPECT_GT(road.findRoute({2, 0}, {6, 0}, &route), 0);
}

// An answer is given again while the cells its search looked at are blocked as they were; a block anywhere
// it looked searches anew, and every answer is the one a grid that has answered nothing before gives.
TEST_F(WorldRoadPicture, AnAnswerIsKeptWhileTheCellsItLookedAtAreBlockedAsThen)
{
    struct Step {
        std::vector<CWorldRoad::Cell> blocked;
        CWorldRoad::Cell from, to;
        bool searched; // a search runs, else the table answers
        const char* what;
    };
    const Step steps[] = {
        {{}, {2, 0}, {6, 0}, true, "the first ask"},
        {{{4, 5}}, {2, 0}, {6, 0}, true, "the only gap blocked"},
        {{}, {2, 0}, {6, 0}, false, "the gap open again: the first answer"},
        {{{4, 5}}, {2, 0}, {6, 0}, false, "the gap blocked again: the second answer"},
        {{}, {2, 0}, {3, 0}, true, "a neighbour: the search looks around the start only"},
        {{{7, 5}}, {2, 0}, {3, 0}, false, "a block the search never looked at"},
        {{{7, 5}, {3, 1}}, {2, 0}, {3, 0}, true, "a block beside the start, where it looked"},
        {{{3, 1}, {7, 5}}, {2, 0}, {3, 0}, false, "the same blocks set in another order"},
    };
    for (const Step& step : steps) {
        CWorldRoad fresh;
        blockOnly(step.blocked, fresh);
        std::vector<CWorldRoad::Cell> kept, searched;
        const std::uint64_t before = road.searchesRun();
        EXPECT_EQ(road.findRoute(step.from, step.to, &kept), fresh.findRoute(step.from, step.to, &searched))
            << step.what;
        EXPECT_EQ(kept, searched) << step.what;
        EXPECT_EQ(road.searchesRun() - before, step.searched ? 1u : 0u) << step.what;
    }
    EXPECT_EQ(road.answersKept(), 4u);
    EXPECT_EQ(road.answerCount(), 4u);

    // Emptied, or with a grid loaded again, the table searches anew and answers the same.
    road.clearBlockedCells();
    std::vector<CWorldRoad::Cell> first, again;
    const int length = road.findRoute({2, 0}, {6, 0}, &first);
    road.forgetAnswers();
    EXPECT_EQ(road.answerCount(), 0u);
    EXPECT_EQ(road.findRoute({2, 0}, {6, 0}, &again), length);
    EXPECT_EQ(again, first);
    EXPECT_EQ(road.searchesRun(), 1u);
    ASSERT_TRUE(road.loadFile(path.c_str()));
    EXPECT_EQ(road.findRoute({2, 0}, {6, 0}, nullptr), length);
    EXPECT_EQ(road.searchesRun(), 1u);
}

// Whether there is a route is what a search says, with or without a route kept for the same ends, and with the
// kept route's cells open or blocked now.
TEST_F(WorldRoadPicture, WhetherARouteExistsIsWhatTheSearchSays)
{
    struct Step {
        std::vector<CWorldRoad::Cell> blocked;
        CWorldRoad::Cell from, to;
        bool route;
        const char* what;
    };
    const Step steps[] = {
        {{}, {2, 0}, {6, 0}, true, "nothing kept yet"},
        {{}, {2, 0}, {6, 0}, true, "the kept route"},
        {{{7, 5}}, {2, 0}, {6, 0}, true, "a block off the kept route"},
        {{{4, 5}}, {2, 0}, {6, 0}, false, "the only gap blocked, on the kept route"},
        {{{6, 0}}, {2, 0}, {6, 0}, false, "the target blocked"},
        {{}, {2, 2}, {2, 2}, false, "the same cell"},
        {{}, {0, 0}, {4, 2}, false, "a target off the road"},
        {{}, {-1, 0}, {6, 0}, false, "a start off the grid"},
        {{}, {6, 0}, {2, 0}, true, "the kept route walked back"},
        {{{4, 5}}, {6, 0}, {2, 0}, false, "the way back with the gap blocked"},
    };
    for (const Step& step : steps) {
        CWorldRoad fresh;
        blockOnly(step.blocked, fresh);
        EXPECT_EQ(fresh.findRoute(step.from, step.to, nullptr) > 0, step.route) << step.what;
        EXPECT_EQ(road.hasRoute(step.from, step.to), step.route) << step.what;
    }
    // A kept route answers without a search, either way.
    road.clearBlockedCells();
    road.forgetAnswers();
    ASSERT_GT(road.findRoute({2, 0}, {6, 0}, nullptr), 0);
    const std::uint64_t before = road.searchesRun();
    EXPECT_TRUE(road.hasRoute({2, 0}, {6, 0}));
    EXPECT_TRUE(road.hasRoute({6, 0}, {2, 0}));
    EXPECT_EQ(road.searchesRun(), before);
}

TEST_F(WorldRoadPicture, AMissingOrBrokenPictureStopsTheLoad)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 40u);
    const std::string truncated = (std::filesystem::path(folder.path()) / "truncated.png").string();
    std::ofstream(truncated, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    const std::string garbage = (std::filesystem::path(folder.path()) / "garbage.png").string();
    std::ofstream(garbage, std::ios::binary) << "not a picture at all";
    for (const std::string& broken :
         {truncated, garbage, (std::filesystem::path(folder.path()) / "missing.png").string()}) {
        FatalStopCapture stop;
        CWorldRoad other;
        EXPECT_THROW(other.loadOrStop(broken.c_str()), FatalStop) << broken;
        EXPECT_EQ(stop.boxes, 1) << broken;
        EXPECT_NE(stop.text.find(broken), std::string::npos) << stop.text;
    }
    // A good picture loads without a stop.
    FatalStopCapture stop;
    CWorldRoad good;
    good.loadOrStop(path.c_str());
    EXPECT_EQ(stop.boxes, 0);
    EXPECT_EQ(good.width(), kW);
}

// On a grid rows of more than one word wide, with walls that part it, whether there is a route is what a fresh
// search says, under changing blocks: the same ends asked again and again, so the roads kept for them are put
// to the test as well.
TEST(WorldRoadRoutes, WhetherARouteExistsOnAWideGridIsWhatTheSearchSays)
{
    constexpr int kWide = 150;
    constexpr int kTall = 41;
    std::mt19937 draws(7);
    std::vector<unsigned char> pixels(kWide * kTall * 4, 255);
    for (int y = 0; y < kTall; ++y)
        for (int x = 0; x < kWide; ++x)
            // Scattered rocks, and walls at columns 63/64 and 127 with a few gaps.
            if (draws() % 100 < 30 || ((x == 64 || x == 127) && draws() % 100 < 90) || (x == 63 && y % 7 != 3)) {
                unsigned char* p = &pixels[static_cast<std::size_t>((y * kWide + x) * 4)];
                p[0] = p[1] = p[2] = 0;
            }
    auto* image = new cocos2d::Image;
    ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), kWide, kTall, 8));
    CWorldRoad road;
    ASSERT_TRUE(road.loadImage(*image));
    std::vector<CWorldRoad::Cell> roadCells;
    for (int y = 0; y < kTall; ++y)
        for (int x = 0; x < kWide; ++x)
            if (road.isRoad(x, y))
                roadCells.push_back({x, y});
    auto anyRoadCell = [&] { return roadCells[draws() % roadCells.size()]; };
    std::vector<std::pair<CWorldRoad::Cell, CWorldRoad::Cell>> ends;
    for (int n = 0; n < 12; ++n)
        ends.emplace_back(anyRoadCell(), anyRoadCell());
    int routes = 0;
    int none = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<CWorldRoad::Cell> blocked;
        const int count = static_cast<int>(draws() % 200);
        for (int k = 0; k < count; ++k)
            blocked.push_back(anyRoadCell());
        CWorldRoad fresh;
        ASSERT_TRUE(fresh.loadImage(*image));
        fresh.setBlockedCells(blocked);
        road.clearBlockedCells();
        road.setBlockedCells(blocked);
        for (const auto& [from, to] : ends) {
            const bool route = fresh.findRoute(from, to, nullptr) > 0;
            EXPECT_EQ(road.hasRoute(from, to), route)
                << "round " << round << ": " << from.first << "," << from.second << " to " << to.first << ","
                << to.second;
            ++(route ? routes : none);
        }
    }
    image->release();
    // Both answers were put to the test.
    EXPECT_GT(routes, 0);
    EXPECT_GT(none, 0);
}

// The searches' answers and the roads walked for hasRoute share one table: asked about every pair of cells of
// an open grid, it runs over and empties itself, and before, across and after that it answers as a grid that
// has answered nothing before, with blocks coming and going.
TEST(WorldRoadRoutes, ATableThatRunsOverAnswersAsAFreshGrid)
{
    constexpr int kSide = 12;
    std::vector<unsigned char> pixels(kSide * kSide * 4, 255);
    auto* image = new cocos2d::Image;
    ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), kSide, kSide, 8));
    CWorldRoad road;
    ASSERT_TRUE(road.loadImage(*image));
    std::vector<CWorldRoad::Cell> cells;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            cells.push_back({x, y});
    std::mt19937 draws(11);
    auto compare = [&](CWorldRoad::Cell from, CWorldRoad::Cell to, const char* what) {
        CWorldRoad fresh;
        ASSERT_TRUE(fresh.loadImage(*image));
        std::vector<CWorldRoad::Cell> blocked;
        for (int k = 0; k < 6; ++k)
            blocked.push_back(cells[draws() % cells.size()]);
        fresh.setBlockedCells(blocked);
        road.setBlockedCells(blocked);
        std::vector<CWorldRoad::Cell> kept, searched;
        const int steps = fresh.findRoute(from, to, &searched);
        EXPECT_EQ(road.hasRoute(from, to), steps > 0) << what;
        EXPECT_EQ(road.findRoute(from, to, &kept), steps) << what;
        EXPECT_EQ(kept, searched) << what;
        road.clearBlockedCells();
    };
    // Every pair walked for hasRoute, then searched: more than the table holds.
    std::size_t mostAnswers = 0;
    bool emptied = false;
    for (bool search : {false, true})
        for (std::size_t k = 0; k < cells.size() * cells.size(); ++k) {
            const CWorldRoad::Cell from = cells[k / cells.size()];
            const CWorldRoad::Cell to = cells[k % cells.size()];
            if (search)
                road.findRoute(from, to, nullptr);
            else
                EXPECT_EQ(road.hasRoute(from, to), from != to);
            emptied = emptied || road.answerCount() < mostAnswers;
            mostAnswers = std::max(mostAnswers, road.answerCount());
            if (k % 997 == 0)
                compare(from, to, search ? "searching" : "walking");
        }
    EXPECT_TRUE(emptied);
    for (int n = 0; n < 50; ++n)
        compare(cells[draws() % cells.size()], cells[draws() % cells.size()], "after");
    image->release();
}
