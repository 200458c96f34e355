#pragma once

#include "render/CEffectGeometry.h"
#include "weather/CWeather.h"
#include "weather/ParticlePool.h"

#include <string>
#include <vector>

// One flake, petal or leaf: a square cut from a 4 x 4 atlas, drifting down and sideways.
struct WeatherFlake {
    float x = 0, y = 0;
    float dirX = 0, dirY = 0;
    float unused = 0;
    float speed = 0;
    TEffectVertex corners[4];
};

// Snow, and with other settings falling petals and dead leaves: one geometry of flakes, drawn in one call.
// On the battle map it dims the light.
class CWeatherSnow : public CWeather {
public:
    // The settings of one kind; integer and float ranges exclude their upper bound.
    struct Settings {
        const char* picture;
        int records;
        int spawnMin, spawnMax;
        float xMin, xMax, yMin, yMax;
        float sizeMin, sizeMax;
        float dirXMin, dirXMax, dirYMin, dirYMax;
        float alphaMin, alphaMax;
        float speedMin, speedMax;
        int frameMin, frameMax;
    };
    static const Settings kSnow;

    explicit CWeatherSnow(int sceneKind) : CWeatherSnow(kSnow, CWeather::kSnow, sceneKind) {}

    void reset() override { m_flakes.resetAll(); }
    void begin() override;
    void end() override { setLight(1.0f); }
    void draw(CEffectShader* shader) override;
    void update(float dt) override;

    const Settings& settings() const { return m_settings; }
    const ParticlePool<WeatherFlake>& flakes() const { return m_flakes; }
    // Sets a flake up at (x, y) with the kind's random size, direction, alpha, speed and frame.
    void initFlake(WeatherFlake& flake, float x, float y) const;

protected:
    CWeatherSnow(const Settings& settings, int kind, int sceneKind);

private:
    void rebuildGeometry();

    Settings m_settings;
    std::string m_textureName;
    ParticlePool<WeatherFlake> m_flakes;
    std::vector<TEffectVertex> m_scratch;
};

// Falling petals, in the city scene in spring.
class CWeatherPetalRain : public CWeatherSnow {
public:
    static const Settings kPetals;
    explicit CWeatherPetalRain(int sceneKind) : CWeatherSnow(kPetals, CWeather::kPetals, sceneKind) {}
};

// Falling dead leaves, in the city scene in autumn.
class CWeatherDeadLeafRain : public CWeatherSnow {
public:
    static const Settings kDeadLeaves;
    explicit CWeatherDeadLeafRain(int sceneKind) : CWeatherSnow(kDeadLeaves, CWeather::kDeadLeaves, sceneKind) {}
};
