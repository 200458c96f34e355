#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteFrameAnchor, ASpriteTakesTheAnchorOfTheFrameItShows)
{
    cocos2d::SpriteFrame* plain = cocos2d::SpriteFrame::createWithTexture(nullptr, cocos2d::Rect(0, 0, 4, 4));
    cocos2d::SpriteFrame* anchored = plain->clone();
    anchored->setAnchorPoint(cocos2d::Vec2(0.25f, 0.9f));
    EXPECT_FALSE(plain->hasAnchorPoint());
    EXPECT_TRUE(anchored->clone()->hasAnchorPoint());
    EXPECT_EQ(anchored->clone()->getAnchorPoint(), cocos2d::Vec2(0.25f, 0.9f));

    cocos2d::Sprite* sprite = cocos2d::Sprite::create();
    sprite->setSpriteFrame(anchored);
    EXPECT_EQ(sprite->getAnchorPoint(), cocos2d::Vec2(0.25f, 0.9f));
    // A frame without its own anchor leaves the sprite's as it is.
    sprite->setSpriteFrame(plain);
    EXPECT_EQ(sprite->getAnchorPoint(), cocos2d::Vec2(0.25f, 0.9f));
}

} // namespace
