#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderAssets.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "renderer/CCPictureSizes.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

using namespace cocos2d;

namespace {

struct LogCapture {
    std::vector<std::string> lines;
    LogSink previous;
    LogCapture()
    {
        previous = setLogSink([this](const std::string& line) { lines.push_back(line); });
        setLogToStderr(false);
    }
    ~LogCapture()
    {
        setLogSink(previous);
        setLogToStderr(true);
    }
    bool contains(const std::string& text) const
    {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

std::string picture(const std::string& name, int w, int h)
{
    std::string path = testassets::scratchDir("caches") + "/" + name;
    testassets::writeFile(path, testassets::solidPng(w, h, {10, 20, 30, 255}));
    return path;
}

// The caches live for the whole test program: other tests leave textures and frames in them, so each test
// here starts from empty caches as well as leaving them empty.
class CacheTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        SpriteFrameCache::getInstance()->setMissingFrameProvider(nullptr);
        Sprite::setMissingTextureProvider(nullptr);
        TextureCache::getInstance()->removeAllTextures();
        PoolManager::getInstance()->getCurrentPool()->clear();
    }
};

TEST_F(CacheTest, TextureKeysFollowCacheOrderAndRemoval)
{
    TextureCache* cache = TextureCache::getInstance();
    // The cache lives for the whole run; the key order below is only this test's own.
    cache->removeAllTextures();
    std::string a = picture("generalicon_a.png", 4, 4), b = picture("b.png", 8, 2), c = picture("c.png", 2, 2);
    Texture2D* ta = cache->addImage(a);
    ASSERT_NE(ta, nullptr);
    EXPECT_EQ(cache->addImage(a), ta) << "a second load is the cached texture";
    ASSERT_NE(cache->addImage(b), nullptr);
    ASSERT_NE(cache->addImage(c), nullptr);
    EXPECT_EQ(cache->getTextureKeys(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(cache->getTextureForKey(b)->getPixelsWide(), 8);

    cache->removeTextureForKey(b);
    EXPECT_EQ(cache->getTextureKeys(), (std::vector<std::string>{a, c}));
    cache->removeTexture(cache->getTextureForKey(a));
    EXPECT_EQ(cache->getTextureKeys(), (std::vector<std::string>{c}));
    cache->removeTextureForKey("not cached");

    Texture2D* held = cache->addImage(a);
    held->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureKeys(), (std::vector<std::string>{a})) << "only the held texture stays";
    held->release();
}

// A process that never draws asks its pictures for their sizes: the texture has the picture's size and no
// pixels, a bad picture still gives null, and textures the process makes itself take updates as before.
TEST_F(CacheTest, PicturesSizedOnlyHaveTheirSizeAndNoPixels)
{
    LogCapture log;
    TextureCache* cache = TextureCache::getInstance();
    const std::string wide = picture("sized_wide.png", 12, 5);
    const std::string corrupt = testassets::scratchDir("caches") + "/sized_corrupt.png";
    const std::string junk = "not a picture";
    testassets::writeFile(corrupt, std::vector<unsigned char>(junk.begin(), junk.end()));
    setPicturesSizedOnly(true);
    Texture2D* sized = cache->addImage(wide);
    Texture2D* bad = cache->addImage(corrupt);
    auto* made = new Texture2D();
    const bool madeOk = made->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 2, 2, Size(2, 2));
    const unsigned char red[4] = {255, 0, 0, 255};
    const bool updated = made->updateWithData(red, 1, 1, 1, 1);
    setPicturesSizedOnly(false);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->getPixelsWide(), 12);
    EXPECT_EQ(sized->getPixelsHigh(), 5);
    EXPECT_EQ(sized->getContentSize().width, 12.f);
    EXPECT_TRUE(sized->getPixelData().empty()) << "the picture was decoded and kept";
    EXPECT_EQ(cache->addImage(wide), sized) << "a second load is the cached texture";
    EXPECT_EQ(bad, nullptr);
    EXPECT_TRUE(log.contains(corrupt));
    EXPECT_TRUE(madeOk && updated);
    made->release();

