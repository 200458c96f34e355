/*
 * Holds references to be released later, in pools kept on a stack owned by PoolManager. A pool
 * pushes itself when constructed and pops the top when destroyed, so pools must be destroyed in
 * the reverse order of their creation.
 */
#include "base/CCAutoreleasePool.h"

#include <algorithm>

#include "base/CCRef.h"

namespace cocos2d {

AutoreleasePool::AutoreleasePool() : AutoreleasePool(std::string()) {}

AutoreleasePool::AutoreleasePool(const std::string& name) : _name(name)
{
    _managedObjects.reserve(150);
    PoolManager::getInstance()->push(this);
}

AutoreleasePool::~AutoreleasePool()
{
    clear();
    PoolManager::getInstance()->pop();
}

// Does not retain: the pool takes over a reference the object already has. An object added twice
// is released twice.
void AutoreleasePool::addObject(Ref* object) { _managedObjects.push_back(object); }

void AutoreleasePool::clear()
{
    _isClearing = true;
    // Releasing may autorelease new objects into this pool; those wait for the next clear.
    std::vector<Ref*> releasings;
    releasings.swap(_managedObjects);
    for (Ref* obj : releasings) {
        obj->release();
    }
    _isClearing = false;
}

bool AutoreleasePool::contains(Ref* object) const
{
    return std::find(_managedObjects.begin(), _managedObjects.end(), object) != _managedObjects.end();
}

namespace {
PoolManager* s_poolManager = nullptr;
}

PoolManager* PoolManager::getInstance()
{
    if (s_poolManager == nullptr) {
        // The pointer is set before the pool is created because the pool's constructor calls
        // getInstance again; the stack then keeps the pool.
        s_poolManager = new PoolManager();
        // The bottom pool lives as long as the manager.
        new AutoreleasePool("cocos2d autorelease pool");
    }
    return s_poolManager;
}

void PoolManager::destroyInstance()
{
    // Pools call getInstance while being deleted, so the pointer may be cleared only afterwards.
    delete s_poolManager;
    s_poolManager = nullptr;
}

PoolManager::PoolManager() { _releasePoolStack.reserve(10); }

PoolManager::~PoolManager()
{
    while (!_releasePoolStack.empty()) {
        AutoreleasePool* pool = _releasePoolStack.back();
        delete pool; // pops itself
    }
}

AutoreleasePool* PoolManager::getCurrentPool() const { return _releasePoolStack.back(); }

bool PoolManager::isObjectInPools(Ref* object) const
{
    for (const AutoreleasePool* pool : _releasePoolStack) {
        if (pool->contains(object)) return true;
    }
    return false;
}

void PoolManager::push(AutoreleasePool* pool) { _releasePoolStack.push_back(pool); }

void PoolManager::pop() { _releasePoolStack.pop_back(); }

} // namespace cocos2d
