/*
 * Builds the minimap's parts as geometries and afterwards only redraws them. The first getInstance
 * call works out the origin from the camera and runs Init, which registers the geometries, takes
 * the two textures and fills the frame, tiles and arrows; the unit markers come later, from
 * RefreshUnits. The builders share one batch in turn, so each empties it before filling it and
 * again after copying it to its own geometry.
 */
#include "map/CBattleMap.h"

#include "common/LanguageId.h"
#include "map/BattleTextures.h"
#include "map/BattleCamera.h"
#include "map/IBattleLayer.h"
#include "map/CTileManager.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"

#include <algorithm>
#include <limits>

namespace {

// Cleared by the destructor too, so current() gives null once the minimap is gone.
CBattleMap* g_minimap = nullptr;

using TexRect = COverlayBatch::TexRect;

// A cell is two opposite corners as fractions of the atlas picture. The tile and unit cells are
// 0.0625 on a side, as 0.5673828125 - 0.5048828125 shows; only the frame's is larger.
constexpr TexRect kTileOrdinary{0.5048828125f, 0.2529296875f, 0.5673828125f, 0.3154296875f};
constexpr TexRect kTileSpecial{0.5673828125f, 0.2529296875f, 0.6298828125f, 0.3154296875f};
constexpr TexRect kTileKind9{0.6298828125f, 0.2529296875f, 0.6923828125f, 0.3154296875f};
constexpr TexRect kTileBlocked{0.6923828125f, 0.2529296875f, 0.7548828125f, 0.3154296875f};
constexpr TexRect kTileForestWater{0.5048828125f, 0.3154296875f, 0.5673828125f, 0.3779296875f};
constexpr TexRect kUnitSide0{0.6298828125f, 0.5048828125f, 0.6923828125f, 0.5673828125f};
constexpr TexRect kUnitSide1{0.6923828125f, 0.5048828125f, 0.7548828125f, 0.5673828125f};
constexpr TexRect kUnitOther{0.5048828125f, 0.5673828125f, 0.5673828125f, 0.6298828125f};
constexpr TexRect kFrame{0.5048828125f, 0.6323828101f, 0.7548828125f, 0.7523828149f};

struct Arrow {
    float offsetX, offsetY;
    TexRect cell;
};
// Offsets run from the origin to the arrow's lower-valued corner: with a size of 60, the first
// covers x 127 to 187 and the second -195 to -135.
constexpr Arrow kArrows[4] = {{127, 70, {0, 0, 0.5f, 0.5f}},
                              {-195, 70, {0.5f, 0, 1, 0.5f}},
                              {-187, -118, {0, 0.5f, 0.5f, 1}},
                              {127, -118, {0.5f, 0.5f, 1, 1}}};

void drawWith(CEffectShader* shader, const CEffectTexture* texture, const CEffectGeometry* geometry)
{
    // A part that was never filled, such as the markers before the first RefreshUnits, is skipped
    // here.
    if (geometry == nullptr || geometry->vertexCount() == 0)
        return;
    if (shader) {
        shader->setMainEffectTexture(texture);
        shader->applyUniforms();
    }
    geometry->bindAttributes(shader);
    geometry->draw(CEffectGeometry::kTriangles);
}

} // namespace

CBattleMap* CBattleMap::getInstance()
{
    if (g_minimap)
        return g_minimap;
    IBattleLayer* layer = CurrentBattleLayer();
    const TBattleCamera& camera = battleCamera();
    g_minimap = new CBattleMap;
    // The screen pass scales by the window's scale: the origin is taken in the design's units.
    const float scale = camera.scale > 0 ? camera.scale : 1.0f;
    // Dividing by the scale keeps the place the same at any window size: a view 2560 by 1440 at
    // scale 2 gives 1280 - 300 = 980 and 720 - 154.5 = 565.5, just as 1280 by 720 at scale 1 does.
    g_minimap->Init(layer ? layer->GetTileManager() : nullptr, camera.visibleWidth / scale - kOriginLeft,
                    camera.visibleHeight / scale - kOriginLift);
    return g_minimap;
}

CBattleMap* CBattleMap::current()
{
    return g_minimap;
}

void CBattleMap::destroyBattleMap()
{
    // Deleting null does nothing, so a call without a minimap is harmless.
    delete g_minimap;
    g_minimap = nullptr;
}

const char* CBattleMap::ArrowPicture(int language)
{
    switch (language) {
    case 6:
        return "battlesprite/direction_cn.png";
    case 7:
        return "battlesprite/direction_tc.png";
    case 10:
        return "battlesprite/direction_jp.png";
    default:
        return "battlesprite/direction_en.png";
    }
}

CBattleMap::~CBattleMap()
{
    CGeometryRegistry* registry = getBattleMapGeometries();
    for (CEffectGeometry* geometry :
         {m_frameGeometry, m_unitGeometry, m_tileGeometry, m_spareGeometry, m_arrowGeometry})
        CGeometryRegistry::release(registry, geometry);
    // A minimap made without getInstance must not clear the pointer to the shared one.
    if (g_minimap == this)
        g_minimap = nullptr;
}

