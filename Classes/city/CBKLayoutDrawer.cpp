/*
 * Draws the city scene in two layers, the landscape quad first and the city over it. setScene must
 * run before anything shows: it picks the textures and fills both quads, which onDraw then uses
 * with the season's tint. The landscape texture is held from take until giveBack.
 */
#include "city/CBKLayoutDrawer.h"

#include "city/CitySceneDrawing.h"
#include "render/CCitySceneShader.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectMaterial.h"
#include "render/CGeometryRegistry.h"

#include "renderer/CCGLBackend.h"

#include <epoxy/gl.h>

CBKLayoutDrawer::~CBKLayoutDrawer()
{
    giveBack(m_areaTexture);
}

CBKLayoutDrawer* CBKLayoutDrawer::getInstance()
{
    static CBKLayoutDrawer* s_drawer = nullptr;
    if (s_drawer)
        return s_drawer;
    auto* drawer = new CBKLayoutDrawer();
    // A failed init leaves s_drawer null, so the next call tries again.
    if (!drawer->init()) {
        delete drawer;
        return nullptr;
    }
    // The reference of new keeps it for the run; holders only add their own.
    s_drawer = drawer;
    return s_drawer;
}

void CBKLayoutDrawer::setScene(int level, int surface, int season)
{
    prepareCity();
    if (!m_areaGeometry)
        m_areaGeometry = createRegisteredGeometry(getCitySceneGeometries());
    // The landscape is exchanged only when the surface or season differs; a change of level alone
    // keeps the texture.
    if (surface != m_surface || season != m_season) {
        m_surface = surface;
        giveBack(m_areaTexture);
        m_landscapePicture = landscapePath(surface, season);
        m_areaTexture = take(m_landscapePicture);
    }
    loadCityPictures(level, season);
    setContentSize(cocos2d::Size(kSceneWidth, kSceneHeight));
    const auto area = landscapeQuad();
    const auto city = cityQuad();
    if (m_areaGeometry)
        m_areaGeometry->setVertices(area.data(), 4);
    if (m_cityGeometry)
        m_cityGeometry->setVertices(city.data(), 4);
}

// Folds in the texture's address, not its pixels, so that a change of landscape changes the key.
// When the base class has no key, there is none here either.
bool CBKLayoutDrawer::contentKey(uint64_t& key) const
{
    if (!CCityLayerDrawer::contentKey(key))
        return false;
    const void* landscape = m_areaTexture;
    key = cocos2d::foldContentKey(key, &landscape, sizeof landscape);
    return true;
}

void CBKLayoutDrawer::onDraw(const cocos2d::Mat4& transform)
{
    auto* shader = m_cityMaterial ? dynamic_cast<CCitySceneShader*>(m_cityMaterial->shader()) : nullptr;
    // The raw GL calls below need an OpenGL backend; on any other, nothing is drawn.
    if (!shader || !m_areaGeometry || !cocos2d::isOpenGLBackend())
        return;
    const cocos2d::Mat4 projection = projectionFor(transform);
    // With the depth test off, drawing order alone decides what covers what. Blending is off so
    // that the landscape replaces what lies beneath it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const std::array<float, 4> tint = seasonTint(m_season);
    shader->setUniformMat4(0, projection);
    shader->setMode(0);
    shader->setColor(tint[0], tint[1], tint[2], tint[3]);
    // The landscape is its own mask: nothing of it is cut.
    shader->setTexture(m_areaTexture);
    shader->setAlphaTexture(m_areaTexture);
    m_cityMaterial->apply(projection);
    m_areaGeometry->bindAttributes(shader);
    m_areaGeometry->draw(CEffectGeometry::kTriangleStrip);
    m_areaGeometry->endDraw();
    drawCity(projection, 0.1f);
    // Blending was switched off above, so it is restored for whatever is drawn next.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}
