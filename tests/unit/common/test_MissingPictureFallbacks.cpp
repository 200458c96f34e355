/*
 * Exercises what is shown when a sprite frame, a picture file or a full-screen window cannot be
 * had. The fixture installs the fallback providers in the engine's shared sprite and frame cache
 * state before each test and takes them out afterwards. The window test needs none of that: it
 * hands openGameWindow two lambdas and records what they are asked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "CommonTestFiles.h"
#include "HeadlessDirector.h"
#include "common/MissingPictureFallbacks.h"
#include "math/CCGeometry.h"
#include "platform/CCGLView.h"
#include "BuildPaths.h"

using namespace cocos2d;

namespace {

// One frame, real.png, with the alias nick.png. The texture name is relative, so sheet.png has to
// be written beside the plist.
const char* kAliasSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>real.png</key><dict><key>textureRect</key><string>{{0,0},{4,4}}</string><key>spriteSize</key><string>{4,4}</string>
<key>spriteSourceSize</key><string>{4,4}</string><key>spriteOffset</key><string>{0,0}</string><key>textureRotated</key><false/>
<key>aliases</key><array><string>nick.png</string></array></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>3</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>
)";

class MissingPictureFallbacksTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        // The cache is a singleton; frames left by an earlier test would let the first lookups
        // succeed.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        installMissingPictureFallbacks();
    }
    void TearDown() override
    {
        // Providers left in place would go on answering lookups for later tests in the same
        // process.
        SpriteFrameCache::getInstance()->setMissingFrameProvider(nullptr);
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        Sprite::setMissingTextureProvider(nullptr);
        HeadlessDirectorTest::TearDown();
    }
};

TEST_F(MissingPictureFallbacksTest, UnknownFrameNamesGetTheStandByFrameOnceItsSheetIsLoaded)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    // Until its sheet is loaded the stand-by frame is itself unknown, so the fallback has nothing
    // to give and both lookups end in null.
    EXPECT_EQ(frames->getSpriteFrameByName("never/loaded.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName(kStandByFrameName), nullptr);

    frames->addSpriteFramesWithFile("res/elements/a1.plist");
    SpriteFrame* standBy = frames->getSpriteFrameByName(kStandByFrameName);
    ASSERT_NE(standBy, nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("never/loaded.png"), standBy);

    TempFolder folder("fallback-sheet");
    folder.write("sheet.png", TempFolder::read(std::string(VARKELM_DATA_DIR) + "/" + kStandByPicture));
    frames->addSpriteFramesWithFile(folder.write("alias.plist", kAliasSheet));
    ASSERT_NE(frames->getSpriteFrameByName("nick.png"), nullptr);
    // Removing the frame by its real name leaves the alias pointing at nothing. That gives null
    // even though the stand-by frame is loaded by now.
    frames->removeSpriteFrameByName("real.png");
    EXPECT_EQ(frames->getSpriteFrameByName("nick.png"), nullptr) << "an alias to a frame not loaded is null";
}

TEST_F(MissingPictureFallbacksTest, MissingFileShowsTheStandByPictureAtItsSize)
{
    Sprite* sprite = Sprite::create("res/no/such/picture.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
    // The stand-by picture replaces a whole missing file only. An empty name gives null, and so
    // does a missing file with an explicit rectangle.
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::create("res/no/such/picture.png", Rect(0, 0, 2, 2)), nullptr);
}

TEST(GameWindow, FullScreenWithoutADisplayFallsBackTo800x600)
{
    struct Case {
        bool fullScreen;
        bool fullScreenWorks;
        Rect window; // the window asked for; zero when none
    } cases[] = {
        {true, true, Rect::ZERO},
        {true, false, Rect(0, 0, 800, 600)},
        {false, true, Rect(0, 0, 1024, 768)},
    };
    for (const auto& c : cases) {
        std::vector<Rect> windows;
        int fullScreenAsks = 0;
        // Only a recognisable non-null address to compare with; no GLView lies behind it, so it
        // must never be dereferenced.
        GLView* fake = reinterpret_cast<GLView*>(&windows);
        GLView* got = openGameWindow(
            "t", c.fullScreen, 1024, 768,
            [&](const std::string&, int w, int h) -> GLView* {
                ++fullScreenAsks;
                EXPECT_EQ(w, 1024);
                EXPECT_EQ(h, 768);
                return c.fullScreenWorks ? fake : nullptr;
            },
            [&](const std::string&, const Rect& r) -> GLView* {
                windows.push_back(r);
                return fake;
            });
        EXPECT_EQ(got, fake);
        // Full screen is tried once when wanted and not at all otherwise. After a failure the
        // window is 800x600, not the 1024x768 that was asked for.
        EXPECT_EQ(fullScreenAsks, c.fullScreen ? 1 : 0);
        if (c.window.equals(Rect::ZERO)) {
            EXPECT_TRUE(windows.empty());
        } else {
            ASSERT_EQ(windows.size(), 1u);
            EXPECT_TRUE(windows[0].equals(c.window));
        }
    }
}

} // namespace
