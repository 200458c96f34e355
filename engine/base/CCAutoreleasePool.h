#pragma once

#include <string>
#include <vector>

namespace cocos2d {

class Ref;

// Objects handed over by Ref::autorelease; each is released once when the
// pool is cleared (the director clears the current pool every frame).
class AutoreleasePool {
public:
    // Creates a pool and makes it the current one until it is destroyed.
    AutoreleasePool();
    explicit AutoreleasePool(const std::string& name);
    ~AutoreleasePool();

    void addObject(Ref* object);
    void clear();
    bool contains(Ref* object) const;
    bool isClearing() const { return _isClearing; }
    size_t size() const { return _managedObjects.size(); }

private:
    std::vector<Ref*> _managedObjects;
    std::string _name;
    bool _isClearing = false;
};

// The stack of pools; the top one receives autoreleased objects.
class PoolManager {
public:
    static PoolManager* getInstance();
    static void destroyInstance();

    AutoreleasePool* getCurrentPool() const;
    bool isObjectInPools(Ref* object) const;

private:
    friend class AutoreleasePool;
    PoolManager();
    ~PoolManager();
    void push(AutoreleasePool* pool);
    void pop();

    std::vector<AutoreleasePool*> _releasePoolStack;
};

} // namespace cocos2d
