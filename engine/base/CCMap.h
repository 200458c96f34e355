/*
 * Wraps an unordered_map and keeps reference counts in step with its contents: insert and copying
 * retain, while erasing, clearing and destruction release. Moves transfer the pointers together
 * with their references. Releasing can run a destructor that reaches back into the same map, which
 * is why the order of table changes and releases matters here.
 */
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/ccMacros.h"

namespace cocos2d {

// A hash map from keys to reference-counted objects; it holds one reference to each value.
template <class K, class V>
class Map {
public:
    using RefMap = std::unordered_map<K, V>;
    using iterator = typename RefMap::iterator;
    using const_iterator = typename RefMap::const_iterator;

    Map() = default;
    Map(const Map& other) : _data(other._data) { addRefForAllObjects(); }
    // No retain is needed, because the references travel with the pointers.
    Map(Map&& other) noexcept : _data(std::move(other._data)) {}
    ~Map() { clear(); }
    Map& operator=(const Map& other)
    {
        if (this != &other) {
            // The copy retains the new values before the swap; its destructor then releases the
            // old ones, after this map already holds its new content.
            Map copy(other);
            _data.swap(copy._data);
        }
        return *this;
    }
    Map& operator=(Map&& other) noexcept
    {
        if (this != &other) {
            clear();
            _data = std::move(other._data);
        }
        return *this;
    }

    iterator begin() { return _data.begin(); }
    const_iterator begin() const { return _data.begin(); }
    iterator end() { return _data.end(); }
    const_iterator end() const { return _data.end(); }
    const_iterator cbegin() const { return _data.cbegin(); }
    const_iterator cend() const { return _data.cend(); }

    void reserve(size_t capacity) { _data.reserve(capacity); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }

    std::vector<K> keys() const
    {
        std::vector<K> result;
        result.reserve(_data.size());
        for (const auto& kv : _data) result.push_back(kv.first);
        return result;
    }
    // Scans the whole map, since one object may be held under several keys.
    std::vector<K> keys(V object) const
    {
        std::vector<K> result;
        for (const auto& kv : _data) {
            if (kv.second == object) result.push_back(kv.first);
        }
        return result;
    }

    // nullptr when the key is absent.
    V at(const K& key) const
    {
        auto it = _data.find(key);
        // The null result is unambiguous for values added by insert, which refuses null.
        return it == _data.end() ? nullptr : it->second;
    }
    const_iterator find(const K& key) const { return _data.find(key); }
    iterator find(const K& key) { return _data.find(key); }

    // Replaces (and releases) any value held under the key.
    void insert(const K& key, V object)
    {
        CCASSERT(object != nullptr, "a Map holds no null object");
        if (object == nullptr) return;
        // Retaining comes before erase so that inserting the same object under its own key is
        // harmless: a count of 1 goes to 2, back to 1, and never reaches 0.
        object->retain();
        erase(key);
        _data.emplace(key, object);
    }
    iterator erase(const_iterator position)
    {
        position->second->release();
        return _data.erase(position);
    }
    size_t erase(const K& key)
    {
        auto it = _data.find(key);
        if (it == _data.end()) return 0;
        V value = it->second;
        // The entry is gone before the release, so a destructor triggered by it no longer finds
        // this value here.
        _data.erase(it);
        value->release();
        return 1;
    }
    void erase(const std::vector<K>& keys)
    {
        for (const auto& key : keys) erase(key);
    }
    void clear()
    {
        RefMap old;
        // Swapping first means destructors run by the releases see an empty map and cannot disturb
        // the loop.
        old.swap(_data);
        for (auto& kv : old) kv.second->release();
    }

private:
    void addRefForAllObjects()
    {
        for (auto& kv : _data) kv.second->retain();
    }

    RefMap _data;
};

} // namespace cocos2d
