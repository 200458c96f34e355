#pragma once

#include <functional>
#include <string>

class CEffectTextureCache;
class CGeometryRegistry;

// What the weathers reach outside themselves: the battle layer's light colour, the battle's looping sounds and
// the thunder clap, the scene's registry and texture cache, and the visual random numbers. The battle layer
// and the battle sounds live above this layer and install themselves here; tests install recording doubles.

// The battle layer as the weathers see it: the colour with which everything it draws is tinted.
class IWeatherLight {
public:
    virtual ~IWeatherLight() = default;
    virtual void setLightColour(float red, float green, float blue, float alpha) = 0;
};

// The sounds of the weathers: battle sounds by number (61 light rain, 62 heavy rain) and one-off effects.
class IWeatherSounds {
public:
    using Finished = std::function<void(int audioId)>;
    virtual ~IWeatherSounds() = default;
    virtual void playBattleSound(int sound, bool loop) = 0;
    virtual void stopBattleSound(int sound) = 0;
    // The audio id; 0 when effects are muted, -1 when the file cannot be played. finished is called once
    // when the sound ends by itself, never after stopEffect.
    virtual int playEffect(const std::string& path, Finished finished) = 0;
    virtual void stopEffect(int audioId) = 0;
};

// The installed light (null: no battle layer) and sounds (never null: the game's sound manager unless a
// double is installed); each setter returns what it replaces.
IWeatherLight* setWeatherLight(IWeatherLight* light);
IWeatherLight* weatherLight();
IWeatherSounds* setWeatherSounds(IWeatherSounds* sounds);
IWeatherSounds& weatherSounds();

// The registry and texture cache of a scene kind: 0 battle map, 1 big map, any other the city scene.
CGeometryRegistry* weatherGeometries(int sceneKind);
CEffectTextureCache* weatherTextures(int sceneKind);

// Visual draws of the weathers, all from the C library generator, never from the game's: a weather's
// particles must not move the sequence a battle's rules draw from. Upper bounds excluded.
int visualRandomRange(int low, int high);
float visualRandomRange(float low, float high);
