#include "launch/CStageSelect.h"

#include "bigmap/CPublicLayer.h"
#include "gui/CScriptselectUI.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

void CStageSelect::enter()
{
    m_scene = CScriptselectUI::createScene();
    CPublicLayer::getInstance()->moveToScene(m_scene);
    cocos2d::Director::getInstance()->replaceScene(m_scene);
}
