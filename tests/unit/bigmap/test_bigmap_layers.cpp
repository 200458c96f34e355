/*
 * Checks the layers of the big map, from ground tiles and water to markers, text labels and name
 * plates, by what reaches a recording shader, by the vertices built and by how many geometries
 * stay registered. Ground and markers are culled against one shared view rectangle, which
 * ViewScope swaps for the length of a block. Both are singletons that may be in use already, so
 * their tests note whether they were loaded, release them, count from there and load them again at
 * the end. Labels and sprites are made locally but register in the same store.
 */
#include "RecordingShader.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapBackground.h"
#include "bigmap/CBigMapMarkers.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CMapTextLabel.h"
#include "render/CGeometryRegistry.h"
#include "system/SetInfo.h"
#include "world/CCampManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets the view rectangle for a test and puts the old one back.
class ViewScope {
public:
    // The member is initialised before the body runs, so it holds the old rectangle and not the
    // new one. Scopes that nest end in reverse order, so each puts back what it found.
    ViewScope(float x0, float y0, float x1, float y1) : m_old(bigMapViewRect()) { bigMapViewRect() = {x0, y0, x1, y1}; }
    ~ViewScope() { bigMapViewRect() = m_old; }

private:
    BigMapViewRect m_old;
};

} // namespace

TEST(BigMapBackground, TilesLieInTwelveColumnsAndSevenRows)
{
    // Tile numbers start at 1 and run along the rows. Tile 50 has index 49 = 4 x 12 + 1, so it
    // lies in column 1 of row 4, at (1024, 4096).
    struct Case {
        int tile;
        float x0, y0;
    } cases[] = {{1, 0, 0}, {12, 11264, 0}, {13, 0, 1024}, {84, 11264, 6144}, {50, 1024, 4096}};
    for (const Case& c : cases) {
        const BigMapTile t = bigMapTileRect(c.tile);
        EXPECT_EQ(t.x0, c.x0) << c.tile;
        EXPECT_EQ(t.y0, c.y0) << c.tile;
        EXPECT_EQ(t.x1, c.x0 + 1024) << c.tile;
        EXPECT_EQ(t.y1, c.y0 + 1024) << c.tile;
    }
    TEffectVertex mesh[256];
    buildBigMapTileMesh(bigMapTileRect(13), mesh);
    // Tile 13 opens the second row, so its strip begins at y 1024 and ends at the far corner
    // (1024, 2048), where the picture ends too.
    EXPECT_EQ(mesh[0].y, 1024);
    EXPECT_EQ(mesh[255].x, 1024);
    EXPECT_EQ(mesh[255].y, 2048);
    EXPECT_EQ(mesh[255].u, 1);
    EXPECT_EQ(mesh[255].v, 1);
}

// The strip's triangles between one cell and the next have no area, so each pixel of the tile is drawn once:
// the areas add up to the tile's, and no triangle reaches outside it.
TEST(BigMapBackground, ATilesStripCoversEachOfItsPixelsOnce)
{
    TEffectVertex mesh[256];
    const BigMapTile tile = bigMapTileRect(50);
    buildBigMapTileMesh(tile, mesh);
    double area = 0;
    // In a strip each vertex from the third on closes a triangle with the two before it, so 256
    // vertices make 254 triangles.
    for (int n = 2; n < 256; ++n) {
        const TEffectVertex& a = mesh[n - 2];
        const TEffectVertex& b = mesh[n - 1];
        const TEffectVertex& c = mesh[n];
        // Neighbouring triangles of a strip wind in opposite directions. Without the absolute
        // value their signed areas would cancel instead of adding up.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0;
        for (const TEffectVertex* v : {&a, &b, &c}) {
            ASSERT_GE(v->x, tile.x0);
            ASSERT_LE(v->x, tile.x1);
            ASSERT_GE(v->y, tile.y0);
            ASSERT_LE(v->y, tile.y1);
            // The picture lies on the tile as one piece: a corner's texture place follows from its position.
            EXPECT_FLOAT_EQ(v->u, (v->x - tile.x0) / 1024) << n;
            EXPECT_FLOAT_EQ(v->v, (v->y - tile.y0) / 1024) << n;
        }
    }
    EXPECT_EQ(area, 1024.0 * 1024.0);
}