    // Without the mode the same file decodes to its pixels.
    cache->removeAllTextures();
    Texture2D* decoded = cache->addImage(wide);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->getPixelData().size(), std::size_t(12 * 5 * 4));
}

TEST_F(CacheTest, BadPicturesAreLoggedWithTheirPathAndGiveNull)
{
    std::string corrupt = testassets::scratchDir("caches") + "/corrupt.png";
    testassets::writeText(corrupt, "\x89PNG\r\n\x1a\n but then nothing useful");
    std::string empty = testassets::scratchDir("caches") + "/empty.png";
    testassets::writeText(empty, "");
    for (const std::string& path : {corrupt, empty, testassets::scratchDir("caches") + "/absent.png"}) {
        LogCapture log;
        EXPECT_EQ(TextureCache::getInstance()->addImage(path), nullptr) << path;
        EXPECT_TRUE(log.contains(path)) << path;
    }
    EXPECT_TRUE(TextureCache::getInstance()->getTextureKeys().empty());
}

TEST_F(CacheTest, AsyncLoadDeliversOnTheMainThreadInALaterFrame)
{
    Director::getInstance()->startAnimation();
    std::string good = picture("async.png", 6, 6);
    std::string bad = testassets::scratchDir("caches") + "/async_missing.png";
    Texture2D* received = nullptr;
    int calls = 0, nullCalls = 0;
    TextureCache::getInstance()->addImageAsync(good, [&](Texture2D* t) {
        received = t;
        ++calls;
    });
    TextureCache::getInstance()->addImageAsync(bad, [&](Texture2D* t) { nullCalls += t == nullptr; });
    EXPECT_EQ(calls, 0) << "never inside the request";
    for (int frame = 0; frame < 200 && (calls == 0 || nullCalls == 0); ++frame) {
        Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(nullCalls, 1);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->getPixelsWide(), 6);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(good), received);
    // Cached now: the answer comes at once.
    int immediate = 0;
    TextureCache::getInstance()->addImageAsync(good, [&](Texture2D*) { ++immediate; });
    EXPECT_EQ(immediate, 1);
    Director::getInstance()->stopAnimation();
}

const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>plain.png</key><dict><key>frame</key><string>{{0,0},{16,8}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceSize</key><string>{16,8}</string></dict>
<key>turned.png</key><dict><key>frame</key><string>{{16,0},{8,16}}</string><key>offset</key><string>{1,-1}</string>
<key>rotated</key><true/><key>sourceSize</key><string>{20,12}</string></dict>
<key>broken.png</key><dict><key>frame</key><string>{{0,0},{oops}}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>
)";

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

std::string writeSheet(const std::string& name, const std::string& text)
{
    std::string dir = testassets::scratchDir("sheets");
    testassets::writeFile(dir + "/sheet.png", testassets::solidPng(32, 32, {1, 2, 3, 255}));
    testassets::writeText(dir + "/" + name, text);
    return dir + "/" + name;
}

