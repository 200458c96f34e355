#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "map/IBattleDeployment.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// A layout that stays in its tile-choosing phase, so the deployment grids show.
class WaitingLayout : public IBattleDeployment {
public:
    void Start(CMapLayer*, const TDeploymentStart&) override {}
    bool Update(float) override { return false; }
    void Stop() override {}
};

class BattleMapRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath("res");
        previousLayer = CurrentMapLayer();
        savedCamera = battleCamera();
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        layer->init(); // without a battle screen the widgets stay unbound; the map draws all the same
        layer->ResetUnitIdPools(0);
        layer->Init("bkfield1.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        SetCurrentMapLayer(previousLayer);
        battleCamera() = savedCamera;
        FileUtils::getInstance()->setSearchPaths(paths);
    }
    void addUnits()
    {
        for (int n = 0; n < 8; ++n) {
            auto* unit = new CBattleUnit(layer->GetTileManager());
            unit->m_side = n % 2;
            unit->m_category = 1;
            unit->m_unitId = 1000 + n;
            layer->AddUnitSprite(unit, 6 + n, n % 2 ? 4 : 19);
        }
        CBattleMap::getInstance()->RefreshUnits();
    }
    Image* render(const char* name)
    {
        Scene* scene = Scene::create();
        scene->addChild(layer);
        Image* image = renderharness::renderScene(scene, name);
        layer->removeFromParent(); // the reference of new stays, for the tear-down's delete
        return image;
    }

    std::vector<std::string> paths;
    IMapLayerQueries* previousLayer = nullptr;
    TBattleCamera savedCamera;
    CMapLayer* layer = nullptr;
};

// Whether a pixel of the colour lies in the rectangle (image rows count from the bottom).
bool anyPixel(Image* image, int x0, int y0, int x1, int y1, const Color4B& colour, int tolerance)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (near(pixelAt(image, x, y), colour, tolerance))
                return true;
    return false;
}

// Mostly grass over the field, and the minimap's frame, tiles and markers in the lower right corner.
void expectFieldAndMinimap(Image* image)
{
    int green = 0;
    int seen = 0;
    for (int y = 100; y < 240; y += 3) {
        for (int x = 0; x < 200; x += 3) {
            const Color4B c = pixelAt(image, x, y);
            green += c.g > c.r + 20 && c.g > c.b + 20 ? 1 : 0;
            ++seen;
        }
    }
    EXPECT_GT(green * 2, seen) << "the field's grass: " << green << " of " << seen;
    EXPECT_TRUE(anyPixel(image, 190, 0, 320, 90, Color4B(150, 120, 70, 255), 30)) << "the minimap's frame";
    EXPECT_TRUE(anyPixel(image, 190, 0, 320, 90, Color4B(70, 130, 60, 255), 16)) << "the minimap's tiles";
    EXPECT_TRUE(anyPixel(image, 190, 0, 320, 90, Color4B(235, 215, 160, 255), 30)) << "the minimap's arrows";
    EXPECT_FALSE(anyPixel(image, 0, 0, 150, 240, Color4B(150, 120, 70, 255), 10)) << "nothing of it elsewhere";
}

TEST_F(BattleMapRender, TheSampleFieldDeployingWithItsGridAndMinimap)
{
    ASSERT_FALSE(layer->SetupFailed());
    layer->m_fieldLayout = new WaitingLayout;
    addUnits();
    GetInputController()->SetMode(CBattleInputController::kDeploy);
    Image* image = render("battle_map_deploy");
    ASSERT_NE(image, nullptr);
    expectFieldAndMinimap(image);
    // Deploying, the grid lines cross the field: black pixels along a row.
    int dark = 0;
    for (int x = 0; x < 200; ++x)
        dark += near(pixelAt(image, x, 120), Color4B(0, 0, 0, 255), 30) ? 1 : 0;
    EXPECT_GT(dark, 3) << "grid lines";
    image->release();
}

TEST_F(BattleMapRender, TheSampleFieldPickingADestination)
{
    ASSERT_FALSE(layer->SetupFailed());
    addUnits();
    layer->SetSelectedUnit(layer->m_unitSprites.front());
    GetInputController()->SetMode(CBattleInputController::kPickDestination);
    Image* image = render("battle_map_destination");
    ASSERT_NE(image, nullptr);
    expectFieldAndMinimap(image);
    // Side 0's markers are blue on the minimap, side 1's red.
    bool blue = false;
    bool red = false;
    for (int y = 0; y < 80; ++y) {
        for (int x = 200; x < 320; ++x) {
            const Color4B c = pixelAt(image, x, y);
            blue = blue || (c.b > 180 && c.r < 100);
            red = red || (c.r > 180 && c.g < 100);
        }
    }
    EXPECT_TRUE(blue && red) << "unit markers of both sides";
    image->release();
}

} // namespace
