#pragma once

#include "2d/CCLayer.h"
#include "gui/framework/CMouseProtocol.h"

#include <memory>
#include <string>
#include <vector>

namespace cocos2d {
class ProgressTimer;
class Scene;
class Texture2D;
} // namespace cocos2d

// What the sheet loads of one caching screen report. Kept apart from the screen and shared with every
// pending load, so a load that completes after the screen is gone still counts and adds its frames without
// touching the screen.
struct TCachingLoads {
    int loaded = 0;
    int total = 0;
    bool allLoaded = false;
};

// The caching screen: the game logo while the engine loads the shared sprite sheets; a hidden progress value
// climbs 0.6 a tick, jumps 40 once when every sheet is in, and at 95 the title menu follows. No input.
class LoadingCachingUI : public cocos2d::Layer, public CMouseProtocol {
public:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kClimb = 0.6f;
    static constexpr float kBoost = 40.f;
    static constexpr float kSwitchAt = 95.f;
    static constexpr int kElementSheets = 38;

    static cocos2d::Scene* createScene();
    static LoadingCachingUI* create();

    // The 41 sheet names in load order (the three language sheets with the language code).
    static std::vector<std::string> sheetNames();
    // The sheet description of the index-th name: element, city-area or city-line folder by position.
    static std::string sheetDescription(const std::vector<std::string>& names, int index);

    bool init() override;
    void startLoading(float dt = 0.f);
    void tickProgress(float dt);

    float progress() const;
    bool hasSwitched() const { return m_switched; }
    const std::shared_ptr<TCachingLoads>& loads() const { return m_loads; }

protected:
    LoadingCachingUI() = default;

private:
    // Runs on the main thread when the engine delivers one sheet's texture, loaded or not.
    static void onPictureLoaded(const std::shared_ptr<TCachingLoads>& loads, const std::vector<std::string>& names,
                                int index, cocos2d::Texture2D* texture);

    cocos2d::ProgressTimer* m_progress = nullptr;
    std::shared_ptr<TCachingLoads> m_loads;
    bool m_switched = false;
};
