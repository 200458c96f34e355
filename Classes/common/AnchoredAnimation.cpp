/*
 * Builds a cocos2d animation from named cached frames, giving a clone of each its own anchor.
 */
#include "common/AnchoredAnimation.h"

#include "2d/CCAnimation.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"

cocos2d::Animation* makeAnchoredAnimation(const std::vector<AnchoredFrame>& frames, float delay)
{
    auto* animation = cocos2d::Animation::create();
    animation->setDelayPerUnit(delay);
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    for (const AnchoredFrame& entry : frames) {
        cocos2d::SpriteFrame* frame = cache->getSpriteFrameByName(entry.name);
        // A skipped name shortens the animation: three entries with one unknown give two frames.
        if (!frame)
            continue;
        cocos2d::SpriteFrame* own = frame->clone();
        own->setAnchorPoint(entry.anchor);
        animation->addSpriteFrame(own);
    }
    // Autoreleased by create, so a caller that keeps it must retain it.
    return animation;
}
