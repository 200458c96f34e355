#include "WorldFixture.h"

#include "game/CTurnBased.h"
#include "common/ReportLog.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <functional>
#include <vector>

namespace {

class CityManagerTest : public WorldFixture {
protected:
    CCityManager* manager = CCityManager::getInstance();

    void addSpecialCities()
    {
        for (int id = 108; id <= 130; ++id)
            addExtraCity(id, id - 100, 20);
    }

    std::vector<int> occupiedSpecialCities() const
    {
        std::vector<int> ids;
        for (const auto& c : manager->getExtraCities())
            if (c->isnull == 0)
                ids.push_back(c->id);
        return ids;
    }
};

TEST_F(CityManagerTest, FindCityByIdAndPosition)
{
    addSpecialCities();
    EXPECT_EQ(manager->findCity(0), nullptr);
    EXPECT_EQ(manager->findCity(3)->id, 3);
    EXPECT_EQ(manager->findCity(108)->id, 108);
    EXPECT_EQ(manager->findCity(131), nullptr);
    EXPECT_EQ(manager->findCity(-1), nullptr);
    EXPECT_EQ(manager->findCityAt(city(4)->PosX, city(4)->PosY), city(4));
}

TEST_F(CityManagerTest, CitiesTakeThePositionOfTheirIdAndBadIdsAreRefused)
{
    struct Case {
        int id;
        bool accepted;
    };
    const Case cases[] = {{0, false}, {-4, false}, {131, false}, {3, false}, {40, true}, {125, true}};
    for (const Case& c : cases) {
        auto added = std::make_unique<CCity>();
        added->id = c.id;
        EXPECT_EQ(manager->addCity(std::move(added)), c.accepted) << c.id;
    }
    EXPECT_EQ(manager->findCity(40)->id, 40);
    EXPECT_EQ(manager->findCity(39), nullptr); // the gap stays empty
    EXPECT_EQ(logLines.size(), 4u);
}

TEST_F(CityManagerTest, FindCityNearUsesASmallerToleranceForMinorSites)
{
    auto site = std::make_unique<CCity>();
    site->id = 70;
    site->PosX = 50;
    site->PosY = 50;
    manager->addCity(std::move(site));
    EXPECT_EQ(manager->findCityNear(51, 51)->id, 70);
    EXPECT_EQ(manager->findCityNear(52, 52), nullptr);
    EXPECT_EQ(manager->findCityNear(city(2)->PosX + 2, city(2)->PosY - 2), city(2));
}

TEST_F(CityManagerTest, NearestCityPrefersTheLowerPositionOnTies)
{
    // Cities 1 and 2 stand at x 5 and 8: x 6.5 is not a cell, but (6, 5) and (7, 5) are 1 and 1 away from
    // one of them each; (7, 5) is 1 from city 2 and 2 from city 1.
    EXPECT_EQ(manager->findNearestCity(7, 5), city(2));
    city(1)->PosX = 9; // now 2 away on each side of x 7
    city(2)->PosX = 5;
    EXPECT_EQ(manager->findNearestCity(7, 5), city(1));
    city(1)->enabled = false;
    EXPECT_EQ(manager->findNearestCity(7, 5), city(2));
}

TEST_F(CityManagerTest, WorldPathsAreSymmetricAndSkipBadRows)
{
    const char* json = R"({"worldpath": [
        {"ID": 1, "TargetID": 2, "Distance": 40},
        {"ID": 3, "TargetID": 2, "Distance": 55},
        {"ID": 1, "TargetID": 2, "Distance": 41},
        {"ID": 131, "TargetID": 2, "Distance": 7},
        {"ID": 4, "TargetID": -1, "Distance": 7},
        {"ID": 5, "Distance": 9}
    ]})";
    ASSERT_TRUE(manager->parseWorldPaths(json));
    EXPECT_EQ(manager->getDistance(city(2), city(1)), 41); // later rows overwrite
    EXPECT_EQ(manager->getDistanceById(2, 3), 55);
    EXPECT_EQ(manager->getDistanceById(5, 0), 9); // a missing column reads 0
    EXPECT_EQ(manager->getDistance(city(4), city(6)), CCityManager::kNoRoute);
    EXPECT_EQ(manager->getDistanceById(131, 2), CCityManager::kNoRoute);
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(CityManagerTest, MalformedWorldPathTexts)
{
    const char* cases[] = {"", "{", "[1,2", "{\"worldpath\": [ {\"ID\": 1,"};
    for (const char* text : cases) {
        EXPECT_FALSE(manager->parseWorldPaths(text)) << text;
        EXPECT_EQ(manager->getDistanceById(1, 2), CCityManager::kNoRoute);
    }
    // Well-formed but of another shape: no rows, every distance unknown.
    EXPECT_TRUE(manager->parseWorldPaths("{\"worldpath\": 5}"));
    EXPECT_TRUE(manager->parseWorldPaths("[]"));
    EXPECT_EQ(manager->getDistanceById(1, 2), CCityManager::kNoRoute);
}

