/*
 * Feeds map texts to CTileManager and compares the corner records, items and water it builds with
 * values that can be worked out by hand. The fixture derives its attributes from the record index,
 * so a single number, such as 5 or 11, predicts a whole record. Good texts are read back through
 * LatticeRecord, which also reaches the extra row and column, and through GetTile, which stops at
 * the playable cells. Bad texts are judged by the return value, the logged line and a grid that
 * still holds nothing.
 */
#include <gtest/gtest.h>

#include "../common/LogLines.h"
#include "MapFakes.h"
#include "map/CMapItemList.h"
#include "map/CTileManager.h"
#include "render/CEffectGeometry.h"

#include <string>

// Reading a battle map file into the corner lattice.

namespace {

// A 3 x 2 map: 4 x 3 corner records, each with every attribute, two items and two water vertices.
std::string fixtureText(bool background)
{
    std::string text = "<Map width=\"3\" height=\"2\">";
    // Only the BK element differs between the two fixtures, so a difference in the loaded result
    // comes from the background alone.
    if (background)
        text += "<BK offsetX=\"5\" offsetY=\"-7\" dir=\"field\"/>";
    text += "<Tiles>";
    // Both loops run one past the map size, because the records are corners: a map W x H has (W+1)
    // x (H+1) of them, here 4 x 3 = 12.
    for (int r = 0; r <= 2; ++r)
        for (int c = 0; c <= 3; ++c) {
            // Position in row order with 4 records per row: column 1, row 1 gives 5, and column 3,
            // row 2 gives 11.
            const int i = r * 4 + c;
            // The remainders hold each attribute to its own small range; btt stays within 0 to 9,
            // since 10 is refused. Record 5 is the exception on purpose: an empty texture, block 1
            // and a trap text of only four digits.
            text += "<Tile x=\"" + std::to_string(c * 100) + "\" y=\"" + std::to_string(r * 80) + "\" height=\"" +
                    std::to_string(i % 3) + "\" border=\"1A2B" + std::to_string(i % 10) + "\" direct=\"" +
                    std::to_string(i + 1) + "\" texture=\"" + (i == 5 ? "" : "grass.png") + "\" block=\"" +
                    (i == 5 ? "1" : "2") + "\" btt=\"" + std::to_string(i % 10) + "\" ba=\"" + std::to_string(i % 7) +
                    "\" but=\"" + std::to_string(i % 4) + "\" p0=\"" + std::to_string(i * 2) + "\" p1=\"" +
                    std::to_string(i * 3) + "\" trap=\"" + (i == 5 ? "1010" : "011001") + "\"/>";
        }
    // The third item has no name and the second vertex no alpha, to exercise the item filter and
    // the default. The vertices lie 128 apart in x, which is one whole step of the texture
    // coordinate u.
    text += "</Tiles><Items><Item x=\"12\" y=\"34\" bk=\"1\" id=\"7\" name=\"tree.txt\"/>"
            "<Item x=\"-5\" y=\"6\" bk=\"0\" id=\"8\" name=\"rock.txt\"/><Item id=\"9\"/></Items>"
            "<water speed=\"2\"><vert v=\"10,20,0.5\" c=\"0.1,0.2,0.3\" a=\"0.75\"/><vert v=\"138,20,0\" "
            "c=\"1,1,1\"/></water></Map>";
    return text;
}

TEST(TileManagerLoad, ReadsEveryFieldOfTheCornerLattice)
{
    CTileManager grid;
    CMapItemList items;
    ASSERT_TRUE(grid.LoadMapFromText(fixtureText(false), "fixture", &items));
    EXPECT_EQ(grid.Width(), 3);
    EXPECT_EQ(grid.Height(), 2);
    ASSERT_EQ(grid.LatticeRecords().size(), 12u);

    // With i = 5: height 5 % 3 = 2, direct 5 + 1 = 6, kind (ba) 5 % 7 = 5, role (but) 5 % 4 = 1,
    // p0 5 * 2 = 10 and p1 5 * 3 = 15.
    const CMapTile* t = grid.LatticeRecord(1, 1); // record 5
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 100);
    EXPECT_EQ(t->y, 80);
    EXPECT_EQ(t->height, 2);
    // The border text is read as hexadecimal digits, not as a decimal number.
    EXPECT_EQ(t->border, 0x1A2B5u);
    EXPECT_EQ(t->direct, 6);
    EXPECT_EQ(t->block, 1);
    EXPECT_EQ(t->terrain, 5);
    EXPECT_EQ(t->kind, 5);
    EXPECT_EQ(t->role, 1);
    EXPECT_EQ(t->p0, 10);
    EXPECT_EQ(t->p1, 15);
    // The text "1010" fills the first four slots; the two it doesn't reach stay 0.
    const int shortTrap[6] = {1, 0, 1, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t->trap[i], shortTrap[i]) << i;