TEST_F(CacheTest, SheetFramesRotationAndMalformedEntries)
{
    LogCapture log;
    std::string plist = writeSheet("units.plist", kSheet);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(plist);
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded(plist));
    EXPECT_EQ(frames->getSpriteFrameCount(), 2u);
    EXPECT_TRUE(log.contains("1 malformed frames skipped"));
    SpriteFrame* turned = frames->getSpriteFrameByName("turned.png");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->isRotated());
    EXPECT_EQ(turned->getOriginalSize(), Size(20, 12));
    EXPECT_EQ(turned->getOffset(), Vec2(1, -1));
    ASSERT_NE(turned->getTexture(), nullptr);

    Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    const V3F_C4B_T2F_Quad& q = sprite->getQuad();
    EXPECT_FLOAT_EQ(q.tr.texCoords.u, 0.5f);
    EXPECT_FLOAT_EQ(q.bl.texCoords.v, 0.25f);
    sprite->setFlippedX(true);
    EXPECT_FLOAT_EQ(sprite->getQuad().tl.texCoords.u, 0.5f);

    Sprite* rotated = Sprite::createWithSpriteFrameName("turned.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_EQ(rotated->getContentSize(), Size(20, 12)) << "the untrimmed size";
    // Trimmed 8 x 16 stored turned: drawn 8 wide, 16 high, moved by the offset inside the 20 x 12 box.
    EXPECT_FLOAT_EQ(rotated->getQuad().bl.vertices.x, 1 + (20 - 8) / 2.0f);
    EXPECT_FLOAT_EQ(rotated->getQuad().tr.vertices.y, -1 + (12 - 16) / 2.0f + 16);

    frames->removeSpriteFramesFromFile(plist);
    EXPECT_EQ(frames->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(CacheTest, BrokenSheetsAreLoggedAndAddNothing)
{
    std::string full = std::string(kSheet);
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"truncated.plist", full.substr(0, full.size() / 2)},
        {"empty.plist", ""},
        {"noframes.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>x</key><integer>1</integer>"
                           "</dict></plist>"},
        {"badformat.plist", std::string(kSheet).replace(full.find("<integer>2</integer>"), 20, "<integer>9</integer>")},
    };
    for (const Case& c : cases) {
        LogCapture log;
        std::string plist = writeSheet(c.name, c.text);
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
        EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u) << c.name;
        EXPECT_TRUE(log.contains(c.name)) << c.name;
    }
    LogCapture log;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(testassets::scratchDir("sheets") + "/none.plist");
    EXPECT_TRUE(log.contains("none.plist"));
}

TEST_F(CacheTest, AliasesAndTheMissingFrameProvider)
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(writeSheet("alias.plist", kAliasSheet));
    SpriteFrame* real = frames->getSpriteFrameByName("real.png");
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("nick.png"), real);
    EXPECT_EQ(frames->getSpriteFrameByName("never.png"), nullptr) << "the engine's answer without a provider";

    int asked = 0;
    frames->setMissingFrameProvider([&](const std::string&) {
        ++asked;
        return frames->getSpriteFrameByName("real.png");
    });
    EXPECT_EQ(frames->getSpriteFrameByName("never.png"), real);
    frames->removeSpriteFrameByName("real.png");
    frames->addSpriteFramesWithFile(writeSheet("alias2.plist", kAliasSheet));
    frames->removeSpriteFrameByName("real.png");
    asked = 0;
    // An alias whose frame is gone is null, without asking the provider.
    EXPECT_EQ(frames->getSpriteFrameByName("nick.png"), nullptr);
    EXPECT_EQ(asked, 0);
}

TEST_F(CacheTest, MissingPicturesAndFramesShowAStandIn)
{
    LogCapture log;
    Sprite* fromFile = Sprite::create(testassets::scratchDir("caches") + "/gone.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(16, 16));
    EXPECT_TRUE(log.contains("gone.png"));
    Sprite* fromFrame = Sprite::createWithSpriteFrameName("no/such/frame.png");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_TRUE(log.contains("no/such/frame.png"));
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::create(testassets::scratchDir("caches") + "/gone.png", Rect(0, 0, 2, 2)), nullptr)
        << "the rectangle form keeps failing";

    // The game's own stand-in replaces the engine's; a provider that has none makes the load fail.
    std::string own = picture("own_standin.png", 3, 5);
    Sprite::setMissingTextureProvider([&](const std::string&) { return TextureCache::getInstance()->addImage(own); });
    Sprite* withOwn = Sprite::create(testassets::scratchDir("caches") + "/gone.png");
    ASSERT_NE(withOwn, nullptr);
    EXPECT_EQ(withOwn->getContentSize(), Size(3, 5));
    Sprite::setMissingTextureProvider([](const std::string&) { return nullptr; });
    EXPECT_EQ(Sprite::create(testassets::scratchDir("caches") + "/gone.png"), nullptr);
}

} // namespace
