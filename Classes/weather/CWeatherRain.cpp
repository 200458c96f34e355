/*
 * Simulates falling streaks and ground splashes as two particle pools and turns the live particles
 * into triangles. begin provides the records, geometries and pictures; update then spawns in
 * batches, moves or animates what lives, returns finished records to their pool and rebuilds the
 * vertices that draw shows. Both kinds share one spawn timer and one scratch buffer. begin has to
 * come before update, since a pool without records hands out nothing.
 */
#include "weather/CWeatherRain.h"

#include "weather/WeatherServices.h"

#include "common/Geometry.h"

#include <cmath>

namespace {

constexpr float kHalfPi = 1.570796251296997f;

} // namespace

CWeatherRain::CWeatherRain(int kind, int sceneKind) : CWeather(kind, sceneKind) {}

CWeatherRain::~CWeatherRain()
{
    giveBack(m_splashGeometry);
}

void CWeatherRain::setAtlasCell(TEffectVertex (&corners)[4], int cell)
{
    // Cell 5, for example, is column 1 of row 1: left and top are both 0.25, the far edges 0.5.
    // The corners run upper left, upper right, lower right, lower left, as the positions do.
    const float left = 0.25f * static_cast<float>(cell % 4);
    const float top = 0.25f * static_cast<float>(cell / 4);
    const float uv[4][2] = {{left, top}, {left + 0.25f, top}, {left + 0.25f, top + 0.25f}, {left, top + 0.25f}};
    for (int i = 0; i < 4; ++i) {
        corners[i].u = uv[i][0];
        corners[i].v = uv[i][1];
    }
}

void CWeatherRain::reset()
{
    m_drops.resetAll();
    m_splashes.resetAll();
}

void CWeatherRain::begin()
{
    if (onBattleMap()) {
        m_paused = false;
        weatherSounds().playBattleSound(loopSound(), true);
    }
    start();
}

void CWeatherRain::start()
{
    // The pools keep the size of their first provide, so a count changed later has no effect.
    m_drops.provide(m_dropCount);
    m_splashes.provide(m_splashCount);
    setLight(0.8f);
    // Already past the 0.1 second limit, so the first update spawns a batch at once.
    m_spawnTimer = 1.0f;
    holdGeometry(m_geometry);
    holdGeometry(m_splashGeometry);
    holdTexture(m_texture, kDropPicture, weathergl::kNearest, weathergl::kClamp);
    holdTexture(m_splashTexture, kSplashPicture, weathergl::kNearest, weathergl::kClamp);
}

void CWeatherRain::end()
{
    if (onBattleMap()) {
        m_paused = false;
        weatherSounds().stopBattleSound(loopSound());
    }
    setLight(1.0f);
}

void CWeatherRain::pause()
{
    m_paused = true;
    weatherSounds().stopBattleSound(loopSound());
}

void CWeatherRain::resume()
{
    m_paused = false;
    if (onBattleMap())
        weatherSounds().playBattleSound(loopSound(), true);
}

void CWeatherRain::draw(CEffectShader* shader)
{
    drawGeometry(shader, m_texture, m_geometry);
    drawGeometry(shader, m_splashTexture, m_splashGeometry);
}

void CWeatherRain::releaseTextures()
{
    CWeather::releaseTextures();
    giveBack(m_splashTexture);
}

void CWeatherRain::update(float dt)
{
    m_spawnTimer += dt;
    // At most one batch per update, with the excess time dropped: a step of 0.5 seconds spawns
    // once, not five times.
    if (m_spawnTimer > 0.1f) {
        spawnTick();
        m_spawnTimer = 0;
    }
    m_drops.advance([dt](WeatherDrop& drop) { return fallStep(drop, dt); });
    m_splashes.advance([dt](WeatherSplash& splash) {
        splash.frameTime += dt * splash.frameRate;
        splash.frame = static_cast<int>(splash.frameTime);
        // frameTime counts frames, not seconds: at rate 5 a splash ends after 1.2 seconds, at rate
        // 10 after 0.6. The test stands before setAtlasCell so that cell 6 is never shown.
        if (splash.frame >= 6)
            return false;
        setAtlasCell(splash.corners, splash.frame);
        return true;
    });
    rebuildGeometry();
}

