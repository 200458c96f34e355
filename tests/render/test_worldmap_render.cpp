#include "RenderHarness.h"

#include "2d/CCScene.h"
#include "base/CCConsole.h"
#include "bigmap/CCityMapNode.h"
#include "bigmap/CWorldMapNodes.h"
#include "cocostudio/CSLoader.h"
#include "common/LanguageManager.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// The sample world's cities with three camps in its north-west; the map's design pixels 100..740 by
// 560..1040 at half size fill the harness window.
class WorldMapRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_sink = cocos2d::setLogSink([](const std::string&) {});
        setLanguageCode("en");
        CCampManager::getInstance()->clearAll();
        CCityManager::getInstance()->removeAllCities();
        loadCityTables();
        // The names a stage gives its cities (the table itself has none).
        const char* names[] = {"Nysford", "Orrin", "Calder", "Vasse", "Tamsk", "Ebbe", "Lorn", "Hale", "Druim"};
        for (int id = 1; id <= 9; ++id)
            CCityManager::getInstance()->findCity(id)->strname = names[id - 1];
        const int colours[] = {2, 1, 4};
        const std::vector<int> holdings[] = {{1, 2, 3, 7}, {5, 8}, {4, 6, 9}};
        for (int index = 0; index < 3; ++index) {
            CCamp* camp = CCampManager::getInstance()->createCamp(index);
            camp->active = 1;
            camp->color = colours[index];
            for (int id : holdings[index]) {
                CCity* city = CCityManager::getInstance()->findCity(id);
                city->setCamp(camp);
                camp->getCities().push_back(city);
            }
            camps[index] = camp;
        }
        for (const auto& c : CCampManager::getInstance()->getCamps())
            CCampManager::getInstance()->registerCamp(c.get());
    }
    void TearDown() override
    {
        CWorldMapNodes::getInstance()->unbindWorldMap();
        CCampManager::getInstance()->clearAll();
        CCityManager::getInstance()->removeAllCities();
        cocos2d::setLogSink(m_sink);
    }

    CCamp* camps[3] = {};

private:
    cocos2d::LogSink m_sink;
};

