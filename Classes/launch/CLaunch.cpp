#include "launch/CLaunch.h"

#include "gui/framework/CPublicLayer.h"
#include "world/CitySpecialAttribute.h"
#include "common/BgMusicConfigManager.h"
#include "common/LanguageManager.h"
#include "general/CArmyTypeManager.h"
#include "general/CSpecialAttributeManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "launch/CLaunchUI.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

CLaunch::~CLaunch()
{
    if (m_screen != nullptr)
        m_screen->release();
}

void CLaunch::enter()
{
    CLanguageManager::getInstance();
    CBgMusicConfigManager::getInstance();
    auto* scene = cocos2d::Scene::create();
    if (CLaunchUI* screen = CLaunchUI::create()) {
        screen->refresh();
        scene->addChild(screen);
        m_screen = screen;
        m_screen->retain();
    }
    CPublicLayer::getInstance()->moveToScene(scene);
    cocos2d::Director::getInstance()->replaceScene(scene);
}

void CLaunch::leave()
{
    if (m_screen != nullptr) {
        // The tools panel lives in the public layer, which outlives the scene: an open panel would keep a
        // stack entry whose mouse hooks belong to the screen that goes with the scene.
        m_screen->closeToolsPanel();
        removeOpenScreen(m_screen);
        m_screen->release();
        m_screen = nullptr;
    }
    CArmyTypeManager::getInstance();
    CSpecialAttributeManager::getInstance();
    getCitySpecialAttributeTable();
}
