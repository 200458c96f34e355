// The camp module's planning: a camp's target areas and staged target cities, and a city's policy block.
#include "CampModuleFixture.h"

#include "ai/AiCityQueries.h"
#include "ai/AiPlanningQueries.h"
#include "ai/CampCityRoutines.h"
#include "ai/CampPlanning.h"
#include "world/CCampRelationManager.h"
#include "world/GameSettings.h"

#include <string>

using namespace campplanning;

namespace {

class CampPlanning : public CampModuleFixture {
protected:
    std::vector<int> targetIds(const CCamp* c) const
    {
        std::vector<int> ids;
        for (const CCity* city : c->policyTargetCities)
            ids.push_back(city->getId());
        return ids;
    }
    const int* policy(int id)
    {
        aiPolicyCells(city(id), m_cells);
        return m_cells;
    }
    std::vector<int> armyTypes(int id)
    {
        const int* cells = policy(id);
        return std::vector<int>(cells + campcity::kArmyTypeCells, cells + campcity::kArmyTypeCells + 10);
    }

private:
    int m_cells[CityInfo::kPolicyCells] = {};
};

TEST_F(CampPlanning, AnAreaStillHoldingAnEnemyCityKeepsTheCampsAreas)
{
    CCamp* c = camp(1);
    c->resetPolicyAreas();
    c->addPolicyArea(0); // cities 1 and 2 of area 0 are the player's
    const int areas = c->camppolicy;
    const std::uint32_t state = randomState();
    assignCampAffairs(c);
    EXPECT_EQ(c->camppolicy, areas);
    EXPECT_EQ(randomState(), state);
}

TEST_F(CampPlanning, AnAreaFullyHeldWidensToOneOfItsNeighbours)
{
    CCamp* c = camp(1);
    giveCity(1, c);
    giveCity(2, c);
    c->resetPolicyAreas();
    c->addPolicyArea(0);
    assignCampAffairs(c);
    EXPECT_TRUE(c->hasPolicyArea(0));
    int added = 0;
    for (int area : {2, 3, 5})
        added += c->hasPolicyArea(area) ? 1 : 0;
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(c->hasPolicyArea(1));
}

TEST_F(CampPlanning, StagesHeldUpToFourTargetTheFifth)
{
    CCamp* c = camp(1);
    c->camppolicyinfo = {{3}, {4}, {3}, {4}, {5, 6}, {2}};
    assignCampAffairs(c);
    EXPECT_EQ(targetIds(c), (std::vector<int>{5, 6}));
}

TEST_F(CampPlanning, ProtectedPlayerTargetsGiveWayToTheBorder)
{
    CCamp* c = camp(1);
    c->camppolicyinfo = {{3}, {2}};
    CCampRelationManager::getInstance()->setArmisticeMonths(c, camp(0), 6);
    assignCampAffairs(c);
    // The border is the player's city 2 and camp 2's city 5.
    EXPECT_EQ(targetIds(c), (std::vector<int>{5}));
    // At open war the player's city is the target.
    CCampRelationManager::getInstance()->setArmisticeMonths(c, camp(0), 0);
    assignCampAffairs(c);
    EXPECT_EQ(targetIds(c), (std::vector<int>{2}));
}

TEST_F(CampPlanning, ATargetListBeyondSeventyKeepsTheFirstInStageOrder)
{
    CCamp* c = camp(1);
    std::vector<int> full(20);
    for (int k = 0; k < 20; ++k)
        full[static_cast<std::size_t>(k)] = k % 2 ? 6 : 5;
    std::vector<int> last(full.begin(), full.begin() + 19);
    last.push_back(3); // the stage it reached
    c->camppolicyinfo = {full, full, full, last};
    assignCampAffairs(c);
    const std::vector<int> ids = targetIds(c);
    ASSERT_EQ(ids.size(), 70u);
    for (std::size_t k = 0; k < ids.size(); ++k)
        ASSERT_EQ(ids[k], k % 20 % 2 ? 6 : 5) << k;
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.find("79 target cities") != std::string::npos; }));
}

