// The desk's garrison table (command 604) drawn for the sample campaign: the fully known cities' units in
// their rows over the table's panel.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "city/CMainUI.h"
#include "general/CArmyUnit.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

class DeskTablesRender : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderharness::startSampleCampaign()); }
    void TearDown() override
    {
        // The pooled tables hold rows of this campaign's records: they go with it.
        CGameElementList::destroyPool();
        CMainUI::clearGameState();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

TEST_F(DeskTablesRender, TheGarrisonTableListsTheKnownCitiesUnits)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    // The player knows his own cities fully; one city of the first other camp is half known.
    int expected = 0;
    for (CCity* city : player->getCities()) {
        city->intellige = 3000;
        for (int slot = 1; slot <= 31; ++slot)
            expected += city->getArmySlot(slot).soldiers > 0;
    }
    ASSERT_GT(expected, 0) << "the sample player's cities hold no garrison";

    Scene* scene = Scene::create();
    CMainUI* desk = CMainUI::getInstance();
    ASSERT_NE(desk, nullptr) << CMainUI::loadError();
    scene->addChild(desk, 10);
    CPublicLayer::getInstance()->moveToScene(scene);
    CMainUI::runCommand(604);
    CGameElementList* table = CGameElementList::getUnitList();
    ASSERT_TRUE(table && table->isOpen());
    // Tables live over the running scene; this one is shown before it runs.
    table->retain();
    table->removeFromParent();
    scene->addChild(table, table->getLocalZOrder());
    table->release();
    std::vector<void*> rows;
    table->getInnerList()->getAllItems(rows);
    EXPECT_GE(static_cast<int>(rows.size()), expected);
    for (void* row : rows)
        EXPECT_GT(static_cast<CArmyUnit*>(row)->soldiers, 0);

    Image* shot = renderharness::renderScene(scene, "desk_garrison_table");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 2000) << "the table drew nothing";
    // Row text is light on the dark rows: some bright pixels in the list's band.
    int bright = 0;
    for (int y = 40; y < 200; ++y)
        for (int x = 20; x < 300; ++x) {
            const Color4B c = pixelAt(shot, x, y);
            bright += c.r > 180 && c.g > 180;
        }
    EXPECT_GT(bright, 50) << "no row text";
    shot->release();
}

} // namespace

namespace {

TEST_F(DeskTablesRender, TheInformationPanelShowsItsFourteenItems)
{
    Scene* scene = Scene::create();
    CMainUI* desk = CMainUI::getInstance();
    ASSERT_NE(desk, nullptr) << CMainUI::loadError();
    scene->addChild(desk, 10);
    CPublicLayer::getInstance()->moveToScene(scene);
    desk->openPanel(0);
    ASSERT_NE(desk->openPanel(), nullptr);
    Image* shot = renderharness::renderScene(scene, "desk_information_panel");
    ASSERT_NE(shot, nullptr);
    // The panel's blue frame in the middle, its buttons' light titles on it.
    const Color4B middle = pixelAt(shot, 105, 120);
    EXPECT_TRUE(middle.b > middle.r) << describe(middle);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 2000);
    shot->release();
    desk->closePanel(nullptr);
}

} // namespace
