/*
 * Follows the walkers of a built scene through time and touch. A walk that ends hides its walker
 * for a drawn wait, and a click on a walker starts the mission named by its talk. Time passes
 * either through the director's frames or through a direct update of the scene. A click needs its
 * BEGAN event before touchEndedAt, because the release is judged by how far the view has moved
 * since the press.
 */
#include "CitySceneFixture.h"

#include "platform/Platform.h"
#include "../ui/UiTouch.h"

#include "base/CCDirector.h"
#include "ui/UIButton.h"

#include "cocostudio/CCActionTimeline.h"

#include <cstring>

namespace {

using namespace cityscenetest;
using cocos2d::Vec2;

class CityWalkersTest : public CitySceneTest {
protected:
    // The generator is seeded before the build, so that the waits drawn are the same in every run.
    void SetUp() override
    {
        CitySceneTest::SetUp();
        platform::crtSrand(7);
        buildIn(1);
    }
    TCitySceneInfoItem& walker(int id) { return scene->walkers().at(id); }
    // A point just inside the bottom-left corner of the walker's unscaled hit rectangle.
    Vec2 cornerOf(int id) { return walker(id).sprite->convertToWorldSpace(Vec2::ZERO) + Vec2(1, 1); }
    // At most 31 characters are copied, which leaves the last byte of the field for the closing
    // null.
    void setTalk(int id, const char* talk) { std::strncpy(walker(id).MissionTalk, talk, 31); }
    bool clickAt(const Vec2& point)
    {
        scene->onSceneTouch(nullptr, cocos2d::ui::Widget::TouchEventType::BEGAN);
        return scene->touchEndedAt(point);
    }
};

TEST_F(CityWalkersTest, AWalkerPausesBetweenAppearances)
{
    TCitySceneInfoItem& w = walker(601);
    ASSERT_EQ(w.Loop, 0);
    ASSERT_NE(w.timeline, nullptr);
    ASSERT_TRUE(w.sprite->isVisible());
    // One cycle of the sample's walker is 60 frames at half speed: two seconds.
    director.frames(130);
    EXPECT_FALSE(w.sprite->isVisible());
    EXPECT_GE(w.wait, static_cast<float>(w.TimeMin));
    EXPECT_LT(w.wait, static_cast<float>(w.TimeMax));
    const float wait = w.wait;
    // This leaves 0.05 seconds of the wait. The next step of 0.1 takes it below zero, and that is
    // what shows the walker again and restarts its walk.
    scene->update(wait - 0.05f);
    EXPECT_FALSE(w.sprite->isVisible());
    scene->update(0.1f);
    EXPECT_TRUE(w.sprite->isVisible());
    EXPECT_TRUE(w.timeline->isPlaying());
    EXPECT_LT(w.wait, 0);
}

TEST_F(CityWalkersTest, ALoopingWalkerNeverPauses)
{
    TCitySceneInfoItem& w = walker(600);
    ASSERT_NE(w.Loop, 0);
    director.frames(600);
    EXPECT_TRUE(w.sprite->isVisible());
    EXPECT_TRUE(w.timeline->isPlaying());
    EXPECT_FLOAT_EQ(w.wait, -1);
}

TEST_F(CityWalkersTest, AWaitOfExactlyZeroKeepsTheWalkerHidden)
{
    TCitySceneInfoItem& w = walker(601);
    // With both bounds at 0 the drawn wait is exactly 0. Only a wait that falls below zero brings
    // a walker back, so even 100 more seconds change nothing until the next build.
    w.TimeMin = 0;
    w.TimeMax = 0;
    director.frames(130);
    EXPECT_FLOAT_EQ(w.wait, 0);
    scene->update(100);
    EXPECT_FALSE(w.sprite->isVisible());
    // The next build shows it again.
    rebuildIn(2);
    EXPECT_TRUE(walker(601).sprite->isVisible());
}

TEST_F(CityWalkersTest, AClickStartsTheWalkersMissionWithItsGeneral)
{
    TMissionInfo talk;
    talk.name = "walkertalk";
    services.missions["walkertalk"] = &talk;
    setTalk(602, "walkertalk");
    // The walker's general is passed along with the mission and appears as the 42 after its name
    // in the recorded call.
    walker(602).GeneralID = 42;
    EXPECT_TRUE(clickAt(cornerOf(602)));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"start walkertalk 42", "click"}));
    // A talk no mission has: the click is taken, nothing starts, and the click still sounds.
    services.calls.clear();
    setTalk(602, "nobody");
    EXPECT_TRUE(clickAt(cornerOf(602)));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"click"}));
}