TEST_F(CampPlanning, APlayerCityHandedToTheComputerKeepsNoGarrisonTarget)
{
    city(2)->subcampEndStore[2] = 0;
    planCityPolicy(city(2));
    EXPECT_EQ(armyTypes(2), std::vector<int>(10, 0));
    // Its own soldier target still counts.
    city(2)->subcampEndStore[2] = 10000;
    planCityPolicy(city(2));
    const int* cells = policy(2);
    EXPECT_EQ(cells[campcity::kArmyTypeCells], 1);
    EXPECT_GT(cells[campcity::kWantedCells], 2000);
    EXPECT_EQ(cells[campcity::kMoveCell], 1);
    EXPECT_EQ(cells[campcity::kTransportTargetCell], 0);
}

TEST_F(CampPlanning, AGarrisonAtItsTargetRaisesNothing)
{
    city(4)->getArmySlot(1).soldiers = 100000;
    city(4)->getPolicy().armyTypePolicy[0] = {13, 4000};
    planCityPolicy(city(4));
    EXPECT_EQ(armyTypes(4), std::vector<int>(10, 0));
    // Short of it, the kept types share what is missing.
    city(4)->getArmySlot(1).soldiers = 2000;
    planCityPolicy(city(4));
    EXPECT_EQ(armyTypes(4)[0], 1);
}

TEST_F(CampPlanning, NoCandidateOrNoSubcampMeansNoTarget)
{
    city(4)->getPolicy().targetcity = 5;
    city(4)->neighbours = {city(3)};
    planCityPolicy(city(4));
    EXPECT_EQ(city(4)->getPolicy().targetcity, 0);
    join(4, 5);
    city(4)->getPolicy().targetcity = 5;
    city(4)->subcampid = 7; // a sub-camp the camp does not have
    planCityPolicy(city(4));
    EXPECT_EQ(city(4)->getPolicy().targetcity, 0);
}

TEST_F(CampPlanning, TheCoalitionsTargetOutranksACityOfLessPower)
{
    // City 6 goes to a fourth camp; camp 2, which keeps city 5, is the coalition's target.
    CCampManager* camps = CCampManager::getInstance();
    CCamp* fourth = camps->createCamp(3);
    fourth->active = 1;
    camps->registerCamp(fourth);
    fourth->setLeader(general(4));
    giveCity(6, fourth);
    fourth->setCapital(city(6));
    join(4, 6);
    camps->unionmonth = 1;
    camp(1)->setUnionTargetId(2);
    city(5)->getArmySlot(1).soldiers = 3000;
    city(6)->getArmySlot(1).soldiers = 1000;
    ASSERT_GT(aiCityPower(city(5)), aiCityPower(city(6)));
    ASSERT_LT(aiCityPower(city(5)) - aiCityPower(city(6)), 1000000);
    int planned = 0;
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        setRandomState(seed);
        planCityPolicy(city(4));
        const int target = city(4)->getPolicy().targetcity;
        if (target != 0) {
            EXPECT_EQ(target, 5) << seed;
            ++planned;
        }
    }
    EXPECT_GT(planned, 0);
}

TEST_F(CampPlanning, WithoutDifficultyAPlayerCandidateStopsEveryAttack)
{
    // City 3 has the player's city 2 and its own camp's city 4 next to it; city 2 is made weak.
    setSetting(kAllDifficulty, 0);
    join(3, 5);
    city(2)->getArmySlot(1).soldiers = 10;
    for (std::uint32_t seed = 1; seed < 40; ++seed) {
        setRandomState(seed);
        planCityPolicy(city(3));
        EXPECT_EQ(city(3)->getPolicy().targetcity, 0) << seed;
    }
}

} // namespace

namespace {

TEST_F(CampPlanning, AFreeCityNextDoorIsACandidateForAttack)
{
    // A city without an owner counts as a rival at the relation level of a camp out of play.
    giveCity(5, nullptr);
    std::vector<CCity*> attackable;
    aiListNeighbourCities(city(4), 5, attackable);
    EXPECT_EQ(attackable, std::vector<CCity*>{city(5)});
}

} // namespace
