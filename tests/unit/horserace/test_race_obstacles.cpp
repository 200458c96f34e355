/*
 * Places race obstacles on a target's lane and checks what they do to him when he rides past. Each
 * test puts one or more down through the avatar manager, steps the race, and reads the outcome
 * from the target's mana, stamina and speed modifier and from the buff and effect managers. An
 * obstacle that has struck leaves the manager's list, which is how the stepping helper knows when
 * to stop. The managers are singletons, so a buff from one strike stays visible to later checks
 * until it ends or is cleared.
 */
#include "RaceFixture.h"

#include "horserace/CHRAvatarBase.h"
#include "horserace/CHRAvatarManager.h"
#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"
#include "horserace/RaceTrack.h"

#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"

#include <gtest/gtest.h>

namespace {

class ObstacleTest : public RaceFixture {
protected:
    void SetUp() override
    {
        RaceFixture::SetUp();
        caster = addRunner(1); // skill power 200,000
        target = addRunner(0);
        // Riders start without mana, and mana stops at zero, so he needs a stock for a loss to
        // show in full.
        target->AddMana(600000);
    }
    // An obstacle of the kind `ahead` units ahead of the target on his lane.
    int place(int kind, float ahead)
    {
        // A negative distance puts the obstacle behind him.
        const cocos2d::Vec2 point = target->getPosition() + racetrack::direction() * ahead;
        return CHRAvatarManager::getInstance()->AddAvatar(caster, target, point, kind);
    }
    // Steps until the obstacles are gone; the number of steps.
    int rideUntilStruck(float dt, int limit = 200)
    {
        // An obstacle that is never struck keeps the list filled and the result equals the limit,
        // so a result below the limit proves that the obstacles went.
        int steps = 0;
        while (!CHRAvatarManager::getInstance()->avatars().empty() && steps < limit) {
            stepRace(1, dt);
            ++steps;
        }
        return steps;
    }
    const CHRBuffBase* lastBuff() const
    {
        // The newest buff is at the back. The manager keeps ownership, so the pointer should not
        // be held across a step or a Clear.
        const auto& buffs = CHRBuffManager::getInstance()->buffs();
        return buffs.empty() ? nullptr : buffs.back();
    }