// The first match wins, so the order of the tests matters: a tile of kind 6 on terrain 7 shows as
// special, and a blocked tile on terrain 8 shows the terrain cell, not the blocked one.
TexRect CBattleMap::TileCell(const CMapTile& tile)
{
    if (tile.kind == kTileKindPairSecond)
        return kTileKind9;
    if (tile.kind == kTileKindFiltered || (tile.kind >= 5 && tile.kind <= 8))
        return kTileSpecial;
    if (tile.terrain == 7 || tile.terrain == 8)
        return kTileForestWater;
    if (tile.block)
        return kTileBlocked;
    return kTileOrdinary;
}

TexRect CBattleMap::UnitCell(int side)
{
    return side == kSideFirst ? kUnitSide0 : side == kSideSecond ? kUnitSide1 : kUnitOther;
}

void CBattleMap::Init(CTileManager* tiles, float originX, float originY)
{
    m_tileManager = tiles;
    m_originX = originX;
    m_originY = originY;
    CGeometryRegistry* registry = getBattleMapGeometries();
    m_unitGeometry = createRegisteredGeometry(registry);
    m_tileGeometry = createRegisteredGeometry(registry);
    m_spareGeometry = createRegisteredGeometry(registry);
    m_frameGeometry = createRegisteredGeometry(registry);
    m_arrowGeometry = createRegisteredGeometry(registry);
    m_arrowTexture = acquireBattleTexture(ArrowPicture(languageId()));
    m_atlasTexture = acquireBattleTexture(kAtlasPicture);
    m_batch.InitBatch();
    // The builders read the origin and tiles and write to the batch and geometries, so all of
    // these must be set up first.
    BuildFrame();
    BuildTiles();
    BuildArrows();
    m_unitsDirty = 1;
}

void CBattleMap::SetOrigin(float x, float y)
{
    m_originX = x;
    m_originY = y;
}

void CBattleMap::BuildFrame()
{
    // The frame lies behind the tiles: their screen rectangle, a little larger.
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    // lowest() and not min(), which for a float is the smallest positive value and would spoil the
    // maximum when all corners are negative.
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    if (m_tileManager) {
        for (const CMapTile& tile : m_tileManager->LatticeRecords()) {
            for (const CMapTile::Corner& corner : tile.corners) {
                const float x = static_cast<float>(corner.x) * kScale + m_originX;
                // Tiles and markers take off the same lift; changed in one place only, the layers
                // would drift apart. With the origin at 980, 565.5 a corner at 1000, 200 lands at
                // 1130, 441.
                const float y = static_cast<float>(corner.y) * kScale + m_originY - kOriginLift;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // Without any tile the limits are still crossed, and the frame stays empty.
    if (x0 > x1)
        return;
    m_batch.ResetBatch();
    m_batch.SetRect(x0 - kFramePadding, x1 + kFramePadding, y0 - kFramePadding, y1 + kFramePadding);
    m_batch.AddRectQuad(kFrame, 0);
    m_batch.CopyTo(m_frameGeometry);
    m_batch.ResetBatch();
}

void CBattleMap::BuildTiles()
{
    m_batch.ResetBatch();
    if (m_tileManager)
        for (const CMapTile& tile : m_tileManager->LatticeRecords())
            m_batch.AddTileQuad(tile, TileCell(tile), kScale, m_originX, m_originY - kOriginLift);
    m_batch.CopyTo(m_tileGeometry);
    m_batch.ResetBatch();
}

void CBattleMap::BuildArrows()
{
    m_batch.ResetBatch();
    for (const Arrow& arrow : kArrows) {
        const float x = m_originX + arrow.offsetX;
        // Arrows are placed from the origin itself, without the lift the tiles take off.
        const float y = m_originY + arrow.offsetY;
        m_batch.SetRect(x, x + kArrowSize, y, y + kArrowSize);
        m_batch.AddRectQuad(arrow.cell, 0);
    }
    m_batch.CopyTo(m_arrowGeometry);
    m_batch.ResetBatch();
}

void CBattleMap::RefreshUnits()
{
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer == nullptr)
        return;
    m_batch.ResetBatch();
    // A hidden unit of any other side keeps its marker; a unit without a tile has no place to draw
    // one.
    for (const CMapSprite* unit : layer->UnitSprites()) {
        // The player must not learn where a hidden enemy stands.
        if ((unit->m_side == kSideSecond && unit->m_hidden) || unit->m_tile == nullptr)
            continue;
        m_batch.AddTileQuad(*unit->m_tile, UnitCell(unit->m_side), kScale, m_originX, m_originY - kOriginLift);
    }
    m_batch.CopyTo(m_unitGeometry);
    m_batch.ResetBatch();
    m_unitsDirty = 0;
}

void CBattleMap::Draw(CEffectShader* shader)
{
    // Drawn from back to front: a later part covers an earlier one where they overlap.
    drawWith(shader, m_atlasTexture, m_frameGeometry);
    drawWith(shader, m_atlasTexture, m_tileGeometry);
    drawWith(shader, m_atlasTexture, m_unitGeometry);
    drawWith(shader, m_arrowTexture, m_arrowGeometry);
}
