// A player ends a month of a first campaign, leaves for the title and starts a second one in the same run:
// the second campaign answers as the first did, and its big map draws each city once.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "game/CTurnBased.h"
#include "gui/framework/OpenScreenStack.h"

#include "2d/CCNode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

bool shownWithItsParents(const cocos2d::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

} // namespace

TEST(Journey, ASecondCampaignInTheSameRunAnswersAsTheFirst)
{
    journey::Journey j("second_campaign");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "first"));
    std::map<std::string, int> firstNames;
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month", [&] { firstNames = journey::drawnCityNames(j); }));
    ASSERT_TRUE(journey::leaveForTheTitle(j, "first leave"));

    ASSERT_TRUE(journey::startSampleCampaign(j, "second"));
    // Nothing of the first campaign is shown over the second one's desk.
    int shownScreens = 0;
    for (int i = 0; i < openScreenCount(); ++i)
        if (const cocos2d::Node* screen = openScreenAt(i)->screen; screen && shownWithItsParents(screen)) {
            ++shownScreens;
            EXPECT_EQ(screen, j.topScreen()) << j.describe(screen) << " is still shown";
        }
    EXPECT_EQ(shownScreens, 1);
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    const int startYear = campaignInPlay().year;
    const int startMonth = campaignInPlay().month;
    std::map<std::string, int> secondNames;
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "second month", [&] { secondNames = journey::drawnCityNames(j); }));
    // The second campaign's map is drawn once, as the first one's was.
    EXPECT_EQ(secondNames, firstNames);
    int shown = 0;
    for (const auto& [name, times] : firstNames)
        shown += times;
    EXPECT_GT(shown, 0) << "no city name was drawn while the days ran";
    for (const auto& [name, times] : secondNames)
        EXPECT_LE(times, 1) << name << " is drawn " << times << " times";
    EXPECT_EQ((campaignInPlay().year - startYear) * 12 + campaignInPlay().month - startMonth, 1);
    // The settings and the leave question answer in the second campaign too.
    ASSERT_TRUE(journey::leaveForTheTitle(j, "second leave"));
    EXPECT_EQ(j.missingTexts(), 0u);
}
