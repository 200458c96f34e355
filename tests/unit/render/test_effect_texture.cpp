/*
 * Drives CEffectTexture and its cache against real PNG files that the tests write and the engine
 * then decodes. Each test takes a path in the fixture's folder, loads it with a filter and a wrap
 * mode, and looks both at the wrapper's own getters and at the engine texture beneath. Load calls
 * report 0 for success and 1 for failure. Engine state such as TextureCache and the premultiply
 * switch outlives a test, so several checks ask what unload and load leave behind there.
 */
#include "../common/CommonTestFiles.h"
#include "../common/LogLines.h"

#include "common/EffectTextureCache.h"
#include "render/CEffectTexture.h"

#include "platform/CCImage.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// OpenGL enum values, handed to load as plain numbers and compared with the parameters the engine
// texture reports.
constexpr unsigned kNearest = 0x2600;
constexpr unsigned kLinear = 0x2601;
constexpr unsigned kClamp = 0x2900;
constexpr unsigned kRepeat = 0x2901;
constexpr unsigned kClampToEdge = 0x812F;

// A PNG of w x h pixels, all of the colour, straight (not premultiplied) alpha.
void writePng(const std::string& path, int w, int h, const unsigned char (&rgba)[4])
{
    // Four bytes a pixel, so a 4 x 8 picture gives 128 bytes, the length passed on as
    // pixels.size().
    std::vector<unsigned char> pixels;
    for (int i = 0; i < w * h; ++i)
        pixels.insert(pixels.end(), rgba, rgba + 4);
    cocos2d::Image image;
    ASSERT_TRUE(image.initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), w, h, 8));
    // The false keeps the alpha channel; the semi-transparent test relies on reading its 128 back.
    // A failed ASSERT leaves this helper alone, and the calling test carries on.
    ASSERT_TRUE(image.saveToFile(path, false));
}

class EffectTextureTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so the folder lives as long as one test
    // does.
    TempFolder folder{"effecttexture"};
};

} // namespace

TEST_F(EffectTextureTest, FilterAndWrapAreSetOnBothAxesWithThePictureSize)
{
    const std::string file = folder.path("rain.png");
    // Width and height differ, so a swap of the two would show in the size checks.
    writePng(file, 4, 8, {255, 255, 255, 255});
    CEffectTexture texture;
    ASSERT_EQ(texture.load(file.c_str(), kNearest, kClamp), 0);
    const auto& params = texture.texture()->getTexParams();
    EXPECT_EQ(params.minFilter, kNearest);
    EXPECT_EQ(params.magFilter, kNearest);
    // The engine sets GL_CLAMP as its core-profile form, GL_CLAMP_TO_EDGE.
    EXPECT_EQ(params.wrapS, kClampToEdge);
    EXPECT_EQ(params.wrapT, kClampToEdge);
    // The wrapper reports the mode it was asked for, while the engine parameters above hold the
    // converted one.
    EXPECT_EQ(texture.wrap(), kClamp);
    EXPECT_EQ(texture.filter(), kNearest);
    EXPECT_EQ(texture.width(), 4);
    EXPECT_EQ(texture.height(), 8);
    EXPECT_FALSE(texture.adopted());
}

// Names used to be cut to 127 bytes, so a long path loaded the wrong file or none, and reloaded none.
TEST_F(EffectTextureTest, ALongFileNameLoadsAndReloadsWhole)
{
    // Split over two names of about 100 characters, because file systems commonly limit a single
    // name to 255 bytes while the whole path still passes 200.
    const std::string dir = folder.path(std::string(100, 'd'));
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/" + std::string(100, 'f') + ".png";
    ASSERT_GE(file.size(), 200u);
    writePng(file, 2, 2, {10, 20, 30, 255});
    CEffectTexture texture;
    ASSERT_EQ(texture.load(file.c_str(), kLinear, kRepeat), 0);
    EXPECT_EQ(texture.fileName(), file);
    // Unload drops the texture but keeps name, filter and wrap, which is all that reload, called
    // without arguments, has to work from.
    texture.unload();
    EXPECT_EQ(texture.texture(), nullptr);
    ASSERT_EQ(texture.reload(), 0);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.texture()->getTexParams().wrapS, kRepeat);
}

