// The sample capital's city scene drawn on a real GL context: the landscape and the city picture of the
// background drawer, the plates and walkers over them, in spring and in summer (the same picture, brightened
// by a fifth). One pixel of a patch nothing covers proves the tint.
#include <gtest/gtest.h>

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "city/CBKLayoutDrawer.h"
#include "city/CCityScence.h"
#include "city/CFGLayoutDrawer.h"
#include "world/CampaignInPlay.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "launch/StartupTables.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <memory>

using namespace cocos2d;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

// The patch's colour in the generated city pictures, and where it lies in the scene (1920 x 1080, y up).
const Color4B kPatch(150, 100, 60, 255);
constexpr float kPatchX = 1104;
constexpr float kPatchY = 648;

class CitySceneRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderharness::startSampleCampaign());
        capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
        ASSERT_NE(capital, nullptr);
        scene = std::make_unique<CCityScence>();
        scene->loadWalkerTable();
        view = Scene::create();
        view->retain();
        holder = Node::create();
        view->addChild(holder);
    }
    void TearDown() override
    {
        scene->clearScene();
        scene.reset();
        if (CFGLayoutDrawer* fg = CFGLayoutDrawer::getInstance())
            fg->stopWeather();
        view->release();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    Image* shoot(int month, const char* name)
    {
        campaignInPlay().month = month;
        scene->buildScene(holder, capital);
        // The season's weather would fall over the picture: the check reads the picture alone.
        CFGLayoutDrawer::getInstance()->stopWeather();
        return renderharness::renderScene(view, name);
    }
    // The window pixel of a scene point.
    Color4B sceneColour(Image* shot, float x, float y) const
    {
        const float s = scene->sceneRoot()->getScale();
        return pixelAt(shot, static_cast<int>(x * s), static_cast<int>(y * s));
    }

    CCity* capital = nullptr;
    std::unique_ptr<CCityScence> scene;
    Scene* view = nullptr;
    Node* holder = nullptr;
};

TEST_F(CitySceneRender, SpringAndSummerShowTheCapitalWithTheSeasonsTint)
{
    Image* spring = shoot(2, "city_scene_spring");
    ASSERT_NE(spring, nullptr);
    ASSERT_NE(scene->sceneRoot(), nullptr);
    const Color4B patch = sceneColour(spring, kPatchX, kPatchY);
    EXPECT_TRUE(renderharness::near(patch, kPatch, 6)) << "spring patch " << describe(patch);
    // Outside the city's mask the landscape shows, not the picture's black surround.
    const Color4B land = sceneColour(spring, 120, 540);
    EXPECT_GT(land.r + land.g + land.b, 150) << "landscape " << describe(land);
    EXPECT_FALSE(renderharness::near(land, kPatch, 20));
    // The square's plate is drawn over the picture where the position file puts it for the capital's level.
    Node* square = CCityScence::findTagged(scene->sceneRoot(), 2006);
    ASSERT_NE(square, nullptr);
    const Vec2 at = square->getParent()->convertToWorldSpace(square->getPosition() + Vec2(-64, 16));
    const Color4B plate = pixelAt(spring, static_cast<int>(at.x), static_cast<int>(at.y));
    EXPECT_TRUE(renderharness::near(plate, Color4B(96, 62, 34, 255), 12)) << "plate " << describe(plate);
    spring->release();

    Image* summer = shoot(5, "city_scene_summer");
    ASSERT_NE(summer, nullptr);
    EXPECT_EQ(CBKLayoutDrawer::getInstance()->cityPicture(),
              "cityscence/city/city_" + std::to_string(capital->dim) + "_0.jpg");
    const Color4B bright = sceneColour(summer, kPatchX, kPatchY);
    EXPECT_TRUE(renderharness::near(bright, Color4B(180, 120, 72, 255), 6)) << "summer patch " << describe(bright);
    summer->release();
}

} // namespace
