#pragma once

// The weather objects of the battle map as the layer and the object pool handle them: a kind, a reset that
// puts live particles back, and begin and stop. The particles and their drawing belong to the weather
// effects, which take these classes over.

class CWeather {
public:
    explicit CWeather(int kind) : m_kind(kind) {}
    virtual ~CWeather() = default;
    CWeather(const CWeather&) = delete;
    CWeather& operator=(const CWeather&) = delete;

    virtual void reset()
    {
        m_liveParticles = 0;
        m_running = 0;
    }
    virtual void begin() { m_running = 1; }
    virtual void stop() { m_running = 0; }

    int kind() const { return m_kind; }

    int m_liveParticles = 0;
    int m_running = 0;
    // Set while the map object pool holds it; a second release is refused.
    bool m_inPool = false;

private:
    int m_kind;
};

#define VARKELM_BATTLE_WEATHER(Name)                                                                                   \
    class Name : public CWeather {                                                                                     \
    public:                                                                                                            \
        explicit Name(int kind) : CWeather(kind) {}                                                                    \
    };

VARKELM_BATTLE_WEATHER(CWeatherFine)
VARKELM_BATTLE_WEATHER(CWeatherCloudy)
VARKELM_BATTLE_WEATHER(CWeatherFog)
VARKELM_BATTLE_WEATHER(CWeatherRain)
VARKELM_BATTLE_WEATHER(CWeatherRainStorm)
VARKELM_BATTLE_WEATHER(CWeatherSnow)

#undef VARKELM_BATTLE_WEATHER

// A new weather object of the battle map for the kind (0, 6 and 7 fine); null above 7.
inline CWeather* createBattleWeather(int kind)
{
    switch (kind) {
    case 1:
        return new CWeatherCloudy(kind);
    case 2:
        return new CWeatherFog(kind);
    case 3:
        return new CWeatherRain(kind);
    case 4:
        return new CWeatherRainStorm(kind);
    case 5:
        return new CWeatherSnow(kind);
    case 0:
    case 6:
    case 7:
        return new CWeatherFine(kind);
    default:
        return nullptr;
    }
}
