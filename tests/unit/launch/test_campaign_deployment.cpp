// The start-up shared by the game and the headless run makes every battle deploy through the field layout.
#include <gtest/gtest.h>

#include "launch/CampaignServices.h"
#include "map/FieldLayoutDeployment.h"

#include <memory>

TEST(CampaignDeployment, BothFrontsInstallTheFieldLayoutAndRemovalTakesItAway)
{
    const DeploymentMaker before = SetDeploymentMaker(nullptr);
    for (CampaignFront front : {CampaignFront::Headless, CampaignFront::Window}) {
        installCampaignServices(front);
        DeploymentMaker installed = SetDeploymentMaker(nullptr);
        ASSERT_TRUE(installed);
        std::unique_ptr<IBattleDeployment> made(installed());
        EXPECT_NE(dynamic_cast<CFieldLayoutDeployment*>(made.get()), nullptr);
        SetDeploymentMaker(installed);
    }
    removeCampaignServices();
    EXPECT_FALSE(SetDeploymentMaker(before));
}
