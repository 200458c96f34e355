/*
 * Checks the minimap's markers, tile cells and frame from its vertex lists, and its drawing from a
 * recorder of GL calls. The shared instance outlives a test, so the fixture destroys it before and
 * after each one. The last test builds an object of its own instead, with a known origin.
 */
#include <gtest/gtest.h>

#include "../render/EffectGLRecorder.h"
#include "BattleLayerFixtures.h"
#include "map/CBattleMap.h"
#include "render/CEffectGeometry.h"

#include <algorithm>

namespace {

class BattleMinimapTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        grid->DeriveTileGeometry();
        CBattleMap::destroyBattleMap();
    }
    void TearDown() override
    {
        CBattleMap::destroyBattleMap();
        BattleLayerTest::TearDown();
    }
};

TEST_F(BattleMinimapTest, OnlyHiddenEnemiesGoWithoutAMarker)
{
    CBattleUnit* hiddenEnemy = addUnit(kSideSecond, 1, 1, 1, 1);
    hiddenEnemy->m_hidden = 1;
    CBattleUnit* hiddenFriend = addUnit(kSideFirst, 1, 2, 2, 2);
    hiddenFriend->m_hidden = 1;
    CBattleUnit* neutral = addUnit(kSideNeutral, 1, 3, 3, 3);
    CBattleMap* minimap = CBattleMap::getInstance();
    minimap->RefreshUnits();
    ASSERT_EQ(minimap->UnitGeometry()->vertexCount(), 12) << "two markers of six vertices";
    // The friend's marker takes side 0's cell; the neutral one the other sides' cell.
    const std::vector<TEffectVertex>& v = minimap->UnitGeometry()->vertices();
    // Vertex 0 opens the first marker and vertex 6 the second. The hidden enemy was added first,
    // so finding the friend at 0 also shows that a skipped unit leaves no gap.
    EXPECT_FLOAT_EQ(v[0].u, CBattleMap::UnitCell(kSideFirst).left);
    EXPECT_FLOAT_EQ(v[6].u, CBattleMap::UnitCell(kSideNeutral).left);
    // With nothing left to mark the old markers stay.
    hiddenFriend->m_side = kSideSecond;
    neutral->m_side = kSideSecond;
    neutral->m_hidden = 1;
    minimap->RefreshUnits();
    EXPECT_EQ(minimap->UnitGeometry()->vertexCount(), 12);
}

TEST_F(BattleMinimapTest, TileCellsAreChosenInTheirOrder)
{
    struct Case {
        int kind, terrain, block;
        float left;
    };
    // The four cells lie 0.0625 apart in texture coordinates, as do the two rows checked below.
    const float ordinary = 0.5048828125f, special = 0.5673828125f, kind9 = 0.6298828125f, blocked = 0.6923828125f;
    // The cases fix the precedence. Kind 9 and kind 1 win although the tile is blocked, terrain 7
    // on kind 0 also beats the block, and only a plain blocked tile gets the blocked cell.
    for (const Case c : {Case{9, 0, 1, kind9}, Case{1, 8, 1, special}, Case{7, 0, 0, special}, Case{0, 7, 1, ordinary},
                         Case{0, 0, 1, blocked}, Case{0, 2, 0, ordinary}, Case{4, 0, 0, ordinary}}) {
        CMapTile tile;
        tile.kind = c.kind;
        tile.terrain = c.terrain;
        tile.block = c.block;
        const COverlayBatch::TexRect cell = CBattleMap::TileCell(tile);
        EXPECT_FLOAT_EQ(cell.left, c.left) << c.kind << " " << c.terrain << " " << c.block;
        // Terrains 7 and 8 take the lower row.
        EXPECT_FLOAT_EQ(cell.top, c.kind == 0 && c.terrain == 7 ? 0.3154296875f : 0.2529296875f);
    }
}

TEST_F(BattleMinimapTest, TheArrowsPictureFollowsTheLanguage)
{
    // Numbers 6, 7 and 10 have pictures of their own, while 27 and 0 share one.
    EXPECT_STREQ(CBattleMap::ArrowPicture(6), "battlesprite/direction_cn.png");
    EXPECT_STREQ(CBattleMap::ArrowPicture(7), "battlesprite/direction_tc.png");
    EXPECT_STREQ(CBattleMap::ArrowPicture(10), "battlesprite/direction_jp.png");
    EXPECT_STREQ(CBattleMap::ArrowPicture(27), "battlesprite/direction_en.png");
    EXPECT_STREQ(CBattleMap::ArrowPicture(0), "battlesprite/direction_en.png");
}

TEST_F(BattleMinimapTest, TheFrameLiesBehindTheTilesAndEverythingIsDrawn)
{
    CBattleMap minimap;
    minimap.Init(grid, 1620, 925.5f);
    const auto& frame = minimap.FrameGeometry()->vertices();
    ASSERT_EQ(minimap.FrameGeometry()->vertexCount(), 6);
    ASSERT_EQ(minimap.TileGeometry()->vertexCount(), 25 * 25 * 6);
    // The bounds start far outside on the wrong side, so the first vertex replaces all four.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const TEffectVertex& v : minimap.TileGeometry()->vertices()) {
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    EXPECT_FLOAT_EQ(x0, 1620);
    EXPECT_FLOAT_EQ(y0, 925.5f - 154.5f);
    // Corners 0 and 2 are opposite, lower left and upper right, so these four checks cover the
    // padding on every side.
    EXPECT_FLOAT_EQ(frame[0].x, x0 - CBattleMap::kFramePadding);
    EXPECT_FLOAT_EQ(frame[0].y, y0 - CBattleMap::kFramePadding);
    EXPECT_FLOAT_EQ(frame[2].x, x1 + CBattleMap::kFramePadding);
    EXPECT_FLOAT_EQ(frame[2].y, y1 + CBattleMap::kFramePadding);
    EXPECT_EQ(minimap.ArrowGeometry()->vertexCount(), 24);
    EXPECT_FLOAT_EQ(minimap.ArrowGeometry()->vertices()[0].x, 1620 + 127);

    // The recorder must exist before Draw to catch its calls. Finding 3750 vertices in the second
    // draw shows that the tiles go over the frame.
    EffectGLRecorder gl;
    minimap.Draw(nullptr);
    ASSERT_EQ(gl.draws.size(), 3u) << "frame, tiles and arrows; no unit markers yet";
    EXPECT_EQ(gl.draws[1].count, 25 * 25 * 6);
}

} // namespace
