/*
 * Checks the vertices a colour triangle adds to a draw node's buffer, and which pictures an icon
 * purge removes from the shared texture cache. The purge test fills the cache with tiny images
 * under made-up paths and then looks at the keys that remain.
 */
#include <gtest/gtest.h>

#include "base/CCAutoreleasePool.h"
#include "common/MyDrawNode.h"
#include "common/SystemHelpers.h"
#include "platform/CCImage.h"
#include "renderer/CCTextureCache.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(MyDrawNode, ColourTriangleKeepsAColourPerCorner)
{
    CMyDrawNode* node = CMyDrawNode::create(2);
    ASSERT_NE(node, nullptr);
    // Holds the node independently of the autorelease pool; the release at the end balances it.
    node->retain();
    int before = node->getVertexCount();
    node->drawColorTriangle({0, 0}, {10, 0}, {0, 10}, cocos2d::Color4F(1, 0, 0, 1), cocos2d::Color4F(0, 1, 0, 1),
                            cocos2d::Color4F(0, 0, 1, 0.5f));
    ASSERT_EQ(node->getVertexCount(), before + 3);
    const cocos2d::V2F_C4B_T2F* v = node->getBuffer() + before;
    EXPECT_EQ(v[0].colors.r, 255);
    EXPECT_EQ(v[0].colors.g, 0);
    EXPECT_EQ(v[1].colors.g, 255);
    EXPECT_EQ(v[2].colors.b, 255);
    // Half of 255 is 127.5, so the tolerance accepts both 127 and 128.
    EXPECT_NEAR(v[2].colors.a, 127, 1);
    EXPECT_EQ(v[1].vertices.x, 10);
    EXPECT_EQ(v[2].texCoords.u, 0);
    for (int i = 0; i < 300; ++i) { // growing the buffer keeps earlier corners
        node->drawColorTriangle({1, 1}, {2, 2}, {3, 3}, cocos2d::Color4F(), cocos2d::Color4F(), cocos2d::Color4F());
    }
    // The buffer is fetched again because v may point into memory given up while 900 more vertices
    // were added.
    EXPECT_EQ(node->getBuffer()[before].colors.r, 255);
    node->release();
}

TEST(SystemHelpers, PurgeIconTexturesDropsOnlyStagePictures)
{
    cocos2d::TextureCache* cache = cocos2d::TextureCache::getInstance();
    const std::vector<std::string> icons = {"/d/res/generalicon/1.png", "/d/res/itemicon/4.png",
                                            "/d/res/campname/x.png", "/d/res/soloicon/2.png"};
    // The folder generalicons differs from generalicon by one letter, so the purge must match
    // whole folder names and not a prefix.
    const std::vector<std::string> kept = {"/d/res/ui/frame.png", "/d/res/generalicons/7.png"};
    // Four pixels of four bytes each, enough for a 2x2 image.
    unsigned char pixels[16] = {};
    for (const auto& key : icons) {
        auto* image = new cocos2d::Image;
        ASSERT_TRUE(image->initWithRawData(pixels, sizeof pixels, 2, 2, 8, false));
        ASSERT_NE(cache->addImage(image, key), nullptr) << key;
        image->release();
    }
    for (const auto& key : kept) {
        auto* image = new cocos2d::Image;
        ASSERT_TRUE(image->initWithRawData(pixels, sizeof pixels, 2, 2, 8, false));
        cache->addImage(image, key);
        image->release();
    }
    purgeIconTextures();
    std::vector<std::string> keys = cache->getTextureKeys();
    for (const auto& key : icons) {
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0) << key;
    }
    for (const auto& key : kept) {
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 1) << key;
        // The cache is shared by the process, so the surviving entries are taken out by hand.
        cache->removeTextureForKey(key);
    }
}

} // namespace
