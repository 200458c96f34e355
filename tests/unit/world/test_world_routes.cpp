// The road routes the camp AI asks for: one search answers the same two ends while the cities it passed by
// keep their owners, with the same cells as a fresh search for every pair of cities of the sample world,
// before and after a city changes hands, and nothing of the table in a save.
#include "SampleCampaign.h"
#include "../common/CommonTestFiles.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"
#include "world/WorldRoutes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class WorldRoutes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An earlier test of the process may have left a grid of its own.
        ASSERT_TRUE(CWorldRoad::getInstance()->loadFile(CWorldRoad::kPicturePath));
        std::string error;
        ASSERT_TRUE(samplecampaign::start(campaign, 7, error)) << error;
    }
    void TearDown() override { samplecampaign::end(); }

    static std::vector<CCity*> cities()
    {
        std::vector<CCity*> out;
        for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
            if (CCity* city = CCityManager::getInstance()->findCity(id))
                out.push_back(city);
        return out;
    }

    using Routes = std::vector<std::vector<worldroutes::Cell>>;

    // Every ordered pair of cities, the start's owner marching: the cells of a search on a grid of its own that
    // has answered nothing before, pair by pair.
    static Routes freshRoutes(const std::vector<CCity*>& all)
    {
        CWorldRoad road;
        EXPECT_TRUE(road.loadFile(CWorldRoad::kPicturePath));
        Routes out;
        for (const CCity* from : all)
            for (const CCity* to : all) {
                out.emplace_back();
                if (from != to)
                    worldroutes::searchRoute(road, from->getCityOwner(), from->PosX, from->PosY, to,
                                             {from->PosX, from->PosY}, out.back());
            }
        return out;
    }

    // The pairs whose table cells differ from the expected ones (the first few are named).
    static int mismatches(const std::vector<CCity*>& all, const Routes& expected)
    {
        int wrong = 0;
        std::size_t k = 0;
        for (const CCity* from : all)
            for (const CCity* to : all) {
                const std::vector<worldroutes::Cell>& want = expected[k++];
                if (from == to)
                    continue;
                std::vector<worldroutes::Cell> got;
                CCityManager::getInstance()->findWorldPath(from->getCityOwner(), from->PosX, from->PosY, to,
                                                           {0, 0}, got);
                if (got != want && ++wrong <= 3)
                    ADD_FAILURE() << "route " << from->getId() << " -> " << to->getId();
            }
        return wrong;
    }

    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    autoplay::HeadlessCampaign campaign;
};

} // namespace

TEST_F(WorldRoutes, TheTableAnswersAsAFreshSearchBeforeAndAfterACityChangesHands)
{
    const std::vector<CCity*> all = cities();
    ASSERT_GT(all.size(), 100u);
    const Routes before = freshRoutes(all);
    EXPECT_EQ(mismatches(all, before), 0);

    // Asked again, every pair is answered from the table.
    const CWorldRoad* road = CWorldRoad::getInstance();
    const std::uint64_t searched = road->searchesRun();
    EXPECT_EQ(mismatches(all, before), 0);
    EXPECT_EQ(road->searchesRun(), searched);
    const CCity* a = all.front();

    // A city taken opens the road through it to its new owner and closes it to the old one.
    CCampManager* camps = CCampManager::getInstance();
    CCamp* taker = nullptr;
    CCity* taken = nullptr;
    for (CCamp* camp : camps->getCampsInPlay())
        for (CCity* city : camp->getCities())
            for (CCity* near : city->neighbours)
                if (!taken && near && near->getCityOwner() && near->getCityOwner() != camp &&
                    near->getCityOwner()->getCities().size() > 1) {
                    taker = camp;
                    taken = near;
                }
    ASSERT_NE(taken, nullptr);
    taken->getCityOwner()->removeCity(taken);
    taker->addCity(taken);
    const Routes after = freshRoutes(all);
    EXPECT_NE(after, before);
    EXPECT_EQ(mismatches(all, after), 0);
    // Only the routes that passed by the city are searched again.
    EXPECT_GT(road->searchesRun(), searched);
    EXPECT_LT(road->searchesRun() - searched, searched / 4);

    // The days a march is reckoned at come from the same route.
    const CBattleFieldInfoManager* fields = CBattleFieldInfoManager::getInstance();
    for (const CCity* to : std::vector<const CCity*>{all[1], all[all.size() / 2], taken}) {
        std::vector<worldroutes::Cell> fresh;
        worldroutes::searchRoute(taker, a->PosX, a->PosY, to, {a->PosX, a->PosY}, fresh);
        EXPECT_EQ(fields->estimateMarchDays(taker, a->PosX, a->PosY, to), fields->estimateDaysForRoute(taker, fresh, to));
    }
}

TEST_F(WorldRoutes, ASaveIsTheSameWithTheTableFullOrEmpty)
{
    // A folder of the test's own: another test may have pointed the temporary folder at one it removed.
    const TempFolder folder{"routes"};
    const std::string empty = folder.path("empty.sav");
    const std::string full = folder.path("full.sav");
    std::string error;
    worldroutes::forget();
    ASSERT_TRUE(campaign.writeSave(empty, error)) << error;
    const std::vector<CCity*> all = cities();
    for (const CCity* to : all) {
        std::vector<worldroutes::Cell> route;
        CCityManager::getInstance()->findWorldPath(all.front()->getCityOwner(), all.front()->PosX,
                                                   all.front()->PosY, to, {0, 0}, route);
    }
    EXPECT_GT(CWorldRoad::getInstance()->answerCount(), 0u);
    ASSERT_TRUE(campaign.writeSave(full, error)) << error;
    EXPECT_EQ(readFile(empty), readFile(full));
    std::filesystem::remove(empty);
    std::filesystem::remove(full);
}
