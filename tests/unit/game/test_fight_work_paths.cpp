/*
 * Checks how the path of a march and the path of a transport lay a route, walk it and report what
 * they meet. compute binds a path to its work and lists the tiles; step then moves the work's
 * position and returns 0 to go on or 1 when there is something to report, with the details in
 * getCollision, getMetWork and getMetCity. What a step does also hangs on the work's state, the
 * sieges and the fixture's battlefield settings, so tests change these between steps on one path.
 * The march path is also saved, read back and fed malformed text.
 */
#include "FightWorkFixture.h"

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CTurnBased.h"
#include "general/works/TroopWalkPath.h"
#include "general/works/TroopWalkPathTransport.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <cstdlib>
#include <string>

namespace {

// Works stand at map pixels while paths list tiles, so a tile number is multiplied by this: tile
// 12 is pixel 432.
constexpr int kTile = 36;

// Marches set down by hand: a running march of camp 1 from city 3 and, where needed, one of camp 2.
class TroopPaths : public FightWorkFixture {
protected:
    CWork& march(CGeneral* g, int tileX, int tileY, CCity* target)
    {
        CWork& w = workOf(g);
        w.startAttackCity(target, forceOf(g, 1000));
        // No day is run here to set the march going, so state 1 is written by hand; a path moves
        // its work only while it is neither engaged (2) nor returning (3).
        w.state = 1;
        w.setPosition(tileX * kTile, tileY * kTile);
        return w;
    }
    // Each call starts the march over and puts it back on tile (12, 5), so a test calls this once
    // and keeps the reference.
    CWork& own() { return march(officer(3), 12, 5, city(6)); }
    std::string saved(const CTroopsWalkAndCheck& path)
    {
        CTextBuffer out;
        path.save(out);
        return std::string(out.data(), out.size());
    }
};

TEST_F(TroopPaths, AComputedPathEndsWithTheTargetTile)
{
    CTroopsWalkAndCheck path;
    CWork& w = own();
    // Without a city the tile is the goal; when a city is given, as below, the tile (0, 0) is
    // ignored.
    path.compute(&w, nullptr, 16, 5);
    ASSERT_FALSE(path.getTiles().empty());
    EXPECT_EQ(path.getTiles().back(), std::make_pair(16, 5));
    path.compute(&w, city(6), 0, 0);
    EXPECT_EQ(path.getTiles().back(), std::make_pair(20, 5)) << "a target city wins over the tile";
    path.compute(&w, nullptr, 12, 5);
    EXPECT_FALSE(path.getTiles().empty()) << "even a march onto its own tile has one point";
}

// The roads of a march and of a transport on the tiny road (row 5 under the cities, a bypass on row 7 from
// x 4 to x 16): kept out of the reach of the cities of other camps on the way, through them where no other
// road is left, and always ending at the target.
TEST_F(TroopPaths, ForcesGoAroundTheCitiesOfOtherCampsWhereTheRoadAllows)
{
    struct Case {
        const char* what;
        int target;       // city id, marched at from city 1 (5, 5) by camp 0
        bool ownEast;     // cities 5 and 6 handed to camp 0 first
        bool bypass;      // the road takes row 7 round city 3
        bool inReach;     // the road passes within a tile of a city of another camp that is not the target
    };
    const Case cases[] = {
        {"the east its own: round camp 1's city 3 and out of every reach", 4, true, true, false},
        {"camp 2 east of the target: no road keeps out of city 5's reach, so off the cities' cells", 4, false,
         true, true},
        {"at city 3 itself: straight along row 5 into it", 3, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ownEast)
            for (int id : {5, 6})
                city(id)->setCamp(camp(0));
        CCity* target = city(c.target);
        CWork& w = workOf(officer(1));
        w.startAttackCity(target, forceOf(officer(1), 1000));
        CTroopsWalkAndCheck path;
        path.compute(&w, target, 0, 0);
        CWork& carrier = workOf(officer(2));
        // The transport starts from the march's own position, so both roads can be held to the
        // same expectations.
        carrier.setPosition(w.posx, w.posy);
        CTransportWalk walk;
        walk.compute(&carrier, target);
        for (const auto* tiles : {&path.getTiles(), &walk.getTiles()}) {
            ASSERT_FALSE(tiles->empty());
            EXPECT_EQ(tiles->back(), std::make_pair(target->PosX, target->PosY));
            bool bypass = false;
            bool inReach = false;
            for (const auto& [x, y] : *tiles) {
                // City 3 is at (11, 5), so tile (11, 7) lies right below it on the bypass, and a
                // road that holds it went round the city.
                bypass = bypass || (x == 11 && y == 7);
                // Reach is one tile on each axis. City 3 covers x 10 to 12 and y 4 to 6, so row 7
                // stays just outside it. The bypass ends at x 16, next to city 5 at x 17, so
                // coming back up to row 5 there enters city 5's reach. That counts in the second
                // case, but not in the first, where city 5 belongs to camp 0.
                for (int id = 1; id <= kCityCount; ++id)
                    inReach = inReach || (id != c.target && city(id)->getCityOwner() != camp(0) &&
                                          std::abs(x - city(id)->PosX) <= 1 && std::abs(y - city(id)->PosY) <= 1);
            }
            EXPECT_EQ(bypass, c.bypass);
            EXPECT_EQ(inReach, c.inReach);
        }
        // The works and the owners of cities 5 and 6 are put back for each case, whether or not it
        // changed them, so that no case depends on the one before.
        w.reset();
        carrier.reset();
        for (int id : {5, 6})
            city(id)->setCamp(camp(2));
    }
}

TEST_F(TroopPaths, AnEngagedMarchNeitherMovesNorDetectsAndAReturningOneReportsAtOnce)
{
    CWork& w = own();
    CTroopsWalkAndCheck path;
    path.compute(&w, nullptr, 16, 5);
    w.state = 2;
    EXPECT_EQ(path.step(), 0);
    EXPECT_EQ(w.posx, 12 * kTile);
    w.state = 3;
    // A return of 1 does not by itself mean a meeting: here it comes with kNothing, so a caller
    // has to read getCollision as well.
    EXPECT_EQ(path.step(), 1);
    EXPECT_EQ(path.getCollision(), CTroopsWalkAndCheck::kNothing);
}

TEST_F(TroopPaths, AForceWithoutSoldiersInItsLeadingUnitTurnsHome)
{
    CWork& w = own();
    CTroopsWalkAndCheck path;
    path.compute(&w, nullptr, 16, 5);
    // Only the first unit is emptied. The step itself then turns the work to state 3, without the
    // caller doing anything.
    w.troops.units[0].soldiers = 0;
    EXPECT_EQ(path.step(), 1);
    EXPECT_EQ(w.getState(), 3);
}

TEST_F(TroopPaths, ForcesMeetOnlyOnABattlefield)
{
    CWork& w = own();
    CWork& enemy = march(officer(5), 13, 5, city(3));
    CTroopsWalkAndCheck path;
    path.compute(&w, nullptr, 16, 5);
    EXPECT_EQ(path.step(), 0) << "no battlefield under the tile: the forces pass";
    // Puts the force back next to the enemy on tile 13, since the step that passed it by may have
    // moved it.
    w.setPosition(12 * kTile, 5 * kTile);
    services.fields = true;
    EXPECT_EQ(path.step(), 1);
    EXPECT_EQ(path.getCollision(), CTroopsWalkAndCheck::kEnemyForce);
    EXPECT_EQ(path.getMetWork(), &enemy);
    services.fieldCity = 5; // the enemy's own territory
    EXPECT_EQ(path.step(), 1);
    EXPECT_EQ(path.getCollision(), CTroopsWalkAndCheck::kEnemyForceAtHome);
    // The enemy keeps its position and its state 1; this flag alone takes it out of the search.
    enemy.released = 1;
    EXPECT_EQ(path.step(), 0) << "a released force is not met";
}

TEST_F(TroopPaths, ABesiegedCityIsMetTwoTilesAwayAnyOtherOneTileAway)
{
    struct Case {
        int tileX;
        int siege;
        bool met;
    };
    // City 5 is at x 17, so tile 16 is one tile off, 15 two and 14 three. Not besieged, it is met
    // from 16 but not from 15; besieged, it is met from 15 but not from 14.
    for (const Case c : {Case{15, 0, false}, Case{16, 0, true}, Case{15, 1, true}, Case{14, 1, false}}) {
        CWork& w = march(officer(3), c.tileX, 5, city(6));
        city(5)->setSiege(c.siege);
        CTroopsWalkAndCheck path;
        // The march aims at city 6, so city 5 is met as a city on the way and not as the target.
        path.compute(&w, city(6), 0, 0);
        const int event = path.step();
        EXPECT_EQ(event == 1 && path.getMetCity() == city(5), c.met) << "tile " << c.tileX << " siege " << c.siege;
        w.reset();
    }
}

// Camp 1's march between camp 2's cities 5 (x 17) and 6 (x 20): a city that is not besieged is met before a
// besieged one, whatever their ids; among cities of one kind the lower id is met.
TEST_F(TroopPaths, OfTwoCitiesInReachTheOneNotBesiegedIsMetFirstThenTheLowerId)
{
    struct Case {
        int tileX;
        int siege5;
        int siege6;
        int met;
    };
    const Case cases[] = {
        {19, 1, 0, 6}, // city 5 two tiles off and besieged, city 6 next to the march
        {18, 0, 1, 5}, // city 5 next to the march, city 6 two tiles off and besieged
        {18, 1, 1, 5}, // both besieged, both in reach
        {19, 1, 1, 5},
        {18, 0, 0, 5}, // city 6 two tiles off and not besieged: out of reach
        {19, 0, 0, 6},
    };
    for (const Case& c : cases) {
        CWork& w = march(officer(3), c.tileX, 5, city(6));
        city(5)->setSiege(c.siege5);
        city(6)->setSiege(c.siege6);
        EXPECT_EQ(CTroopsWalkAndCheck::findEnemyCity(&w), city(c.met))
            << "tile " << c.tileX << " sieges " << c.siege5 << c.siege6;
        w.reset();
    }
}

TEST_F(TroopPaths, InOwnTerritoryAMarchTakesTwoPointsADay)
{
    CWork& w = own();
    CTroopsWalkAndCheck path;
    path.compute(&w, nullptr, 14, 7);
    // Steps take points off the list, so the length is noted first. The route needs at least three
    // points, or points - 3 would wrap around as a size_t.
    const size_t points = path.getTiles().size();
    services.fields = true;
    services.fieldCity = 4; // camp 1's own city
    ASSERT_EQ(path.step(), 0);
    EXPECT_EQ(path.getTiles().size(), points - 2);
    EXPECT_EQ(CFightWork::data(w)->fastMarch, 1);
    // City 2 belongs to camp 0. The pace is worked out anew on each step, so the next one takes a
    // single point and clears fastMarch again.
    services.fieldCity = 2; // left its territory
    ASSERT_EQ(path.step(), 0);
    EXPECT_EQ(path.getTiles().size(), points - 3);
    EXPECT_EQ(CFightWork::data(w)->fastMarch, 0);
}

TEST_F(TroopPaths, APauseHaltsTheMarchButNotTheSearchAndVictoryWaitDaysCountDown)
{
    CWork& w = own();
    CTroopsWalkAndCheck path;
    path.compute(&w, nullptr, 16, 5);
    path.setPause(1);
    EXPECT_EQ(path.step(), 0);
    EXPECT_EQ(w.posx, 12 * kTile);
    // The pause has to be off before the next check, so that only the waiting day can explain why
    // the force stands still. That step uses up the day, from 1 to 0, instead of moving.
    path.setPause(0);
    CFightWork::data(w)->victoryWaitDays = 1;
    EXPECT_EQ(path.step(), 0);
    EXPECT_EQ(CFightWork::data(w)->victoryWaitDays, 0);
    EXPECT_EQ(w.posx, 12 * kTile);
}

TEST_F(TroopPaths, ThePathSavesWithoutBlanksAndReadsBack)
{
    CWork& w = own();
    CTroopsWalkAndCheck path;
    path.compute(&w, nullptr, 15, 5);
    path.setPause(1);
    const std::string text = saved(path);
    // 13 is the id of officer 3's work, and -1 stands for no city and no force met.
    EXPECT_NE(text.find("<troopswalkandcheck enemycity=\"-1\"enemybattlework=\"-1\"pause=\"1\"fightwork=\"13\""
                        "collsiondetection=\"0\">"),
              std::string::npos)
        << text;
    CXMLDocment doc(text.c_str());
    ASSERT_TRUE(doc.loaded());
    CTroopsWalkAndCheck read;
    // The work is handed in so that the path read back is bound to it; saving it again then
    // compares everything the text holds.
    ASSERT_TRUE(read.load(doc.firstElement("troopswalkandcheck"), &w));
    EXPECT_EQ(saved(read), text);
}

TEST_F(TroopPaths, MalformedPathsAreRefusedWithALogLine)
{
    CWork& w = own();
    for (const char* text : {"<troopswalkandcheck><path x=\"-5\"y=\"1\"/></troopswalkandcheck>",
                             "<troopswalkandcheck><path x=\"99999999\"y=\"1\"/></troopswalkandcheck>"}) {
        CXMLDocment doc(text);
        ASSERT_TRUE(doc.loaded());
        CTroopsWalkAndCheck path;
        EXPECT_FALSE(path.load(doc.firstElement("troopswalkandcheck"), &w)) << text;
        EXPECT_TRUE(path.getTiles().empty());
    }
    // Unknown ids are treated more mildly than bad coordinates: the load succeeds and only the
    // references are left null.
    const char* wild = "<troopswalkandcheck enemycity=\"5000\"enemybattlework=\"123456\"/>";
    CXMLDocment doc(wild);
    CTroopsWalkAndCheck path;
    EXPECT_TRUE(path.load(doc.firstElement("troopswalkandcheck"), &w));
    EXPECT_EQ(path.getMetCity(), nullptr);
    EXPECT_EQ(path.getMetWork(), nullptr);
}

TEST_F(TroopPaths, ATransportMeetsOnlyARunningForceOnItsOwnPositionAndStillMoves)
{
    CWork& enemy = march(officer(5), 10, 5, city(3));
    CWork& carrier = workOf(officer(2));
    carrier.setPosition(9 * kTile, 5 * kTile);
    CTransportWalk walk;
    walk.compute(&carrier, city(3));
    ASSERT_EQ(walk.step(), 0);
    EXPECT_EQ(carrier.posx, 9 * kTile) << "the first point is the start tile";
    carrier.setPosition(10 * kTile, 5 * kTile);
    enemy.state = 2;
    EXPECT_EQ(walk.step(), 0) << "an engaged force is not met";
    // The step before moved the transport on, and a meeting needs both on the same position, so it
    // is put back on tile 10.
    carrier.setPosition(10 * kTile, 5 * kTile);
    enemy.state = 1;
    EXPECT_EQ(walk.step(), 1);
    EXPECT_EQ(walk.getCollision(), CTransportWalk::kEnemyForce);
    EXPECT_EQ(walk.getMetWork(), &enemy);
    EXPECT_NE(carrier.posx, 10 * kTile) << "it still moved on the tick it met the force";
}

TEST_F(TroopPaths, ATransportThatUsedUpItsPathTellsWhetherItIsHome)
{
    CWork& carrier = workOf(officer(2));
    const auto home = city(2)->getMapPosition();
    CTransportWalk walk;
    carrier.setPosition(home.first + 10, home.second - 10);
    EXPECT_EQ(walk.step(), 0) << "unbound";
    // With no target the path is bound to its work but has no points to walk, so the next step can
    // only judge where the transport stands.
    walk.compute(&carrier, nullptr);
    carrier.setPosition(home.first + 10, home.second - 10);
    EXPECT_EQ(walk.step(), 1);
    EXPECT_EQ(walk.getCollision(), CTransportWalk::kAtHome);
    // Ten pixels off on both axes still counted as home; eleven on one axis is too far even with
    // the other exact.
    carrier.setPosition(home.first + 11, home.second);
    EXPECT_EQ(walk.step(), 1);
    EXPECT_EQ(walk.getCollision(), CTransportWalk::kElsewhere);
}

} // namespace