TEST(BigMapBackground, TilePicturesAreThePlainSetUnlessTheCampaignAndTheSettingsBothAskForTheUpgrade)
{
    CCampManager* camps = CCampManager::getInstance();
    // Both values are shared with other tests and are put back after the loop. The loop uses
    // EXPECT because a failing ASSERT would leave the function before that.
    const int dlc = camps->dlcinfo;
    const int setting = theSetInfo().DLCBigMap;
    struct Case {
        int dlcinfo, dlcBigMap;
        bool upgraded;
    } cases[] = {{16, 1, true}, {16, 0, false}, {0, 1, false}, {-1, 1, false}};
    // The last case guards against a bare test of bit 16: -1 has all its bits set and would pass
    // it, yet it must give the plain set.
    for (const Case& c : cases) {
        camps->dlcinfo = c.dlcinfo;
        theSetInfo().DLCBigMap = c.dlcBigMap;
        EXPECT_EQ(bigMapUpgradedPictures(), c.upgraded) << c.dlcinfo << " " << c.dlcBigMap;
    }
    camps->dlcinfo = dlc;
    theSetInfo().DLCBigMap = setting;
    EXPECT_EQ(bigMapTilePath(1, false), "worldmap/bigmapbk2/bigmapBK00_1.jpg");
    EXPECT_EQ(bigMapTilePath(84, false), "worldmap/bigmapbk2/bigmapBK00_84.jpg");
    EXPECT_EQ(bigMapTilePath(7, true), "worldmap/bigmapbk2_1/bigmapBK00_7.qmx");
}

TEST(BigMapBackground, TouchingTilesAreDrawnAndTheWaterInViewShowsTheClocksFrame)
{
    CBigMapBackground* ground = CBigMapBackground::getInstance();
    const bool wasLoaded = !ground->tiles().empty();
    ground->release();
    ground->loadTiles();
    ASSERT_EQ(ground->tiles().size(), 84u);
    ASSERT_NE(ground->waterGeometry(), nullptr) << "the sample world has water";
    RecordingShader shader;
    {
        ViewScope view(1024, 100, 1500, 200); // the left edge on tile 1's right edge
        // The view runs from tile 1's right edge into tile 2. Touching counts as being in view, so
        // both are drawn; half a unit further right only tile 2 is left.
        EXPECT_EQ(ground->draw(&shader), 2);
    }
    {
        ViewScope view(1024.5f, 100, 1500, 200);
        EXPECT_EQ(ground->draw(&shader), 1);
    }
    // The sample world's land lies in the sea: of the views on the tiles' middles some show water, some none.
    int withWater = 0, without = 0;
    for (const BigMapTile& tile : ground->tiles()) {
        const float x = (tile.x0 + tile.x1) / 2, y = (tile.y0 + tile.y1) / 2;
        // A view of ten units round a tile's middle stays within that tile, so the ground makes
        // one use of the shader and a second one must be the water.
        ViewScope view(x - 5, y - 5, x + 5, y + 5);
        shader.uses.clear();
        ground->draw(&shader);
        ASSERT_FALSE(shader.uses.empty());
        // The water is drawn last and shows one cell of its texture, while a ground tile shows the
        // whole, with a sub size of 1.
        const bool water = shader.uses.back().subSize.x != 1.f;
        EXPECT_EQ(shader.uses.size(), water ? 2u : 1u) << x << "," << y;
        ++(water ? withWater : without);
    }
    EXPECT_GT(withWater, 0);
    EXPECT_GT(without, 0) << "water out of view is drawn";
    {
        ViewScope view(-10, -10, -5, -5); // off the map: no tile, no water
        shader.uses.clear();
        ground->draw(&shader);
        EXPECT_TRUE(shader.uses.empty());
    }
    struct Case {
        float clock;
        float column, row;
    } cases[] = {{0, 0, 0}, {44.9f, 4, 5}, {45.0f, 0, 0}, {53.5f, 0, 1}, {1e7f, 2, 1}};
    // A view round one of the water's own vertices makes sure that the water is not culled in the
    // cases below.
    const TEffectVertex& corner = ground->waterGeometry()->vertices().front();
    ViewScope view(corner.x - 5, corner.y - 5, corner.x + 5, corner.y + 5); // the water over a tile or two
    for (const Case& c : cases) {
        shader.uses.clear();
        ground->setWaterClock(c.clock);
        ground->draw(&shader);
        ASSERT_GE(shader.uses.size(), 2u);
        const RecordingShader::Use& water = shader.uses.back();
        EXPECT_EQ(water.subOffset.x, c.column) << c.clock;
        EXPECT_EQ(water.subOffset.y, c.row) << c.clock;
        EXPECT_EQ(water.subSize.x, 0.125f);
        // Ground and water share the shader, so a cell size left behind would crop the next ground
        // tile to an eighth of its width.
        EXPECT_EQ(shader.subSize().x, 1.f) << "the whole texture again after the water";
        EXPECT_EQ(shader.subOffset().y, 0.f);
    }
    ground->setWaterClock(0);
    // 2.25 x 20 = 45. The clock itself runs on past the last frame; the wrap happens when a frame
    // is chosen for drawing.
    ground->advance(2.25f);
    EXPECT_FLOAT_EQ(ground->waterClock(), 45) << "twenty frames a second, not wrapped";
    const std::size_t registered = getBigMapGeometries()->size();
    ground->release();
    // The 85 are the 84 tiles and the one water geometry.
    EXPECT_EQ(getBigMapGeometries()->size(), registered - 85);
    // The view still lies on the map, so the 0 comes from the release and not from culling.
    EXPECT_EQ(ground->draw(&shader), 0);
    if (wasLoaded)
        ground->loadTiles();
}

