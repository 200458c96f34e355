/*
 * Checks how the battle map's background and item pictures are read from XML and turned into
 * textured quads. Reading comes first and fills plain data, building then makes the geometry, and
 * drawing runs over what was built. Textures, item pictures and geometries are kept in shared
 * caches and a registry that outlast a single test, so the tests that build quads clear the
 * texture cache afterwards.
 */
#include <gtest/gtest.h>

#include "../render/EffectGLRecorder.h"
#include "common/EffectTextureCache.h"
#include "map/CMapBackground.h"
#include "map/CMapItemList.h"
#include "map/CMapItemPicture.h"
#include "platform/CCFileUtils.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

TEST(MapBackground, TwelvePiecesOfSixteenSubQuadsCoverTheWholePicture)
{
    CMapBackground background(1024, 1024, 16);
    ASSERT_TRUE(background.ReadBackgroundInfo(
        R"(<Map width="24" height="24"><BK offsetX="-2048" offsetY="-500" dir="plain"/></Map>)"));
    background.BuildBackground();
    // 4096 x 3072 pixels in pieces of 1024 make 4 columns by 3 rows.
    ASSERT_EQ(background.Pieces().size(), 12u);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const CMapBackground::Piece& piece : background.Pieces()) {
        ASSERT_NE(piece.texture, nullptr);
        ASSERT_EQ(piece.geometry->vertexCount(), 16 * 6);
        for (const TEffectVertex& v : piece.geometry->vertices()) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
        }
    }
    EXPECT_FLOAT_EQ(x0, -2048);
    EXPECT_FLOAT_EQ(y0, -500);
    EXPECT_FLOAT_EQ(x1 - x0, 4096);
    EXPECT_FLOAT_EQ(y1 - y0, 3072);
    // The first sub-quad of a piece: 256 x 256 pixels with a quarter of the texture; v grows with y.
    const std::vector<TEffectVertex>& v = background.Pieces()[5].geometry->vertices();
    EXPECT_FLOAT_EQ(v[0].x, -2048 + 1024);
    EXPECT_FLOAT_EQ(v[0].y, -500 + 1024);
    EXPECT_FLOAT_EQ(v[2].x - v[0].x, 256);
    EXPECT_FLOAT_EQ(v[2].u, 0.25f);
    EXPECT_FLOAT_EQ(v[2].v, 0.25f);
    // Sub-quad 15 is the last of the 4 x 4 in a piece: it starts at vertex 90, and its v runs from
    // 0.75 to 1.
    const TEffectVertex& lastCorner = v[15 * 6 + 2];
    EXPECT_FLOAT_EQ(v[15 * 6].v, 0.75f);
    EXPECT_FLOAT_EQ(lastCorner.v, 1.0f);
    EXPECT_FLOAT_EQ(lastCorner.u, 1.0f);
    CEffectTextureCache::getBattleMapCache()->clear();
}

TEST(MapBackground, PiecesAreNamedByRowAndColumnInTheMapsFolder)
{
    CMapBackground background(1024, 1024, 16);
    ASSERT_TRUE(background.ReadBackgroundInfo(R"(<Map><BK dir="hills"/></Map>)"));
    // The row comes first and each number is padded to two digits; the flag switches the folder
    // and the extension together.
    EXPECT_EQ(background.PicturePath(2, 3, false), "mapitem/map/hills/map_02_03.jpg");
    EXPECT_EQ(background.PicturePath(0, 0, false), "mapitem/map/hills/map_00_00.jpg");
    EXPECT_EQ(background.PicturePath(2, 3, true), "mapitem/map_1/hills/map_02_03.qmx");
}

TEST(MapBackground, MalformedBackgroundsAreRefused)
{
    // The root must be Map, and its BK needs a dir that is a single folder name. Values with a
    // slash are refused, so ../../etc does not lead out of the map folder.
    const char* cases[] = {
        "",
        "not xml at all <",
        "<Map/>",
        "<Other><BK dir=\"a\"/></Other>",
        R"(<Map><BK dir="../../etc"/></Map>)",
        R"(<Map><BK dir="a/b"/></Map>)",
        R"(<Map><BK offsetX="1"/></Map>)",
    };
    for (const char* text : cases) {
        CMapBackground background(1024, 1024, 16);
        EXPECT_FALSE(background.ReadBackgroundInfo(text)) << text;
        EXPECT_TRUE(background.Folder().empty()) << text;
    }
}

