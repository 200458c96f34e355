#pragma once

#include "weather/CWeather.h"

// Cloudy weather leaves the battle map at normal light; it draws nothing.
class CWeatherCloudy : public CWeather {
public:
    explicit CWeatherCloudy(int sceneKind) : CWeather(kCloudy, sceneKind) {}
    void begin() override { setLight(1.0f); }
    void end() override { setLight(1.0f); }
};