void CWeatherRain::spawnTick()
{
    for (int n = visualRandomRange(m_dropSpawnMin, m_dropSpawnMax); n > 0; --n) {
        WeatherDrop* drop = m_drops.take();
        if (!drop)
            break;
        const float y = visualRandomRange(-100.0f, -50.0f);
        const float x = visualRandomRange(-2500.0f, 2500.0f);
        initDrop(*drop, x, y);
    }
    for (int n = visualRandomRange(m_splashSpawnMin, m_splashSpawnMax); n > 0; --n) {
        WeatherSplash* splash = m_splashes.take();
        // In plain rain, up to 19 splashes every 0.1 seconds, living up to 1.2 seconds, can use up
        // the 100 records; the rest of the batch is then dropped.
        if (!splash)
            break;
        const float y = visualRandomRange(100.0f, 2048.0f);
        const float x = visualRandomRange(-1920.0f, 1920.0f);
        initSplash(*splash, x, y);
    }
}

void CWeatherRain::initDrop(WeatherDrop& drop, float x, float y)
{
    drop.x = x;
    drop.y = y;
    drop.dirX = visualRandomRange(-0.4f, -0.1f);
    drop.dirY = visualRandomRange(1.0f, 1.0f);
    const float alpha = visualRandomRange(0.1f, 0.5f);
    drop.speed = 2000;
    drop.length = visualRandomRange(30.0f, 100.0f);
    // The streak is built upright, so a quarter turn comes off the angle of fall: for dirX -0.4
    // and dirY 1, atan2 gives about 1.95 and the streak turns by about 0.38 radians. fallStep only
    // shifts the corners, so the direction must not change afterwards.
    const float angle = std::atan2(10 * drop.dirY, 10 * drop.dirX) - kHalfPi;
    const float half = drop.length / 2;
    const float points[4][2] = {{x - 2.5f, y - half}, {x + 2.5f, y - half}, {x + 2.5f, y + half}, {x - 2.5f, y + half}};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        TEffectVertex& corner = drop.corners[i];
        rotatePoint(x, y, points[i][0], points[i][1], angle, &corner.x, &corner.y);
        corner.z = 0;
        corner.r = corner.g = corner.b = 1;
        corner.a = alpha;
        corner.u = uv[i][0];
        corner.v = uv[i][1];
    }
}

void CWeatherRain::initSplash(WeatherSplash& splash, float x, float y)
{
    splash.x = x;
    splash.y = y;
    const float alpha = visualRandomRange(0.5f, 1.0f);
    splash.frame = 0;
    splash.frameTime = 0;
    splash.size = visualRandomRange(30.0f, 80.0f);
    splash.frameRate = visualRandomRange(5.0f, 10.0f);
    const float h = splash.size / 2;
    const float points[4][2] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
    for (int i = 0; i < 4; ++i)
        splash.corners[i] = {points[i][0], points[i][1], 0, 1, 1, 1, alpha, 0, 0};
    setAtlasCell(splash.corners, 0);
}

void CWeatherRain::rebuildGeometry()
{
    if (m_drops.liveCount() > 0 && m_geometry) {
        // Six vertices for each live drop; the splashes refill the same buffer afterwards.
        m_drops.appendQuads(m_scratch);
        m_geometry->setVertices(m_scratch.data(), static_cast<int>(m_scratch.size()));
    }
    if (m_splashes.liveCount() > 0 && m_splashGeometry) {
        m_splashes.appendQuads(m_scratch);
        m_splashGeometry->setVertices(m_scratch.data(), static_cast<int>(m_scratch.size()));
    }
}