    // With i = 11 the remainders wrap: terrain 11 % 10 = 1, kind 11 % 7 = 4, role 11 % 4 = 3.
    const CMapTile* last = grid.LatticeRecord(3, 2); // record 11, in the extra row and column
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->x, 300);
    EXPECT_EQ(last->y, 160);
    EXPECT_EQ(last->block, 0) << "block is 1 only for exactly 1";
    EXPECT_EQ(last->terrain, 1);
    EXPECT_EQ(last->kind, 4);
    EXPECT_EQ(last->role, 3);
    const int fullTrap[6] = {0, 1, 1, 0, 0, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(last->trap[i], fullTrap[i]) << i;

    // The last playable cell is (W-1, H-1); the lattice's extra column is no tile.
    EXPECT_NE(grid.GetTile(2, 1), nullptr);
    EXPECT_EQ(grid.GetTile(3, 0), nullptr);
    EXPECT_EQ(grid.GetTile(0, 2), nullptr);
    EXPECT_EQ(grid.GetTile(-1, 0), nullptr);

    ASSERT_EQ(items.Items().size(), 2u) << "an item without a picture is left out";
    // The loader puts the folder in front of the bare name given in the map text.
    EXPECT_EQ(items.Items()[0].path, "mapitem/tree.txt");
    EXPECT_EQ(items.Items()[0].id, 7);
    EXPECT_EQ(items.Items()[0].ground, 1);
    EXPECT_EQ(items.Items()[1].x, -5);
    EXPECT_EQ(items.Items()[1].y, 6);
}

TEST(TileManagerLoad, BackgroundSkipsTileTexturesAndShiftsTheWater)
{
    // The same checks run with and without a background, so the expected offsets below are 0 in
    // the first round and (5, -7) in the second.
    for (bool background : {false, true}) {
        FakeLayer layer;
        CTileManager grid(&layer);
        ASSERT_TRUE(grid.LoadMapFromText(fixtureText(background), "fixture", nullptr)) << background;
        EXPECT_EQ(layer.background, background);
        const int dx = background ? 5 : 0;
        const int dy = background ? -7 : 0;
        // Without a background even record 5, whose texture attribute is empty, must have a
        // texture; with one, no record may have any.
        for (const CMapTile& tile : grid.LatticeRecords())
            EXPECT_EQ(tile.texture == nullptr, background);
        ASSERT_NE(grid.WaterGeometry(), nullptr);
        const auto& v = grid.WaterGeometry()->vertices();
        ASSERT_EQ(v.size(), 2u);
        EXPECT_FLOAT_EQ(v[0].x, 10.0f + dx);
        EXPECT_FLOAT_EQ(v[0].y, 20.0f + dy);
        EXPECT_FLOAT_EQ(v[0].z, 0.5f);
        EXPECT_FLOAT_EQ(v[0].g, 0.2f);
        EXPECT_FLOAT_EQ(v[0].a, 0.75f);
        EXPECT_FLOAT_EQ(v[1].a, 0.0f) << "alpha defaults to 0";
        // Texture coordinates follow the shifted position, so the background moves them too: 138 /
        // 128 + 20 = 21.078 without it, 143 / 128 + 20 = 21.117 with it.
        EXPECT_FLOAT_EQ(v[1].u, (138.0f + dx) / 128 + 20);
        EXPECT_FLOAT_EQ(v[0].v, (20.0f + dy) / 128 + 20);
    }
}

TEST(TileManagerLoad, AShortTileListLeavesStartValues)
{
    CTileManager grid;
    // A 2 x 1 map has 3 x 2 = 6 records, but only two are listed. They fill the lattice in row
    // order, and the list may end early without the load failing.
    const std::string text = "<Map width=\"2\" height=\"1\"><BK/><Tiles><Tile x=\"9\" btt=\"3\" ba=\"6\"/>"
                             "<Tile x=\"11\"/></Tiles></Map>";
    ASSERT_TRUE(grid.LoadMapFromText(text, "short", nullptr));
    EXPECT_EQ(grid.LatticeRecord(0, 0)->x, 9);
    EXPECT_EQ(grid.LatticeRecord(1, 0)->x, 11);
    // Record 5, the last one, which no Tile element reached.
    const CMapTile* untouched = grid.LatticeRecord(2, 1);
    EXPECT_EQ(untouched->x, 0);
    EXPECT_EQ(untouched->terrain, 0);
    EXPECT_EQ(untouched->moveCost, 0);
    EXPECT_EQ(untouched->unit, nullptr);
    EXPECT_EQ(untouched->buff, nullptr);
    EXPECT_EQ(grid.WaterGeometry(), nullptr);
}

