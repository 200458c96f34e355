/*
 * Covers how forces are raised from a city: soldier caps of special cities, units built from
 * chosen generals, the strength estimate, army type figures and automatic recruiting. The camp
 * AI's choice of troops is replaced by a prepared list, so autoCreateTroops gets known input and
 * the tests can check the units, leader and food it makes of it. Army types, world paths and the
 * campaign year are shared state, which the tests set before they call the code.
 */
#include "WorldFixture.h"

#include "ai/CampAiAnswers.h"
#include "game/CityRecruitment.h"
#include "game/TroopBuilding.h"
#include "world/CampaignInPlay.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <vector>

namespace {

// Camp AI answers that hand out prepared choices.
class PreparedChoices final : public ICampAiAnswers {
public:
    // Installs itself for as long as it lives and then puts the earlier answers back, so nested
    // instances must end in reverse order.
    PreparedChoices() { m_previous = setCampAiAnswers(this); }
    ~PreparedChoices() override { setCampAiAnswers(m_previous); }

    int chooseTroops(CCity*, CCity*, CWork*, int, int, int, int, int maxUnits, std::vector<TArmyChoice>& out) override
    {
        // Entries already in `out` count towards maxUnits, and the returned number is the size of
        // the whole list.
        for (const TArmyChoice& c : choices)
            if (static_cast<int>(out.size()) < maxUnits)
                out.push_back(c);
        return static_cast<int>(out.size());
    }

    std::vector<TArmyChoice> choices;

private:
    ICampAiAnswers* m_previous = nullptr;
};

class TroopBuildingTest : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        CArmyTypeManager* types = CArmyTypeManager::getInstance();
        // The file values come first, since restoring them later would undo the two changes to
        // type 1 below. Those changes keep the food sums independent of the file.
        types->restoreFileValues();
        ASSERT_GT(types->count(), 3);
        types->getArmyType(1)->FightCost = 0.5f;
        types->getArmyType(1)->Class = 1;
    }
    void TearDown() override
    {
        // The manager is a shared instance, so the changed type 1 would otherwise reach later
        // tests.
        CArmyTypeManager::getInstance()->restoreFileValues();
        WorldFixture::TearDown();
    }

    TArmyChoice choice(CGeneral* g, int type, int soldiers) const
    {
        TArmyChoice c;
        c.general = g;
        c.armyType = type;
        c.soldiers = soldiers;
        return c;
    }

    // Installed while the fixture lives; until a test fills the list, it offers no troops.
    PreparedChoices answers;
};

TEST_F(TroopBuildingTest, SpecialCitiesFieldSoldiersByTheYearsSinceTheStart)
{
    campaignInPlay().year = 210;
    EXPECT_EQ(getSpecialCitySoldierCap(120), 5000);
    EXPECT_EQ(getSpecialCitySoldierCap(60), 5500);
    EXPECT_EQ(getSpecialCitySoldierCap(128), 200000);
    EXPECT_EQ(getSpecialCitySoldierCap(127), 300000);
    // In 140 years city 120 doubles its cap, while city 60 goes from 5,500 to 40,000: the growth
    // depends on the city.
    campaignInPlay().year = 350;
    EXPECT_EQ(getSpecialCitySoldierCap(120), 10000);
    EXPECT_EQ(getSpecialCitySoldierCap(60), 40000);
}

TEST_F(TroopBuildingTest, AChoiceOnAnEmptySlotBuildsNothingAndFoodIsCappedByTheStores)
{
    CCity* c = city(3);
    c->getArmySlot(1).armyType = 1;
    c->getArmySlot(1).soldiers = 8000;
    c->setFood(1000);
    // The first choice names type 2, whose slot is empty, and is dropped. The second becomes unit
    // 0, and its general leads the force although the camp's leader was listed before him.
    answers.choices = {choice(leader(1), 2, 3000), choice(officer(3), 1, 4000)};
    CTroops force;
    force.reset();
    EXPECT_EQ(autoCreateTroops(*c, force, nullptr, nullptr, 0, 6, 0, 0), 1);
    EXPECT_EQ(force.getCount(), 1);
    EXPECT_EQ(force.units[0].soldiers, 4000);
    EXPECT_EQ(force.getLeader(), officer(3));
    EXPECT_EQ(force.food, 1000); // 4000 x 0.5 x 240 is more than the city holds
    EXPECT_EQ(force.money, 0);

    c->setFood(100000000);
    CTroops second;
    second.reset();
    autoCreateTroops(*c, second, nullptr, nullptr, 0, 6, 0, 0);
    // With ample stores the full amount is taken: 4,000 soldiers x FightCost 0.5 = 2,000, times
    // 240 = 480,000.
    EXPECT_EQ(second.food, 2000 * 240);
    CTroops reinforcement;
    reinforcement.reset();
    autoCreateTroops(*c, reinforcement, nullptr, nullptr, 2, 6, 0, 0);
    EXPECT_EQ(reinforcement.food, 0);
}

