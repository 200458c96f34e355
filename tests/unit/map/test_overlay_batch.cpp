/*
 * Fills a COverlayBatch through its tile, rectangle and area calls and reads the raw vertices
 * back. A quad takes six consecutive vertices, so quad n starts at index 6 * n, and the colour in
 * force when a quad is added is written into its vertices. The tests cover the capacity limit,
 * what the resets clear, and the corner and texture coordinate order.
 */
#include "map/CMapTile.h"
#include "map/COverlayBatch.h"

#include <gtest/gtest.h>

namespace {

// Builds a diamond 128 wide and 64 high with corner 0 at (x, y). tileAt(100, 40) has the corners
// (100, 40), (164, 72), (100, 104) and (36, 72).
CMapTile tileAt(int x, int y)
{
    CMapTile tile;
    tile.corners[0] = {x, y};
    tile.corners[1] = {x + 64, y + 32};
    tile.corners[2] = {x, y + 64};
    tile.corners[3] = {x - 64, y + 32};
    return tile;
}

} // namespace

TEST(OverlayBatch, TheQuadAfterTheSixHundredEightySecondIsRefusedAndTheFirstStay)
{
    COverlayBatch batch;
    batch.InitBatch();
    batch.ResetBatch();
    for (int i = 0; i < COverlayBatch::kQuadCapacity; ++i) {
        // The left edge equals the quad's index, so a vertex read back later tells which quad it
        // belongs to.
        batch.SetRect(static_cast<float>(i), static_cast<float>(i + 1), 0, 1);
        ASSERT_TRUE(batch.AddRectQuad({}, 0)) << i;
    }
    EXPECT_EQ(COverlayBatch::kQuadCapacity, 682);
    batch.SetRect(-5, -4, 0, 1);
    EXPECT_FALSE(batch.AddRectQuad({}, 0));
    const CMapTile tile = tileAt(0, 0);
    // The tile call has to respect the same limit as the rectangle call.
    EXPECT_FALSE(batch.AddTileQuad(tile, {}, 1, 0, 0));
    ASSERT_EQ(batch.GetCount(), 4092);
    EXPECT_EQ(batch.GetVertices()[6 * 681].x, 681.0f) << "the last quad that fitted is kept";
    batch.ResetBatch();
    EXPECT_EQ(batch.GetCount(), 0);
    EXPECT_EQ(batch.GetVertices()[0].x, 0.0f);
    // Vertex 6 held x = 1 from the second quad, so this check proves the clearing; vertex 0 was 0
    // before the reset too.
    EXPECT_EQ(batch.GetVertices()[6].x, 0.0f) << "zeroed by the reset";
    EXPECT_TRUE(batch.AddRectQuad({}, 0));
}

TEST(OverlayBatch, TheResetColourTintsEveryLaterQuadUntilItChanges)
{
    COverlayBatch batch;
    batch.InitBatch();
    batch.ResetBatchWithColour(0.91f, 0.04f, 0, 1);
    const CMapTile a = tileAt(100, 40);
    const CMapTile b = tileAt(200, 80);
    batch.AddTileQuad(a, {0, 0, 0.5f, 0.5f}, 1, 0, 0);
    batch.SetRect(0, 10, 0, 10);
    batch.AddRectQuad({}, 2);
    // The count is 12 here: six vertices from the tile quad and six from the rectangle quad.
    for (int i = 0; i < batch.GetCount(); ++i) {
        const TEffectVertex& v = batch.GetVertices()[i];
        EXPECT_EQ(v.r, 0.91f) << i;
        EXPECT_EQ(v.g, 0.04f) << i;
        EXPECT_EQ(v.b, 0.0f) << i;
        EXPECT_EQ(v.a, 1.0f) << i;
    }
    batch.SetAlpha(0.5f);
    batch.AddTileQuad(b, {}, 1, 0, 0);
    EXPECT_EQ(batch.GetVertices()[12].a, 0.5f);
    EXPECT_EQ(batch.GetVertices()[12].r, 0.91f);
    batch.ResetBatch();
    batch.AddTileQuad(b, {}, 1, 0, 0);
    EXPECT_EQ(batch.GetVertices()[0].r, 1.0f) << "white again after a plain reset";
}

TEST(OverlayBatch, QuadsAreTwoTrianglesOnTheirCornersWithTheRectanglesCoordinates)
{
    COverlayBatch batch;
    batch.InitBatch();
    const CMapTile tile = tileAt(100, 40);
    batch.AddTileQuad(tile, {0.25f, 0.5f, 0.75f, 1}, 1, 0, 0);
    // Scale first, then offset: corner 1 at (164, 72) lands on (92, 56).
    batch.AddTileQuad(tile, {}, 0.5f, 10, 20);
    const int order[6] = {0, 1, 2, 2, 3, 0};
    const float uv[4][2] = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.75f, 1}, {0.25f, 1}};
    for (int i = 0; i < 6; ++i) {
        const TEffectVertex& v = batch.GetVertices()[i];
        const int c = order[i];
        EXPECT_EQ(v.x, static_cast<float>(tile.corners[c].x)) << i;
        EXPECT_EQ(v.y, static_cast<float>(tile.corners[c].y)) << i;
        EXPECT_EQ(v.z, 0.0f);
        EXPECT_EQ(v.u, uv[c][0]) << i;
        EXPECT_EQ(v.v, uv[c][1]) << i;
        const TEffectVertex& scaled = batch.GetVertices()[6 + i];
        EXPECT_EQ(scaled.x, static_cast<float>(tile.corners[c].x) * 0.5f + 10) << i;
        EXPECT_EQ(scaled.y, static_cast<float>(tile.corners[c].y) * 0.5f + 20) << i;
    }
    const CMapTile t0 = tileAt(0, 0), t1 = tileAt(100, 0), t2 = tileAt(100, 100), t3 = tileAt(0, 100);
    const CMapTile* area[4] = {&t0, &t1, &t2, &t3};
    batch.ResetBatch();
    // Corner i of the quad comes from corner i of tile i, so the order of the four pointers
    // matters.
    batch.AddAreaQuad(area, {});
    EXPECT_EQ(batch.GetVertices()[1].x, static_cast<float>(t1.corners[1].x)) << "corner 1 of the second tile";
    EXPECT_EQ(batch.GetVertices()[2].y, static_cast<float>(t2.corners[2].y)) << "corner 2 of the third tile";
    CEffectGeometry geometry;
    batch.CopyTo(&geometry);
    EXPECT_EQ(geometry.vertexCount(), 6);
}
