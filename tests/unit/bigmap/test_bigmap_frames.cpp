/*
 * Checks how the big map chooses and places one frame of a moving figure, and how the pool hands
 * out, shares and drops the frame lists behind it. The frame rule tests read small lists from text
 * built in memory and pass in a clock that the rule advances and wraps. The pool tests work on
 * process-wide singletons, the pool and the sprite cache, so they begin with releaseAll, and the
 * first compares cache sizes with the one it found. That test needs the sample world's lists; the
 * second writes its own files.
 */
#include "../common/CommonTestFiles.h"
#include "bigmap/BigMapFrameRule.h"
#include "bigmap/CWorkDrawerPool.h"
#include "common/SpriteRes.h"

#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// A frame list with actions 10 to 13 (skill0 to skill3), every sequence holding `frames` frames; each frame's
// x is its index.
std::string listText(int version, int frames, float speed = 10)
{
    // With `frames` at 0 the four sequences are still written, but empty, so the list reads well
    // and has nothing to draw.
    std::string sequences;
    for (int row = 0; row < 4; ++row) {
        sequences += "<sequence width=\"32\" height=\"40\" anchorx=\"16\" anchory=\"36\">";
        for (int f = 0; f < frames; ++f)
            sequences += "<frame x=\"" + std::to_string(f) +
                         "\" y=\"30\" w=\"16\" h=\"2\" l=\"0.1\" t=\"0.2\" r=\"0.3\" b=\"0.4\" texture=\"a.png\"/>";
        sequences += "</sequence>";
    }
    std::string actions = "<action name=\"stand\" speed=\"1\"><sequence/></action>";
    // The actions are numbered by name, not by place: skill0 stands second in the text and is
    // still action 10.
    for (const char* name : {"skill0", "skill1", "skill2", "skill3"})
        actions += std::string("<action name=\"") + name + "\" speed=\"" + std::to_string(speed) + "\">" + sequences +
                   "</action>";
    return "<sprite version=\"" + std::to_string(version) + "\">" + actions + "</sprite>";
}

std::unique_ptr<CSpriteRes> list(int version, int frames, int fightPoses = 0)
{
    auto res = std::make_unique<CSpriteRes>();
    if (!res->readText(listText(version, frames), "test list", false))
        return nullptr;
    // The text written here carries no such value, so it is set by hand once the reading has
    // succeeded.
    res->fightPoses = fightPoses;
    return res;
}

} // namespace

TEST(BigMapFrameRule, TheFacingPicksTheActionAndRow)
{
    // Odd facings use action 10 and even ones 11, facings 1 and 2 share row 0, 3 and 4 row 1, and
    // so on. The number wraps at 8: 15 and -1 count as 7, and 0 lands on the row of 8. In C++ -1 %
    // 8 is -1, so a bare remainder would not do for the negative case.
    struct Case {
        int facing, action, row;
    } cases[] = {{0, 11, 3}, {1, 10, 0}, {2, 11, 0}, {3, 10, 1},  {4, 11, 1}, {5, 10, 2},
                 {6, 11, 2}, {7, 10, 3}, {8, 11, 3}, {15, 10, 3}, {-1, 10, 3}};
    for (const Case& c : cases) {
        int action = 0, row = 0;
        bigMapFacingAction(c.facing, action, row);
        EXPECT_EQ(action, c.action) << c.facing;
        EXPECT_EQ(row, c.row) << c.facing;
    }
}

TEST(BigMapFrameRule, OnlyListsWithFightPosesFightWhenEngaged)
{
    auto transport = list(4, 5, 0);
    auto own = list(4, 5, 1);
    ASSERT_TRUE(transport && own);
    float clock = 0;
    EXPECT_EQ(buildBigMapFrameQuad(*transport, 7, 2, clock, 0, 0, 0, 1, false).action, 10);
    EXPECT_EQ(buildBigMapFrameQuad(*transport, 0, 2, clock, 0, 0, 0, 1, false).action, 11);
    // State 2 raises the action by two, 10 to 12 and 11 to 13, if the list has fight poses.
    EXPECT_EQ(buildBigMapFrameQuad(*own, 7, 2, clock, 0, 0, 0, 1, false).action, 12);
    EXPECT_EQ(buildBigMapFrameQuad(*own, 0, 2, clock, 0, 0, 0, 1, false).action, 13);
    EXPECT_EQ(buildBigMapFrameQuad(*own, 0, 1, clock, 0, 0, 0, 1, false).action, 11) << "only state 2 fights";
}