// Each malformed map is refused with a line naming the file; the grid stays empty.
TEST(TileManagerLoad, RefusesMalformedMaps)
{
    // The numbers probe different limits. 4294967297 is 2^32 + 1 and would turn into a legal
    // height of 1 if cut to 32 bits; 3000000000 is above the largest 32-bit int; 2000000000 fits
    // an int, yet is refused as an elevation.
    struct Case {
        const char* what;
        std::string text;
        // A piece of text the log must hold: the attribute at fault, the permitted range or the
        // refused path.
        const char* message;
    } cases[] = {
        {"width above 24", "<Map width=\"25\" height=\"2\"><Tiles/></Map>", "width"},
        {"width 0", "<Map width=\"0\" height=\"2\"><Tiles/></Map>", "1 to 24"},
        {"no size", "<Map><Tiles/></Map>", "1 to 24"},
        {"huge height", "<Map width=\"2\" height=\"4294967297\"><Tiles/></Map>", "height"},
        {"negative height", "<Map width=\"2\" height=\"-3\"><Tiles/></Map>", "height"},
        {"terrain 10", "<Map width=\"1\" height=\"1\"><Tiles><Tile btt=\"10\"/></Tiles></Map>", "btt"},
        {"negative terrain", "<Map width=\"1\" height=\"1\"><Tiles><Tile btt=\"-1\"/></Tiles></Map>", "btt"},
        {"huge x", "<Map width=\"1\" height=\"1\"><Tiles><Tile x=\"99999999999\"/></Tiles></Map>", "x"},
        {"huge elevation", "<Map width=\"1\" height=\"1\"><Tiles><Tile height=\"2000000000\"/></Tiles></Map>",
         "height"},
        {"huge link", "<Map width=\"1\" height=\"1\"><Tiles><Tile p1=\"3000000000\"/></Tiles></Map>", "p1"},
        {"long border", "<Map width=\"1\" height=\"1\"><Tiles><Tile border=\"123456789\"/></Tiles></Map>", "border"},
        {"texture going up", "<Map width=\"1\" height=\"1\"><Tiles><Tile texture=\"../../etc/x.png\"/></Tiles></Map>",
         "../../etc/x.png"},
        {"absolute texture", "<Map width=\"1\" height=\"1\"><Tiles><Tile texture=\"/etc/x.png\"/></Tiles></Map>",
         "/etc/x.png"},
        {"backslash texture", "<Map width=\"1\" height=\"1\"><Tiles><Tile texture=\"a\\b.png\"/></Tiles></Map>",
         "a\\b.png"},
        {"item going up",
         "<Map width=\"1\" height=\"1\"><BK/><Tiles/><Items><Item name=\"pic/../../x\"/></Items></Map>", "pic/../../x"},
        {"huge water", "<Map width=\"1\" height=\"1\"><BK/><Tiles/><water><vert v=\"1e30,0,0\"/></water></Map>",
         "water"},
        {"not a map", "<Other/>", "not a battle map"},
        {"not XML", "<Map width=\"1\"", "not a battle map"},
    };
    for (const Case& c : cases) {
        // A new log for each case, so that a line written for an earlier map can't satisfy this
        // one.
        LogLines log;
        CTileManager grid;
        CMapItemList items;
        EXPECT_FALSE(grid.LoadMapFromText(c.text, "battlemaps/broken.sgm", &items)) << c.what;
        EXPECT_TRUE(log.contains("battlemaps/broken.sgm")) << c.what;
        EXPECT_TRUE(log.contains(c.message)) << c.what;
        EXPECT_EQ(grid.Width(), 0) << c.what;
        EXPECT_EQ(grid.GetTile(0, 0), nullptr) << c.what;
        EXPECT_TRUE(grid.LatticeRecords().empty()) << c.what;
        EXPECT_EQ(grid.WaterGeometry(), nullptr) << c.what;
    }
}

TEST(TileManagerLoad, RefusesAMissingFileAndAnUnsafeName)
{
    LogLines log;
    CTileManager grid;
    // The log shows the name with its folder in front, while the name that climbs out of the
    // folder below is logged as it was given.
    EXPECT_FALSE(grid.LoadMap("no_such_map.sgm", nullptr));
    EXPECT_TRUE(log.contains("battlemaps/no_such_map.sgm"));
    EXPECT_FALSE(grid.LoadMap("../config/world/city.txt", nullptr));
    EXPECT_TRUE(log.contains("../config/world/city.txt"));
}

TEST(TileManagerLoad, OnlyTwentyFourSquareMapsAreLaidOut)
{
    CTileManager grid;
    // The grid is loaded twice on purpose: the answer must follow the latest map, and one row
    // short of 24 is enough to fail.
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(24, 23), "m", nullptr));
    EXPECT_FALSE(grid.HasBattleMapSize());
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(24, 24), "m", nullptr));
    EXPECT_TRUE(grid.HasBattleMapSize());
    EXPECT_NE(grid.GetTile(23, 23), nullptr);
    EXPECT_EQ(grid.GetTile(24, 23), nullptr);
}

} // namespace
