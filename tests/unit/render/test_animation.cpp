#include <gtest/gtest.h>

#include <vector>

#include "2d/CCActionAnimate.h"
#include "2d/CCAnimation.h"
#include "2d/CCAnimationCache.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "base/CCAutoreleasePool.h"
#include "renderer/CCTexture2D.h"

using namespace cocos2d;

namespace {

struct Strip {
    Texture2D* texture = new Texture2D();
    Vector<SpriteFrame*> frames;
    Strip()
    {
        std::vector<unsigned char> pixels(64 * 16 * 4, 255);
        texture->initWithData(pixels.data(), ssize_t(pixels.size()), Texture2D::PixelFormat::RGBA8888, 64, 16,
                              Size(64, 16));
        texture->autorelease();
        for (int i = 0; i < 4; ++i)
            frames.pushBack(SpriteFrame::createWithTexture(texture, Rect(float(i * 16), 0, 16, 16)));
    }
    ~Strip() { PoolManager::getInstance()->getCurrentPool()->clear(); }
    int shown(Sprite* sprite) const { return int(sprite->getTextureRect().origin.x / 16); }
};

TEST(Animate, FramesFollowTheirDelayUnitsAcrossLoops)
{
    Strip strip;
    Vector<AnimationFrame*> frames;
    float units[] = {1, 1, 2}; // the third frame shows twice as long
    for (int i = 0; i < 3; ++i)
        frames.pushBack(AnimationFrame::create(strip.frames.at(i), units[i], ValueMap()));
    Animation* animation = Animation::create(frames, 0.1f, 2);
    EXPECT_FLOAT_EQ(animation->getTotalDelayUnits(), 4);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.4f);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.8f) << "two loops";

    Sprite* sprite = Sprite::createWithSpriteFrame(strip.frames.at(3));
    animate->startWithTarget(sprite);
    struct Step {
        float t;
        int frame;
    } steps[] = {{0.0f, 0}, {0.12f, 0}, {0.13f, 1}, {0.25f, 2}, {0.49f, 2}, {0.5f, 0}, {0.76f, 2}, {1.0f, 2}};
    for (const Step& s : steps) {
        animate->update(s.t);
        EXPECT_EQ(strip.shown(sprite), s.frame) << "t = " << s.t;
    }
}

TEST(Animate, RestoresTheOriginalFrameOnlyWhenAsked)
{
    for (bool restore : {true, false}) {
        Strip strip;
        Animation* animation = Animation::createWithSpriteFrames(strip.frames, 0.05f);
        animation->setRestoreOriginalFrame(restore);
        Sprite* sprite = Sprite::createWithSpriteFrame(strip.frames.at(2));
        Animate* animate = Animate::create(animation);
        animate->startWithTarget(sprite);
        animate->update(1.0f);
        EXPECT_EQ(strip.shown(sprite), 3);
        animate->stop();
        EXPECT_EQ(strip.shown(sprite), restore ? 2 : 3) << "restore " << restore;
    }
}

TEST(Animate, ReverseAndCache)
{
    Strip strip;
    Animation* animation = Animation::createWithSpriteFrames(strip.frames, 0.05f);
    Sprite* sprite = Sprite::createWithSpriteFrame(strip.frames.at(0));
    Animate* backwards = Animate::create(animation)->reverse();
    backwards->startWithTarget(sprite);
    backwards->update(0.0f);
    EXPECT_EQ(strip.shown(sprite), 3);

    AnimationCache::getInstance()->addAnimation(animation, "walk");
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), animation);
    AnimationCache::getInstance()->removeAnimation("walk");
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

} // namespace
