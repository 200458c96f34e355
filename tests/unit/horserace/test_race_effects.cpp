/*
 * Plays effects on riders and checks when they end, how they are placed and in what order they
 * report their end. One-shot effects (flag 0) end when their frames have played; persistent ones
 * (flag 1) loop until stopped, cleared or destroyed with the manager. A completion callback may
 * itself play another effect, so several cases change the list while the manager is walking it.
 * Effects stay in the order they were played, which the tests rely on when they index the list.
 */
#include "RaceFixture.h"

#include "horserace/CHREffectManager.h"
#include "horserace/HRRaceManagers.h"

#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"

#include <gtest/gtest.h>

namespace {

using EffectTest = RaceFixture;

TEST_F(EffectTest, AOneShotEffectReportsItsEndAfterItsFramesHavePlayed)
{
    addSheet("effect", "addmp", 13);
    CHorseRacePlayer* rider = addRunner(0);
    std::vector<unsigned> done;
    CHREffectManager* effects = CHREffectManager::getInstance();
    const int id = effects->PlayEffect("addmp", 0, rider, [&](unsigned effectId) { done.push_back(effectId); });
    ASSERT_GE(id, 100);
    const cocos2d::Sprite* sprite = effects->effects()[0]->getSprite();
    EXPECT_EQ(sprite->getParent(), rider->getBodyNode());
    stepRace(1, 0.01f); // the first step shows frame 0 and counts no time
    EXPECT_EQ(sprite->getTextureRect().size, cocos2d::Size(4, 4));
    EXPECT_EQ(sprite->getAnchorPoint(), cocos2d::Vec2(0.0f, 0.0f));
    // Nine steps make 0.45 s, just short of the 0.5 s the frames take. The next 0.06 s brings it
    // to 0.51 s, clear of any rounding at the limit.
    stepRace(9, 0.05f);
    EXPECT_TRUE(done.empty());
    stepRace(1, 0.06f); // 13 frames at 26 a second: 0.5 s
    EXPECT_EQ(done, std::vector<unsigned>{static_cast<unsigned>(id)});
    EXPECT_TRUE(effects->effects().empty());
    EXPECT_EQ(rider->getBodyNode()->getChildrenCount(), 1) << "taken off the rider, who keeps his own sprite";
}

TEST_F(EffectTest, PlacementSetsOffsetLayerAndScale)
{
    CHorseRacePlayer* rider = addRunner(0);
    CHREffectManager* effects = CHREffectManager::getInstance();
    effects->PlayEffect("fallstone", 0, rider, nullptr);
    effects->PlayEffect("fly_dust", 1, rider, nullptr);
    effects->PlayEffect("unplaced", 1, rider, nullptr);
    // Placement is set when the effect is played, so it is read before any step. With no sheet
    // added, a step would end the one-shot stone and leave its sprite pointer invalid.
    const cocos2d::Sprite* stone = effects->effects()[0]->getSprite();
    EXPECT_EQ(stone->getPosition(), cocos2d::Vec2(-60, -30));
    EXPECT_FLOAT_EQ(stone->getScaleX(), 5.0f);
    EXPECT_EQ(stone->getLocalZOrder(), 0);
    const cocos2d::Sprite* dust = effects->effects()[1]->getSprite();
    EXPECT_EQ(dust->getPosition(), cocos2d::Vec2(-110, -50));
    EXPECT_EQ(dust->getLocalZOrder(), -99999) << "behind the rider";
    const cocos2d::Sprite* unplaced = effects->effects()[2]->getSprite();
    EXPECT_EQ(unplaced->getPosition(), cocos2d::Vec2(0, 0));
    EXPECT_FLOAT_EQ(unplaced->getScaleX(), 1.0f);
}

TEST_F(EffectTest, NamesAndFlagsThatPlayNothing)
{
    CHorseRacePlayer* rider = addRunner(0);
    CHREffectManager* effects = CHREffectManager::getInstance();
    int called = 0;
    EXPECT_EQ(effects->PlayEffect(nullptr, 0, rider, [&](unsigned) { ++called; }), 0);
    EXPECT_EQ(effects->PlayEffect("calm", 2, rider, [&](unsigned) { ++called; }), 0);
    // Neither refusal may call back, so the count of 1 at the end belongs to the effect without a
    // sheet alone.
    EXPECT_TRUE(effects->effects().empty());
    // Without a sheet a one-shot effect has no frames and ends at the next step.
    effects->PlayEffect("nosheet", 0, rider, [&](unsigned) { ++called; });
    stepRace(1, 0.01f);
    EXPECT_EQ(called, 1);
}

TEST_F(EffectTest, MissingFramePicturesShowTheStandByFrame)
{
    addSheet("effect", "charge", 3);
    // Only the first picture is missing, and the first step shows just that one. The effect is
    // persistent, so it is still there to be looked at after the step.
    cocos2d::SpriteFrameCache::getInstance()->removeSpriteFrameByName("horserace/effect/charge/00.png");
    CHREffectManager::getInstance()->PlayEffect("charge", 1, addRunner(0), nullptr);
    stepRace(1, 0.01f);
    const cocos2d::Sprite* sprite = CHREffectManager::getInstance()->effects()[0]->getSprite();
    EXPECT_EQ(sprite->getTextureRect().size, kStandByRect.size);
    EXPECT_EQ(sprite->getAnchorPoint(), cocos2d::Vec2(0.0f, 0.0f));
}

TEST_F(EffectTest, PersistentEffectsCompleteOnlyWhenStoppedClearedOrDestroyed)
{
    addSheet("effect", "headarrow", 4);
    CHorseRacePlayer* rider = addRunner(0);
    CHorseRacePlayer* other = addRunner(1);
    CHREffectManager* effects = CHREffectManager::getInstance();
    std::vector<unsigned> done;
    auto record = [&](unsigned id) { done.push_back(id); };
    const int arrow = effects->PlayEffect("headarrow", 1, rider, record);
    const int dust = effects->PlayEffect("fly_dust", 1, rider, record);
    const int cleared = effects->PlayEffect("calm", 1, other, record);
    // Four seconds play the arrow's four frames many times over, and the two effects without a
    // sheet do not end either, unlike one-shot ones.
    stepRace(40, 0.1f);
    EXPECT_TRUE(done.empty());
    // The result tells whether anything was stopped, not how many: two effects give 1, and a
    // second call after they are gone gives 0.
    EXPECT_EQ(effects->StopRiderEffects(rider), 1);
    EXPECT_TRUE(done.empty()) << "stopping only marks them";
    effects->Update();
    EXPECT_EQ(done, (std::vector<unsigned>{unsigned(arrow), unsigned(dust)}));
    EXPECT_EQ(effects->StopRiderEffects(rider), 0);
    EXPECT_EQ(effects->StopEffect(arrow), 0);
    effects->PlayEffect("calm", 1, other, record);
    effects->Clear();
    // The arrow, the dust and two calm effects have reported by now; the fifth report comes from
    // the manager's destruction. After that the effects pointer is dead, so the manager is looked
    // up with peekInstance.
    EXPECT_EQ(done.size(), 4u);
    EXPECT_EQ(done[2], unsigned(cleared));
    effects->PlayEffect("calm", 1, other, record);
    CHREffectManager::destroyInstance();
    EXPECT_EQ(done.size(), 5u);
    EXPECT_EQ(CHREffectManager::peekInstance(), nullptr);
}

TEST_F(EffectTest, ACompletionThatPlaysAnEffectWhileTheListIsClearedLeavesItEmpty)
{
    CHorseRacePlayer* rider = addRunner(0);
    CHREffectManager* effects = CHREffectManager::getInstance();
    std::vector<std::string> ended;
    // A projectile whose end plays its hit, whose end is recorded too.
    for (const char* name : {"arrow_to_front", "arrow_to_back"})
        effects->PlayEffect(name, 0, rider, [&, name](unsigned) {
            // Both arrows report before either hit does, so an effect played during the clearing
            // waits until the effects already there have ended. The name is captured by value
            // because the loop variable is gone when the callback runs.
            ended.push_back(name);
            effects->PlayEffect("thunder", 0, rider, [&](unsigned) { ended.push_back("thunder"); });
        });
    effects->Clear();
    EXPECT_TRUE(effects->effects().empty());
    EXPECT_EQ(ended, (std::vector<std::string>{"arrow_to_front", "arrow_to_back", "thunder", "thunder"}));

    // The same in the manager's step (a projectile without frames ends at once): the hit is kept, alive.
    effects->PlayEffect("nosheet", 0, rider, [&](unsigned) { effects->PlayEffect("thunder", 1, rider, nullptr); });
    stepRace(1, 0.01f);
    // The step that removes the ended projectile must not sweep away the hit added in the middle
    // of it.
    ASSERT_EQ(effects->effects().size(), 1u);
    EXPECT_TRUE(effects->effects()[0]->IsAlive());

    // And while the manager goes with its race.
    effects->PlayEffect("calm", 1, rider, [&](unsigned) {
        effects->PlayEffect("thunder", 0, rider, [&](unsigned) { ended.push_back("last"); });
    });
    // The calm effect's callback plays one more effect on a manager already being destroyed, and
    // that one must report its end too. The thunder kept from the step above has no callback and
    // goes silently.
    CHREffectManager::destroyInstance();
    EXPECT_EQ(ended.back(), "last");
}

TEST_F(EffectTest, NoManagerButTheLogOutlivesTheRace)
{
    CHorseRacePlayer* rider = addRunner(0);
    CHREffectManager::getInstance()->PlayEffect("calm", 1, rider, nullptr);
    // Only the effect manager has been used, so only it exists: adding a rider makes none of the
    // managers counted here.
    EXPECT_EQ(raceManagersAlive(), 1);
    EXPECT_EQ(destroyRaceManagers(), 0);
    EXPECT_EQ(raceManagersAlive(), 0);
}

} // namespace
