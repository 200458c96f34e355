#include "gui/PopupHost.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

void attachPopup(cocos2d::Node* popup)
{
    if (popup == nullptr || popup->getParent() != nullptr)
        return;
    if (cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene())
        scene->addChild(popup);
}
