#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

class CResourceObject;
class CEffectTexture;
class CSpriteTexture;

// Shared drawing resources of the card table, held once per type and key, counted by their users and tagged
// with a group so that a closing screen can release all of its own at once. Requests never fail.
class CResourceRegistry {
public:
    enum class Type { Texture, SpriteTexture, Geometry };

    static CResourceRegistry* getInstance();

    CSpriteTexture* getSpriteTexture(const char* sprPath, const char* pictureFolder, int group);
    CEffectTexture* getEffectTexture(const char* picturePath, int group, unsigned filter, unsigned wrap);
    // 0 when the geometry is already registered; else its new key.
    std::int32_t registerGeometry(CResourceObject* geometry, int group);

    // -1 when absent; 0 when the object was deleted; else the remaining use count.
    int release(std::int32_t key, Type type);
    int releaseObject(CResourceObject* object);
    // Deletes every entry of the group whatever its count; the number removed.
    int releaseGroup(int group);

    size_t size() const { return _entries.size(); }
    // The use count of an entry, or -1.
    int useCount(std::int32_t key, Type type) const;

    CResourceRegistry() = default;
    ~CResourceRegistry();
    CResourceRegistry(const CResourceRegistry&) = delete;
    CResourceRegistry& operator=(const CResourceRegistry&) = delete;

private:
    struct Entry {
        CResourceObject* object = nullptr;
        int groupId = 0;
        int useCount = 0;
    };
    using Key = std::pair<Type, std::int32_t>;

    CResourceObject* find(const Key& key);
    void store(const Key& key, CResourceObject* object, int group);

    std::map<Key, Entry> _entries;
    int _nextSerial = 1000;
};
