/*
 * Follows a camp through the loss of its leader or its surrender. onGeneralDeath either seats an
 * heir, from the order of succession or from outside it, or takes down a camp that has nobody
 * left; annexCamp and then retireCamp hand a camp over to another. Results are read from three
 * places: the camps, cities and generals themselves, the messages and reports, and the records
 * CWorldNotices collects for the turn loop.
 */
#include "CampFallFixture.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/WorldNotices.h"

#include <algorithm>

namespace {

bool contains(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

using SuccessionTest = CampFallFixture;

TEST_F(SuccessionTest, AnHeirFromTheOrderLeadsFromHisCityAndTheTurnLoopHearsOfIt)
{
    // Camp 1's leader 2 lives in city 3; the heir 13 of its order lives there too, officer 14 in city 4.
    CCamp* c = camp(1);
    // The order holds general ids, with 0 for an empty slot; the heir's own slot is back to 0 once
    // he leads.
    c->inheritorder[0] = officer(3)->getId();
    officer(4)->setLoyalty(60);
    // A relation of 1000 to the heir earns a gain that fits half the current loyalty: 60 becomes
    // 90 here, and 80 becomes 120 in the next test.
    officer(4)->addRelationById(officer(3)->getId(), 1000);

    CCampManager::getInstance()->onGeneralDeath(leader(1));

    // Messages 2202 and 2225 exclude each other: the first goes with an heir from the order, the
    // second with one from outside it.
    EXPECT_TRUE(hasWorldMessage(2215));
    EXPECT_TRUE(hasWorldMessage(2202));
    EXPECT_FALSE(hasWorldMessage(2225));
    EXPECT_EQ(c->getLeader(), officer(3));
    EXPECT_EQ(c->getCapital(), officer(3)->getCity());
    EXPECT_EQ(city(3)->getSatrap(), officer(3));
    EXPECT_EQ(officer(4)->getLoyalty(), 90);
    EXPECT_EQ(leader(1)->getPersonalState(), CGeneral::kDead);
    EXPECT_FALSE(contains(city(3)->getOfficerList(), leader(1)));
    const auto& records = CWorldNotices::getInstance()->successions;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].dead, leader(1));
    EXPECT_EQ(records[0].heir, officer(3));
    EXPECT_EQ(records[0].fromOrder, 1);
    EXPECT_EQ(c->inheritorder[0], 0);
}

// A well-liked heir raises his officers' loyalty past 100 (the other loyalty changes stop there); successions
// in a row stop it at the far limit a save keeps.
TEST_F(SuccessionTest, AnHeirRaisesLoyaltyPastAHundredUpToTheFarLimit)
{
    CCamp* c = camp(1);
    c->inheritorder[0] = officer(3)->getId();
    officer(4)->setLoyalty(80);
    officer(4)->addRelationById(officer(3)->getId(), 1000);
    CGeneral* devoted = general(30);
    city(4)->addOfficer(devoted);
    // One point below the limit, so that the heir's gain would overshoot and has to be cut off
    // there.
    devoted->setLoyalty(CGeneral::kLoyaltyLimit - 1);
    devoted->addRelationById(officer(3)->getId(), 1000);

    CCampManager::getInstance()->onGeneralDeath(leader(1));

    ASSERT_EQ(c->getLeader(), officer(3));
    EXPECT_EQ(officer(4)->getLoyalty(), 120);
    EXPECT_EQ(officer(4)->getLoyaltyCapped(), 100);
    EXPECT_EQ(devoted->getLoyalty(), CGeneral::kLoyaltyLimit);
}

TEST_F(SuccessionTest, AnHeirOutsideTheOrderIsAnnouncedApart)
{
    // No order is set, so the heir has to come from the camp's officers, and the record's
    // fromOrder is 0.
    CCampManager::getInstance()->onGeneralDeath(leader(1));
    EXPECT_TRUE(hasWorldMessage(2225));
    EXPECT_FALSE(hasWorldMessage(2202));
    EXPECT_EQ(camp(1)->getLeader(), officer(3));
    ASSERT_EQ(CWorldNotices::getInstance()->successions.size(), 1u);
    EXPECT_EQ(CWorldNotices::getInstance()->successions[0].fromOrder, 0);
}

