#include "gui/framework/PopupHost.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "gui/framework/CPublicLayer.h"

void attachPopup(cocos2d::Node* popup)
{
    if (popup == nullptr)
        return;
    // The screens live on the shared top layer, which stands above the scene's own nodes: a pop-up added to
    // the scene beside it would be drawn under every screen, however high its z order. While that layer is not
    // on the stage (before the world), the running scene itself is the host.
    cocos2d::Node* host = CPublicLayer::existing();
    if (host == nullptr || !host->isRunning())
        host = cocos2d::Director::getInstance()->getRunningScene();
    if (host == nullptr || popup->getParent() == host)
        return;
    popup->retain();
    popup->removeFromParentAndCleanup(false);
    host->addChild(popup);
    popup->release();
}
