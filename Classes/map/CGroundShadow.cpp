/*
 * Builds a textured square around a centre point and draws it from the shared battle atlas. The
 * setters only store values: the square on screen changes when rebuild writes new vertices, so a
 * move needs setCentre and then rebuild. The geometry is taken in init and given back in release,
 * and without it rebuild does nothing.
 */
#include "map/CGroundShadow.h"

#include "map/BattleTextures.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <set>

// Rows 1 and 2 are one picture: three rows, two pictures, as the army type table counts them.
const float CGroundShadow::kTextureRects[kRows][4] = {
    {1.0f / 1024, 515.0f / 1024, 65.0f / 1024, 579.0f / 1024},
    {129.0f / 1024, 515.0f / 1024, 257.0f / 1024, 643.0f / 1024},
    {129.0f / 1024, 515.0f / 1024, 257.0f / 1024, 643.0f / 1024},
};

CGroundShadow::~CGroundShadow()
{
    release();
}

void CGroundShadow::init(unsigned shadowIndex, unsigned halfSize)
{
    // A second init would otherwise lose the geometry taken by the first.
    release();
    m_geometry = createRegisteredGeometry(getBattleMapGeometries());
    setShadowIndex(shadowIndex);
    m_halfSize = halfSize;
}

void CGroundShadow::setCentre(float x, float y)
{
    m_centreX = x;
    m_centreY = y;
}

void CGroundShadow::setShadowIndex(unsigned index)
{
    // Keeps the index inside the rectangle table: 5 becomes 2.
    m_shadowIndex = std::min(index, kRows - 1);
}

void CGroundShadow::buildVertices(float x, float y, unsigned halfSize, unsigned row, TEffectVertex out[6])
{
    // Clamped again because this static method can be called with a row that never went through
    // setShadowIndex.
    const float* t = kTextureRects[std::min(row, kRows - 1)];
    const float h = static_cast<float>(halfSize);
    // The half size reaches out to both sides: centre (100, 50) with 32 gives a square from (68,
    // 18) to (132, 82).
    buildEffectQuad({x - h, y - h, x + h, y + h, 0, 1, 1, 1, 1, t[0], t[1], t[2], t[3]}, out);
}

void CGroundShadow::rebuild()
{
    if (m_geometry == nullptr)
        return;
    TEffectVertex vertices[6];
    buildVertices(m_centreX, m_centreY, m_halfSize, m_shadowIndex, vertices);
    m_geometry->setVertices(vertices, 6);
}

const CEffectTexture* CGroundShadow::atlasTexture()
{
    return holdBattleSpriteTextures().atlas;
}

void CGroundShadow::draw(CEffectShader* shader) const
{
    if (m_visible == 0 || shader == nullptr)
        return;
    shader->setMainEffectTexture(atlasTexture());
    shader->applyUniforms();
    if (m_geometry) {
        m_geometry->bindAttributes(shader);
        m_geometry->draw(CEffectGeometry::kTriangles);
        m_geometry->endDraw();
    }
}

void CGroundShadow::release()
{
    if (m_geometry == nullptr)
        return;
    CGeometryRegistry::release(getBattleMapGeometries(), m_geometry);
    // The null marks the geometry as returned, so the destructor can follow an explicit release.
    m_geometry = nullptr;
}

void clampShadowValues(int armyType, int shadow, int radius, unsigned& row, unsigned& halfSize)
{
    row = static_cast<unsigned>(std::clamp(shadow, 0, static_cast<int>(CGroundShadow::kRows) - 1));
    halfSize = static_cast<unsigned>(std::max(radius, 0));
    // The casts also catch negative input: a shadow of -1 turns into a huge unsigned number, which
    // differs from the clamped row 0.
    if (row == static_cast<unsigned>(shadow) && halfSize == static_cast<unsigned>(radius))
        return;
    static std::set<int> reported;
    // The set remembers the army type alone, so other bad values of the same type are not logged
    // again.
    if (reported.insert(armyType).second)
        cocos2d::log("army type %d: shadow %d and radius %d are outside 0..2 and 0 or more; drawn as %u and %u",
                     armyType, shadow, radius, row, halfSize);
}
