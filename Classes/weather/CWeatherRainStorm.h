#pragma once

#include "weather/CWeatherRain.h"

#include <memory>

// The rainstorm: rain with four times the drops, another looping battle sound (62) and, on the battle map,
// random thunder claps. A clap still playing when the storm ends or is destroyed is stopped, and its finish
// notice no longer reaches the storm.
class CWeatherRainStorm : public CWeatherRain {
public:
    static constexpr const char* kThunder = "sound/environment/dalei.ogg";

    explicit CWeatherRainStorm(int sceneKind);
    // Back to normal light on the battle map, the clap stopped.
    ~CWeatherRainStorm() override;

    // Also clears the paused flag a previous end left, so that a storm handed out again thunders.
    void begin() override;
    void end() override;
    void pause() override;
    void update(float dt) override;

private:
    void stopThunder();

    // The finish notice of a clap holds a weak reference: it does nothing once this storm is gone.
    std::shared_ptr<CWeatherRainStorm*> m_self;
};
