// The start-up shared by the game and the headless run installs the mission steps' screens of its front.
#include <gtest/gtest.h>

#include "gui/dialogs/MissionWindowScreens.h"
#include "launch/CampaignServices.h"
#include "story/MissionScreens.h"

TEST(CampaignMissionScreens, EachFrontInstallsItsOwnAndRemovalRestoresTheQuietOnes)
{
    IMissionScreens* quiet = missionscreens::screens();
    installCampaignServices(CampaignFront::Headless);
    EXPECT_EQ(missionscreens::screens(), &headlessMissionScreens());
    installCampaignServices(CampaignFront::Window);
    EXPECT_EQ(missionscreens::screens(), &windowMissionScreens());
    removeCampaignServices();
    EXPECT_EQ(missionscreens::screens(), quiet);
}
