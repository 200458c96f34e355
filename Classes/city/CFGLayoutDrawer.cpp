/*
 * Draws the city picture and the season's weather in front of the scene's nodes. setScene loads
 * the pictures and draws lots for the weather, onDraw then advances and paints it on each frame,
 * and contentKey tells whether the last drawn content can be kept. The drawer owns one weather
 * object at most; applyWeatherKind and stopWeather are the places that replace or delete it.
 */
#include "city/CFGLayoutDrawer.h"

#include "city/CitySceneDrawing.h"
#include "common/GameRandom.h"
#include "render/CEffectGeometry.h"
#include "render/CEffectMaterial.h"
#include "render/CEffectShader.h"
#include "render/CSpecialEffectManager.h"
#include "weather/CWeather.h"

#include "renderer/CCGLBackend.h"

#include <epoxy/gl.h>

namespace {

constexpr int kNormalMaterial = 0;

// Ten entries a season: -1 none, 3 rain, 4 rainstorm, 5 snow, 6 petals, 7 dead leaves.
constexpr int kSeasonWeather[4][10] = {{-1, 3, 3, 6, -1, 6, 6, -1, 6, -1},
                                       {-1, 4, 3, -1, 3, 4, -1, 3, -1, -1},
                                       {-1, 7, -1, 7, 7, -1, -1, 3, 3, -1},
                                       {5, -1, 5, -1, -1, 5, -1, 5, -1, -1}};

} // namespace

CFGLayoutDrawer::~CFGLayoutDrawer()
{
    stopWeather();
}

// The drawer is kept only after init succeeds. A failure returns null and the next call tries
// again, so callers have to test the result.
CFGLayoutDrawer* CFGLayoutDrawer::getInstance()
{
    static CFGLayoutDrawer* s_drawer = nullptr;
    if (s_drawer)
        return s_drawer;
    auto* drawer = new CFGLayoutDrawer();
    if (!drawer->init()) {
        delete drawer;
        return nullptr;
    }
    s_drawer = drawer;
    return s_drawer;
}

void CFGLayoutDrawer::setScene(int level, int, int season)
{
    prepareCity();
    // Acquired once and kept across scene changes.
    if (!m_weatherMaterial)
        m_weatherMaterial = CSpecialEffectManager::getInstance()->acquireMaterial(kNormalMaterial);
    loadCityPictures(level, season);
    setContentSize(cocos2d::Size(kSceneWidth, kSceneHeight));
    const auto city = cityQuad();
    if (m_cityGeometry)
        m_cityGeometry->setVertices(city.data(), 4);
    refreshWeather(season);
}

// For example, season 0 with draw 3 gives 6, petals, and season 3 with draw 0 gives 5, snow. A
// season or draw outside the table gives -1 and is never used as an index.
int CFGLayoutDrawer::seasonWeatherKind(int season, int draw)
{
    if (season < 0 || season > 3 || draw < 0 || draw > 9)
        return -1;
    return kSeasonWeather[season][draw];
}

void CFGLayoutDrawer::refreshWeather(int season)
{
    // The weather only shows: a cosmetic draw, so the scene never changes a seeded game.
    applyWeatherKind(seasonWeatherKind(season, crtRandomBelow(10)));
}

// Keeping weather of the same kind avoids restarting it when the scene is set again. A kind
// outside rain to dead leaves, such as -1, just ends the running weather.
void CFGLayoutDrawer::applyWeatherKind(int kind)
{
    if (m_weather && m_weather->kind() == kind)
        return;
    stopWeather();
    if (kind < CWeather::kRain || kind > CWeather::kDeadLeaves)
        return;
    m_weather = createWeather(kind, CWeather::kCityScene);
    if (m_weather)
        m_weather->begin();
}

// The weather is ended and gives up its textures before it is deleted. Clearing the pointer lets
// the method be called again, as the destructor may do after an earlier stop.
void CFGLayoutDrawer::stopWeather()
{
    if (!m_weather)
        return;
    m_weather->end();
    m_weather->releaseTextures();
    delete m_weather;
    m_weather = nullptr;
}

void CFGLayoutDrawer::pauseWeather()
{
    if (m_weather)
        m_weather->pause();
}

void CFGLayoutDrawer::resumeWeather()
{
    if (m_weather)
        m_weather->resume();
}

int CFGLayoutDrawer::tick(float seconds)
{
    if (m_weather)
        m_weather->update(seconds);
    return 1;
}

// False means the content has no stable key and must be drawn anew.
bool CFGLayoutDrawer::contentKey(uint64_t& key) const
{
    // A running weather moves on every drawn frame.
    if (m_weather && !still())
        return false;
    if (!CCityLayerDrawer::contentKey(key))
        return false;
    // The pointer itself is folded into the key, so weather that started, stopped or was replaced
    // while the drawer is still changes the key.
    const void* weather = m_weather;
    key = cocos2d::foldContentKey(key, &weather, sizeof weather);
    return true;
}

void CFGLayoutDrawer::onDraw(const cocos2d::Mat4& transform)
{
    // Comes before the backend test, so the weather also moves on when nothing is drawn through
    // OpenGL.
    if (!still())
        tick(kWeatherStep);
    if (!cocos2d::isOpenGLBackend())
        return;
    const cocos2d::Mat4 projection = projectionFor(transform);
    // The layer is painted over what is already there: without a depth test it cannot be hidden by
    // depth, and blending lets the scene show through transparent parts.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawCity(projection, 0.5f);
    CEffectShader* shader = m_weatherMaterial ? m_weatherMaterial->shader() : nullptr;
    if (m_weather && shader) {
        m_weatherMaterial->apply(projection);
        shader->setUniformMat4(0, projection);
        shader->setUniformInt(2, 0);
        shader->setUniformVec4(3, 1, 1, 1, 1);
        shader->setUniformVec2(4, 1, 1);
        shader->setUniformVec2(5, 0, 0);
        m_weather->draw(shader);
    }
}
