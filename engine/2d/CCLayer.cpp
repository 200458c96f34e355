/*
 * Sets up a node sized to the director's window at init, whose position places its bottom-left
 * corner while scaling and rotation still turn about the centre.
 */
#include "2d/CCLayer.h"

#include <new>

#include "base/CCDirector.h"

namespace cocos2d {

Layer::Layer()
{
    _ignoreAnchorPointForPosition = true;
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Layer::~Layer() = default;

Layer* Layer::create()
{
    auto* layer = new (std::nothrow) Layer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Layer::init()
{
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

} // namespace cocos2d
