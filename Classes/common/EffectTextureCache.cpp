/*
 * Keeps five separate sets of effect textures, created on first request and kept until the process
 * ends, and counts the users of what it hands out. Users pair acquire with release on the same
 * cache: the first acquire of a name loads it, later ones share that object, and the release that
 * brings the count to zero unloads and deletes it. unloadAll and reloadAll work in place, so
 * entries and handed-out pointers stay.
 */
#include "common/EffectTextureCache.h"

#include <string>

#include "common/Hash.h"
#include "render/CEffectTexture.h"

namespace {

CEffectTextureCache* cacheNumber(int n)
{
    static CEffectTextureCache* caches[5] = {};
    if (!caches[n])
        caches[n] = new CEffectTextureCache();
    return caches[n];
}

} // namespace

CEffectTextureCache* CEffectTextureCache::getBigMapCache()
{
    return cacheNumber(0);
}

CEffectTextureCache* CEffectTextureCache::getCitySceneCache()
{
    return cacheNumber(1);
}

CEffectTextureCache* CEffectTextureCache::getLeafCardCache()
{
    return cacheNumber(2);
}

CEffectTextureCache* CEffectTextureCache::getSharedCache()
{
    return cacheNumber(3);
}

CEffectTextureCache* CEffectTextureCache::getBattleMapCache()
{
    return cacheNumber(4);
}

CEffectTexture* CEffectTextureCache::acquire(const char* name, unsigned filter, unsigned wrap)
{
    const std::uint32_t key = nameHash(name ? name : "");
    // A new name gets a null entry here; slot is a reference into the map, so assigning it below
    // stores the texture.
    CEffectTexture*& slot = _textures[key];
    if (!slot) {
        slot = new CEffectTexture();
        slot->load(name ? name : "", filter, wrap);
        // release knows the texture but not its name, and finds the entry through this key.
        slot->key = static_cast<std::int32_t>(key);
    }
    ++slot->useCount;
    return slot;
}

void CEffectTextureCache::release(CEffectTexture* texture)
{
    if (!texture || --texture->useCount > 0)
        return;
    auto it = _textures.find(static_cast<std::uint32_t>(texture->key));
    // A texture of another cache, or one left over from clear(), is not ours to delete.
    if (it == _textures.end() || it->second != texture)
        return;
    _textures.erase(it);
    texture->unload();
    delete texture;
}

void CEffectTextureCache::clear()
{
    for (auto& [key, texture] : _textures) {
        texture->unload();
        delete texture;
    }
    _textures.clear();
}

void CEffectTextureCache::unloadAll()
{
    for (auto& [key, texture] : _textures)
        texture->unload();
}

void CEffectTextureCache::reloadAll()
{
    for (auto& [key, texture] : _textures)
        texture->reload();
}
