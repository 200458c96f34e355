#include "gui/framework/LatePressCatch.h"

#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "base/CCDirector.h"
#include "ui/UILayout.h"

void catchLatePresses(cocos2d::Node* box)
{
    cocos2d::Node* layer = box != nullptr ? box->getParent() : nullptr;
    if (layer == nullptr)
        return;
    // One catch at a time: a second box closing by itself in the same moment renews it.
    layer->removeChildByName(kLatePressCatchName);
    cocos2d::ui::Layout* catcher = cocos2d::ui::Layout::create();
    catcher->setName(kLatePressCatchName);
    // The whole window in the layer's space, whatever the layer's own place and scale.
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    const cocos2d::Vec2 low = layer->convertToNodeSpace(cocos2d::Vec2::ZERO);
    const cocos2d::Vec2 high = layer->convertToNodeSpace(cocos2d::Vec2(win.width, win.height));
    catcher->setAnchorPoint(cocos2d::Vec2::ZERO);
    catcher->setPosition(low);
    catcher->setContentSize(cocos2d::Size(high.x - low.x, high.y - low.y));
    catcher->setTouchEnabled(true);
    catcher->setSwallowTouches(true);
    layer->addChild(catcher, box->getLocalZOrder());
    catcher->runAction(cocos2d::Sequence::create(cocos2d::DelayTime::create(kLatePressSeconds),
                                                 cocos2d::RemoveSelf::create(), nullptr));
}