TEST_F(SuccessionTest, ALeaderWithoutOfficersTakesHisCampDown)
{
    // Removing both officers from their cities' lists is enough to leave leader 2 without an heir,
    // even though their own camp is not touched.
    for (int id : {5, 6})
        std::erase(city(id)->getOfficerList(), officer(id));
    CCampManager::getInstance()->onGeneralDeath(leader(2));
    EXPECT_TRUE(hasWorldMessage(2201));
    EXPECT_EQ(camp(2)->active, 0);
    EXPECT_EQ(city(5)->getCityOwner(), nullptr);
    EXPECT_TRUE(CWorldNotices::getInstance()->successions.empty());
}

TEST_F(SuccessionTest, ThePlayersDeadOfficersAreListedButNotHisLeader)
{
    camp(0)->setGov(officer(1));
    CCampManager::getInstance()->onGeneralDeath(officer(1));
    EXPECT_TRUE(hasReport(2, text(8722)));
    EXPECT_EQ(camp(0)->getGov(), nullptr);
    // A reference, not a copy: the size read after the leader's death below reflects the live
    // list, which must not have grown.
    const auto& dead = CWorldNotices::getInstance()->deadOfficers;
    EXPECT_EQ(dead, std::vector<CGeneral*>{officer(1)});
    EXPECT_EQ(CWorldNotices::getInstance()->gameEvents.size(), 1u);
    CCampManager::getInstance()->onGeneralDeath(leader(0));
    EXPECT_EQ(dead.size(), 1u);
}

class SurrenderTest : public CampFallFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the values below are written to the city it
        // provides.
        CampFallFixture::SetUp();
        CCity* old = city(3);
        old->setAgriculture(1000);
        old->setBusiness(2000);
        old->setIrrigation(1500);
        old->setDefence(1000);
        old->setSafety(500);
        // Support is halved while the other values keep 70 percent. 401 gives 200.5 and ends as
        // 201; food of 2001 gives 1400.7 and ends as 1401, so cutting off the fraction would fail.
        old->setSupport(401);
        old->setMoney(1000);
        old->setFood(2001);
    }
};

TEST_F(SurrenderTest, EveryCityAndGeneralGoesOverAndTheOldCapitalKeepsMostOfItself)
{
    // Officer 11 of the player's camp is held in the surrendering camp's capital.
    std::erase(city(1)->getOfficerList(), officer(1));
    city(3)->addCaptive(officer(1));
    CCampManager* camps = CCampManager::getInstance();
    camps->annexCamp(camp(1), camp(0));
    camps->retireCamp(camp(1), camp(0));

    for (int id : {3, 4})
        EXPECT_EQ(city(id)->getCityOwner(), camp(0)) << id;
    for (CGeneral* g : {leader(1), officer(3), officer(4)})
        EXPECT_EQ(g->getCamp(), camp(0)) << g->getId();
    CCity* old = city(3);
    EXPECT_EQ(old->getAgriculture(), 700);
    EXPECT_EQ(old->getBusiness(), 1400);
    EXPECT_EQ(old->getIrrigation(), 1050);
    EXPECT_EQ(old->getDefence(), 700);
    EXPECT_EQ(old->getSafety(), 350);
    EXPECT_EQ(old->getSupport(), 201);
    EXPECT_EQ(old->getMoney(), 700);
    EXPECT_EQ(old->getFood(), 1401);
    EXPECT_EQ(old->me, 0);
    EXPECT_EQ(old->fe, 0);
    EXPECT_TRUE(old->getCaptiveList().empty());
    // The captive belongs to the receiving camp, so the handover frees him: he returns to city 1
    // and serves again.
    EXPECT_EQ(officer(1)->getCity(), city(1));
    EXPECT_EQ(officer(1)->getPersonalState(), CGeneral::kServing);
    EXPECT_EQ(camp(1)->active, 0);
}

TEST_F(SurrenderTest, AnInvalidReceiverChangesNothing)
{
    CCampManager* camps = CCampManager::getInstance();
    // The neutral camp and null are both refused before anything is altered, so the old capital
    // keeps its owner and the full 1000 agriculture.
    camps->annexCamp(camp(1), camps->getNeutralCamp());
    camps->annexCamp(camp(1), nullptr);
    EXPECT_EQ(city(3)->getCityOwner(), camp(1));
    EXPECT_EQ(city(3)->getAgriculture(), 1000);
}

} // namespace
