/*
 * Builds the scenario list's scene and moves the shared public layer into it before the director
 * switches scenes.
 */
#include "launch/CStageSelect.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/flow/CScriptselectUI.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

void CStageSelect::enter()
{
    cocos2d::Scene* scene = CScriptselectUI::createScene();
    CPublicLayer::getInstance()->moveToScene(scene);
    cocos2d::Director::getInstance()->replaceScene(scene);
}