TEST(MapItemPicture, TheLastFrameCountsAndMalformedFilesGiveNoFrame)
{
    CMapItemPicture picture;
    ASSERT_TRUE(ReadMapItemPicture(R"(<sprite width="10" height="20" anchorx="1" anchory="2">
        <sequence width="64" height="32" anchorx="32">
          <frame l="0" t="0" r="0.5" b="0.5" texture="a.png"/>
          <frame l="0.5" t="0" r="1" b="0.5" texture="a.png"/>
          <frame l="0.5" t="0.5" r="1" b="1" texture="c.png"/>
        </sequence></sprite>)",
                                   "three", picture));
    ASSERT_NE(picture.frame, nullptr);
    EXPECT_FLOAT_EQ(picture.frame->l, 0.5f);
    EXPECT_FLOAT_EQ(picture.frame->t, 0.5f);
    EXPECT_EQ(picture.frame->textureName, "mapitem/pic/c.png");
    // The sprite element has an anchory of 2, but the frame's anchor is taken from the sequence,
    // which has none.
    EXPECT_FLOAT_EQ(picture.frame->anchorY, 0) << "a missing number reads as 0";
    // This is the sprite's own height, not the sequence's 32.
    EXPECT_FLOAT_EQ(picture.height, 20);

    const char* malformed[] = {
        "",
        "<sprite",
        "<picture/>",
        "<sprite width=\"1\"/>",
        "<sprite><sequence/></sprite>",
        R"(<sprite><sequence><frame texture="../../save.xml"/></sequence></sprite>)",
        R"(<sprite><sequence><frame texture="sub/dir.png"/></sequence></sprite>)",
        R"(<sprite><sequence><frame l="1"/></sequence></sprite>)",
    };
    for (const char* text : malformed) {
        CMapItemPicture bad;
        EXPECT_FALSE(ReadMapItemPicture(text, "bad", bad)) << text;
        EXPECT_EQ(bad.frame, nullptr) << text;
    }
}

// Item picture files written into a folder searched first.
class MapItemListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        root = ::testing::TempDir() + "map_items_" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(root + "mapitem/pic");
        // Saved before root is added in front, so that TearDown can put the old paths back.
        paths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        cocos2d::FileUtils::getInstance()->addSearchPath(root, true);
        std::ofstream(root + "mapitem/tree.txt")
            << R"(<sprite><sequence width="64" height="128" anchorx="32" anchory="120">)"
               R"(<frame l="0" t="0" r="1" b="1" texture="tree.png"/></sequence></sprite>)";
        // Cleared once the file is written, so the first lookup reads this tree.txt and not a
        // picture kept from before.
        ClearMapItemPictureCache();
    }
    void TearDown() override
    {
        ClearMapItemPictureCache();
        CEffectTextureCache::getBattleMapCache()->clear();
        cocos2d::FileUtils::getInstance()->setSearchPaths(paths);
        // Given an error_code, remove_all reports a failure there instead of throwing, and a
        // folder left behind does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    std::string root;
    std::vector<std::string> paths;
};

TEST_F(MapItemListTest, ItemsOfOnePictureShareItAndTheGroundOnesDrawFirst)
{
    CMapItemList items;
    items.AddItem("mapitem/tree.txt", 1, 0, 100, 200);
    items.AddItem("mapitem/tree.txt", 2, 1, 300, 400);
    items.AddItem("mapitem/missing.txt", 3, 0, 0, 0);
    items.BuildQuads();
    ASSERT_EQ(items.Items().size(), 3u);
    const CMapItemList::Entry& a = items.Items()[0];
    const CMapItemList::Entry& b = items.Items()[1];
    EXPECT_EQ(a.picture, b.picture);
    ASSERT_NE(a.picture->frame, nullptr);
    // The two trees share one picture, and the file that does not exist is counted as well, which
    // makes 2.
    EXPECT_EQ(MapItemPictureCount(), 2);
    // The anchor stands on the item's position.
    ASSERT_NE(a.geometry, nullptr);
    // 100 - 32 = 68 and 200 - 120 = 80 give the first corner; the quad is 64 wide, so its other
    // side lies at 132.
    EXPECT_FLOAT_EQ(a.geometry->vertices()[0].x, 100 - 32);
    EXPECT_FLOAT_EQ(a.geometry->vertices()[0].y, 200 - 120);
    EXPECT_FLOAT_EQ(a.geometry->vertices()[2].x, 100 + 32);
    EXPECT_EQ(items.Items()[2].geometry, nullptr) << "a picture that is missing leaves the item undrawn";

    EffectGLRecorder gl;
    items.DrawGroundItems(nullptr);
    ASSERT_EQ(gl.draws.size(), 1u) << "only the item with bk 1";
    items.DrawUpperItems(nullptr);
    EXPECT_EQ(gl.draws.size(), 2u) << "the bk 0 item with a picture, after the units";
    const std::size_t registered = getBattleMapGeometries()->size();
    items.Clear();
    // Two items had geometry and the third had none, so Clear takes two out of the registry.
    EXPECT_EQ(getBattleMapGeometries()->size(), registered - 2);
}

} // namespace
