/*
 * Tests CBattleFieldInfoManager, which reads two JSON tables, the battlefields by map tile and the
 * battlefield maps by position, and reckons march days from them. The first tests feed it small or
 * broken texts and then the shipped tables. The later ones use a world of camps and cities: a
 * route is searched on the road, its tiles are weighed by who owns the city of their record, and
 * the manager's kept answers are compared with a fresh reckoning.
 */
#include <gtest/gtest.h>

#include "../common/LogLines.h"
#include "WorldFixture.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <string>
#include <vector>

namespace {

using Route = std::vector<std::pair<int, int>>;

// Records are keyed by X * 65536 + Y, so (3, 5) and (5, 3) stay apart. The second row repeats tile
// (3, 5) and is dropped, which leaves 2 of 3 records.
TEST(BattleFieldInfo, TileLookupKeepsTheFirstRowOfATile)
{
    CBattleFieldInfoManager manager;
    ASSERT_TRUE(manager.loadFieldsFromText(R"({"battlefieldinfo": [
        {"city0": 1, "city1": 2, "X": 3, "Y": 5, "ID": 700, "BFMap": 2, "CityID": 1, "WeatherArea": 3},
        {"city0": 4, "city1": 5, "X": 3, "Y": 5, "ID": 701, "BFMap": 0, "CityID": 4, "WeatherArea": 1},
        {"city0": 1, "city1": 2, "X": 5, "Y": 3, "ID": 702, "BFMap": 1, "CityID": -1, "WeatherArea": 0}]})"));
    EXPECT_EQ(CBattleFieldInfoManager::tileKey(3, 5), 3 * 65536 + 5);
    const TBattleFieldInfo* field = manager.findAt(3, 5);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->id, 700);
    EXPECT_EQ(field->city0, 1);
    EXPECT_EQ(field->city1, 2);
    EXPECT_EQ(field->bfMap, 2);
    EXPECT_EQ(field->cityId, 1);
    EXPECT_EQ(field->weatherArea, 3);
    ASSERT_NE(manager.findAt(5, 3), nullptr);
    // A CityID of -1 is kept as it is and means the tile belongs to no city.
    EXPECT_EQ(manager.findAt(5, 3)->cityId, -1);
    EXPECT_EQ(manager.findAt(4, 5), nullptr);
    EXPECT_EQ(manager.fieldCount(), 2);
}

// A map is asked for by its place in the table, 0 to mapCount() - 1; its ID plays no part, so the
// record with ID 9 is number 0. Positions outside that range give null.
TEST(BattleFieldInfo, MapRecordsAreFoundByPositionNotById)
{
    CBattleFieldInfoManager manager;
    ASSERT_TRUE(manager.loadMapsFromText(R"({"battlefieldmapinfo": [
        {"ID": 9, "FileName": "bfmap_09", "AttPosition0": 1, "AttPosition3": 4, "DefPosition2": 7, "Weapon1": 5,
         "Boat0": 32, "CityDefLv3": 400, "SoloMaps": "3,8,12", "WaterBattle": 1},
        {"ID": 4, "FileName": "a_file_name_far_longer_than_thirty_one_characters"}]})"));
    ASSERT_EQ(manager.mapCount(), 2);
    const TBattleFieldMapInfo* first = manager.getMapInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 9);
    EXPECT_EQ(first->fileName, "bfmap_09");
    EXPECT_EQ(first->attPosition[0], 1);
    EXPECT_EQ(first->attPosition[3], 4);
    EXPECT_EQ(first->defPosition[2], 7);
    EXPECT_EQ(first->weapon[1], 5);
    EXPECT_EQ(first->boat[0], 32);
    EXPECT_EQ(first->cityDefLv[3], 400);
    EXPECT_EQ(first->soloMaps, (std::vector<int32_t>{3, 8, 12}));
    EXPECT_EQ(first->waterBattle, 1);
    // The name in the second row has 49 characters and is cut to the longest length allowed.
    EXPECT_EQ(manager.getMapInfo(1)->fileName.size(), TBattleFieldMapInfo::kMaxFileName);
    EXPECT_EQ(manager.getMapInfo(-1), nullptr);
    EXPECT_EQ(manager.getMapInfo(2), nullptr);
}

// accepted tells whether the text parses as JSON, and fields how many records are left after
// loading it. A text can be accepted and still give no record.
struct MalformedCase {
    const char* name;
    const char* text;
    bool accepted;
    int fields;
};

