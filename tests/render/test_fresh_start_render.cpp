// The first start of the game on a machine that has never run it: no settings file and no game information
// file. The launch opens its own window in a real offscreen GL context.
#include "RenderHarness.h"

#include "../unit/common/CommonTestFiles.h"
#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/GameInfo.h"
#include "gui/setsystemui/SetInfoJson.h"
#include "launch/AppDelegate.h"
#include "launch/CSection.h"
#include "gui/dialogs/StartupDialogs.h"
#include "platform/CPlatformSdk.h"
#include "system/SetInfo.h"

#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLViewImpl.h"
#include "platform/CCImage.h"
#include "renderer/CCCaptureScreen.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "BuildPaths.h"

using namespace cocos2d;

namespace {

// Sends the game's writable files to a folder of the test's choosing.
class FreshPlatform : public CPlatformSdk {
public:
    // Must end with a slash, since file names are appended to it directly.
    std::string writable;
    std::string getWritablePath() const override { return writable; }
};

// Swallows every dialog, so that the launch does not wait for anyone. The quit question's callback
// is never called, so no answer arrives.
class QuietDialogs : public IStartupDialogs {
public:
    void askTutorial() override {}
    void askQuit(std::function<void(int)>) override {}
    void closeQuit() override {}
    void showError(const std::string&) override {}
};

// The game's data as shipped, less one file: every top-level entry and every entry of "config" is linked
// into a fresh folder except the one left out.
void linkDataWithout(const std::filesystem::path& into, const std::string& left)
{
    namespace fs = std::filesystem;
    // The links lead to the shipped files themselves, so writing through one would change the real
    // data.
    const fs::path data = VARKELM_DATA_DIR;
    fs::create_directories(into / "config");
    for (const char* top : {"res", "story"})
        fs::create_directory_symlink(data / top, into / top);
    // The name left out must be given with its "config/" prefix. One that matches nothing leaves
    // out nothing, which is why the test checks the result before it launches.
    for (const auto& entry : fs::directory_iterator(data / "config"))
        if ("config/" + entry.path().filename().string() != left)
            fs::create_symlink(entry.path(), into / "config" / entry.path().filename());
}

} // namespace

// Swaps the resource root, platform, dialogs, settings and display modes for fresh ones, launches
// the game, and puts the old ones back at the end, because they are shared with the other tests of
// the process.
TEST(FreshStart, OpensTheDefaultWindowTitledWithTheProductNameOnTheLastOfferedMode)
{
    TempFolder folder("fresh-start");
    linkDataWithout(folder.path("data"), kGameInfoPath);
    FileUtils* files = FileUtils::getInstance();
    const std::string rootWas = files->getDefaultResourceRootPath();
    const std::vector<std::string> pathsWas = files->getOriginalSearchPaths();
    files->setDefaultResourceRootPath(folder.path("data"));
    files->setSearchPaths(pathsWas); // relative paths now start from the new root
    // Paths already looked up are cached, so without this a file could still be found under the
    // old root.
    files->purgeCachedEntries();
    ASSERT_FALSE(files->isFileExist(kGameInfoPath));

    FreshPlatform platform;
    platform.writable = folder.path("home") + "/";
    std::filesystem::create_directories(platform.writable);
    CPlatformSdk* platformWas = CPlatformSdk::setInstance(&platform);
    QuietDialogs dialogs;
    IStartupDialogs* dialogsWas = setStartupDialogs(&dialogs);
    const SetInfo settingsWas = theSetInfo();
    theSetInfo() = SetInfo();
    displayModes().clear();
    // Offers a single monitor mode, from which the launch is expected to build two entries, with
    // the windowed one at index 1.
    setDisplayModeSource([] { return std::vector<MonitorMode>{{1280, 720, 32}}; });

    // The launch opens a window of its own, so the tests' shared one is closed first and reopened
    // afterwards.
    renderharness::closeSharedView();
    {
        // Lives in an inner block, so that the application is gone before the shared window comes
        // back.
        AppDelegate app;
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->getWindow(), nullptr);
        EXPECT_STREQ(SDL_GetWindowTitle(view->getWindow()), "Varkelm Chronicle");
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(view->getWindow(), &width, &height);
        EXPECT_EQ(width, 1280);
        EXPECT_EQ(height, 720);
        EXPECT_FALSE(view->isFullscreen());
        ASSERT_EQ(displayModes().size(), 2u);
        EXPECT_EQ(theSetInfo().displayModeIndex, 1); // the windowed 1280 x 720, last in the list
        EXPECT_EQ(theSetInfo().storyBasePath, platform.writable);
        EXPECT_FALSE(std::filesystem::exists(platform.writable + kSetInfoFileName)); // start-up does not save
        ASSERT_NE(currentSection(), nullptr);
        EXPECT_EQ(currentSection()->kind, CSection::kLogo);

        // The logo's first frames in the game's own window.
        for (int frame = 0; frame < 10; ++frame)
            Director::getInstance()->mainLoop(1.0f / 30);
        const std::string shot = std::string(VARKELM_SCREENSHOT_DIR) + "/fresh_start_logo.png";
        bool captured = false;
        // Only requests the picture: it is taken while the next frame is drawn, so the flag is
        // read after one more turn of the main loop.
        utils::captureScreen([&](bool ok, const std::string&) { captured = ok; }, shot);
        Director::getInstance()->mainLoop(1.0f / 30);
        EXPECT_TRUE(captured);
        Image image;
        ASSERT_TRUE(image.initWithImageFile(shot));
        EXPECT_EQ(image.getWidth(), 1280);
        EXPECT_EQ(image.getHeight(), 720);
        const Color4B middle = renderharness::pixelAt(&image, 640, 360);
        // Adds up the three channels: a near-black 20, 20, 20 gives 60 and fails, anything
        // brighter passes.
        EXPECT_GT(middle.r + middle.g + middle.b, 60) << "no logo drawn: " << renderharness::describe(middle);

        // The section ends while the director and the window still exist; the director lets go of
        // the view last.
        endCurrentSection();
        Director::getInstance()->reset();
        view->end();
        Director::getInstance()->setOpenGLView(nullptr);
    }
    renderharness::reopenSharedView();

    setDisplayModeSource(nullptr);
    displayModes().clear();
    theSetInfo() = settingsWas;
    // The dialogs and the platform are locals of this test, so both must be unhooked before it
    // returns.
    setStartupDialogs(dialogsWas);
    CPlatformSdk::setInstance(platformWas);
    files->setDefaultResourceRootPath(rootWas);
    files->setSearchPaths(pathsWas);
    files->purgeCachedEntries();
}
