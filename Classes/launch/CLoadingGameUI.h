#pragma once

#include "2d/CCLayer.h"

#include <string>

namespace cocos2d {
class Scene;
}

// The loading screen: an animation and a tip while the world's screens are made and the camps join the turn
// loop, in three timed steps (0.3 s, 1.0 s, 0.1 s), then the hand-over to the world.
class CLoadingGameUI : public cocos2d::Layer {
public:
    static constexpr float kCountDelay = 0.3f;
    static constexpr float kWorldDelay = 1.0f;
    static constexpr float kHandOverDelay = 0.1f;

    static cocos2d::Scene* createScene();
    static CLoadingGameUI* create();

    // The city-scene frame list counted by the first step.
    static std::string citySceneListFile();

    bool init() override;
    void countLoadingSteps(float dt = 0.f);
    void initWorld(float dt = 0.f);
    void handOver(float dt = 0.f);

    int stepTotal() const { return m_stepTotal; }

protected:
    CLoadingGameUI() = default;

private:
    int m_stepTotal = 0;
    int m_stepsDone = 0;
};
