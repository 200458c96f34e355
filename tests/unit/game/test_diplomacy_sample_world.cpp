#include "SampleCampaign.h"

#include "game/DiplomacyChances.h"
#include "game/DiplomacyVisit.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"
#include "world/TechnologyTable.h"

#include <gtest/gtest.h>

#include <string>

// The shipped world gives an envoy something to do in every part of his visit from the first month, and an
// inciter a governor worth his gift.

namespace {

class DiplomacySampleWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CWorldRoad::getInstance()->loadFile(CWorldRoad::kPicturePath));
        std::string error;
        ASSERT_TRUE(samplecampaign::start(campaign, 7, error)) << error;
    }
    void TearDown() override { samplecampaign::end(); }

    autoplay::HeadlessCampaign campaign;
};

TEST_F(DiplomacySampleWorld, ThereAreEnvoysOfHighAptitudeTechnologiesWithParentsAndAnAllyCityStrongEnough)
{
    int skilled = 0;
    int strong = 0;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        for (CCity* city : camp->getCities()) {
            for (CGeneral* g : city->getOfficerList())
                if (g->getDiplomacyAptitude() > 60)
                    ++skilled;
            if (city->getOfficerList().size() >= 8 && city->getTotalTroops() >= 5000)
                ++strong;
        }
    EXPECT_GE(skilled, 1);
    EXPECT_GE(strong, 1) << "no city could lead a joint attack";

    int withParents = 0;
    for (int id = 1; id <= CTechnologyTable::kMaxId; ++id)
        if (const TTechnology* row = CTechnologyTable::getInstance()->find(id))
            if (row->Parent0 != 0 || row->Parent1 != 0)
                ++withParents;
    EXPECT_GE(withParents, 1);
}

TEST_F(DiplomacySampleWorld, SomeCampHoldsACityWithNoRoadToACityOfAnother)
{
    int unlinked = 0;
    const CCityManager* cities = CCityManager::getInstance();
    for (CCamp* a : CCampManager::getInstance()->getCampsInPlay())
        for (CCamp* b : CCampManager::getInstance()->getCampsInPlay())
            if (a != b)
                for (CCity* from : a->getCities())
                    for (CCity* to : b->getCities())
                        if (cities->getDistance(from, to) == CCityManager::kNoRoute)
                            ++unlinked;
    EXPECT_GE(unlinked, 1) << "a joint attack never has to pass over a city";
}

// A governor of a content city who is loyal never rises; a realm as large as the sample's has a few who might,
// so the inciting tab reads more than 0.0 % for someone.
TEST_F(DiplomacySampleWorld, SomeGovernorOfAnotherCampMightRiseFromTheFirstMonth)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    int stirred = 0;
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != player)
            for (CCity* city : camp->getCities())
                stirred += getRebellionRate(city) > 0.0f;
    EXPECT_GE(stirred, 1);
}

} // namespace
