// The sharing screen while a job runs and after a failure, and the privacy viewer, drawn at the game's window
// size on real OpenGL.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "common/LanguageManager.h"
#include "gui/flow/CPrivacyUI.h"
#include "gui/flow/CSteamWorkShopUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Gives each test new screens over shared singletons. gtest runs TearDown even when an ASSERT
// leaves a test early, so a state such as running or failed does not carry over to the next test.
class ShareScreensRender : public ::testing::Test {
protected:
    void SetUp() override { renderharness::prepareScreens(); }
    void TearDown() override
    {
        // Both screens are destroyed whichever one the test used, since the fixture does not know
        // which it was.
        CSteamWorkShopUI::destroyInstance();
        CPrivacyUI::destroyInstance();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    // The public layer is a singleton that TearDown leaves alive, so every test has to move it
    // into its own new scene before drawing.
    static Scene* scene()
    {
        Scene* s = Scene::create();
        CPublicLayer::getInstance()->moveToScene(s);
        return s;
    }
    // Looks the expected words up by id, so the checks hold no copy of the translated text.
    static std::string text(int id) { return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id)); }
};

} // namespace

TEST_F(ShareScreensRender, TheSharingScreenWhileAJobRuns)
{
    // A local of the test body, so it lasts until after the drawing and goes before TearDown runs.
    renderharness::GameSizedWindow window;
    Scene* s = scene();
    CSteamWorkShopUI* screen = CSteamWorkShopUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showForScenario("Harbour of Reeds", "", "/home/player/.local/share/varkelm/reeds");
    screen->setState(CSteamWorkShopUI::kRunning);
    // The busy text is expected with exactly one dot, read before any frame is drawn by this test.
    EXPECT_EQ(screen->statusText()->getString(), text(CSteamWorkShopUI::kBusyText) + ".");
    EXPECT_FALSE(screen->closeButton()->isEnabled());
    Image* busy = renderharness::renderScene(s, "share_screen_busy");
    ASSERT_NE(busy, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(busy), 1000);
    busy->release();
}

TEST_F(ShareScreensRender, TheSharingScreenAfterAFailure)
{
    renderharness::GameSizedWindow window;
    Scene* s = scene();
    CSteamWorkShopUI* screen = CSteamWorkShopUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showForScenario("Harbour of Reeds", "", "/home/player/.local/share/varkelm/reeds");
    screen->setState(CSteamWorkShopUI::kFailed);
    // The state is set directly, with no error code passed, and the message is expected to show 0.
    EXPECT_EQ(screen->statusText()->getString(), text(CSteamWorkShopUI::kFailedText) + " ( ErrorCode = 0 )");
    EXPECT_TRUE(screen->closeButton()->isEnabled());
    // After a failure the player can leave the screen but not press upload again from this state.
    EXPECT_FALSE(screen->uploadButton()->isEnabled());
    Image* failed = renderharness::renderScene(s, "share_screen_failed");
    ASSERT_NE(failed, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(failed), 1000);
    failed->release();
}

TEST_F(ShareScreensRender, ThePrivacyPolicyInItsViewer)
{
    renderharness::GameSizedWindow window;
    Scene* s = scene();
    CPrivacyUI* viewer = CPrivacyUI::getInstance();
    ASSERT_NE(viewer, nullptr);
    viewer->show(CPrivacyUI::kPrivacyTitle, 0);
    EXPECT_EQ(viewer->titleText()->getString(), text(CPrivacyUI::kPrivacyTitle));
    Image* shot = renderharness::renderScene(s, "privacy_viewer");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 1000);
    shot->release();
}