// A load replaces the old records even when it fails, so after a refused text the manager is empty
// rather than out of date.
TEST(BattleFieldInfo, MalformedTablesGiveAClearAnswerAndNoCrash)
{
    // Rows that are not objects read as tile (0, 0); four of them share that tile, so one record
    // remains. A Y of 70000 is refused because it would spill into the X part of the key: 65536 +
    // 70000 is also the key of tile (2, 4464).
    const MalformedCase cases[] = {
        {"empty text", "", false, 0},
        {"not JSON", "ID\tX\tY\n1\t2\t3\n", false, 0},
        {"cut off", R"({"battlefieldinfo": [{"X": 1, "Y": 2)", false, 0},
        {"array root", R"([{"X": 1, "Y": 2}])", true, 0},
        {"member not an array", R"({"battlefieldinfo": 5})", true, 0},
        {"rows of the wrong type", R"({"battlefieldinfo": [1, "two", null, [3]]})", true, 1},
        {"texts where numbers belong", R"({"battlefieldinfo": [{"X": "7", "Y": true, "ID": "name"}]})", true, 1},
        {"negative tile", R"({"battlefieldinfo": [{"X": -1, "Y": 2}, {"X": 2, "Y": -3}]})", true, 0},
        {"tile beyond the key range", R"({"battlefieldinfo": [{"X": 1, "Y": 70000}, {"X": 1e12, "Y": 1}]})", true, 0},
    };
    for (const MalformedCase& c : cases) {
        LogLines log;
        CBattleFieldInfoManager manager;
        // Puts a record on tile (9, 9), which none of the cases contains, so finding it later
        // would mean old data survived. The table's name does not matter here: "t" loads as well.
        manager.loadFieldsFromText(R"({"t": [{"X": 9, "Y": 9}]})");
        EXPECT_EQ(manager.loadFieldsFromText(c.text), c.accepted) << c.name;
        EXPECT_EQ(manager.fieldCount(), c.fields) << c.name;
        EXPECT_EQ(manager.findAt(9, 9), nullptr) << c.name << ": the old records must go";
        // Where the field text was valid JSON, a lone brace stands in, so the map loader meets a
        // broken text in every round.
        EXPECT_FALSE(manager.loadMapsFromText(c.accepted ? "{" : c.text)) << c.name;
        EXPECT_EQ(manager.getMapInfo(0), nullptr) << c.name;
    }
}

// A value of the wrong type does not refuse the row: texts become empty, lists empty and numbers
// 0.
TEST(BattleFieldInfo, MapRowsOfTheWrongShapeReadAsZero)
{
    CBattleFieldInfoManager manager;
    ASSERT_TRUE(manager.loadMapsFromText(R"({"m": [{"FileName": 12, "SoloMaps": 5, "Weapon0": "x"},
        {"SoloMaps": ",,7,"}]})"));
    ASSERT_EQ(manager.mapCount(), 2);
    EXPECT_EQ(manager.getMapInfo(0)->fileName, "");
    EXPECT_TRUE(manager.getMapInfo(0)->soloMaps.empty());
    EXPECT_EQ(manager.getMapInfo(0)->weapon[0], 0);
    // Every comma splits, and an empty piece counts as 0, so ",,7," gives four numbers.
    EXPECT_EQ(manager.getMapInfo(1)->soloMaps, (std::vector<int32_t>{0, 0, 7, 0}));
}

// Dropping the instance first makes getInstance() build a new one, so the result does not depend
// on what an earlier test left in it. It is dropped again at the end for the tests that follow.
TEST(BattleFieldInfo, ShippedTablesLoadAndPointAtExistingMapsAndTexts)
{
    CBattleFieldInfoManager::destroyInstance();
    CBattleFieldInfoManager* manager = CBattleFieldInfoManager::getInstance();
    ASSERT_GT(manager->fieldCount(), 100);
    ASSERT_GT(manager->mapCount(), 0);
    // A second manager, filled by hand from the same path, must agree with what the shared
    // instance loaded by itself.
    CBattleFieldInfoManager fields;
    ASSERT_TRUE(fields.loadFieldsFromText(readResourceText(CBattleFieldInfoManager::kFieldPath)));
    EXPECT_EQ(fields.fieldCount(), manager->fieldCount());
    for (int i = 0; i < manager->mapCount(); ++i)
        EXPECT_FALSE(manager->getMapInfo(i)->fileName.empty()) << i;
    // The battlefields between the sample world's first two neighbours name a map and a text that exist.
    const TBattleFieldInfo* field = manager->findAt(18, 20);
    ASSERT_NE(field, nullptr);
    // bfMap is a position in the map table, not a map's ID, and the battlefield's id doubles as
    // the number of its text.
    EXPECT_NE(manager->getMapInfo(field->bfMap), nullptr);
    EXPECT_STRNE(CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(field->id)), kNoText);
    CBattleFieldInfoManager::destroyInstance();
}

