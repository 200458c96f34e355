#pragma once

#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "common/GlobalNode.h"
#include "GameRuleLinks.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"

// A render test over the sample campaign in a scene of its own, which holds the shared top layer. Afterwards the
// world, the open-screen stack and the style tables are reset; a test destroys its own screens first and then
// calls this TearDown.
class SampleSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderharness::startSampleCampaign());
        scene = cocos2d::Scene::create();
        scene->retain();
        CPublicLayer::getInstance()->moveToScene(scene);
    }
    void TearDown() override
    {
        if (scene)
            scene->release();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    // The screens' own steps, their actions and the game clock, as the frames of so many seconds move them.
    static void runFrames(float seconds)
    {
        constexpr float kFrame = 1.0f / 30;
        for (float t = 0; t < seconds; t += kFrame) {
            CGlobalNode::getInstance()->update(kFrame);
            cocos2d::Director::getInstance()->getScheduler()->update(kFrame);
        }
    }
    cocos2d::Scene* scene = nullptr;
    // The work types' rules and the attack power answer, as the game's start-up installs them.
    GameRuleLinks ruleLinks;
};
