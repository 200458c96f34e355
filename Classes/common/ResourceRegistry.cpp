/*
 * Keeps one object per type and hashed path and counts its users. A request goes through find,
 * which adds a use on a hit; on a miss the object is built and handed to store, which starts it at
 * one use. Each request is therefore to be matched by one release, and the last release deletes
 * the object. Destructors may call back into the registry, so an entry leaves the map before its
 * object is deleted.
 */
#include "common/ResourceRegistry.h"

#include <vector>

#include "common/FormatText.h"
#include "common/Hash.h"
#include "common/SpriteTexture.h"
#include "render/CEffectTexture.h"

namespace {

// An object that is neither texture class counts as geometry, so a new resource class needs its
// own test here or releaseObject will look under the wrong type.
CResourceRegistry::Type typeOf(CResourceObject* object)
{
    if (dynamic_cast<CEffectTexture*>(object))
        return CResourceRegistry::Type::Texture;
    if (dynamic_cast<CSpriteTexture*>(object))
        return CResourceRegistry::Type::SpriteTexture;
    return CResourceRegistry::Type::Geometry;
}

std::int32_t keyOf(const char* path)
{
    // A null path and an empty one give the same key.
    return static_cast<std::int32_t>(nameHash(path ? path : ""));
}

} // namespace

CResourceRegistry* CResourceRegistry::getInstance()
{
    // Created on the first call and not deleted here, so the destructor does not run for this
    // instance at program exit.
    static CResourceRegistry* instance = new CResourceRegistry();
    return instance;
}

CResourceRegistry::~CResourceRegistry()
{
    // Taken out first: a sprite texture's destructor gives its textures back to this registry.
    std::map<Key, Entry> entries;
    // With _entries empty, a release made by a destructor in the loop below finds nothing and
    // returns -1, so no object is deleted twice.
    entries.swap(_entries);
    for (auto& [key, entry] : entries)
        delete entry.object;
}

CResourceObject* CResourceRegistry::find(const Key& key)
{
    auto it = _entries.find(key);
    if (it == _entries.end())
        return nullptr;
    // A lookup is also a claim: the caller now owes a release.
    ++it->second.useCount;
    return it->second.object;
}

void CResourceRegistry::store(const Key& key, CResourceObject* object, int group)
{
    // The object carries its own key so that releaseObject can find the entry again. An entry
    // already under this key would be overwritten without deleting its object, so callers look
    // first.
    object->key = key.second;
    _entries[key] = Entry{object, group, 1};
}

CSpriteTexture* CResourceRegistry::getSpriteTexture(const char* sprPath, const char* pictureFolder, int group)
{
    const Key key{Type::SpriteTexture, keyOf(sprPath)};
    // On a hit pictureFolder and group are ignored: the entry stays in the group of its first
    // request.
    if (CResourceObject* found = find(key))
        return static_cast<CSpriteTexture*>(found);
    auto* sprite = new CSpriteTexture(sprPath, pictureFolder, group, this);
    store(key, sprite, group);
    return sprite;
}

CEffectTexture* CResourceRegistry::getEffectTexture(const char* picturePath, int group, unsigned filter, unsigned wrap)
{
    // Only the path makes the key, so filter and wrap count on the first request alone.
    const Key key{Type::Texture, keyOf(picturePath)};
    if (CResourceObject* found = find(key))
        return static_cast<CEffectTexture*>(found);
    auto* texture = new CEffectTexture();
    texture->load(picturePath ? picturePath : "", filter, wrap);
    store(key, texture, group);
    return texture;
}

std::int32_t CResourceRegistry::registerGeometry(CResourceObject* geometry, int group)
{
    if (!geometry || _entries.count(Key{Type::Geometry, geometry->key}))
        return 0;
    // The serial makes the hashed name differ per geometry: the first uses 1000, the second 1004.
    const int n = _nextSerial;
    _nextSerial += 4;
    char name[128];
    formatText(name, sizeof name, "__%d_CRefObject__%d_Name__%d__%d__", n, n, n, n);
    const std::int32_t key = keyOf(name);
    store(Key{Type::Geometry, key}, geometry, group);
    return key;
}

int CResourceRegistry::release(std::int32_t key, Type type)
{
    auto it = _entries.find(Key{type, key});
    if (it == _entries.end())
        return -1;
    // From two uses this returns 1 and keeps the entry; from one use it goes on to delete.
    if (--it->second.useCount > 0)
        return it->second.useCount;
    CResourceObject* object = it->second.object;
    _entries.erase(it);
    delete object;
    return 0;
}

int CResourceRegistry::releaseObject(CResourceObject* object)
{
    if (!object)
        return -1;
    return release(object->key, typeOf(object));
}

int CResourceRegistry::releaseGroup(int group)
{
    // Deleting a sprite texture releases its own textures, which may erase other entries: collect first, and
    // delete the sprite textures before the textures they hold.
    std::vector<Key> keys;
    for (const auto& [key, entry] : _entries)
        if (entry.groupId == group && key.first == Type::SpriteTexture)
            keys.push_back(key);
    for (const auto& [key, entry] : _entries)
        if (entry.groupId == group && key.first != Type::SpriteTexture)
            keys.push_back(key);
    int removed = 0;
    for (const Key& key : keys) {
        // Looked up again because deleting an earlier object may have erased this entry; a kept
        // iterator could dangle.
        auto it = _entries.find(key);
        if (it == _entries.end())
            continue;
        CResourceObject* object = it->second.object;
        _entries.erase(it);
        delete object;
        ++removed;
    }
    return removed;
}

int CResourceRegistry::useCount(std::int32_t key, Type type) const
{
    auto it = _entries.find(Key{type, key});
    return it == _entries.end() ? -1 : it->second.useCount;
}