TEST(BigMapBackground, WaterFilesOfEveryShape)
{
    struct Case {
        const char* what;
        const char* text;
        // The result tells whether vertices were found, not whether they make a triangle: two are
        // enough for true.
        bool water;
        std::size_t vertices;
    } cases[] = {
        {"two verts make no triangle", "<water><vert v='1,2,0' c='1,1,1' a='1'/><vert v='3,4,0' c='1,1,1'/></water>",
         true, 2},
        {"not XML", "<<<", false, 0},
        {"no water element", "<sea><vert v='1,2,0'/></sea>", false, 0},
        {"no vert", "<water speed='2'><other/></water>", false, 0},
        {"every sibling after the first vert counts", "<water><x/><vert v='1,1,1'/><y v='2,2,2'/></water>", true, 2},
        {"a number that is not finite keeps the last", "<water><vert v='5,6,7'/><vert v='nan,inf,8'/></water>", true,
         2},
    };
    for (const Case& c : cases) {
        std::vector<TEffectVertex> out;
        EXPECT_EQ(readBigMapWater(c.text, out), c.water) << c.what;
        EXPECT_EQ(out.size(), c.vertices) << c.what;
    }
    std::vector<TEffectVertex> out;
    ASSERT_TRUE(
        readBigMapWater("<water><vert v='128,256,0' c='0.5,0.25,1' a='0.5'/><vert v='64' c='1'/></water>", out));
    // One length of the texture covers 128 map units: 128 / 128 = 1 and 256 / 128 = 2.
    EXPECT_EQ(out[0].u, 1);
    EXPECT_EQ(out[0].v, 2);
    EXPECT_EQ(out[0].a, 0.5f);
    // Components not read keep the previous vertex's; a missing alpha is 0.
    EXPECT_EQ(out[1].x, 64);
    EXPECT_EQ(out[1].y, 256);
    EXPECT_EQ(out[1].r, 1);
    EXPECT_EQ(out[1].g, 0.25f);
    EXPECT_EQ(out[1].a, 0);
    EXPECT_EQ(out.size() / 3, 0u) << "no complete triangle";
}

