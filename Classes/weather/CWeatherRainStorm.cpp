/*
 * Runs the rain simulation with larger pools and batches and adds thunder, started at random from
 * update. m_thunderAudioId links the steps: -1 lets update start a clap, and the finish notice
 * sets it back to -1. The notice reaches the storm through the m_self token, which stopThunder
 * replaces.
 */
#include "weather/CWeatherRainStorm.h"

#include "weather/WeatherServices.h"

CWeatherRainStorm::CWeatherRainStorm(int sceneKind)
    : CWeatherRain(kRainStorm, sceneKind), m_self(std::make_shared<CWeatherRainStorm*>(this))
{
    // Set before the first begin, which fixes the pool sizes.
    m_dropCount = 2000;
    m_splashCount = 200;
    m_dropSpawnMin = 100;
    m_dropSpawnMax = 150;
    m_splashSpawnMin = 20;
    m_splashSpawnMax = 60;
    setLight(0.8f);
}

CWeatherRainStorm::~CWeatherRainStorm()
{
    setLight(1.0f);
    stopThunder();
}

void CWeatherRainStorm::stopThunder()
{
    // A new token: notices of the clap being stopped find theirs expired.
    m_self = std::make_shared<CWeatherRainStorm*>(this);
    if (m_thunderAudioId > 0)
        weatherSounds().stopEffect(m_thunderAudioId);
}

void CWeatherRainStorm::begin()
{
    if (onBattleMap()) {
        m_paused = false;
        m_thunderAudioId = -1;
        weatherSounds().playBattleSound(loopSound(), true);
    }
    start();
}

void CWeatherRainStorm::end()
{
    if (onBattleMap()) {
        // Keeps an ended storm from thundering if update still runs, since the id is -1 again.
        m_paused = true;
        weatherSounds().stopBattleSound(loopSound());
        stopThunder();
        m_thunderAudioId = -1;
    }
    setLight(1.0f);
}

void CWeatherRainStorm::pause()
{
    m_paused = true;
    // The id stays held: a storm paused during a clap thunders no more.
    if (m_thunderAudioId != -1)
        stopThunder();
}

void CWeatherRainStorm::update(float dt)
{
    // Twenty of 10000 values, or 0.2 percent per update: at 60 updates a second about one clap in
    // 8 seconds of waiting.
    if (onBattleMap() && !m_paused && m_thunderAudioId == -1 && visualRandomRange(0, 10000) < 20) {
        std::weak_ptr<CWeatherRainStorm*> self = m_self;
        m_thunderAudioId = weatherSounds().playEffect(kThunder, [self](int) {
            if (auto storm = self.lock())
                (*storm)->m_thunderAudioId = -1;
        });
    }
    CWeatherRain::update(dt);
}
