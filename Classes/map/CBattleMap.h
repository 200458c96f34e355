#pragma once

// The battle screen's minimap in its lower right corner: every tile a small diamond, every unit a marker in
// its side's colour, four direction arrows around it and a frame behind it. Built as geometries in the
// battle-map registry; the layer's screen pass draws them.

#include "map/COverlayBatch.h"

#include <string>

class CEffectGeometry;
class CEffectShader;
class CEffectTexture;
class CTileManager;

class CBattleMap {
public:
    static constexpr float kScale = 0.15f;
    static constexpr float kOriginLeft = 300.0f;  // the origin lies this far left of the view's right edge
    static constexpr float kOriginLift = 154.5f;  // and this far above its bottom edge; tiles are lifted again
    static constexpr float kFramePadding = 12.0f; // the frame reaches this far beyond the tiles
    static constexpr float kArrowSize = 60.0f;

    // The minimap of the current battle, made over the current layer's tiles on the first request.
    static CBattleMap* getInstance();
    // The existing minimap, or null: the camera's moves do not make one.
    static CBattleMap* current();
    static void destroyBattleMap();
    // The arrows' picture of a language number.
    static const char* ArrowPicture(int languageId);
    // The atlas the frame, tiles and markers take their cells from.
    static constexpr const char* kAtlasPicture = "battlesprite/BattleSprite_1.png";

    CBattleMap() = default;
    virtual ~CBattleMap();
    CBattleMap(const CBattleMap&) = delete;
    CBattleMap& operator=(const CBattleMap&) = delete;

    void Init(CTileManager* tiles, float originX, float originY);
    // Rebuilds the unit markers from the layer's unit list; with no unit to mark the old markers stay.
    void RefreshUnits();
    // Draws the frame, the tiles and the markers with the atlas, then the arrows with their picture, in the
    // screen pass's projection.
    void Draw(CEffectShader* shader);
    void OnViewMoved() {}
    // Asked every frame; nothing reads the request yet, the markers follow RefreshUnits.
    void MarkDirty() { m_refreshRequested = 1; }
    bool RefreshRequested() const { return m_refreshRequested != 0; }
    void SetOrigin(float x, float y);

    // The texture cell of a tile: kind 9 first, then kinds 1 and 5..8, terrain 7 and 8, blocked, ordinary.
    static COverlayBatch::TexRect TileCell(const CMapTile& tile);
    static COverlayBatch::TexRect UnitCell(int side);

    const CEffectGeometry* FrameGeometry() const { return m_frameGeometry; }
    const CEffectGeometry* UnitGeometry() const { return m_unitGeometry; }
    const CEffectGeometry* TileGeometry() const { return m_tileGeometry; }
    const CEffectGeometry* ArrowGeometry() const { return m_arrowGeometry; }
    const CEffectTexture* ArrowTexture() const { return m_arrowTexture; }
    const CEffectTexture* AtlasTexture() const { return m_atlasTexture; }
    float OriginX() const { return m_originX; }
    float OriginY() const { return m_originY; }

private:
    void BuildFrame();
    void BuildTiles();
    void BuildArrows();

    int m_refreshRequested = 0;
    CTileManager* m_tileManager = nullptr;
    CEffectGeometry* m_frameGeometry = nullptr;
    CEffectGeometry* m_unitGeometry = nullptr;
    CEffectGeometry* m_tileGeometry = nullptr;
    CEffectGeometry* m_spareGeometry = nullptr;
    CEffectGeometry* m_arrowGeometry = nullptr;
    CEffectTexture* m_arrowTexture = nullptr;
    CEffectTexture* m_atlasTexture = nullptr;
    float m_originX = 0;
    float m_originY = 0;
    int m_unitsDirty = 0;
    COverlayBatch m_batch;
};
