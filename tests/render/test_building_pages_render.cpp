// The capital's building pages drawn on the sample stage in their frame, against stored pictures: the market's
// scene, the conscription page with two officers chosen, and the transport page with its target and escort.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "general/CGeneral.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/military/CConscriptionUI.h"
#include "gui/military/CTransportUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "launch/CampaignWindowScreens.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

using cocos2d::Image;

namespace {

// The stored pictures hold while a few pixels differ at edges the drivers smooth differently.
constexpr int kTolerance = 24;
constexpr double kAllowedShare = 0.01;

// Each test opens a menu of the capital, brings its page into a fixed state through the same
// handlers the player's input reaches, and hands the scene to shoot().
class BuildingPagesRender : public SampleSceneTest {
protected:
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        installCampaignWindowScreens();
        capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
        // A failed assertion in SetUp makes gtest skip the test body but still run TearDown, so
        // the tests use capital without a check of their own.
        ASSERT_NE(capital, nullptr);
    }
    void TearDown() override
    {
        removeCampaignWindowScreens();
        // The frames go before the scenes and pages they showed, and the base tear-down runs last
        // because the sample stage must outlast all of them.
        destroyTabFrames();
        resetTabPageDescriptors();
        destroyBuildingScenes();
        CConscriptionUI::destroyInstance();
        CTransportUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    // A press on a list's row as the list takes a click.
    static void pick(CGeneralListVertical* list, int index)
    {
        // Rows come from a pool, so a row's place in the pool says nothing about its item: the tag
        // holds the item's index, and a hidden row may still carry an old one.
        for (cocos2d::Node* row : list->getRowPool())
            if (row->isVisible() && row->getTag() == index) {
                list->onItemClicked(row, index);
                return;
            }
        // This failure does not stop the test, so the callers go on to their own checks.
        ADD_FAILURE() << "row " << index << " is not shown";
    }
    void shoot(const char* name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        ASSERT_NE(shot, nullptr);
        // An empty scene is caught here with its own message, before the comparison with the
        // stored picture.
        EXPECT_GT(renderharness::drawnOverCorner(shot), 0) << name << " drew nothing";
        renderharness::compareWithReference(shot, name, kTolerance, kAllowedShare);
        shot->release();
    }
    CCity* capital = nullptr;
};

TEST_F(BuildingPagesRender, TheMarketScene)
{
    openBaseFrame2Menu(8, capital, 0, 0);
    ASSERT_TRUE(CSceneMarket::getInstance() && CSceneMarket::getInstance()->isVisible());
    shoot("building_market_scene");
}

TEST_F(BuildingPagesRender, TheConscriptionPageWithTwoOfficersChosen)
{
    // Only raises the number: 30000 soldiers become 100000, while 250000 stay as they are.
    capital->setSoldiers(std::max(capital->getSoldiers(), 100000));
    openBaseFrame2Menu(9, capital, 0, 0);
    CBaseLayerUI2::getInstance()->selectPage(2);
    CConscriptionUI* page = CConscriptionUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    // Both rows must exist before they are picked.
    ASSERT_GE(page->list()->getItemCount(), 2);
    pick(page->list(), 0);
    pick(page->list(), 1);
    ASSERT_EQ(page->list()->getSelectedCount(), 2);
    shoot("building_conscription_two_officers");
}

TEST_F(BuildingPagesRender, TheTransportPageWithItsTargetAndEscort)
{
    // At least 10000 in the treasury covers the 5000 entered further down.
    capital->money = std::max(capital->money, 10000);
    openBaseFrame2Menu(11, capital, 0, 0);
    CBaseLayerUI2::getInstance()->selectPage(1);
    CTransportUI* page = CTransportUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    std::vector<CCity*> targets;
    CTransportUI::collectTargets(targets, capital);
    ASSERT_FALSE(targets.empty());
    // The target is set straight on the page, with no click on the map or on a city list.
    page->pickTarget(targets.front());
    ASSERT_GE(page->list()->getItemCount(), 1);
    pick(page->list(), 0);
    page->onMoneyEntered(5000);
    shoot("building_transport_page");
}

} // namespace