TEST_F(TroopBuildingTest, AnAttackEstimateNeedsThreeGeneralsAndLeavesTheTwoBestAtHome)
{
    CCity* c = city(3);
    c->getArmySlot(1).armyType = 1;
    c->getArmySlot(1).soldiers = 30000;
    for (CGeneral* g : c->getOfficerList())
        g->birth = 150;
    ASSERT_EQ(c->getOfficerCount(), 2);
    // With 0 as the second argument two officers are too few, and the answer is 1. With 1 the same
    // two already give a larger estimate.
    EXPECT_EQ(estimateArmyStrength(*c, 0), 1);
    EXPECT_GT(estimateArmyStrength(*c, 1), 1);
    CGeneral* third = general(30);
    third->birth = 150;
    c->addOfficer(third);
    // One general goes out, leading as many of the 20,000 left after 10,000 stay home as he may.
    EXPECT_EQ(estimateArmyStrength(*c, 0), third->getMaxSoldiers());
}

TEST_F(TroopBuildingTest, ArmyTypeWeightsAndFitness)
{
    EXPECT_FLOAT_EQ(getArmyTypeWeight(19, 0), 5.6f);
    EXPECT_FLOAT_EQ(getArmyTypeWeight(19, 1), 7.0f);
    EXPECT_FLOAT_EQ(getArmyTypeWeight(1, 0), 1.0f);
    CGeneral* g = general(31);
    EXPECT_NEAR(armyClassFitness(g, 1), 0.43133f, 1e-5f);
    EXPECT_FLOAT_EQ(armyClassFitness(g, 4), 0.0f);
}

TEST_F(TroopBuildingTest, AutoRecruitingGivesEachIdleOfficerACandidateWhileTheyLast)
{
    CCityManager* cities = CCityManager::getInstance();
    ASSERT_TRUE(cities->parseWorldPaths(R"({"rows":[{"ID":1,"TargetID":2,"Distance":50}]})"));
    std::vector<CGeneral*> candidates;
    for (int id : {90, 91, 92}) {
        CGeneral* g = general(id);
        city(2)->addFreeGeneral(g, false);
        g->setConnectionWithPlayer(1);
        candidates.push_back(g);
    }
    std::string message;
    // City 1 has two idle officers for three candidates, so two are sent. Both then have work of
    // type 14, which leaves nobody idle for the next call, and that one answers 0.
    EXPECT_EQ(autoRecruit(*city(1), 0, 5, message), 2);
    EXPECT_FALSE(message.empty());
    for (CGeneral* g : {leader(0), officer(1)})
        EXPECT_EQ(g->getWork()->getType(), 14) << g->getId();
    EXPECT_EQ(autoRecruit(*city(1), 0, 5, message), 0);
    EXPECT_EQ(autoRecruit(*city(1), 3, 5, message), 0);

    ASSERT_TRUE(cities->parseWorldPaths(R"({"rows":[{"ID":1,"TargetID":2,"Distance":100}]})"));
    // A new string, because `message` still holds the text of the first run and could not show
    // that nothing was written.
    std::string none;
    EXPECT_EQ(autoRecruit(*city(3), 0, 5, none), 0);
    EXPECT_TRUE(none.empty());
    // The path table belongs to the shared manager, so it is emptied before other tests use it.
    cities->parseWorldPaths(R"({"rows":[]})");
}

} // namespace
