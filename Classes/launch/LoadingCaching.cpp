/*
 * Prepares the language manager, style tables and music configuration before the caching screen is
 * built and replaces the running scene.
 */
#include "launch/LoadingCaching.h"

#include "common/BgMusicConfigManager.h"
#include "common/LanguageManager.h"
#include "gui/framework/StyleTables.h"
#include "launch/LoadingCachingUI.h"

#include "base/CCDirector.h"

void LoadingCaching::enter()
{
    CLanguageManager::getInstance();
    loadStyleTables();
    CBgMusicConfigManager::getInstance();
    cocos2d::Director::getInstance()->replaceScene(LoadingCachingUI::createScene());
}
