#include "launch/CBattleTest.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/battle/CBattleTestUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "battlefield/CAutoCorps.h"
#include "battlefield/CBattleFieldManager.h"
#include "battlefield/CManualCorps.h"
#include "launch/BattleSetup.h"
#include "launch/BattleTestResult.h"
#include "launch/BattleTestSetup.h"
#include "map/CMapLayer.h"

#include "2d/CCLayer.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"

#include <memory>
#include <string>
#include <vector>

namespace {

int g_lastGrade = 4;

// The purses of the four set-up lists: the two opposing sides, an extra player side and an extra computer side.
struct TSetupPurse {
    int money = 0;
    int food = 0;
};
TSetupPurse g_purses[4];

// A corps of the kind from one of the set-up's army lists, paid from that list's purse.
template <class Corps> std::unique_ptr<CArmyCorps> corpsOf(const std::vector<battleArmy>& list, int purse)
{
    auto corps = std::make_unique<Corps>();
    for (const battleArmy& entry : list)
        corps->addSetupUnit(entry);
    corps->setPurse(&g_purses[purse].money, &g_purses[purse].food);
    return corps;
}

// An open-field battle on the lobby's map (the default field map without one), the first corps on
// deployment group 1 and the second on group 2, run by a battlefield manager.
CBattleFieldManager* setUpBattle(CBattleTestUI* screen)
{
    auto* manager = new CBattleFieldManager;
    CBattleFieldManager::setCurrent(manager);
    manager->mapHolder = screen->mapHolder;
    const TBattleSetup& setup = battleSetup();
    manager->testPoolMode = battleTestSetup().online ? battleTestSetup().ownPosition : 0;
    constexpr int kTestBattle = 1;
    manager->startTestBattle(kTestBattle, battleTestMapFile(), corpsOf<CManualCorps>(setup.sideA, 0), 1,
                             corpsOf<CAutoCorps>(setup.sideB, 1), 2, 0);
    return manager;
}

// The battle screen with the battle in its map holder; null without the screen (the battle then ends on an
// empty screen).
CBattleTestUI* openBattleScreen()
{
    CBattleTestUI* screen = CBattleTestUI::getInstance();
    if (screen == nullptr)
        return nullptr;
    screen->makeCurrent();
    setUpBattle(screen);
    if (screen->getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(screen);
    screen->setVisible(true);
    return screen;
}

void closeBattleScreen(CBattleTestUI* screen)
{
    if (CBattleFieldManager* manager = CBattleFieldManager::getCurrent()) {
        g_lastGrade = manager->rateSecondCorps();
        manager->cleanup();
        delete manager;
        CBattleFieldManager::setCurrent(nullptr);
    }
    if (screen != nullptr)
        screen->setVisible(false);
}

} // namespace

int lastBattleTestGrade()
{
    return g_lastGrade;
}

void CBattleTest::enter()
{
    // The battle is fought round by round; the end delegate hears every round. A round that leaves the battle
    // undecided begins the next battle day; a decision, or the player leaving, closes the battle on the next
    // frame (never inside the layer's own step) and reports the result.
    auto* scene = cocos2d::Scene::create();
    auto* screen = cocos2d::Layer::create();
    scene->addChild(screen);
    pushOpenScreen(screen, nullptr);
    CPublicLayer::getInstance()->moveToScene(scene);
    CBattleTestUI* battleScreen = openBattleScreen();
    cocos2d::Director::getInstance()->replaceScene(scene);
    const auto finish = [screen, battleScreen](int result) {
        screen->scheduleOnce(
            [screen, battleScreen, result](float) {
                closeBattleScreen(battleScreen);
                removeOpenScreen(screen);
                onBattleTestResult(result, nullptr);
            },
            0.f, "battleEnds");
    };
    CBattleFieldManager* manager = CBattleFieldManager::getCurrent();
    if (manager == nullptr || manager->mapLayer() == nullptr) {
        // No battle screen to fight on: the battle ends at once without a grade.
        g_lastGrade = 4;
        finish(1);
        return;
    }
    // The manager hands each round's report on after the layer's step; a set-up that failed reports 3.
    manager->resultDelegate = [finish](int result) {
        CBattleFieldManager* current = CBattleFieldManager::getCurrent();
        CMapLayer* layer = current ? current->mapLayer() : nullptr;
        if (result == 0 && layer)
            current->startDay(layer->m_round + 1);
        else if (result != 0)
            finish(result);
    };
}
