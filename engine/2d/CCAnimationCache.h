#pragma once

#include <string>
#include <unordered_map>

namespace cocos2d {

class Animation;

// Animations by name, kept (retained) until removed.
class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    void addAnimation(Animation* animation, const std::string& name);
    void removeAnimation(const std::string& name);
    // Not retained for the caller; null when unknown.
    Animation* getAnimation(const std::string& name);

private:
    AnimationCache() = default;
    ~AnimationCache();

    std::unordered_map<std::string, Animation*> _animations;
};

} // namespace cocos2d
