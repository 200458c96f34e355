/*
 * Checks the single layer that holds the screens while scenes change beneath it. The fixture
 * starts each test with an empty screen stack and the layer placed in the test scene. The tests
 * then move it between scenes, release keys through it and advance its update by whole seconds,
 * watching the overlays, the right-click hook and the recorded play time.
 */
#include "../../story/AchievementFixture.h"
#include "HeadlessDirector.h"

#include "gui/framework/CPublicLayer.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/framework/OpenScreenStack.h"
#include "system/SetInfo.h"
#include "world/CampaignInPlay.h"

#include "2d/CCScene.h"

namespace {

using namespace cocos2d;

// Keeps the kind passed with each right release, so a test sees both how often the hook ran and
// with what value.
struct RightClicks final : CMouseProtocol {
    void onMouseRightUp(EventMouse*, int kind) override { kinds.push_back(kind); }
    std::vector<int> kinds;
};

class PublicLayerTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        // The stack is shared by all tests, so entries left by an earlier one are cleared before
        // the layer is used.
        resetOpenScreenStack();
        layer = CPublicLayer::getInstance();
        ASSERT_NE(layer, nullptr);
        layer->moveToScene(scene, 9999);
    }
    void TearDown() override
    {
        // The stack is emptied first, so no entry outlasts the layer that holds the screens.
        resetOpenScreenStack();
        CPublicLayer::destroyInstance();
        HeadlessDirectorTest::TearDown();
    }
    CPublicLayer* layer = nullptr;
};

} // namespace

TEST_F(PublicLayerTest, ASceneChangeKeepsTheScreensAndDropsTheOverlays)
{
    Node* screen = Node::create();
    layer->addChild(screen);
    Node* overlay = Node::create();
    // This extra reference keeps the overlay alive after the layer drops it, so its parent and
    // count can still be read. The count is taken before addOverlay, which makes it the value to
    // return to.
    overlay->retain();
    const unsigned held = overlay->getReferenceCount();
    layer->addOverlay(overlay);
    EXPECT_EQ(layer->overlayCount(), 1);
    Scene* next = Scene::create();
    layer->moveToScene(next, 9999);
    EXPECT_EQ(layer->getParent(), next);
    EXPECT_EQ(layer->getLocalZOrder(), 9999);
    // A screen is an ordinary child and travels with the layer, while overlays are removed by the
    // move.
    EXPECT_EQ(screen->getParent(), layer);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(layer->overlayCount(), 0);
    EXPECT_EQ(overlay->getReferenceCount(), held) << "the layer let its overlay go";
    overlay->release();
    // A null scene only detaches the layer; its screens stay attached to it.
    layer->moveToScene(nullptr);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(screen->getParent(), layer);
}

TEST_F(PublicLayerTest, TheBackKeyIsARightClickOnTheTopScreen)
{
    Node* screen = Node::create();
    layer->addChild(screen);
    RightClicks mouse;
    pushOpenScreen(screen, &mouse);
    CPublicLayer::onKeyReleased(theSetInfo().keyMenu + 1);
    EXPECT_TRUE(mouse.kinds.empty()) << "another key";
    CPublicLayer::onKeyReleased(theSetInfo().keyMenu);
    // The menu key arrives at the top screen's hook as a right release of kind 1.
    EXPECT_EQ(mouse.kinds, std::vector<int>{1});
    // `mouse` is local to this test, so its entry must be gone before it goes out of scope.
    removeOpenScreen(screen);
}

TEST_F(PublicLayerTest, PlayTimeIsReportedEveryFifteenSecondsUnlessAchievementsAreOff)
{
    AchievementState state;
    state.begin();
    state.openEverything();
    // The clock is moved by hand, one second for each update, so the result does not depend on
    // real time.
    AchievementState::clock = 0;
    state.manager->restartPlayClock();
    // The switch outlasts the test, so its old value is kept and put back at the end.
    const int savedOff = achievementsOff();
    setAchievementsOff(1);
    for (int frame = 0; frame < 100; ++frame) {
        AchievementState::clock += 1.0;
        layer->update(1.f);
    }
    EXPECT_EQ(state.manager->playSeconds, 0.0);
    setAchievementsOff(0);
    const double start = state.manager->playSeconds;
    // The 100 seconds spent switched off do not count towards the interval: 15 more bring no
    // report. The limit must be passed, not just reached, so the 16th second is the one that
    // reports.
    for (int frame = 0; frame < 15; ++frame) {
        AchievementState::clock += 1.0;
        layer->update(1.f);
    }
    EXPECT_EQ(state.manager->playSeconds, start) << "not yet past 15 s";
    AchievementState::clock += 1.0;
    layer->update(1.f);
    EXPECT_GT(state.manager->playSeconds, start);
    setAchievementsOff(savedOff);
    state.end();
}
