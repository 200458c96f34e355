// The campaign's battle screen and its loading screen, drawn: the loading backdrop with a tip, and the battle
// screen opened on the siege map of a city of the sample world, both forces deployed.
#include <gtest/gtest.h>

#include "RenderHarness.h"

#include "2d/CCScene.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "battlefield/CBattleFieldManager.h"
#include "gui/framework/CPublicLayer.h"
#include "game/AffairsServices.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/battle/BattleFieldScreens.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CBattlefieldLoading.h"
#include "launch/StageGame.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "platform/CCImage.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

class BattleFieldRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousLayer = CurrentMapLayer();
        previousHud = CurrentBattleHud();
        CMapLayer::DestroyInstance();
    }
    void TearDown() override
    {
        if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
            screen->closeBattle();
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        // The campaign's generals and camps go with it: a later test's units would otherwise be theirs.
        resetWorldState();
    }
    IMapLayerQueries* previousLayer = nullptr;
    IBattleHud* previousHud = nullptr;
};

// A unit of 3,000 of army type 2 under the general, as his march would lead it.
CWork* marchOf(CGeneral* g)
{
    CWork* work = g->getWork();
    work->troops.reset();
    CArmyUnit unit;
    unit.armyType = 2;
    unit.general = g;
    unit.soldiers = 3000;
    unit.morale = 80;
    work->troops.addArmy(unit);
    return work;
}

TEST_F(BattleFieldRender, TheLoadingScreenShowsItsBackdropAndATip)
{
    renderharness::prepareScreens();
    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    CBattlefieldLoading* loading = CBattlefieldLoading::getInstance();
    ASSERT_NE(loading, nullptr);
    loading->showAgain();
    ASSERT_NE(loading->tipText(), nullptr);
    EXPECT_FALSE(loading->tipText()->getString().empty());
    Image* image = renderharness::renderScene(s, "battlefield_loading");
    ASSERT_NE(image, nullptr);
    // The backdrop fills the window; the tip band lies over its lower part.
    const Color4B middle = pixelAt(image, 160, 150);
    EXPECT_FALSE(near(middle, Color4B(0, 0, 0, 255), 10)) << "backdrop: " << describe(middle);
    const Color4B band = pixelAt(image, 20, 20);
    EXPECT_LT(band.r, middle.r) << "the tip band darkens the backdrop: " << describe(band);
    EXPECT_GT(renderharness::drawnOverCorner(image), 100) << "the tip is drawn";
    image->release();
    loading->hide();
}

TEST_F(BattleFieldRender, TheBattleScreenOnTheSiegeMapOfASampleCity)
{
    ASSERT_TRUE(renderharness::startSampleCampaign());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    // A city of another camp with a siege map and an officer, and an officer of the player's.
    CCity* target = nullptr;
    for (int id = 1; id <= 58 && !target; ++id) {
        CCity* c = CCityManager::getInstance()->findCity(id);
        if (c && CCamp::isValid(c->getCityOwner()) && c->getCityOwner() != player && c->getOfficerCount() > 0 &&
            CBattleFieldInfoManager::getInstance()->getMapInfo(c->BFMap))
            target = c;
    }
    ASSERT_NE(target, nullptr);
    CGeneral* ours = player->getCapital()->getOfficerList().front();
    CGeneral* theirs = target->getOfficerList().front();
    TBattleSite site;
    site.map = target->BFMap;
    site.name = target->getName();
    site.defence = target->getEffectiveDefence();
    site.area = target->Area;
    site.level = std::clamp(target->dim, 0, 4);
    site.city = target;
    site.mapFile = CBattleFieldInfoManager::getInstance()->getMapInfo(target->BFMap)->fileName;

    Scene* s = Scene::create();
    CPublicLayer::getInstance()->moveToScene(s);
    IAffairsBattleScreen& battles = battleFieldAffairsScreen();
    ASSERT_TRUE(battles.openBattle(site, true, marchOf(ours), marchOf(theirs), nullptr, [](int) {}));
    battles.setHidden(0);
    CBattleFieldManager* manager = CBattleFieldManager::getCurrent();
    ASSERT_NE(manager, nullptr);
    ASSERT_FALSE(manager->setupFailed()) << manager->mapFile();
    EXPECT_EQ(manager->firstSide(), 1);
    EXPECT_EQ(manager->secondSide(), 3) << "a siege: the attacker on side 1, the city's force on side 3";
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    screen->setDay(1);
    Image* image = renderharness::renderScene(s, "battlefield_siege");
    ASSERT_NE(image, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(image), 2000) << "the map and the display are drawn";
    const Color4B info = pixelAt(image, 160, 170);
    EXPECT_TRUE(near(info, Color4B(54, 46, 33, 255), 20)) << "information panel: " << describe(info);
    image->release();
    screen->closeBattle();
    for (CGeneral* g : {ours, theirs})
        g->getWork()->troops.reset();
}

} // namespace
