/*
 * Keeps one process-wide map from names to animations, made on first use and holding one reference
 * to each entry until it is replaced, removed or the cache is destroyed.
 */
#include "2d/CCAnimationCache.h"

#include "2d/CCAnimation.h"

namespace cocos2d {

namespace {
AnimationCache* g_instance = nullptr;
}

AnimationCache* AnimationCache::getInstance()
{
    if (!g_instance)
        g_instance = new AnimationCache();
    return g_instance;
}

void AnimationCache::destroyInstance()
{
    delete g_instance;
    // Lets a later getInstance start with a fresh, empty cache.
    g_instance = nullptr;
}

AnimationCache::~AnimationCache()
{
    for (auto& [name, animation] : _animations)
        animation->release();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    if (!animation)
        return;
    // Retained before the old entry is released, so adding the same animation under its own name
    // again keeps it alive.
    animation->retain();
    auto it = _animations.find(name);
    if (it != _animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        _animations.emplace(name, animation);
    }
}

void AnimationCache::removeAnimation(const std::string& name)
{
    auto it = _animations.find(name);
    if (it == _animations.end())
        return;
    it->second->release();
    _animations.erase(it);
}

Animation* AnimationCache::getAnimation(const std::string& name)
{
    auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

} // namespace cocos2d
