/*
 * Keeps one icon quad above a unit and rebuilds it when the marker is shown or the unit moves.
 * Show picks the icon from the action kind and makes the marker visible, Follow shifts it, and
 * Draw uses the vertices last written. Hiding only clears a flag, so geometry and position stay
 * for the next Show.
 */
#include "map/CHeadMarker.h"

#include "map/BattleTextures.h"
#include "render/CBattleShader.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

namespace {

// The two icons in the 1024-pixel UI atlas, left and top pixel; each 30 x 30.
constexpr float kIcons[2][2] = {{349, 515}, {259, 515}};
constexpr float kIconSize = 30;
constexpr float kAtlasSize = 1024;

} // namespace

CHeadMarker::CHeadMarker(float flagHeight, const CMapSprite* owner) : m_flagHeight(flagHeight), m_owner(owner)
{
    m_geometry = createRegisteredGeometry(getBattleMapGeometries());
    // Writes a first quad at the origin, which stays unseen until Show sets the flag.
    Rebuild();
}

CHeadMarker::~CHeadMarker()
{
    if (m_geometry)
        CGeometryRegistry::release(getBattleMapGeometries(), m_geometry);
}

int CHeadMarker::MarkerKindOf(int actionKind)
{
    // Kinds 8 and 19 are both inside the range; 20 gives 0 and 26 gives 1 again.
    if ((actionKind >= 8 && actionKind <= 19) || actionKind == 26 || actionKind == 27 || actionKind == 30 ||
        actionKind == 31 || actionKind == 34 || actionKind == 35 || actionKind == 38 || actionKind == 39 ||
        actionKind == 40 || actionKind == 48)
        return 1;
    return 0;
}

void CHeadMarker::Show(float x, float y, int actionKind)
{
    m_x = x;
    m_y = y;
    m_markerKind = MarkerKindOf(actionKind);
    m_visible = 1;
    // Needed even at an unchanged position, since the icon may be a different one.
    Rebuild();
}

void CHeadMarker::Follow(float x, float y)
{
    // The exact comparison is enough, as it only spares the rebuild for a unit standing still.
    if (x == m_x && y == m_y)
        return;
    m_x = x;
    m_y = y;
    Rebuild();
}

void CHeadMarker::Rebuild()
{
    if (m_geometry == nullptr)
        return;
    const float* icon = kIcons[m_markerKind == 1 ? 1 : 0];
    const float l = m_x - 15, r = m_x + 15;
    // The icon is 30 high and its top lies 15 below the flag height: y 200 and a flag height of 60
    // give 155 to 185.
    const float t = m_y + 15 - m_flagHeight, b = m_y + 45 - m_flagHeight;
    const float ul = icon[0] / kAtlasSize, ur = (icon[0] + kIconSize) / kAtlasSize;
    const float vt = icon[1] / kAtlasSize, vb = (icon[1] + kIconSize) / kAtlasSize;
    TEffectVertex quad[6];
    buildEffectQuad({l, t, r, b, 0, 1, 1, 1, 1, ul, vt, ur, vb}, quad);
    m_geometry->setVertices(quad, 6);
}

void CHeadMarker::Draw(CEffectShader* shader) const
{
    if (!m_visible || shader == nullptr || m_geometry == nullptr)
        return;
    const TBattleSpriteTextures& textures = holdBattleSpriteTextures();
    shader->setMainEffectTexture(textures.atlas);
    if (auto* battle = dynamic_cast<CBattleShader*>(shader))
        battle->setMaskTexture(textures.black);
    shader->applyUniforms();
    m_geometry->bindAttributes(shader);
    m_geometry->draw(CEffectGeometry::kTriangles);
}
