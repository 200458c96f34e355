// The start-up shared by the game and the headless run makes every battle deploy through the field layout.
#include <gtest/gtest.h>

#include "general/CArmyTypeManager.h"
#include "launch/CampaignServices.h"
#include "map/ArmySetupFile.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/FieldLayoutDeployment.h"

#include <memory>
#include <vector>

TEST(CampaignDeployment, BothFrontsInstallTheFieldLayoutAndRemovalTakesItAway)
{
    // SetDeploymentMaker returns the maker it replaces. Clearing it here means that whatever is
    // found in the loop was installed by the front under test.
    const DeploymentMaker before = SetDeploymentMaker(nullptr);
    for (CampaignFront front : {CampaignFront::Headless, CampaignFront::Window}) {
        installCampaignServices(front);
        // Swapping in null is how the installed maker is read.
        DeploymentMaker installed = SetDeploymentMaker(nullptr);
        ASSERT_TRUE(installed);
        std::unique_ptr<IBattleDeployment> made(installed());
        EXPECT_NE(dynamic_cast<CFieldLayoutDeployment*>(made.get()), nullptr);
        // Put back so that removal has something to take away; without it the last check would
        // pass on an already empty slot.
        SetDeploymentMaker(installed);
    }
    removeCampaignServices();
    // Restores the first maker and, through the return value, checks that removal left none.
    EXPECT_FALSE(SetDeploymentMaker(before));
}

// The headless run's services, the shipped field map and two of the shipped event armies: the layout places
// every unit of both sides and hands the battle on.
TEST(CampaignDeployment, AHeadlessBattleOnTheSampleFieldDeploysTwoEventArmies)
{
    IMapLayerQueries* previous = CurrentMapLayer();
    installCampaignServices(CampaignFront::Headless);
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    CArmyTypeManager::getInstance()->load();
    auto* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    // Owns the members, since the corps hold only raw pointers. It must outlive the layer, which
    // is destroyed explicitly before this goes out of scope.
    std::vector<std::unique_ptr<CCorpsMember>> kept;
    CCorps sides[2];
    for (int side = 0; side < 2; ++side) {
        ASSERT_TRUE(LoadArmyConfig(layer, side == 0 ? "QgJn" : "LingyuInfo"));
        for (auto& member : layer->m_reinforcements) {
            sides[side].m_members.push_back(member.get());
            kept.push_back(std::move(member));
        }
        // The moved-from entries are null and would otherwise be added to the second side on the
        // next pass.
        layer->m_reinforcements.clear();
    }
    layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
    ASSERT_NE(deployment, nullptr);
    // Each update brings up one prompt and button 1 answers it; the update after the second answer
    // completes the deployment.
    for (int prompt : {2856, 2860}) {
        layer->Update(0);
        EXPECT_EQ(deployment->Layout()->PromptId(), prompt);
        deployment->Layout()->OnPromptButton(1);
    }
    layer->Update(0);
    EXPECT_EQ(layer->m_deployDone, 1);
    int placed[2] = {0, 0};
    // Units without a tile were not placed, and the side check keeps the index within the two
    // counters.
    for (const CMapSprite* unit : layer->m_unitSprites)
        if (unit->m_tile && unit->m_side < 2)
            ++placed[unit->m_side];
    EXPECT_EQ(placed[0], 3);
    EXPECT_EQ(placed[1], 3);
    CMapLayer::DestroyInstance();
    removeCampaignServices();
    SetCurrentMapLayer(previous);
}