// Gives the estimates a table of 30 tiles whose owner can be read off the row: 1 is camp 0's, 2 is
// camp 1's, 3 is nobody's. Other rows, such as 7, have no record at all.
class BattleFieldMarchEstimate : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Row 1 belongs to camp 0's city 1, row 2 to camp 1's city 3, row 3 to no city.
        std::string text = R"({"battlefieldinfo": [)";
        for (int x = 0; x < 10; ++x) {
            char row[200];
            // The last column is written without a comma after it, as JSON allows none before the
            // closing bracket.
            std::snprintf(
                row, sizeof row,
                R"({"X": %d, "Y": 1, "CityID": 1}, {"X": %d, "Y": 2, "CityID": 3}, {"X": %d, "Y": 3, "CityID": -1}%s)",
                x, x, x, x == 9 ? "" : ",");
            text += row;
        }
        text += "]}";
        ASSERT_TRUE(manager.loadFieldsFromText(text));
    }

    // Gives the tiles (0, row) to (length - 1, row). The table covers columns 0 to 9, so a length
    // above 10 would add tiles without a record.
    static Route routeOnRow(int row, int length)
    {
        Route route;
        for (int x = 0; x < length; ++x)
            route.emplace_back(x, row);
        return route;
    }

    CBattleFieldInfoManager manager;
};

// Days are the foreign tiles plus half the own tiles, then plus 1 if the target is the camp's own
// or minus 2 if it is not, and at least 0. Ten foreign tiles to an enemy city give 10 - 2 = 8; ten
// own tiles to an own city give 5 + 1 = 6.
TEST_F(BattleFieldMarchEstimate, OwnTilesCountHalfAndTheTargetDecidesTheLastTerm)
{
    CCamp* own = camp(0);
    CCity* ownCity = city(2);
    CCity* enemyCity = city(3);
    EXPECT_EQ(manager.estimateDaysForRoute(own, routeOnRow(2, 10), enemyCity), 8);
    EXPECT_EQ(manager.estimateDaysForRoute(own, routeOnRow(1, 10), ownCity), 6);
    // 1 - 2 would be below zero and is raised to 0.
    EXPECT_EQ(manager.estimateDaysForRoute(own, routeOnRow(2, 1), enemyCity), 0);
    // No record and no city count as foreign; an odd own count is cut down.
    EXPECT_EQ(manager.estimateDaysForRoute(own, routeOnRow(3, 4), enemyCity), 2);
    EXPECT_EQ(manager.estimateDaysForRoute(own, routeOnRow(7, 4), ownCity), 5);
    // Seven own tiles count as 3, and 3 - 2 = 1.
    EXPECT_EQ(manager.estimateDaysForRoute(own, routeOnRow(1, 7), enemyCity), 1);
    // Ownership is seen from the marching camp: for camp 1, row 2 and city 3 are its own, so 5 + 1
    // = 6.
    EXPECT_EQ(manager.estimateDaysForRoute(camp(1), routeOnRow(2, 10), enemyCity), 6);
    EXPECT_EQ(manager.estimateDaysForRoute(own, {}, nullptr), 0);
}

TEST_F(BattleFieldMarchEstimate, TheRoadSearchEndsOnTheTargetCity)
{
    ASSERT_TRUE(loadTinyRoad());
    CCity* target = city(3);
    int days = manager.estimateMarchDays(camp(0), city(1)->PosX, city(1)->PosY, target);
    // No record lies on the tiny road's row, so every tile of the route is foreign.
    std::vector<std::pair<int, int>> route;
    CCityManager::getInstance()->findWorldPath(camp(0), city(1)->PosX, city(1)->PosY, target, {}, route);
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.back(), std::make_pair(target->PosX, target->PosY));
    // The target is an enemy city, hence the 2 taken off the number of tiles.
    EXPECT_EQ(days, std::max(0, static_cast<int>(route.size()) - 2));
}

