#pragma once

#include "weather/WeatherServices.h"

#include <array>
#include <string>
#include <vector>

// Records what the weathers ask of the battle sounds and of the battle layer's light, installed for the
// fixture's life and put back afterwards.
class RecordingWeatherSounds : public IWeatherSounds {
public:
    struct Call {
        std::string what; // "play", "stop", "effect", "stopEffect"
        int value = 0;    // the sound number or audio id
        bool loop = false;
    };

    RecordingWeatherSounds() : m_previous(setWeatherSounds(this)) {}
    ~RecordingWeatherSounds() override { setWeatherSounds(m_previous); }

    void playBattleSound(int sound, bool loop) override { calls.push_back({"play", sound, loop}); }
    void stopBattleSound(int sound) override { calls.push_back({"stop", sound, false}); }
    int playEffect(const std::string& path, Finished finished) override
    {
        effects.push_back(path);
        pending.push_back(std::move(finished));
        calls.push_back({"effect", nextId, false});
        return nextId;
    }
    void stopEffect(int audioId) override { calls.push_back({"stopEffect", audioId, false}); }

    std::vector<Call> calls;
    std::vector<std::string> effects;
    // The finish notices of the effects played, for the test to deliver.
    std::vector<Finished> pending;
    int nextId = 7;

private:
    IWeatherSounds* m_previous;
};

class RecordingWeatherLight : public IWeatherLight {
public:
    RecordingWeatherLight() : m_previous(setWeatherLight(this)) {}
    ~RecordingWeatherLight() override { setWeatherLight(m_previous); }
    void setLightColour(float red, float green, float blue, float alpha) override
    {
        colour = {red, green, blue, alpha};
        ++writes;
    }
    std::array<float, 4> colour{1, 1, 1, 1};
    int writes = 0;

private:
    IWeatherLight* m_previous;
};
