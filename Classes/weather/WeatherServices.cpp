/*
 * Connects the weathers to the game through two replaceable pointers and a few lookups. A light or
 * sound object installed by a setter is used from the next call on; without installed sounds a
 * built-in object backed by SoundManager serves instead, while a missing light stays null for the
 * caller to check. The pointers own nothing, so an installed object must live until it is
 * replaced.
 */
#include "weather/WeatherServices.h"

#include "common/EffectTextureCache.h"
#include "common/GameRandom.h"
#include "common/SoundManager.h"
#include "render/CGeometryRegistry.h"

#include <cstdio>
#include <map>

namespace {

// The battle sounds the weathers loop, by number, until the battle's own sound table takes them over.
class GameWeatherSounds : public IWeatherSounds {
public:
    void playBattleSound(int sound, bool loop) override
    {
        const char* file = sound == 61 ? "smallrain.ogg" : sound == 62 ? "franticrain.ogg" : nullptr;
        if (!file)
            return;
        // A loop of the same number is stopped first; otherwise its id would be overwritten below
        // and it could no longer be stopped here.
        stopBattleSound(sound);
        char path[64];
        std::snprintf(path, sizeof path, "sound/newbattlemusic/%s", file);
        const int id = SoundManager::getInstance()->playEffect(path, loop);
        if (id > 0)
            m_playing[sound] = id;
    }
    void stopBattleSound(int sound) override
    {
        auto found = m_playing.find(sound);
        if (found == m_playing.end())
            return;
        SoundManager::getInstance()->stopSound(found->second);
        m_playing.erase(found);
    }
    int playEffect(const std::string& path, Finished finished) override
    {
        return SoundManager::getInstance()->playEffect(path, false, [finished](int id, const std::string&) {
            // Calling an empty std::function throws; with this test a caller may pass no notice.
            if (finished)
                finished(id);
        });
    }
    void stopEffect(int audioId) override { SoundManager::getInstance()->stopSound(audioId); }

private:
    std::map<int, int> m_playing;
};

IWeatherLight* g_light = nullptr;
IWeatherSounds* g_sounds = nullptr;

} // namespace

IWeatherLight* setWeatherLight(IWeatherLight* light)
{
    IWeatherLight* previous = g_light;
    g_light = light;
    return previous;
}

IWeatherLight* weatherLight()
{
    return g_light;
}

IWeatherSounds* setWeatherSounds(IWeatherSounds* sounds)
{
    IWeatherSounds* previous = g_sounds;
    g_sounds = sounds;
    return previous;
}

IWeatherSounds& weatherSounds()
{
    static GameWeatherSounds game;
    return g_sounds ? *g_sounds : game;
}

CGeometryRegistry* weatherGeometries(int sceneKind)
{
    if (sceneKind == 0)
        return getBattleMapGeometries();
    return sceneKind == 1 ? getBigMapGeometries() : getCitySceneGeometries();
}

CEffectTextureCache* weatherTextures(int sceneKind)
{
    if (sceneKind == 0)
        return CEffectTextureCache::getBattleMapCache();
    return sceneKind == 1 ? CEffectTextureCache::getBigMapCache() : CEffectTextureCache::getCitySceneCache();
}

int visualRandomRange(int low, int high)
{
    // The range 1 to 3 gives 1 or 2; the range 1 to 2 gives only 1.
    return low + crtRandomBelow(high - low);
}

// Both bounds must have the same type: a mix of int and float fits neither overload better and
// does not compile.
float visualRandomRange(float low, float high)
{
    return crtRandomFloatRange(low, high);
}
