#pragma once

// The placement of one object on the battle map before or during a battle: a unit onto a deployment tile, a
// trap or a barricade onto the tiles the map marks for them, a called siege weapon next to its unit. It knows
// which tiles take what, tells whether the spot under the pointer is allowed and holds the confirmation;
// the deployment layout and the round machine choose what is placed and act on the confirmed tile.

#include "map/COverlayBatch.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CEffectGeometry;
class CMapLayer;
class CMapTile;
class CSpriteRes;
// The game's sheet frame (common/SpriteRes.h), written ::SpriteFrame below: a file that opens the engine's
// namespace, which has a frame type of the same name, still finds this one.
struct SpriteFrame;

namespace cocos2d {
class Node;
namespace ui {
class Button;
}
} // namespace cocos2d

class CPlacePreview {
public:
    CPlacePreview();
    ~CPlacePreview();
    CPlacePreview(const CPlacePreview&) = delete;
    CPlacePreview& operator=(const CPlacePreview&) = delete;

    // The two placement groups: A is the player's side (side 0), B the other.
    static constexpr int kGroupA = 0;
    static constexpr int kGroupB = 1;
    static constexpr int kTrapKinds = 5;
    static constexpr int kNoTrapKind = 5;
    // Modes: what is being placed.
    static constexpr int kModeNone = 0;
    static constexpr int kModeUnit = 1;
    static constexpr int kModeTrap = 2;
    static constexpr int kModeBarricade = 3;
    static constexpr int kModeJinNan = 4;
    static constexpr int kModeGongChengChe = 5;
    static constexpr int kModeCatapult = 6;

    using TileList = std::vector<CMapTile*>;

    // Stores both groups when both are 0..3; otherwise nothing changes.
    void SetGroups(int a, int b);
    // Takes the layer, copies the allowed tiles (the player's deployment tiles), fills the trap and site
    // lists from the map, finds the confirm panel on the battle screen (when there is one) and clears the
    // state. Called after SetGroups.
    void InitPreview(CMapLayer* layer, const TileList& allowed);

    void SetMode(int mode) { m_mode = mode; }
    void SetSubMode(int subMode) { m_subMode = subMode; }
    void SetTrapKind(int kind) { m_trapKind = kind; }
    void SetCursorTile(CMapTile* tile) { m_cursorTile = tile; }
    void SetPlaced(int placed) { m_placed = placed; }
    void SetDefaultColour() { m_pictureColour = {0.5333f, 0.9020f, 2.0f}; }
    // A non-zero value also hides the layer's move-range display.
    void SetActive(int active);

    int GetMode() const { return m_mode; }
    int GetSubMode() const { return m_subMode; }
    CMapTile* GetCursorTile() const { return m_cursorTile; }
    int GetTrapKind() const { return m_trapKind; }
    bool IsActive() const { return m_active != 0; }
    bool IsPlaced() const { return m_placed != 0; }
    const TileList& GetTrapTiles(int group, int kind) const;
    const TileList& GetSiteTiles(int group) const;
    const TileList& GetWeaponTiles() const { return m_weaponTiles; }
    const TileList& GetHighlightedTiles() const { return m_highlighted; }
    const std::string& PreviewSprite() const { return m_spriteFile; }
    int PreviewFrame() const { return m_previewFrame; }
    const std::array<float, 3>& PictureColour() const { return m_pictureColour; }

    // The picture file of the current mode (trap kind for traps); null for a mode without one.
    const char* PreviewFileName() const;
    // A null name is logged and changes nothing; otherwise "battlesprite/<name>" is read and the first frame
    // of its facing row `frame` (row 0 when the file has no such row) becomes the picture.
    void LoadPreviewSprite(const char* fileName, int frame);
    const ::SpriteFrame* PreviewPicture() const { return m_frame; }
    // The four geometries the map draw shows: the picture, the cursor tile, the allowed tiles and the
    // catapult's targets (null before InitPreview and after ReleasePreview).
    const CEffectGeometry* PictureGeometry() const { return m_pictureGeometry; }
    const CEffectGeometry* CursorGeometry() const { return m_cursorGeometry; }
    const CEffectGeometry* AllowedGeometry() const { return m_allowedGeometry; }
    const CEffectGeometry* TargetGeometry() const { return m_targetGeometry; }
    // Gives the geometries back to the battle map's registry and drops the picture (the battle's tear-down).
    void ReleasePreview();