TEST_F(WorldMapRender, FlagsBordersAndASelectedCity)
{
    Scene* scene = Scene::create();
    Node* root = CSLoader::createNode("res/ui/WorldMap.csb");
    ASSERT_NE(root, nullptr);
    root->setScale(0.5f);
    root->setPosition(Vec2(-50, -280));
    scene->addChild(root);

    CCityManager* manager = CCityManager::getInstance();
    createCityMapNodes(root);
    CWorldMapNodes::getInstance()->setIconLayers(root);
    CWorldMapNodes::getInstance()->collectBorderSegments(root);
    CWorldMapNodes::getInstance()->setLayerNode(root);
    CWorldMapNodes::getInstance()->setOverlayMode(2);
    manager->findCity(2)->addSelectMarker();

    // Where things stand in the window (the design size is the window's).
    auto at = [](Node* node, Vec2 local) { return node->convertToWorldSpace(local); };
    // A segment this world places (one whose cities are not neighbours here is drawn at no size).
    Node* segment = nullptr;
    for (Node* s : root->getChildByTag(6)->getChildren())
        if (s->isVisible() && s->getScaleX() > 0 && at(s, Vec2(26, 4)).x > 20 && at(s, Vec2(26, 4)).x < 300 && at(s, Vec2(26, 4)).y > 20 &&
            at(s, Vec2(26, 4)).y < 220) {
            segment = s;
            break;
        }
    ASSERT_NE(segment, nullptr) << "a state outline in the window";
    const Vec2 segmentPoint = at(segment, Vec2(26, 4));
    auto* capital = manager->findCity(1)->getMapNode();
    Node* flag = capital->getChildByTag(1)->getChildByTag(1);
    const Vec2 flagPoint = at(flag, Vec2::ZERO);
    auto* selected = manager->findCity(2)->getMapNode();
    const Vec2 markerPoint = at(selected, Vec2(32, 16));
    // A city button wholly in the window, away from the flag and the marker, whose name is looked at.
    ui::Button* named = nullptr;
    for (int id = 3; id <= 9 && !named; ++id) {
        ui::Button* b = manager->findCity(id)->getMapNode();
        const Vec2 low = at(b, Vec2::ZERO), high = at(b, Vec2(64, 32));
        if (low.x >= 0 && low.y >= 0 && high.x < renderharness::kWidth && high.y < renderharness::kHeight)
            named = b;
    }
    ASSERT_NE(named, nullptr);
    EXPECT_FALSE(named->getTitleText().empty()) << "the city's name";
    const Vec2 nameLow = at(named, Vec2(4, 4)), nameHigh = at(named, Vec2(60, 28));

    Image* shown = renderharness::renderScene(scene, "worldmap_flags_borders_selection");
    ASSERT_NE(shown, nullptr);
    CWorldMapNodes::getInstance()->hideBorderSegments();
    manager->findCity(2)->removeSelectMarker();
    flag->setVisible(false);
    named->setTitleText("");
    Image* bare = renderharness::renderScene(scene, "worldmap_without_borders_flag_or_selection");
    ASSERT_NE(bare, nullptr);

    // What lies under a segment: the map with its border layer hidden, and without its land picture.
    root->getChildByTag(6)->setVisible(false);
    Image* under = renderharness::renderScene(scene, "worldmap_without_border_layer");
    ASSERT_NE(under, nullptr);
    root->getChildByTag(404)->setVisible(false);
    Image* noLand = renderharness::renderScene(scene, "worldmap_without_land");
    ASSERT_NE(noLand, nullptr);

    // The map's line layer is clear (it lies over the big map while the days run); under it the map's own
    // land picture: a corner far from every city shows it, and the same corner without it shows another colour.
    const Color4B ground = pixelAt(bare, 3, 236);
    auto pixel = [](Image* image, Vec2 p) { return pixelAt(image, static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_TRUE(near(pixelAt(shown, 3, 236), ground)) << describe(pixelAt(shown, 3, 236));
    EXPECT_FALSE(near(pixelAt(noLand, 3, 236), ground, 24)) << "the land is drawn: " << describe(ground);
    const Color4B land = pixel(under, segmentPoint);
    EXPECT_FALSE(near(pixel(shown, segmentPoint), land, 24)) << "the outline is drawn";
    EXPECT_TRUE(near(pixel(bare, segmentPoint), land, 24))
        << "and hidden again: " << describe(pixel(bare, segmentPoint));
    EXPECT_FALSE(near(pixel(shown, flagPoint), pixel(bare, flagPoint), 8)) << "the capital's flag";
    // The turning marker is a ring round the plate: somewhere on its circle it is drawn, whichever way it has
    // turned, and the middle, where the city's name is written, is left as it was.
    bool ringDrawn = false;
    for (int k = 0; k < 24 && !ringDrawn; ++k) {
        const float angle = static_cast<float>(k) * 3.14159265f / 12.f;
        const Vec2 p = at(selected, Vec2(32 + 47 * std::cos(angle), 16 + 47 * std::sin(angle)));
        ringDrawn = !near(pixel(shown, p), pixel(bare, p), 8);
    }
    EXPECT_TRUE(ringDrawn) << "the selection marker";
    EXPECT_TRUE(near(pixel(shown, markerPoint), pixel(bare, markerPoint), 8)) << "the name under the marker";
    int namePixels = 0;
    for (int y = static_cast<int>(nameLow.y); y <= static_cast<int>(nameHigh.y); ++y)
        for (int x = static_cast<int>(nameLow.x); x <= static_cast<int>(nameHigh.x); ++x)
            namePixels += near(pixelAt(shown, x, y), pixelAt(bare, x, y), 24) ? 0 : 1;
    EXPECT_GT(namePixels, 10) << "the name is written on its button";
    shown->release();
    bare->release();
    under->release();
    noLand->release();
}

} // namespace
