#pragma once

#include <gtest/gtest.h>

namespace cocos2d {
class GLViewHeadless;
class Scene;
} // namespace cocos2d

// Runs the director on a headless view (no window, no OpenGL) with a fixed frame size and a fresh scene.
// Each test starts from a reset director and leaves it reset.
class HeadlessDirectorTest : public ::testing::Test {
protected:
    static constexpr float kWidth = 800.f;
    static constexpr float kHeight = 600.f;
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override;
    void TearDown() override;

    // Runs n frames of dt seconds each.
    void step(int n = 1, float dt = kFrame);

    cocos2d::GLViewHeadless* view = nullptr;
    // Running from the first step on.
    cocos2d::Scene* scene = nullptr;
};