TEST_F(CityWalkersTest, TheHitRectangleIgnoresTheScenesScale)
{
    ASSERT_LT(scene->sceneRoot()->getScale(), 1.f);
    TCitySceneInfoItem& w = walker(602);
    const Vec2 origin = w.sprite->convertToWorldSpace(Vec2::ZERO);
    const cocos2d::Size size = w.sprite->getContentSize();
    // The rectangle starts at the sprite's corner in world space but takes the content size as it
    // is, without the scene's scale. The far corner itself still counts as a hit; half a unit
    // beyond an edge does not.
    EXPECT_TRUE(CCityScence::hitTest(w.sprite, origin + Vec2(size.width, size.height)));
    EXPECT_FALSE(CCityScence::hitTest(w.sprite, origin + Vec2(size.width + 0.5f, 0)));
    EXPECT_FALSE(CCityScence::hitTest(w.sprite, origin - Vec2(0.5f, 0)));
}

TEST_F(CityWalkersTest, OfOverlappingWalkersTheSmallerIdTakesTheClick)
{
    TMissionInfo first;
    first.name = "first";
    TMissionInfo second;
    second.name = "second";
    services.missions = {{"first", &first}, {"second", &second}};
    setTalk(602, "first");
    setTalk(603, "second");
    // A walker's place on screen comes from its node and from the child inside it, so both
    // positions are copied to make the two sprites overlap.
    walker(603).node->setPosition(walker(602).node->getPosition());
    walker(603).node->getChildren().front()->setPosition(walker(602).node->getChildren().front()->getPosition());
    EXPECT_TRUE(clickAt(cornerOf(602)));
    EXPECT_EQ(services.calls.front(), "start first 0");
    // A walker without talk in front takes the click silently.
    services.calls.clear();
    // A talk that begins with a question mark means the walker has nothing to say. It still takes
    // the click, so walker 603 behind it does not get it, and not even the click sound is played.
    setTalk(602, "?silent");
    EXPECT_TRUE(clickAt(cornerOf(602)));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(CityWalkersTest, AClickAfterTheViewWasDraggedStartsNothing)
{
    TMissionInfo talk;
    talk.name = "walkertalk";
    services.missions["walkertalk"] = &talk;
    setTalk(602, "walkertalk");
    scene->onSceneTouch(nullptr, cocos2d::ui::Widget::TouchEventType::BEGAN);
    // The view moves by 1.5 between press and release, which is more than the 1.0 allowed, so the
    // release counts as the end of a drag.
    parent->setPosition(parent->getPosition() + Vec2(1.5f, 0));
    EXPECT_FALSE(scene->touchEndedAt(cornerOf(602)));
    EXPECT_TRUE(services.calls.empty());
    // A shake of at most 1.0 is still a click.
    scene->onSceneTouch(nullptr, cocos2d::ui::Widget::TouchEventType::BEGAN);
    // Steps of 0.6 and 0.8 make a distance of 1.0, which lies right on the limit.
    parent->setPosition(parent->getPosition() + Vec2(0.6f, 0.8f));
    EXPECT_TRUE(scene->touchEndedAt(cornerOf(602)));
    EXPECT_EQ(services.calls.size(), 2u);
}

// Nobody at the game: the walkers stand still, but the press that ends the rest still reaches the plate under it.
TEST_F(CityWalkersTest, AtRestTheWalkersStandStillAndThePlatesStillHearAPress)
{
    TCitySceneInfoItem& w = walker(600);
    ASSERT_NE(w.timeline, nullptr);
    scene->setResting(true);
    // The frame number is kept so that 30 frames at rest can be shown to leave it unchanged, and
    // 30 frames after the rest to move it on.
    const int frame = w.timeline->getCurrentFrame();
    director.frames(30);
    EXPECT_EQ(w.timeline->getCurrentFrame(), frame);

    auto* plate = dynamic_cast<cocos2d::ui::Button*>(CCityScence::findTagged(scene->sceneRoot(), 2002));
    ASSERT_NE(plate, nullptr);
    const Vec2 middle = plate->convertToWorldSpace(Vec2(plate->getContentSize().width / 2, plate->getContentSize().height / 2));
    // The press is made as a finger on the screen instead of a direct call to the scene. The
    // highlight shows that the plate itself received it while the scene was resting.
    UiFinger finger(cocos2d::Director::getInstance()->getWinSize().height);
    services.calls.clear();
    finger.down(middle.x, middle.y);
    EXPECT_TRUE(plate->isHighlighted());
    finger.up(middle.x, middle.y);
    EXPECT_FALSE(services.calls.empty()) << "the plate opened its building";

    scene->setResting(false);
    director.frames(30);
    EXPECT_NE(w.timeline->getCurrentFrame(), frame);
}

} // namespace
