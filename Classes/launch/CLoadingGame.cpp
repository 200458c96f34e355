/*
 * Entering swaps in the loading scene, whose timers do the work.
 */
#include "launch/CLoadingGame.h"

#include "launch/CLoadingGameUI.h"

#include "base/CCDirector.h"

void CLoadingGame::enter()
{
    cocos2d::Director::getInstance()->replaceScene(CLoadingGameUI::createScene());
}
