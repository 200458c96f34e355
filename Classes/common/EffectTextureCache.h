#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

class CEffectTexture;

// Shares effect textures within one display context: a file is loaded once, handed out with a use count and
// unloaded when its last user gives it back. Keys are nameHash of the file name.
class CEffectTextureCache {
public:
    static CEffectTextureCache* getBigMapCache();
    static CEffectTextureCache* getCitySceneCache();
    static CEffectTextureCache* getLeafCardCache();
    static CEffectTextureCache* getSharedCache();
    static CEffectTextureCache* getBattleMapCache();

    // Never null; the modes of the first request of a name stay.
    CEffectTexture* acquire(const char* name, unsigned filter, unsigned wrap);
    void release(CEffectTexture* texture);
    void clear();
    void unloadAll();
    void reloadAll();

    size_t size() const { return _textures.size(); }

private:
    std::map<std::uint32_t, CEffectTexture*> _textures;
};
