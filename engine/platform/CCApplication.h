#pragma once

#include <string>

#include "platform/CCApplicationProtocol.h"

namespace cocos2d {

// The run loop: after applicationDidFinishLaunching, runs one director frame per animation interval (sleeping
// the rest of each interval) until the view asks to close, then ends the director.
// How long the window's loop waits after a frame. A picture that stayed the same for a while, with nothing
// being read in, means nothing on screen moves on its own: the frames that look for a change then come
// kRestingFactor times less often, and the wait ends at the first input (the view's waitForInput); a new
// picture, or pictures being read in (which a screen waits for frame by frame), bring the full rate back.
class FramePace {
public:
    static constexpr float kStillSeconds = 3.f;
    static constexpr int kRestingFactor = 4;

    // After a frame of this interval that drew (changed) or left out (unchanged) its picture, or read pictures
    // in (busy): the time until the next frame.
    float afterFrame(bool unchanged, float interval, bool busy = false);
    bool resting() const { return _stillFor >= kStillSeconds; }

private:
    float _stillFor = 0.f;
};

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