TEST_F(CityManagerTest, StartMonthStatsRollsOverBaseCitiesOnly)
{
    CCity* extra = addExtraCity(120, 30, 5);
    extra->mr = 70;
    city(3)->mr = 500;
    city(3)->me = -700;
    city(3)->monthStats[5] = 9;
    city(1)->intellige = 0;
    manager->startMonthStats();
    EXPECT_EQ(city(3)->mmr, 500);
    EXPECT_EQ(city(3)->mme, -700);
    EXPECT_EQ(camp(1)->getLastMonthMoneyBalance(), -200);
    EXPECT_EQ(city(3)->mr, 0);
    EXPECT_EQ(city(3)->monthStats[5], 0);
    EXPECT_EQ(city(1)->intellige, 4000);
    EXPECT_EQ(city(3)->intellige, 0);
    EXPECT_EQ(extra->mr, 70);
}

TEST_F(CityManagerTest, SpecialCitiesComeIntoPlayOnTheirDates)
{
    addSpecialCities();
    CCampManager::getInstance()->dlcinfo = 1;
    const int start = campaignInPlay().campaignStartYear;

    // Year start + 1, month 7: not yet.
    campaignInPlay().year = start + 1;
    campaignInPlay().month = 7;
    manager->updateSpecialCities(campaignInPlay().year, 7, 30);
    for (int id : occupiedSpecialCities())
        EXPECT_FALSE(id >= 108 && id <= 114) << id;

    // Year start + 2, month 7, day 30: every empty one of 108..114, reported once each.
    CReportLog::getInstance()->clear();
    campaignInPlay().year = start + 2;
    manager->updateSpecialCities(campaignInPlay().year, 7, 30);
    EXPECT_EQ(campaignInPlay().appearedSpecialCities, (std::vector<int>{108, 109, 110, 111, 112, 113, 114}));
    int reports = 0;
    for (const auto& line : CReportLog::getInstance()->lines())
        if (line.kind == 3 && line.city && line.city->id >= 108 && line.city->id <= 114)
            ++reports;
    EXPECT_EQ(reports, 7);
    for (int id = 108; id <= 114; ++id)
        EXPECT_EQ(city(id)->isnull, 0) << id;

    // A second call the same month finds them occupied: nothing more is reported.
    CReportLog::getInstance()->clear();
    manager->updateSpecialCities(campaignInPlay().year, 7, 30);
    EXPECT_TRUE(campaignInPlay().appearedSpecialCities.empty());
}

TEST_F(CityManagerTest, CitiesOf127To130ComeInSilentlyAtExactly120Months)
{
    addSpecialCities();
    CCampManager::getInstance()->dlcinfo = 1;
    campaignInPlay().year = campaignInPlay().campaignStartYear + 9;
    campaignInPlay().month = 11; // 119 months
    manager->updateSpecialCities(campaignInPlay().year, 11, 1);
    EXPECT_EQ(city(127)->isnull, 1);
    campaignInPlay().month = 12; // 120 months
    CReportLog::getInstance()->clear();
    manager->updateSpecialCities(campaignInPlay().year, 12, 1);
    for (int id = 127; id <= 130; ++id)
        EXPECT_EQ(city(id)->isnull, 0) << id;
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
    EXPECT_TRUE(campaignInPlay().appearedSpecialCities.empty());
}

TEST_F(CityManagerTest, SpecialCitiesStayEmptyWithTheSwitchOff)
{
    addSpecialCities();
    CCampManager::getInstance()->dlcinfo = -1;
    campaignInPlay().appearedRandomCities = {999};
    campaignInPlay().year = campaignInPlay().campaignStartYear + 2;
    campaignInPlay().month = 7;
    manager->updateSpecialCities(campaignInPlay().year, 7, 30);
    campaignInPlay().year = campaignInPlay().campaignStartYear + 9;
    campaignInPlay().month = 12;
    manager->updateSpecialCities(campaignInPlay().year, 12, 30);
    EXPECT_TRUE(occupiedSpecialCities().empty());
    EXPECT_EQ(campaignInPlay().appearedRandomCities, std::vector<int>{999}); // not even emptied
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
}

TEST_F(CityManagerTest, AreasAndKeyCities)
{
    EXPECT_TRUE(manager->areaHasPlayerCity(0));
    EXPECT_FALSE(manager->areaHasPlayerCity(1));
    EXPECT_FALSE(manager->campOwnsWholeArea(0, camp(0)->getCities())); // area 0: cities 1..3
    EXPECT_TRUE(manager->campOwnsWholeArea(5, {})); // no city in area 5
    std::vector<CCity*> keys;
    manager->collectKeyCities(keys);
    EXPECT_EQ(keys.size(), 7u);
}

// ---- road routes on a tiny picture

class CityRouteTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // One road row (y 5) from x 0 to x 24 under the six cities (x 5, 8, ..., 20) and a bypass two
        // rows down (y 7) from x 4 to x 16, joined to the main row at both ends (between cities 4 and 5).
        const int w = 25, h = 9;
        std::vector<unsigned char> pixels(w * h * 4, 0);
        auto road = [&](int x, int y) {
            unsigned char* p = &pixels[(y * w + x) * 4];
            p[2] = 255;
            p[3] = 255;
        };
        for (int x = 0; x < w; ++x)
            road(x, 5);
        for (int x = 4; x <= 16; ++x)
            road(x, 7);
        road(4, 6);
        road(16, 6);
        auto* image = new cocos2d::Image;
        ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8));
        ASSERT_TRUE(CWorldRoad::getInstance()->loadImage(*image));
        image->release();
    }
};

TEST_F(CityRouteTest, RouteDistancesCoverTheOwnersCitiesAndAvoidForeignOnes)
{
    // Camp 1 holds cities 3 (x 11) and 4 (x 14): the straight road between them is open.
    CCity::RouteList list;
    EXPECT_EQ(city(3)->collectRouteDistances(list), 2);
    EXPECT_EQ(CCity::findRouteDistance(list, city(3)), 0);
    EXPECT_EQ(CCity::findRouteDistance(list, city(4)), 3);
    EXPECT_EQ(CCity::findRouteDistance(list, city(1)), -1);

    // Camp 0 holds cities 1 (x 5) and 2 (x 8), so give it city 5 (x 17): the direct road passes through
    // camp 1's cities and must take the bypass.
    city(5)->setCamp(camp(0));
    camp(0)->getCities().push_back(city(5));
    const int direct = 17 - 5;
    const int cost = city(1)->getRouteCost(city(5));
    EXPECT_GT(cost, direct);
    list.clear();
    EXPECT_EQ(city(1)->collectRoutesToOwnCities(list), 2);
    EXPECT_EQ(CCity::findRouteDistance(list, city(5)), cost);
    EXPECT_EQ(CCity::findRouteDistance(list, city(1)), -1); // itself left out
    // One city's distance alone is the one the list gives it: itself, a foreign city and an own city
    // reached round the foreign ones.
    for (int id = 1; id <= 6; ++id)
        EXPECT_EQ(city(1)->findRouteToOwnCity(city(id)), CCity::findRouteDistance(list, city(id))) << "city " << id;

    // The blocks are cleared after every collection.
    EXPECT_EQ(CWorldRoad::getInstance()->findRoute({5, 5}, {17, 5}, nullptr), direct);
}

// Whether a city's stores can reach another city of its owner round every foreign one: asked again and again as
// cities change hands, between the owner and others or between others alone, and with a block of the grid's
// own on the way, the answer is the one the road gives then.
TEST_F(CityRouteTest, ARouteAskedAgainFollowsTheCitiesOwnersAndTheRoadsBlocks)
{
    CWorldRoad* road = CWorldRoad::getInstance();
    // City 6 (x 20) lies beyond camp 2's city 5 (x 17): only the main row leads there.
    city(6)->setCamp(camp(0));
    struct Step {
        const char* what;
        std::function<void()> change;
        bool route;
    };
    const Step steps[] = {
        {"camp 2's city 5 stands in the way", [] {}, false},
        {"asked again", [] {}, false},
        {"city 3 goes from camp 1 to camp 2", [&] { city(3)->setCamp(camp(2)); }, false},
        {"city 5 goes to camp 0", [&] { city(5)->setCamp(camp(0)); }, true},
        {"asked again", [] {}, true},
        {"city 3 goes back to camp 1", [&] { city(3)->setCamp(camp(1)); }, true},
        {"the bypass is blocked", [&] { road->setBlocked(10, 7, true); }, false},
        {"the block went with the last answer", [] {}, true},
        {"city 5 goes to camp 1", [&] { city(5)->setCamp(camp(1)); }, false},
        {"city 5 is left with no owner", [&] { city(5)->reset(); }, false},
        {"city 5 goes back to camp 0", [&] { city(5)->setCamp(camp(0)); }, true},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(city(1)->hasRouteTo(city(6)), step.route) << step.what;
        EXPECT_FALSE(road->hasBlockedCells()) << step.what;
    }
}

TEST_F(CityRouteTest, MarchPathEndsAtTheTargetAndFallsBackToAnOpenSearch)
{
    std::vector<std::pair<int, int>> path;
    CCityManager::getInstance()->findWorldPath(camp(0), 5, 5, city(4), {0, 0}, path);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), std::make_pair(5, 5));
    EXPECT_EQ(path.back(), std::make_pair(14, 5));
    for (const auto& cell : path)
        EXPECT_NE(cell, std::make_pair(11, 5)) << "passed through camp 1's city 3";

    path.clear();
    CCityManager::getInstance()->findWorldPath(nullptr, 5, 5, city(4), {0, 0}, path);
    EXPECT_EQ(path, (std::vector<std::pair<int, int>>{{14, 5}}));
}

} // namespace