TEST_F(EffectTextureTest, UnloadingLetsTheNextLoadReadTheDiskAgain)
{
    const std::string file = folder.path("fog.png");
    writePng(file, 4, 4, {1, 2, 3, 255});
    CEffectTexture texture;
    ASSERT_EQ(texture.load(file.c_str(), kLinear, kRepeat), 0);
    texture.unload();
    // The path is the cache key. If the entry stayed, the second load would get the old 4 x 4
    // picture.
    EXPECT_EQ(cocos2d::TextureCache::getInstance()->getTextureForKey(file), nullptr);
    writePng(file, 8, 2, {1, 2, 3, 255});
    ASSERT_EQ(texture.load(file.c_str(), kLinear, kRepeat), 0);
    EXPECT_EQ(texture.width(), 8) << "the new picture, not the cached one";
    EXPECT_EQ(texture.height(), 2);
}

TEST_F(EffectTextureTest, AMissingFileGivesOneAndALogLineNamingIt)
{
    // Must exist before the load, or the line would be written with nobody listening.
    LogLines log;
    CEffectTexture texture;
    const std::string file = folder.path("battlesprite/none.png");
    EXPECT_EQ(texture.load(file.c_str(), kNearest, kClamp), 1);
    EXPECT_EQ(texture.texture(), nullptr);
    EXPECT_TRUE(log.contains("load effect texture error ! filename: " + file));
}

TEST_F(EffectTextureTest, ASemiTransparentPictureKeepsItsColoursUnmultiplied)
{
    const std::string file = folder.path("petal.png");
    // Premultiplied, 200 at alpha 128 would come back as about 100, so the exact values below tell
    // the two forms apart.
    writePng(file, 2, 2, {200, 100, 50, 128});
    CEffectTexture texture;
    ASSERT_EQ(texture.load(file.c_str(), kNearest, kClamp), 0);
    const auto& pixels = texture.texture()->getPixelData();
    ASSERT_GE(pixels.size(), 4u);
    EXPECT_EQ(pixels[0], 200);
    EXPECT_EQ(pixels[1], 100);
    EXPECT_EQ(pixels[2], 50);
    EXPECT_EQ(pixels[3], 128);
    // The switch is static and shared by all image loading; a load that left it off would change
    // pictures loaded later.
    EXPECT_TRUE(cocos2d::Image::isPNGPremultipliedAlphaEnabled()) << "premultiplication is switched on again";
}

TEST_F(EffectTextureTest, AnAdoptedTextureGivesBothReferencesBackOnce)
{
    // Reference count: new gives 1, the retain below 2, and adopting 3. Unload gives back two, the
    // creation reference and the wrapper's own, which leaves the test's 1 for the final release.
    auto* engine = new cocos2d::Texture2D();
    const unsigned char pixel[4] = {255, 255, 255, 255};
    engine->initWithData(pixel, 4, cocos2d::Texture2D::PixelFormat::RGBA8888, 1, 1, cocos2d::Size(1, 1));
    engine->retain(); // the test's own look at it
    CEffectTexture texture;
    // Null is refused with 1, and the same object can still adopt a texture afterwards.
    EXPECT_EQ(texture.initWithTexture(nullptr, kNearest, kClamp), 1);
    ASSERT_EQ(texture.initWithTexture(engine, kNearest, kClamp), 0);
    EXPECT_TRUE(texture.adopted());
    EXPECT_EQ(engine->getReferenceCount(), 3u);
    texture.unload();
    EXPECT_EQ(engine->getReferenceCount(), 1u);
    texture.unload();
    EXPECT_EQ(engine->getReferenceCount(), 1u) << "a second unload does nothing";
    engine->release();
}

TEST_F(EffectTextureTest, TheCacheReloadsEveryTextureByItsOwnName)
{
    const std::string file = folder.path("rainpt.png");
    writePng(file, 4, 4, {9, 9, 9, 255});
    CEffectTextureCache* cache = CEffectTextureCache::getLeafCardCache();
    CEffectTexture* texture = cache->acquire(file.c_str(), kNearest, kClamp);
    ASSERT_NE(texture->texture(), nullptr);
    // Only the engine textures go; the CEffectTexture stays valid, so the pointer from acquire can
    // be used until release.
    cache->unloadAll();
    EXPECT_EQ(texture->texture(), nullptr);
    cache->reloadAll();
    ASSERT_NE(texture->texture(), nullptr);
    EXPECT_EQ(texture->texture()->getTexParams().minFilter, kNearest);
    cache->release(texture);
}
