/*
 * Drives CPlacePreview on a layer set up from a generated map. The mode and trap kind or sub-mode
 * decide which tiles CanPlaceAt accepts, the pointer position chooses the cursor tile, and
 * OnConfirm places there once until ResetPreview. SetGroups comes before InitPreview, which works
 * out the placement areas from the groups. Placement also depends on the global battle input being
 * in deployment mode.
 */
#include <gtest/gtest.h>

#include "DeploymentFixtures.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CPlacePreview.h"
#include "map/CTileManager.h"
#include "render/CEffectGeometry.h"

// Gives the tests one initialised layer and a preview for groups 1 and 2, with the small trap and
// site areas that the expected counts rely on.
class PlacePreviewTest : public DeploymentTest {
protected:
    void SetUp() override
    {
        DeploymentTest::SetUp();
        SetDeploymentMaker(nullptr);
        // Group A's trap tiles of kind 0 on row 2, its sites on row 3; group B's traps on row 21.
        writeMap("pv.sgm", layoutMapText([](int c, int r) -> std::string {
                     if (r == 2 && c < 4)
                         return "trap=\"100000\" p0=\"1\"";
                     if (r == 3 && c < 2)
                         return "trap=\"000001\" p0=\"1\"";
                     if (r == 21 && c < 3)
                         return "trap=\"010000\" p0=\"2\"";
                     return "";
                 }));
        layer->Init("pv.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
        ASSERT_FALSE(layer->SetupFailed());
        tiles = layer->GetTileManager();
        preview.SetGroups(1, 2);
        preview.InitPreview(layer, layer->m_deployTiles[0]);
        // Without this mode CanPlaceAt refuses even a free tile.
        CurrentBattleInput()->SetInputMode(IBattleInputMode::kModeDeployment);
    }
    CPlacePreview preview;
    CTileManager* tiles = nullptr;
};

TEST_F(PlacePreviewTest, ATrapTileTakesATrapOverMarshOrMiasmaButNotOverAnotherBuff)
{
    preview.SetMode(CPlacePreview::kModeTrap);
    preview.SetTrapKind(0);
    CMapTile* tile = tiles->GetTile(0, 2);
    struct Case {
        const char* what;
        int buffType; // -1 none
        bool free;
    };
    const Case cases[] = {{"no buff", -1, true},
                          {"miasma", 1, true},
                          {"marsh", 2, true},
                          {"fire", 0, false},
                          {"a trap", CTrapBuff::kType, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The buffer lives for one pass, while the tile keeps a plain pointer to it. The next pass
        // replaces the pointer, and the line after the loop clears it before the tile is used
        // again.
        CBuffer buff(c.buffType);
        tile->buff = c.buffType < 0 ? nullptr : &buff;
        EXPECT_EQ(preview.CanPlaceAt(tile), c.free);
        EXPECT_EQ(preview.HasFreeTrapTile(0), true) << "three other tiles stay free";
    }
    tile->buff = nullptr;
    EXPECT_FALSE(preview.CanPlaceAt(tiles->GetTile(0, 21))) << "group B's trap tiles are not group A's";
    // The tile is free again at this point, so the refusal below comes from the input mode alone.
    CurrentBattleInput()->SetInputMode(0);
    EXPECT_FALSE(preview.CanPlaceAt(tile)) << "only while the sides deploy";
}

TEST_F(PlacePreviewTest, CountsLowerTheMinimumToTheFreeTiles)
{
    int minimum = 10;
    // The minimum is passed by reference and may come back smaller: 10 wanted with four free tiles
    // gives 4.
    EXPECT_TRUE(preview.CountFreeTrapTiles(CPlacePreview::kGroupA, minimum));
    EXPECT_EQ(minimum, 4);
    minimum = 1;
    // Two sites are free, which is more than the 1 asked for, so the value stays.
    EXPECT_TRUE(preview.CountFreeSiteTiles(CPlacePreview::kGroupA, minimum));
    EXPECT_EQ(minimum, 1) << "never raised";
    EXPECT_TRUE(preview.HasPlacementArea(CPlacePreview::kGroupB));
    EXPECT_EQ(preview.GetTrapTiles(CPlacePreview::kGroupB, 1).size(), 3u);
    CPlacePreview other;
    // Group 0 has no area, though it is accepted beside group 3.
    other.SetGroups(0, 3);
    other.InitPreview(layer, {});
    EXPECT_FALSE(other.HasPlacementArea(CPlacePreview::kGroupA));
    // Group 1 has tiles on this map, so the missing area is due to its partner 4 and not to an
    // empty group.
    other.SetGroups(1, 4);
    other.InitPreview(layer, {});
    EXPECT_FALSE(other.HasPlacementArea(CPlacePreview::kGroupA)) << "a group above 3 is refused whole";
}

TEST_F(PlacePreviewTest, WeaponSpotsAndTheCatapultBlock)
{
    preview.UpdateWeaponCanPutTileList(tiles->GetTile(10, 10), 39);
    // A 3 by 3 square without its centre. With 40 it is a 5 by 5 square without its centre, hence
    // 24.
    EXPECT_EQ(preview.GetWeaponTiles().size(), 8u);
    preview.UpdateWeaponCanPutTileList(tiles->GetTile(10, 10), 40);
    EXPECT_EQ(preview.GetWeaponTiles().size(), 24u);
    preview.UpdateWeaponCanPutTileList(tiles->GetTile(0, 10), 40);
    // Columns 0 to 2 by rows 8 to 12 are 15 tiles, less the centre.
    EXPECT_EQ(preview.GetWeaponTiles().size(), 14u) << "cut by the map's edge";
    preview.UpdateWeaponCanPutTileList(nullptr, 40);
    EXPECT_EQ(preview.GetWeaponTiles().size(), 14u) << "no centre keeps the spots";

    preview.SetMode(CPlacePreview::kModeCatapult);
    // The spots span columns 19 to 23, so (23, 10) is among them and only the room needed beside
    // it rules it out.
    preview.UpdateWeaponCanPutTileList(tiles->GetTile(21, 10), 40);
    EXPECT_TRUE(preview.CanPlaceAt(tiles->GetTile(22, 10)));
    EXPECT_FALSE(preview.CanPlaceAt(tiles->GetTile(23, 10))) << "its lower-right tile is off the grid";
    EXPECT_FALSE(preview.CanPlaceAt(tiles->GetTile(21, 10))) << "the centre is no spot";
}

TEST_F(PlacePreviewTest, ConfirmingTwicePlacesOnce)
{
    preview.SetMode(CPlacePreview::kModeUnit);
    preview.SetSubMode(1);
    preview.SetCursorTile(tiles->GetTile(3, 0));
    preview.SetActive(1);
    preview.OnConfirm();
    EXPECT_TRUE(preview.IsPlaced());
    EXPECT_FALSE(preview.IsActive());
    // Set active again so that a confirm that does something would show: the first one switched
    // the preview off, the second must leave it on.
    preview.SetActive(1);
    preview.OnConfirm();
    EXPECT_TRUE(preview.IsActive()) << "the second click finds the spot placed";
    preview.ResetPreview();
    EXPECT_FALSE(preview.IsPlaced());
    preview.SetMode(CPlacePreview::kModeUnit);
    preview.SetSubMode(2);
    // The kind is changed on the live tile and put back at the end of the test.
    tiles->GetTile(3, 0)->kind = kTileKindPassageEnd;
    EXPECT_FALSE(preview.CanPlaceAt(tiles->GetTile(3, 0))) << "horse never on a wall top";
    preview.SetSubMode(4);
    EXPECT_FALSE(preview.CanPlaceAt(tiles->GetTile(4, 0))) << "another category goes nowhere";
    tiles->GetTile(3, 0)->kind = 0;
}

TEST_F(PlacePreviewTest, PreviewFilesFollowTheMode)
{
    preview.SetMode(CPlacePreview::kModeTrap);
    preview.SetTrapKind(4);
    EXPECT_STREQ(preview.PreviewFileName(), "trap_xuetrap.txt");
    preview.SetMode(CPlacePreview::kModeCatapult);
    EXPECT_STREQ(preview.PreviewFileName(), "weapon_piliche.txt");
    preview.SetMode(CPlacePreview::kModeUnit);
    EXPECT_EQ(preview.PreviewFileName(), nullptr);
    // The null name is passed on as it is, so the loader has to accept it.
    preview.LoadPreviewSprite(preview.PreviewFileName(), 0);
    EXPECT_TRUE(preview.PreviewSprite().empty()) << "nothing loaded without a file";
}

TEST_F(PlacePreviewTest, ThePreviewFollowsThePointerAndMarksTheAllowedTiles)
{
    preview.SetMode(CPlacePreview::kModeTrap);
    preview.SetTrapKind(0);
    preview.ShowAllowedTiles();
    ASSERT_NE(preview.AllowedGeometry(), nullptr);
    EXPECT_EQ(preview.AllowedGeometry()->vertexCount(), 4 * 6) << "one quad per trap tile of the kind";
    preview.LoadPreviewSprite(preview.PreviewFileName(), 0);
    ASSERT_NE(preview.PreviewPicture(), nullptr) << "the shipped trap picture";
    preview.SetActive(1);
    const CMapTile* trapTile = tiles->GetTile(1, 2);
    // The pointer is given as a position and not as a tile, and the preview looks the tile up. The
    // centre is used to stay clear of the borders between tiles.
    preview.UpdatePreview(trapTile->centerX, trapTile->centerY);
    EXPECT_EQ(preview.GetCursorTile(), trapTile);
    EXPECT_EQ(preview.PictureGeometry()->vertexCount(), 6);
    EXPECT_EQ(preview.CursorGeometry()->vertexCount(), 6);
    // This tile takes no trap, yet the cursor follows the pointer there as well.
    const CMapTile* other = tiles->GetTile(10, 10);
    preview.UpdatePreview(other->centerX, other->centerY);
    EXPECT_EQ(preview.GetCursorTile(), other) << "the pointer moved on";
    preview.ResetPreview();
    EXPECT_EQ(preview.PreviewPicture(), nullptr);
    // A reset empties the marks but keeps the geometry object; ReleasePreview gives it up, after
    // which the getter returns null.
    EXPECT_EQ(preview.AllowedGeometry()->vertexCount(), 0);
    preview.ReleasePreview();
    EXPECT_EQ(preview.AllowedGeometry(), nullptr);
}
