/*
 * Gives a map sprite its name plate and its click regions, and holds the drawing routine that the
 * route overlay uses as well. The plate's geometries are registered with the big map's when the
 * sprite is made and released when it goes.
 */
#include "bigmap/CBigMapSprite.h"

#include "bigmap/BigMapQuads.h"
#include "bigmap/CBigMapHotspots.h"
#include "render/CBigMapShader.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"

CBigMapSprite::CBigMapSprite(int kind) : m_kind(kind)
{
    m_plate = createRegisteredGeometry(getBigMapGeometries());
    m_plateIcon = createRegisteredGeometry(getBigMapGeometries());
}

CBigMapSprite::~CBigMapSprite()
{
    releaseGeometry();
}

// The pointers are cleared, so a later setNamePlate still keeps its measures but builds no quad.
void CBigMapSprite::releaseGeometry()
{
    CGeometryRegistry::release(getBigMapGeometries(), m_plate);
    CGeometryRegistry::release(getBigMapGeometries(), m_plateIcon);
    m_plate = nullptr;
    m_plateIcon = nullptr;
}

void CBigMapSprite::setNamePlate(float x, float y, float yOffset, float width)
{
    // A width of 80 gives a half of 40. With an override of 60 the plate runs from x - 60 to x +
    // 60, while m_plateLeft stays at x - 40.
    const float half = width != 0 ? width / 2 : kDefaultPlateHalfWidth;
    const float h = m_plateHalfOverride != 0 ? m_plateHalfOverride : half;
    m_plateHalf = h;
    m_plateTop = -19 - yOffset;
    m_plateNegHalf = -h;
    // The left edge keeps the measured half even under an override: the label is laid from it.
    m_plateLeft = x - half;
    if (!m_plate)
        return;
    TEffectVertex quad[4];
    makeBigMapQuad(quad, {x - h, y - 19 - yOffset, x + h, y + 19 - yOffset}, atlasRect(201, 390, 348, 428));
    m_plate->setVertices(quad, 4);
}

void CBigMapSprite::addHotSpot(int kind, float x0, float y0, float x1, float y1, int skipHover)
{
    BigMapHotspot record;
    record.x0 = x0;
    record.y0 = y0;
    record.x1 = x1;
    record.y1 = y1;
    record.kind = kind;
    // The region holds a bare pointer to this sprite, so it must not be used once the sprite is
    // gone.
    record.sprite = this;
    record.skipHover = skipHover;
    CBigMapHotspots::getInstance()->addRegion(record);
}

void CBigMapSprite::drawGeometry(CBigMapShader* shader, CEffectTexture* texture, const CEffectGeometry* geometry,
                                 int primitive)
{
    drawBigMapGeometry(shader, texture, geometry, primitive);
}

void drawBigMapGeometry(CBigMapShader* shader, CEffectTexture* texture, const CEffectGeometry* geometry, int primitive)
{
    // Null or empty geometry is skipped, so callers need not check; a missing texture does not
    // stop the drawing.
    if (!shader || !geometry || geometry->vertexCount() == 0)
        return;
    shader->setTexture(texture ? texture->texture() : nullptr);
    shader->use();
    geometry->bindAttributes(shader);
    geometry->draw(primitive);
    geometry->endDraw();
}
