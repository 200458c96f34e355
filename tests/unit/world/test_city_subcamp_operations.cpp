/*
 * Checks what removing a general from a city does to the sub-camp built on that city. The tests
 * share one sub-camp of camp 1 on city 4 and differ in who is removed and with which flag. With
 * the flag true, the head's departure dissolves the sub-camp, while another holder's departure
 * clears his own post; with the flag false, the sub-camp outlives even its head's removal.
 */
#include "WorldFixture.h"

#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class CitySubcampOperationsTest : public WorldFixture {
protected:
    // Camp 1 makes city 4 a sub-camp headed by its officer, with general 60 on post 2.
    CSubcamp* makeSubcamp()
    {
        helper = general(60);
        city(4)->addOfficer(helper);
        CGeneral* holders[4] = {officer(4), nullptr, helper, nullptr};
        return camp(1)->createSubcamp(holders, {city(4)});
    }
    CGeneral* helper = nullptr;
};

TEST_F(CitySubcampOperationsTest, HeadLeavingDissolvesTheSubcampWithAReport)
{
    CSubcamp* subcamp = makeSubcamp();
    ASSERT_NE(subcamp, nullptr);
    // The id is read before the removal, because the lookup afterwards needs it at a time when the
    // pointer may no longer be valid.
    const int id = subcamp->getId();
    city(4)->removeGeneral(officer(4), true);
    EXPECT_EQ(camp(1)->findSubcamp(id), nullptr);
    EXPECT_EQ(city(4)->subcampid, 1);
    ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u);
    EXPECT_EQ(CReportLog::getInstance()->lines()[0].city, nullptr);
}

TEST_F(CitySubcampOperationsTest, OfficerLeavingOnlyLosesHisPost)
{
    CSubcamp* subcamp = makeSubcamp();
    ASSERT_NE(subcamp, nullptr);
    ASSERT_TRUE(helper->holdsSubcampPost(2));
    city(4)->removeGeneral(helper, true);
    EXPECT_EQ(camp(1)->findSubcamp(subcamp->getId()), subcamp);
    EXPECT_FALSE(helper->holdsSubcampPost(2));
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
}

TEST_F(CitySubcampOperationsTest, WithoutTheFlagPostsStay)
{
    CSubcamp* subcamp = makeSubcamp();
    ASSERT_NE(subcamp, nullptr);
    city(4)->removeGeneral(officer(4), false);
    EXPECT_EQ(camp(1)->findSubcamp(subcamp->getId()), subcamp);
}

} // namespace