TEST(BigMapFrameRule, TheClockWrapsBeforeTheLastFrame)
{
    auto five = list(4, 5);
    ASSERT_TRUE(five);
    // Five frames give the clock a range of 4, so it runs 0, 1, 2, 3 and back to 0. Forty steps go
    // round ten times, enough to meet frame 4 if it were ever shown.
    float clock = 0;
    std::set<int> shown;
    for (int i = 0; i < 40; ++i) // speed 10 x dt 0.1: one frame a step
        shown.insert(buildBigMapFrameQuad(*five, 1, 0, clock, 0, 0, 0.1f, 1, false).frame);
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3})) << "a 5-frame sequence never shows frame 4";
    clock = 0;
    // 10 x 0.1 x 3 = 3 is still below the wrap at 4, so the clock shows the bare product.
    buildBigMapFrameQuad(*five, 1, 0, clock, 0, 0, 0.1f, 3, false);
    EXPECT_FLOAT_EQ(clock, 3) << "the speed factor of step 3";
    EXPECT_EQ(bigMapSpeedFactor(0), 1);
    EXPECT_EQ(bigMapSpeedFactor(2), 2);
}

TEST(BigMapFrameRule, OneFrameStaysAtZeroAndNoFramesDrawNothing)
{
    auto one = list(4, 1);
    auto none = list(4, 0);
    ASSERT_TRUE(one && none);
    for (float dt : {0.f, 0.1f, 5.f}) {
        // One frame gives a range of 0, and a floating-point remainder by 0 is NaN. Starting at
        // 0.5 shows that the clock is set to 0 and not merely left alone.
        float clock = 0.5f;
        const BigMapFrameQuad q = buildBigMapFrameQuad(*one, 3, 0, clock, 0, 0, dt, 1, false);
        EXPECT_TRUE(q.drawn) << dt;
        EXPECT_EQ(q.frame, 0) << dt;
        EXPECT_EQ(clock, 0) << "the clock of a single frame stays 0, not NaN";
    }
    float clock = 2;
    EXPECT_FALSE(buildBigMapFrameQuad(*none, 3, 0, clock, 0, 0, 0.1f, 1, false).drawn);
}

TEST(BigMapFrameRule, TheQuadStandsOnTheFootPointByTheFilesVersion)
{
    auto v4 = list(4, 3);
    auto v3 = list(3, 3);
    ASSERT_TRUE(v4 && v3);
    float clock = 1.5f;
    // A clock of 1.5 with no time passing gives frame 1, and the foot point loses its fraction:
    // 100.9 becomes 100 and 200.2 becomes 200.
    BigMapFrameQuad q = buildBigMapFrameQuad(*v4, 1, 0, clock, 100.9f, 200.2f, 0, 1, true);
    // Frame 1's own rectangle: x 1, y 30, w 16, h 2 around (100, 200).
    EXPECT_EQ(q.at.left, 99);
    // In version 4 the four numbers are distances from the foot point to the sides: 100 - 1 = 99,
    // 200 - 30 = 170, 100 + 16 = 116, 200 + 2 = 202.
    EXPECT_EQ(q.at.top, 170);
    EXPECT_EQ(q.at.right, 116);
    EXPECT_EQ(q.at.bottom, 202);
    EXPECT_FLOAT_EQ(q.tex.right, 0.3f);
    EXPECT_FLOAT_EQ(q.alpha, 0.7f) << "inside a city's body area";
    clock = 0;
    q = buildBigMapFrameQuad(*v3, 1, 0, clock, 100, 200, 0, 1, false);
    // A version 3 list goes by the sequence's size and anchor instead: 100 - 16 = 84 and 200 - 36
    // = 164, then 32 across to 116 and 40 down to 204.
    EXPECT_EQ(q.at.left, 84);
    EXPECT_EQ(q.at.top, 164);
    EXPECT_EQ(q.at.right, 116);
    EXPECT_EQ(q.at.bottom, 204);
    EXPECT_EQ(q.alpha, 1);
}