// The estimates are kept between questions: one asked again after a city on the way changed hands, or while a
// search's blocks lie on the road, is the estimate reckoned afresh.
TEST_F(BattleFieldMarchEstimate, AnEstimateAskedAgainFollowsTheCitiesOwnersAndTheRoadsBlocks)
{
    ASSERT_TRUE(loadTinyRoad());
    CCity* start = city(1);
    CCity* target = city(4);
    // Searches the road and weighs the route with the owners and blocks of this moment, without
    // using the manager's kept estimates; it is the yardstick for asked().
    auto afresh = [&] {
        std::vector<std::pair<int, int>> route;
        CCityManager::getInstance()->findWorldPath(camp(0), start->PosX, start->PosY, target, {}, route);
        return manager.estimateDaysForRoute(camp(0), route, target);
    };
    auto asked = [&] { return manager.estimateMarchDays(camp(0), start->PosX, start->PosY, target); };
    // Camp 1's city 3 stands between: the march goes round it by the lower road.
    const int around = asked();
    EXPECT_EQ(around, afresh());
    // The same question with nothing changed must give the same answer.
    EXPECT_EQ(asked(), around);
    city(3)->setCamp(camp(0));
    const int straight = asked();
    EXPECT_EQ(straight, afresh());
    EXPECT_LT(straight, around);
    CWorldRoad* road = CWorldRoad::getInstance();
    // The blocked tile lies four columns along the start's own row, on the straight way that has
    // just opened, so the march has to get longer again.
    road->setBlocked(start->PosX + 4, start->PosY, true);
    EXPECT_EQ(asked(), afresh());
    EXPECT_GT(asked(), straight);
    // Without its blocks the road must give the earlier estimate back; an answer kept from the
    // blocked moment would show here.
    road->clearBlockedCells();
    EXPECT_EQ(asked(), straight);
}

// Each camp's estimates are kept apart: a city changing hands between two camps leaves a third camp's kept days
// standing, and every estimate asked after any change of owners is the one reckoned afresh.
TEST_F(BattleFieldMarchEstimate, EveryCampsEstimatesFollowTheOwnersAsCitiesChangeHands)
{
    ASSERT_TRUE(loadTinyRoad());
    // Compares every camp and every ordered pair of different cities. Asking also fills the kept
    // estimates, so each later round starts with answers from before the change, and one that was
    // wrongly kept shows up as a difference.
    auto expectAllAfresh = [&](const char* step) {
        for (int c = 0; c < kCampCount; ++c)
            for (int from = 1; from <= kCityCount; ++from)
                for (int to = 1; to <= kCityCount; ++to) {
                    if (from == to)
                        continue;
                    const CCity* start = city(from);
                    std::vector<std::pair<int, int>> route;
                    CCityManager::getInstance()->findWorldPath(camp(c), start->PosX, start->PosY, city(to), {}, route);
                    EXPECT_EQ(manager.estimateMarchDays(camp(c), start->PosX, start->PosY, city(to)),
                              manager.estimateDaysForRoute(camp(c), route, city(to)))
                        << step << ": camp " << c << " from city " << from << " to city " << to;
                }
    };
    struct Change {
        const char* step;
        int city;
        int newOwner; // -1: no owner
    };
    // The changes build on one another. City 3 goes over and comes back, and city 5 passes through
    // having no owner, so days that were right earlier turn wrong and then right again.
    const Change changes[] = {
        {"camp 2's city 5 goes to camp 1", 5, 1},
        {"camp 1's city 3 goes to camp 0", 3, 0},
        {"city 3 goes back to camp 1", 3, 1},
        {"city 5 is left with no owner", 5, -1},
        {"camp 0's city 1 goes to camp 2", 1, 2},
        {"city 5 goes to camp 2 again", 5, 2},
    };
    // This round has to come before the first change, as it fills the estimates the change must
    // put out of date.
    expectAllAfresh("at the start");
    for (const Change& change : changes) {
        // There is no camp to pass for a city without an owner, so it is reset instead.
        if (change.newOwner < 0)
            city(change.city)->reset();
        else
            city(change.city)->setCamp(camp(change.newOwner));
        expectAllAfresh(change.step);
    }
}

} // namespace