    bool IsAllowed(const CMapTile* tile) const;
    bool CanPlaceAt(const CMapTile* tile) const;
    bool AnyWeaponSpot() const;
    // The spots around the centre where a weapon of the army type may stand: 3 x 3 for types 38 and 39,
    // 5 x 5 for the others, the centre left out. A null centre is logged and keeps the previous spots.
    void UpdateWeaponCanPutTileList(CMapTile* centre, int armyType);
    // Marks the tiles the current mode may take (the trap list of the kind, the sites, the weapon spots).
    void ShowAllowedTiles();
    void ShowPanel();
    void ResetPreview();

    // The group's free trap tiles (all kinds) or site tiles: lowers `minimum` to that count; true when there
    // is at least one.
    bool CountFreeTrapTiles(int group, int& minimum) const;
    bool CountFreeSiteTiles(int group, int& minimum) const;
    bool HasFreeTrapTile(int kind) const;
    // Whether any of the group's six lists holds a tile.
    bool HasPlacementArea(int group) const;

    // Per frame: the tile under the pointer (map coordinates), whether the spot is allowed, and the confirm
    // button's state.
    void UpdatePreview(float mapX, float mapY);
    // The buttons: confirm places once; cancel hands the input controller the cancel command.
    void OnConfirm();
    void OnCancel();
    bool CanPlaceHere() const { return m_canPlace; }
    // The tile the pointer stands on (the confirmed one once placed); null before the first.
    CMapTile* CursorTile() const { return m_cursorTile; }

    // A tile that takes a placed object: no unit, and no buff or a marsh or miasma one.
    static bool IsFreeForPlacement(const CMapTile* tile);
    // Where a weapon may stand: kind 0, terrain below 5 or 7.
    static bool IsWeaponGround(const CMapTile* tile);

private:
    bool InDeploymentMode() const;
    bool IsFreeCatapultTile(const CMapTile* tile) const;
    int CountFree(const TileList& list) const;
    void ShowPanelNode(bool shown);
    void DropPicture();
    void UnbindPanel();
    void HighlightTile(const CMapTile& tile, int cellColumn, int cellRow);
    void UpdateCursor(CMapTile* tile);

    std::array<std::array<TileList, kTrapKinds>, 2> m_trapTiles;
    std::array<TileList, 2> m_siteTiles;
    TileList m_allowedTiles;
    TileList m_weaponTiles;
    TileList m_previewTargets;
    TileList m_highlighted;
    bool m_canPlace = true;
    std::string m_spriteFile;
    int m_trapKind = kNoTrapKind;
    int m_previewFrame = -1;
    int m_mode = kModeNone;
    int m_active = 0;
    float m_offsetX = 0;
    float m_offsetY = 0;
    CMapTile* m_cursorTile = nullptr;
    CMapLayer* m_layer = nullptr;
    int m_subMode = 0;
    int m_placed = 0;
    int m_groupA = 0;
    int m_groupB = 0;
    std::array<float, 3> m_pictureColour{};
    cocos2d::Node* m_panel = nullptr;
    cocos2d::ui::Button* m_confirmButton = nullptr;
    cocos2d::ui::Button* m_cancelButton = nullptr;
    COverlayBatch m_batch;
    std::unique_ptr<CSpriteRes> m_sprite;
    const ::SpriteFrame* m_frame = nullptr;
    CEffectGeometry* m_pictureGeometry = nullptr;
    CEffectGeometry* m_cursorGeometry = nullptr;
    CEffectGeometry* m_allowedGeometry = nullptr;
    CEffectGeometry* m_targetGeometry = nullptr;
};