TEST(BigMapMarkers, CulledBuiltOnceAndGoneAfterTheRelease)
{
    CBigMapMarkers* markers = CBigMapMarkers::getInstance();
    const bool wasBuilt = markers->geometry(0) != nullptr;
    markers->release();
    const std::size_t before = getBigMapGeometries()->size();
    markers->build();
    const CEffectGeometry* first = markers->geometry(0);
    // A second build that made a new set would register 36 geometries, or leave `first` pointing
    // at a released one.
    markers->build();
    EXPECT_EQ(getBigMapGeometries()->size(), before + 18) << "building twice keeps 18 geometries";
    EXPECT_EQ(markers->geometry(0), first);
    RecordingShader shader;
    {
        // The view is a single point with no area. The culling has to count it as inside marker 0,
        // which a test for a shared area above 0 would miss.
        ViewScope view(7883, 3494, 7883, 3494);
        EXPECT_EQ(markers->draw(&shader), 1);
        const BigMapRect& m = CBigMapMarkers::extent(0);
        EXPECT_EQ(m.left, 7883 - 27.5f);
        EXPECT_EQ(m.bottom, 3494 + 47.5f);
        ASSERT_EQ(markers->geometry(0)->vertices().size(), 4u);
        // Places in the texture are pixels over its size of 1024. Vertex 0 carries the left edge
        // and vertex 3 the lower one.
        EXPECT_FLOAT_EQ(markers->geometry(0)->vertices()[0].u, 818.f / 1024);
        EXPECT_FLOAT_EQ(markers->geometry(0)->vertices()[3].v, 187.f / 1024);
    }
    {
        ViewScope view(0, 0, 11520, 6480);
        EXPECT_EQ(markers->draw(&shader), 18);
    }
    markers->release();
    EXPECT_EQ(getBigMapGeometries()->size(), before);
    for (int i = 0; i < CBigMapMarkers::kCount; ++i)
        EXPECT_EQ(markers->geometry(i), nullptr);
    ViewScope view(0, 0, 11520, 6480);
    EXPECT_EQ(markers->draw(&shader), 0);
    if (wasBuilt)
        markers->build();
}

TEST(MapTextLabel, TheSameTextAtTheSameIntegerPlaceDoesNoWork)
{
    CMapTextLabel label;
    label.setText(100.4f, 50.7f, "Orlen");
    EXPECT_EQ(label.layouts(), 1);
    ASSERT_EQ(label.glyphCount(), 5);
    const float left = label.glyphQuad(0)[0].x;
    label.setText(100.9f, 50.2f, "Orlen");
    EXPECT_EQ(label.layouts(), 1);
    EXPECT_EQ(label.moves(), 0);
    EXPECT_EQ(label.glyphQuad(0)[0].x, left) << "nor moves";
    label.setText(120.f, 50.f, "Orlen");
    EXPECT_EQ(label.layouts(), 1);
    EXPECT_EQ(label.moves(), 1);
    // The move is measured from the place the glyphs were last laid at, 120 - 100.4 = 19.6. The
    // skipped call at 100.9 left no trace, or the step would be 19.1.
    EXPECT_FLOAT_EQ(label.glyphQuad(0)[0].x, left + 19.6f);
    label.setText(120.f, 50.f, "Vasko");
    EXPECT_EQ(label.layouts(), 2);
}

TEST(MapTextLabel, FullWidthGlyphsAreMeasuredAtTheirWidthButAdvanceTwoMore)
{
    for (int n : {1, 3, 6}) {
        std::string text;
        for (int k = 0; k < n; ++k)
            text += "\xe4\xb8\xad"; // a full-width character
        CMapTextLabel label;
        label.setText(500, 40, text.c_str());
        ASSERT_EQ(label.glyphCount(), n);
        // Each glyph measures 26 but advances 28. For n = 3 the half width is 39, the first glyph
        // starts at 461 and the last ends at 461 + 2 x 28 + 26 = 543, which is 500 + 45 - 2. The
        // row therefore reaches further right of 500 than left.
        EXPECT_FLOAT_EQ(label.getHalfWidth(), 13.f * n);
        EXPECT_FLOAT_EQ(label.glyphQuad(0)[0].x, 500 - 13.f * n);
        EXPECT_FLOAT_EQ(label.glyphQuad(n - 1)[1].x, 500 + 15.f * n - 2);
        EXPECT_FLOAT_EQ(label.glyphQuad(0)[0].y, 40) << "wide glyphs take no baseline offset";
    }
    CMapTextLabel narrow;
    narrow.setText(0, 10, "Qg");
    // Narrow glyphs are lowered by an amount of their own, Q by 3 and g by 6 from y 10. The pair
    // starts at -15 and the Q advances 15, which puts the g at 0.
    EXPECT_FLOAT_EQ(narrow.glyphQuad(0)[0].y, 13);
    EXPECT_FLOAT_EQ(narrow.glyphQuad(1)[0].y, 16);
    EXPECT_FLOAT_EQ(narrow.glyphQuad(1)[0].x, -15 + 15);
}

