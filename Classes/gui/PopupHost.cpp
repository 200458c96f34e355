#include "gui/PopupHost.h"

#include "bigmap/CPublicLayer.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

void attachPopup(cocos2d::Node* popup)
{
    if (popup == nullptr)
        return;
    cocos2d::Node* parent = popup->getParent();
    CPublicLayer* top = CPublicLayer::getInstance();
    if (top->getParent() != nullptr) {
        // In the top layer the pop-up's z order is compared with the frames and dialogs it opens from; in the
        // scene under that layer it was drawn behind them, and it stayed behind in the scene of the menu that
        // first opened it.
        if (parent == top || (parent != nullptr && dynamic_cast<cocos2d::Scene*>(parent) == nullptr))
            return;
        popup->retain();
        popup->removeFromParentAndCleanup(false);
        top->addChild(popup);
        popup->release();
        return;
    }
    if (parent != nullptr)
        return;
    if (cocos2d::Scene* scene = cocos2d::Director::getInstance()->getRunningScene())
        scene->addChild(popup);
}
