/*
 * Scales and centres nodes laid out at the design size so that they suit the current window. Nodes
 * are scaled by one ratio in both directions, while positions are stretched separately in x and y.
 */
#include "gui/framework/WindowFit.h"

#include "2d/CCNode.h"
#include "base/CCDirector.h"

void centerOnScreen(cocos2d::Node* node, bool cover)
{
    if (node == nullptr)
        return;
    float fit = 1.f, coverRatio = 1.f;
    getWindowScales(fit, coverRatio);
    node->setScale(cover ? coverRatio : fit);
    const cocos2d::Size& win = cocos2d::Director::getInstance()->getWinSize();
    node->setPosition(win.width * 0.5f, win.height * 0.5f);
}

void centerDesignSizedOnScreen(cocos2d::Node* node, bool cover)
{
    if (node == nullptr)
        return;
    node->setContentSize(cocos2d::Size(kDesignWidth, kDesignHeight));
    node->setIgnoreAnchorPointForPosition(false);
    centerOnScreen(node, cover);
}

void fitChildrenToWindow(cocos2d::Node* node)
{
    if (node == nullptr)
        return;
    float fit = 1.f, cover = 1.f;
    getWindowScales(fit, cover);
    for (cocos2d::Node* child : node->getChildren()) {
        // Multiplies the scale the child already has, so a second call on the same node would
        // scale and move its children again.
        child->setScaleX(child->getScaleX() * fit);
        child->setScaleY(child->getScaleY() * fit);
        cocos2d::Vec2 at;
        designToWindow(at, child->getPosition());
        child->setPosition(at);
    }
}

void designToWindow(cocos2d::Vec2& out, const cocos2d::Vec2& in)
{
    const cocos2d::Size& win = cocos2d::Director::getInstance()->getWinSize();
    // With a 1920 x 1080 design and a 960 x 1080 win size, (400, 300) becomes (200, 300).
    out = cocos2d::Vec2(in.x * win.width / kDesignWidth, in.y * win.height / kDesignHeight);
}