TEST(MapTextLabel, ATextTooLongForTheGlyphStoreIsShownEmpty)
{
    CMapTextLabel label;
    // 127 glyphs are the longest text shown; 128 is the first length refused, so the loop starts
    // right at the limit.
    const std::string fits(127, 'a');
    label.setText(0, 0, fits.c_str());
    EXPECT_EQ(label.glyphCount(), 127);
    for (std::size_t n : {128u, 129u, 500u}) {
        const std::string tooLong(n, 'b');
        label.setText(0, 0, tooLong.c_str());
        EXPECT_EQ(label.glyphCount(), 0) << n;
        EXPECT_EQ(label.getHalfWidth(), 0) << n;
    }
    label.setText(0, 0, "ok");
    EXPECT_EQ(label.glyphCount(), 2) << "a later text shows again";
    const std::size_t before = getBigMapGeometries()->size();
    label.release();
    // The label shows two glyphs by now, yet 127 geometries go: it holds them for its longest
    // text, whatever text is showing.
    EXPECT_EQ(getBigMapGeometries()->size(), before - 127);
}

TEST(BigMapSprite, TheNamePlateKeepsItsMeasuredLeftUnderAnOverride)
{
    struct Case {
        // A width of 0 stands for the default half width of 73.5, and an override of 0 for none.
        // With width 60 and override 45 the half width is 45, but the left stays at 100 - 30 = 70.
        float width, override, half, left;
    } cases[] = {{0, 0, 73.5f, 100 - 73.5f}, {60, 0, 30, 70}, {60, 45, 45, 70}, {0, 20, 20, 100 - 73.5f}};
    for (const Case& c : cases) {
        CBigMapSprite sprite(CBigMapSprite::kCity);
        // The override is set first, so that setNamePlate already finds it when it builds the
        // quad.
        sprite.setPlateHalfWidth(c.override);
        sprite.setNamePlate(100, 200, 10, c.width);
        EXPECT_EQ(sprite.plateHalfWidth(), c.half) << c.width << " " << c.override;
        EXPECT_EQ(sprite.plateLeft(), c.left) << c.width << " " << c.override;
        // The top is relative to the sprite's y, while the left above is a place on the map.
        EXPECT_EQ(sprite.plateTop(), -29);
        const auto& quad = sprite.plateGeometry()->vertices();
        ASSERT_EQ(quad.size(), 4u);
        // The drawn quad follows the override on both sides, unlike plateLeft: with 45 it runs
        // from 55 to 145.
        EXPECT_EQ(quad[0].x, 100 - c.half);
        EXPECT_EQ(quad[0].y, 200 - 29);
        EXPECT_EQ(quad[3].x, 100 + c.half);
        EXPECT_EQ(quad[3].y, 200 + 9);
        EXPECT_FLOAT_EQ(quad[0].u, 201.f / 1024);
        EXPECT_FLOAT_EQ(quad[3].v, 428.f / 1024);
    }
    const std::size_t before = getBigMapGeometries()->size();
    {
        CBigMapSprite sprite;
        EXPECT_EQ(getBigMapGeometries()->size(), before + 2);
        // Releasing by hand must leave the destructor nothing to take out again, so the count
        // stays at `before` when the block ends.
        sprite.releaseGeometry();
        EXPECT_EQ(getBigMapGeometries()->size(), before);
    }
    EXPECT_EQ(getBigMapGeometries()->size(), before) << "released once";
}
