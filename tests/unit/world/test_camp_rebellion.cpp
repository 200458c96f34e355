/*
 * Plays out a satrap's revolt and the founding of a camp in a city without owner, then checks
 * where city, officers, captives, troops and development end up. The revolt tests give city 4
 * devoted followers and call satrapRebellion, which returns 1 when the city breaks away and 0 when
 * nothing changes. The founding tests add an ownerless city and call foundFreeCamp, which does
 * nothing unless a free general is listed there. The campaign year affects the size of the
 * garrison and the growth of development, so tests that need a late year set it before the call.
 */
#include "CampFallFixture.h"

#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

// City 4 of camp 1 (not its capital) under its satrap, officer 14.
class RebellionTest : public CampFallFixture {
protected:
    void SetUp() override
    {
        CampFallFixture::SetUp();
        city(4)->setSatrap(officer(4));
    }

    // An officer of city 4 devoted to its satrap, so he always follows him.
    CGeneral* follower(int id)
    {
        CGeneral* g = general(id);
        city(4)->addOfficer(g);
        g->addRelationById(officer(4)->getId(), 600);
        return g;
    }
};

TEST_F(RebellionTest, TwoFollowersMakeTheSatrapLeaderOfANewCamp)
{
    CGeneral* first = follower(40);
    CGeneral* second = follower(41);
    CGeneral* held = general(50);
    // The captive belongs to camp 0, so his release can be told from the followers' change of
    // side: he must turn up in city 1, not stay with the rebels.
    held->setCamp(camp(0));
    city(4)->addCaptive(held);
    const std::size_t campsBefore = CCampManager::getInstance()->getCampsInPlay().size();

    // The rest reads the new owner of the city, so a refused revolt ends the test here.
    ASSERT_EQ(city(4)->satrapRebellion(), 1);

    CCamp* rising = city(4)->getCityOwner();
    ASSERT_NE(rising, camp(1));
    EXPECT_EQ(CCampManager::getInstance()->getCampsInPlay().size(), campsBefore + 1);
    EXPECT_EQ(rising->getLeader(), officer(4));
    EXPECT_EQ(rising->getCapital(), city(4));
    EXPECT_EQ(city(4)->getSatrap(), officer(4));
    for (const CGeneral* g : {first, second}) {
        EXPECT_EQ(g->getCamp(), rising) << g->getId();
        EXPECT_EQ(g->getCity(), city(4)) << g->getId();
    }
    // The old camp and the rebels start at the lowest relation value, not at the neutral 0.
    EXPECT_EQ(CCampRelationManager::getInstance()->getRelationValue(camp(1), rising), -100);
    EXPECT_TRUE(city(4)->getCaptiveList().empty());
    EXPECT_EQ(held->getCity(), city(1));
    // Slots 1 and 25 are both read, to show that the muster reaches well beyond the first slot.
    EXPECT_EQ(city(4)->getSlotSoldiers(1), 5617);
    EXPECT_EQ(city(4)->getSlotSoldiers(25), 5617);
    // The city's owner and the camp's list of cities are separate records; the city must be gone
    // from the old list too.
    EXPECT_EQ(std::count(camp(1)->getCities().begin(), camp(1)->getCities().end(), city(4)), 0);
}

TEST_F(RebellionTest, FromTheTwentiethYearTheRebelsMuster25000ASlot)
{
    campaignInPlay().year = 219;
    EXPECT_EQ(city(4)->addRebelGarrison(), 25000);
    EXPECT_EQ(city(4)->getSlotSoldiers(25), 25000);
    campaignInPlay().year = 240;
    // The return value is the number given to a slot. It is the same for 219 and 240, so later
    // years add nothing more.
    EXPECT_EQ(city(4)->addRebelGarrison(), 25000);
}

TEST_F(RebellionTest, OneFollowerChangesNothing)
{
    follower(40);
    const std::size_t campsBefore = CCampManager::getInstance()->getCampsInPlay().size();
    EXPECT_EQ(city(4)->satrapRebellion(), 0);
    EXPECT_EQ(city(4)->getCityOwner(), camp(1));
    EXPECT_EQ(CCampManager::getInstance()->getCampsInPlay().size(), campsBefore);
    EXPECT_EQ(officer(4)->getCamp(), camp(1));
    // A refused revolt must leave no rebel troops behind in the city.
    EXPECT_EQ(city(4)->getSlotSoldiers(1), 0);
}

TEST_F(RebellionTest, TheLeadersSonNeverRises)
{
    follower(40);
    follower(41);
    // Two followers would be enough for a revolt, so the kinship is all that stops it. It is
    // entered on both sides, as child and as father.
    leader(1)->child.push_back(officer(4));
    officer(4)->father = leader(1);
    EXPECT_EQ(city(4)->satrapRebellion(), 0);
    EXPECT_EQ(city(4)->getCityOwner(), camp(1));
}

TEST_F(RebellionTest, AFreeCampNeedsAFreeGeneral)
{
    CCity* unowned = addExtraCity(20, 28, 5);
    const std::size_t campsBefore = CCampManager::getInstance()->getCamps().size();
    unowned->foundFreeCamp();
    EXPECT_EQ(CCampManager::getInstance()->getCamps().size(), campsBefore);
    EXPECT_EQ(unowned->getCityOwner(), nullptr);

    // The city's list of free generals and the general's own city are set separately, and both
    // must agree.
    unowned->appendFreeGeneral(general(80));
    general(80)->setCity(unowned);
    unowned->setAgriculture(1000);
    unowned->foundFreeCamp();
    ASSERT_NE(unowned->getCityOwner(), nullptr);
    EXPECT_EQ(unowned->getCityOwner()->getLeader(), general(80));
    // The founding itself raises the development, here by 33 from 1000.
    EXPECT_EQ(unowned->getAgriculture(), 1033);
    EXPECT_EQ(unowned->getSlotSoldiers(1), 10000);
    EXPECT_TRUE(unowned->getFreeGeneralList().empty());
}

// Late in a campaign a founding multiplies the development many times; a city founded again and again holds it
// at the far limit that its save keeps.
TEST_F(RebellionTest, AFoundingLateInTheCampaignStopsTheDevelopmentAtTheFarLimit)
{
    campaignInPlay().year = 290;
    CCity* unowned = addExtraCity(20, 28, 5);
    unowned->appendFreeGeneral(general(80));
    general(80)->setCity(unowned);
    unowned->setAgriculture(1000);
    // One below the limit, so any growth by more than 1 has to be cut off.
    unowned->setSafety(CCity::kMaxFoundedDevelopment - 1);
    unowned->foundFreeCamp();
    ASSERT_NE(unowned->getCityOwner(), nullptr);
    // The ordinary maximum does not hold a founding back; only the far limit does.
    EXPECT_GT(unowned->getAgriculture(), unowned->getMaxAgriculture());
    EXPECT_EQ(unowned->getSafety(), CCity::kMaxFoundedDevelopment);
}

} // namespace
