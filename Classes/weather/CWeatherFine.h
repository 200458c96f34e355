#pragma once

#include "weather/CWeather.h"

// Fine weather brightens the battle map while it lasts; it draws nothing.
class CWeatherFine : public CWeather {
public:
    explicit CWeatherFine(int sceneKind) : CWeather(kFine, sceneKind) {}
    void begin() override { setLight(1.3f); }
    void end() override { setLight(1.0f); }
};
