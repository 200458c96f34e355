#include "launch/CBattleTest.h"

#include "bigmap/CPublicLayer.h"
#include "gui/CBattleTestUI.h"
#include "gui/OpenScreenStack.h"
#include "launch/BattleTestResult.h"
#include "launch/BattleTestSetup.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"

#include "2d/CCLayer.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"

namespace {

constexpr const char* kDefaultBattleMap = "battlefiled1.sgm";

// The two corps of the stand-alone battle. They are filled by the battle bridge once corps members are built
// from the campaign's forces; until then both sides field none, and only the fixed pieces of a map stand: the
// rounds run on an empty field until the player leaves it.
CCorps& testCorps(int side)
{
    static CCorps corps[2];
    return corps[side];
}

// An open-field battle on the lobby's map (the default field map without one), the first corps on
// deployment group 1 and the second on group 2.
void setUpBattle(CMapLayer* layer)
{
    const std::string& chosen = battleTestMapFile();
    layer->ResetUnitIdPools(battleTestSetup().online ? battleTestSetup().ownPosition : 0);
    layer->Init(chosen.empty() ? kDefaultBattleMap : chosen, &testCorps(0), 1, &testCorps(1), 2, 0, 0, 1, -1, nullptr,
                nullptr);
}

// The battle screen with a new battle layer in its map holder; null without the screen (the battle then
// ends on an empty screen).
CBattleTestUI* openBattleScreen()
{
    CBattleTestUI* screen = CBattleTestUI::getInstance();
    if (screen == nullptr)
        return nullptr;
    screen->makeCurrent();
    CMapLayer::DestroyInstance();
    CMapLayer* layer = CMapLayer::GetInstance();
    screen->mapHolder->removeAllChildren();
    if (layer != nullptr) {
        setUpBattle(layer);
        screen->mapHolder->addChild(layer);
    }
    if (screen->getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(screen);
    screen->setVisible(true);
    return screen;
}

void closeBattleScreen(CBattleTestUI* screen)
{
    if (CMapLayer* layer = CMapLayer::GetCurrent()) {
        layer->removeFromParent();
        layer->ReleaseBattle();
        layer->setVisible(false);
    }
    if (screen != nullptr)
        screen->setVisible(false);
}

} // namespace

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
    CMapLayer* layer = CMapLayer::GetCurrent();
    if (layer == nullptr) {
        // No battle screen to fight on: the battle ends at once without a grade.
        finish(1);
        return;
    }
    // A set-up that failed reports 3 through the delegate on its first step.
    layer->m_endCallback = [layer, finish](int result) {
        if (result == 0)
            layer->BeginBattleDay(layer->m_round + 1);
        else
            finish(result);
    };
}
