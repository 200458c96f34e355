#pragma once

#include <string>

#include "platform/CCApplicationProtocol.h"

namespace cocos2d {

// The run loop: after applicationDidFinishLaunching, runs one director frame per animation interval (sleeping
// the rest of each interval) until the view asks to close, then ends the director.
// The game derives its application delegate from this class and creates exactly one.
class Application : public ApplicationProtocol {
public:
    Application();
    ~Application() override;

    // nullptr before the game's application object exists.
    static Application* getInstance();

    // Returns the process exit status.
    int run();
    void setAnimationInterval(float interval) override;
    float getAnimationInterval() const { return _animationInterval; }
    Platform getTargetPlatform() override { return Platform::OS_LINUX; }

    // From the environment's locale (LC_ALL, LC_MESSAGES, LANG); English when unset or unknown.
    LanguageType getCurrentLanguage();
    // The two-letter code of that locale ("en" when unset).
    std::string getCurrentLanguageCode();

    void setResourceRootPath(const std::string& rootResDir) { _resourceRootPath = rootResDir; }
    const std::string& getResourceRootPath() const { return _resourceRootPath; }

protected:
    float _animationInterval = 1.f / 60.f;
    std::string _resourceRootPath;
};

} // namespace cocos2d
