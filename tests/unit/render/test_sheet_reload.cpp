#include <gtest/gtest.h>

#include <string>

#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderAssets.h"
#include "base/CCAutoreleasePool.h"
#include "renderer/CCTextureCache.h"

using namespace cocos2d;

// A sheet whose frames a clean-up between scenes dropped is read again by the next screen that loads it or
// asks for one of them by name; a game that cleans up after a battle or a stage would otherwise draw the world
// map and the desk without their pictures.

namespace {

const char* kTwoFrames = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>kept.png</key><dict><key>textureRect</key><string>{{0,0},{4,4}}</string><key>spriteSize</key><string>{4,4}</string>
<key>spriteSourceSize</key><string>{4,4}</string><key>spriteOffset</key><string>{0,0}</string><key>textureRotated</key><false/></dict>
<key>dropped.png</key><dict><key>textureRect</key><string>{{4,0},{4,4}}</string><key>spriteSize</key><string>{4,4}</string>
<key>spriteSourceSize</key><string>{4,4}</string><key>spriteOffset</key><string>{0,0}</string><key>textureRotated</key><false/></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>3</integer><key>textureFileName</key><string>reload.png</string></dict>
</dict></plist>
)";

class SheetReload : public ::testing::Test {
protected:
    void SetUp() override
    {
        TearDown(); // other tests leave frames in the process-wide caches; the counts here are this test's own
        const std::string dir = testassets::scratchDir("sheet-reload");
        testassets::writeFile(dir + "/reload.png", testassets::solidPng(8, 4, {9, 8, 7, 255}));
        m_plist = dir + "/reload.plist";
        testassets::writeText(m_plist, kTwoFrames);
    }
    void TearDown() override
    {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
        PoolManager::getInstance()->getCurrentPool()->clear();
    }

    std::string m_plist;
};

TEST_F(SheetReload, ASheetThatLostUnusedFramesIsReadAgain)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(m_plist);
    SpriteFrame* kept = frames->getSpriteFrameByName("kept.png");
    ASSERT_NE(kept, nullptr);
    ASSERT_TRUE(frames->isSpriteFramesWithFileLoaded(m_plist));
    kept->retain();                                        // a sprite on screen still shows it
    PoolManager::getInstance()->getCurrentPool()->clear(); // the frame's end, as the main loop does

    frames->removeUnusedSpriteFrames();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(frames->getSpriteFrameCount(), 1u) << "only the frame in use is left";
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(m_plist));

    // A screen that loads the sheet again gets the dropped frames back.
    frames->addSpriteFramesWithFile(m_plist);
    EXPECT_NE(frames->getSpriteFrameByName("dropped.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("kept.png"), kept) << "a frame in use is not replaced";
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(m_plist));

    // So does one that only asks for a dropped frame by its name: the desk built right after a new game's
    // clean-up asks for the shared interface sheet's pictures so.
    PoolManager::getInstance()->getCurrentPool()->clear();
    frames->removeUnusedSpriteFrames();
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(m_plist));
    SpriteFrame* again = frames->getSpriteFrameByName("dropped.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getRect(), Rect(4, 0, 4, 4));
    EXPECT_EQ(frames->getSpriteFrameByName("kept.png"), kept);
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(m_plist));

    // Removing the sheet still takes every frame it named, the one read before the clean-up too.
    frames->removeSpriteFramesFromFile(m_plist);
    EXPECT_EQ(frames->getSpriteFrameByName("kept.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("dropped.png"), nullptr);
    kept->release();
}

TEST_F(SheetReload, AFrameRemovedByNameComesBackWithItsSheet)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(m_plist);
    ASSERT_TRUE(frames->isSpriteFramesWithFileLoaded(m_plist));
    frames->removeSpriteFrameByName("dropped.png");
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(m_plist)) << "the answer found whole before is not kept";
    // Taken out on purpose, a frame asked for by name stays out, even after a clean-up.
    PoolManager::getInstance()->getCurrentPool()->clear();
    frames->removeUnusedSpriteFrames();
    EXPECT_EQ(frames->getSpriteFrameByName("dropped.png"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("kept.png"), nullptr) << "dropped as unused: read again";
    frames->addSpriteFramesWithFile(m_plist);
    EXPECT_NE(frames->getSpriteFrameByName("dropped.png"), nullptr);
    EXPECT_EQ(frames->getSpriteFrameCount(), 2u);
}

} // namespace