    CHorseRacePlayer* caster = nullptr;
    CHorseRacePlayer* target = nullptr;
};

TEST_F(ObstacleTest, ASoldierStrikesOnceTheTargetHasPassedIt)
{
    // The target's 115,000 speed points make 230 units a second, so 13 steps of 0.1 s cover 299
    // units and 14 cover 322, the first total beyond 320.
    ASSERT_GE(place(kAvatarSoldier, 300.0f), 100);
    const CHRAvatarBase* soldier = CHRAvatarManager::getInstance()->avatars()[0];
    EXPECT_TRUE(soldier->getSprite()->isFlippedX());
    EXPECT_EQ(soldier->getSprite()->getParent(), track);
    EXPECT_EQ(soldier->getSprite()->getLocalZOrder(), -1);
    EXPECT_EQ(soldier->isArmed(), 1);
    // 230 units a second: past the soldier (and its 20 units up) between 1.3 and 1.4 s.
    EXPECT_EQ(rideUntilStruck(0.1f), 14);
    EXPECT_EQ(target->getMana(), 600000 - 24000);
    ASSERT_NE(lastBuff(), nullptr);
    EXPECT_EQ(lastBuff()->getType(), kBuffSpeedDown);
    EXPECT_EQ(lastBuff()->getValue(), 20000);
    EXPECT_FLOAT_EQ(lastBuff()->getDuration(), 5.0f);
    EXPECT_EQ(lastBuff()->getName(), "subspeed");
    // The buff stores a positive amount; the rider's modifier carries it with a minus sign.
    EXPECT_EQ(target->getSpeedModifier(), -20000);
    bool submp = false;
    // Persistent effects and effects on other riders do not count here; one passing effect on the
    // target is enough.
    for (const CHREffect* effect : CHREffectManager::getInstance()->effects())
        submp = submp || (!effect->isPersistent() && effect->getRider() == target);
    EXPECT_TRUE(submp);
}

TEST_F(ObstacleTest, NailsAndRopesTakeStaminaAndSpeed)
{
    place(kAvatarNail, 100.0f);
    rideUntilStruck(0.1f);
    ASSERT_NE(lastBuff(), nullptr);
    EXPECT_NEAR(lastBuff()->getDuration(), 0.667f, 0.001f);
    EXPECT_EQ(lastBuff()->getValue(), 50000);
    EXPECT_EQ(target->getStamina(), 200000 - 20000);
    // Clearing must also give back the nail's 50,000 speed points, or the modifier checked after
    // the rope would not be -10,000 alone.
    CHRBuffManager::getInstance()->Clear();

    // The nail left 180,000, so this brings him to 100,000. The rope then takes 10,000 where the
    // nail took 20,000 from 200,000: a tenth of what he had in both cases.
    target->SubStamina(80000); // 100,000 left
    place(kAvatarRope, 100.0f);
    rideUntilStruck(0.1f);
    EXPECT_EQ(target->getStamina(), 90000);
    EXPECT_EQ(target->getSpeedModifier(), -10000);
    EXPECT_TRUE(CHRBuffManager::getInstance()->buffs().empty()) << "no buff gives it back";
    // Ten seconds, longer than the buffs seen in these tests last, so a timed slowdown would have
    // ended by now.
    stepRace(100, 0.1f);
    EXPECT_EQ(target->getSpeedModifier(), -10000);
}

TEST_F(ObstacleTest, ADefendedTargetUsesTheObstacleUpUnharmed)
{
    // The state is set directly, without a buff, so no timer takes it away during the ride.
    target->AddState(kRiderDefended);
    place(kAvatarRope, 100.0f);
    EXPECT_LT(rideUntilStruck(0.1f), 200);
    EXPECT_EQ(target->getStamina(), 200000);
    EXPECT_EQ(target->getSpeedModifier(), 0);
}

TEST_F(ObstacleTest, AnObstacleBehindTheTargetOrAFinishedTargetIsNeverStruck)
{
    place(kAvatarSoldier, -50.0f);
    EXPECT_EQ(CHRAvatarManager::getInstance()->avatars()[0]->isArmed(), 0);
    place(kAvatarNail, 100.0f);
    target->AddState(kRiderFinished);
    // Five seconds at 230 units a second would carry a running rider far past the nail 100 units
    // ahead.
    stepRace(50, 0.1f);
    EXPECT_EQ(CHRAvatarManager::getInstance()->avatars().size(), 2u) << "both stay, animating";
    EXPECT_EQ(target->getStamina(), 200000);
    EXPECT_EQ(target->getMana(), 600000);
}

TEST_F(ObstacleTest, ObstaclesShowTheirSheetOrTheStandByFrame)
{
    addSheet("avatar", "nail", 2);
    place(kAvatarNail, 100.0f);
    place(kAvatarRope, 200.0f); // no sheet: no frames
    // A step is needed before the sprites are inspected, since the frame is chosen while stepping.
    stepRace(1, 0.01f);
    const CHRAvatarBase* nail = CHRAvatarManager::getInstance()->avatars()[0];
    EXPECT_EQ(nail->getSprite()->getTextureRect().size, cocos2d::Size(4, 4));
    EXPECT_EQ(nail->getSprite()->getAnchorPoint(), cocos2d::Vec2(0.5f, 0.5f));
    // With both pictures out of the cache, the nail placed next has to fall back to the stand-by
    // frame.
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("horserace/avatar/nail/00.png");
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("horserace/avatar/nail/01.png");
    place(kAvatarNail, 300.0f);
    stepRace(1, 0.01f);
    const CHRAvatarBase* missing = CHRAvatarManager::getInstance()->avatars()[2];
    EXPECT_EQ(missing->getSprite()->getTextureRect().size, kStandByRect.size);
    // Deleting the manager takes every sprite off the track.
    const std::size_t before = track->getChildrenCount();
    delete CHRAvatarManager::getInstance();
    // Three sprites go: two nails and the rope, which has a sprite on the track even without
    // frames.
    EXPECT_EQ(track->getChildrenCount(), before - 3);
}

} // namespace