TEST(WorkDrawerPool, ThePurgeReleasesTheSharedTransportListOnceForItsThreeSlots)
{
    CWorkDrawerPool* pool = CWorkDrawerPool::getInstance();
    pool->releaseAll();
    CSpriteResCache* cache = getSpriteResCache();
    const std::size_t before = cache->size();
    CSpriteRes* transport = pool->getSharedFrameList(3);
    ASSERT_NE(transport, nullptr) << "the sample world ships the transport list";
    EXPECT_EQ(pool->getSharedFrameList(11), transport);
    EXPECT_EQ(pool->getSharedFrameList(22), transport);
    EXPECT_EQ(transport->fightPoses, 0);
    // A list an earlier test left in the big map's cache is the one handed out. The cache keeps one owner per
    // list, so the pool's release lets it go all the same.
    EXPECT_LE(cache->size(), before + 1) << "one list for the three slots";
    // An unchanged size means the list was cached already and is part of `before`, which the last
    // size check has to know.
    const bool transportWasCached = cache->size() == before;
    // This leaves the transport list's stamp a frame behind, while the workers' list asked for
    // next gets the new frame's. The purge goes by that difference.
    pool->nextFrame();
    const std::size_t withTransport = cache->size();
    CSpriteRes* workers = pool->getSharedFrameList(0);
    ASSERT_NE(workers, nullptr);
    EXPECT_EQ(workers->fightPoses, 1);
    EXPECT_EQ(workers->stamp, pool->frame());
    EXPECT_EQ(pool->cachedSlots(), 4);
    const std::size_t withWorkers = cache->size();
    const bool workersWereCached = withWorkers == withTransport;
    pool->purgeUnusedFrameLists();
    EXPECT_EQ(pool->cachedSlots(), 1) << "the three transport slots are cleared";
    EXPECT_EQ(cache->size(), withWorkers - 1) << "the transport list went once, the workers' list stays";
    EXPECT_EQ(pool->getSharedFrameList(-1), nullptr);
    EXPECT_EQ(pool->getSharedFrameList(33), nullptr);
    pool->releaseAll();
    // A list first loaded here comes and goes within the test. One cached earlier is released as
    // well, so the cache ends smaller than it began: by 2 if both were there.
    EXPECT_EQ(cache->size(), before - (transportWasCached ? 1 : 0) - (workersWereCached ? 1 : 0));
    EXPECT_EQ(pool->frame(), CWorkDrawerPool::kStartFrame);
}

TEST(WorkDrawerPool, AGeneralsOwnListByIdButNeverFromTheSharedSlots)
{
    FrontDataFolder files("bigmap_sprites");
    files.write("battlesprite/bigmap_general_7.txt", listText(4, 3));
    files.write("battlesprite/bigmap_general_8000.txt", listText(4, 3));
    files.write("battlesprite/bigmap_general_9.txt", "not a list");
    CWorkDrawerPool* pool = CWorkDrawerPool::getInstance();
    pool->releaseAll();
    CSpriteRes* own = pool->getGeneralFrameList(7);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->fightPoses, 1);
    // Callers share one list through a plain pointer, which must not be used once releaseAll has
    // let the list go.
    EXPECT_EQ(pool->getGeneralFrameList(7), own);
    EXPECT_EQ(pool->getGeneralFrameList(8000), nullptr) << "id 8,000 has no own list even when the file exists";
    EXPECT_EQ(pool->getGeneralFrameList(0), nullptr);
    EXPECT_EQ(pool->getGeneralFrameList(9), nullptr) << "a malformed file is no list";
    EXPECT_EQ(pool->getGeneralFrameList(10), nullptr) << "no file";
    files.write("battlesprite/bigmap_general_10.txt", listText(4, 3));
    EXPECT_EQ(pool->getGeneralFrameList(10), nullptr) << "a missing file is looked for once while the map is open";
    pool->releaseAll();
    EXPECT_NE(pool->getGeneralFrameList(10), nullptr) << "and again once the map is opened again";
    // Lists read from this test's own files must not stay behind for the tests that run after it.
    pool->releaseAll();
    EXPECT_EQ(pool->cachedSlots(), 0);
}
