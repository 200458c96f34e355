#pragma once

#include "render/CEffectGeometry.h"
#include "weather/CWeather.h"
#include "weather/ParticlePool.h"

#include <memory>
#include <vector>

// One falling drop: a 5-pixel streak along its direction of fall.
struct WeatherDrop {
    float x = 0, y = 0;
    float dirX = 0, dirY = 0;
    float length = 0;
    float speed = 0;
    TEffectVertex corners[4];
};

// One splash on the ground, playing six atlas frames.
struct WeatherSplash {
    float x = 0, y = 0;
    float size = 0;
    int frame = 0;
    float frameTime = 0;
    float frameRate = 0;
    TEffectVertex corners[4];
};

// Rain: slanted drops over the whole scene and splashes on the ground, each kind one geometry drawn in one
// call. On the battle map it dims the light and loops battle sound 61.
class CWeatherRain : public CWeather {
public:
    static constexpr const char* kDropPicture = "battlesprite/rain.png";
    static constexpr const char* kSplashPicture = "battlesprite/rainpt.png";

    explicit CWeatherRain(int sceneKind) : CWeatherRain(kRain, sceneKind) {}
    ~CWeatherRain() override;

    void reset() override;
    void begin() override;
    void end() override;
    void pause() override;
    void resume() override;
    void draw(CEffectShader* shader) override;
    void update(float dt) override;
    void releaseTextures() override;

    bool paused() const { return m_paused; }
    int thunderAudioId() const { return m_thunderAudioId; }
    const ParticlePool<WeatherDrop>& drops() const { return m_drops; }
    const ParticlePool<WeatherSplash>& splashes() const { return m_splashes; }
    ParticlePool<WeatherDrop>& drops() { return m_drops; }
    ParticlePool<WeatherSplash>& splashes() { return m_splashes; }
    const CEffectGeometry* splashGeometry() const { return m_splashGeometry; }

    // Texture coordinates of splash frame 0 to 5: cells of a 4 x 4 atlas.
    static void setAtlasCell(TEffectVertex (&corners)[4], int cell);

protected:
    CWeatherRain(int kind, int sceneKind);
    // Records, light, spawn timer, geometries and pictures.
    void start();
    int loopSound() const { return m_kind == kRainStorm ? 62 : 61; }

    int m_dropCount = 500;
    int m_splashCount = 100;
    int m_dropSpawnMin = 10, m_dropSpawnMax = 20;
    int m_splashSpawnMin = 10, m_splashSpawnMax = 20;
    int m_thunderAudioId = -1;
    bool m_paused = false;

private:
    void spawnTick();
    void initDrop(WeatherDrop& drop, float x, float y);
    void initSplash(WeatherSplash& splash, float x, float y);
    void rebuildGeometry();

    ParticlePool<WeatherDrop> m_drops;
    CEffectTexture* m_splashTexture = nullptr;
    CEffectGeometry* m_splashGeometry = nullptr;
    ParticlePool<WeatherSplash> m_splashes;
    std::vector<TEffectVertex> m_scratch;
};
