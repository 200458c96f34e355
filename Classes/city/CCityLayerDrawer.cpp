/*
 * Draws the city picture through its mask on one quad, as a custom command that the renderer runs
 * after the scene has been visited. A derived drawer prepares the material and quad, loads the
 * pictures for a level and season, and calls drawCity() from its onDraw(). The content key tells
 * the renderer what the command would show. Textures are borrowed from the city scene cache, and
 * each one taken has to be given back.
 */
#include "city/CCityLayerDrawer.h"

#include "city/CitySceneDrawing.h"
#include "common/EffectTextureCache.h"
#include "common/TextureModes.h"
#include "render/CCitySceneShader.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectMaterial.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"
#include "render/CSpecialEffectManager.h"

#include "base/CCDirector.h"
#include "renderer/CCRenderer.h"

namespace {

constexpr unsigned kGlClamp = 0x2900;
constexpr int kCitySceneMaterial = 16;

} // namespace

CCityLayerDrawer::~CCityLayerDrawer()
{
    giveBack(m_cityTexture);
    giveBack(m_cityMaskTexture);
}

bool CCityLayerDrawer::init()
{
    if (!Widget::init())
        return false;
    setPosition(cocos2d::Vec2(0, 0));
    // The size is the scene's, not a picture's: the draw's projection takes the anchor's offset from it.
    ignoreContentAdaptWithSize(false);
    return true;
}

void CCityLayerDrawer::onExit()
{
    Widget::onExit();
}

void CCityLayerDrawer::draw(cocos2d::Renderer* renderer, const cocos2d::Mat4& transform, uint32_t flags)
{
    m_command.init(getGlobalZOrder(), transform, flags);
    // The transform is captured by value because the command runs later, when the caller's matrix
    // may have changed. The drawer itself is captured as a pointer and must outlive the queued
    // command.
    m_command.func = [this, transform] { onDraw(transform); };
    uint64_t key = cocos2d::kContentKeySeed;
    // The transform is folded in last, so a moved drawer gets another key even when its pictures
    // are the same. When contentKey() returns false, no key is set.
    if (contentKey(key))
        m_command.setContentKey(cocos2d::foldContentKey(key, transform.m, sizeof transform.m));
    renderer->addCommand(&m_command);
}

bool CCityLayerDrawer::contentKey(uint64_t& key) const
{
    // The texture pointers are folded, not the pixels: new pixels in the same texture object leave
    // the key as it was.
    const void* const pictures[2] = {m_cityTexture, m_cityMaskTexture};
    key = cocos2d::foldContentKey(key, pictures, sizeof pictures);
    key = cocos2d::foldContentKey(key, &m_level, sizeof m_level);
    // The season counts apart from the pictures, because it also selects the tint in drawCity().
    key = cocos2d::foldContentKey(key, &m_season, sizeof m_season);
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    key = cocos2d::foldContentKey(key, &win, sizeof win);
    return true;
}

void CCityLayerDrawer::prepareCity()
{
    if (!m_cityMaterial)
        m_cityMaterial = CSpecialEffectManager::getInstance()->acquireMaterial(kCitySceneMaterial);
    if (!m_cityGeometry)
        m_cityGeometry = createRegisteredGeometry(getCitySceneGeometries());
}

void CCityLayerDrawer::loadCityPictures(int level, int season)
{
    // Both values start at -1, so the first real level and season load. They are stored before
    // loading, so a picture that fails to load is not tried again until one of them changes.
    if (level == m_level && season == m_season)
        return;
    m_level = level;
    m_season = season;
    // The old references go back first, since take() overwrites the pointers below.
    giveBack(m_cityTexture);
    giveBack(m_cityMaskTexture);
    const CityPicturePaths paths = cityPicturePaths(level, season);
    m_cityPicture = paths.picture;
    m_cityMask = paths.mask;
    m_cityTexture = take(paths.picture);
    m_cityMaskTexture = take(paths.mask);
}

void CCityLayerDrawer::drawCity(const cocos2d::Mat4& projection, float cut)
{
    // Nothing is drawn until prepareCity() has made the material and the quad, or when the
    // material carries another kind of shader.
    auto* shader = m_cityMaterial ? dynamic_cast<CCitySceneShader*>(m_cityMaterial->shader()) : nullptr;
    if (!shader || !m_cityGeometry)
        return;
    const std::array<float, 4> tint = seasonTint(m_season);
    shader->setUniformMat4(0, projection);
    shader->setMode(cut);
    shader->setColor(tint[0], tint[1], tint[2], tint[3]);
    shader->setTexture(m_cityTexture);
    shader->setAlphaTexture(m_cityMaskTexture);
    m_cityMaterial->apply(projection);
    m_cityGeometry->bindAttributes(shader);
    m_cityGeometry->draw(CEffectGeometry::kTriangleStrip);
    m_cityGeometry->endDraw();
}

cocos2d::Mat4 CCityLayerDrawer::projectionFor(const cocos2d::Mat4& transform)
{
    const cocos2d::Size win = cocos2d::Director::getInstance()->getWinSize();
    return citySceneProjection(transform, win.width, win.height);
}

void CCityLayerDrawer::giveBack(CEffectTexture*& texture)
{
    if (texture)
        CEffectTextureCache::getCitySceneCache()->release(texture);
    // Clearing the caller's pointer makes a second call do nothing, so one reference cannot be
    // released twice.
    texture = nullptr;
}

CEffectTexture* CCityLayerDrawer::take(const std::string& path)
{
    return CEffectTextureCache::getCitySceneCache()->acquire(path.c_str(), texturemode::kNearest, kGlClamp);
}
