// The world screen of the sample stage shown for a browse (mode 34): the big map's view and the city layer
// under its mapHolder, the display options and the city panel on the right, the disabled confirm button.
#include "RenderHarness.h"

#include "bigmap/BigMapWorldScreen.h"
#include "bigmap/CBattleWorkGeneralDrawer.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CWorkDrawerList.h"
#include "bigmap/CWorldMapNodes.h"
#include "bigmap/CWorldMapUI.h"
#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldDetailInfo.h"
#include "bigmap/CWorldUI_0.h"
#include "city/CMainUI.h"
#include "general/works/CFightWorkData.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCScene.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <set>

using namespace cocos2d;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

class WorldScreenRender : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderharness::startSampleCampaign()); }
    void TearDown() override
    {
        CWorldUI_0::destroyInstance();
        bigmapworld::releaseResources();
        CPublicLayer::getInstance()->moveToScene(nullptr);
        CMainUI::clearGameState();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

Vec2 corner(Node* node)
{
    return node->convertToWorldSpace(Vec2::ZERO);
}

bool isPanel(const Color4B& c)
{
    // The panels' brown (70, 56, 40) over the map at opacity 230.
    return c.r > 55 && c.r < 90 && c.g > 42 && c.g < 75 && c.b > 25 && c.b < 60;
}

} // namespace

TEST_F(WorldScreenRender, BrowseModeOverTheSampleWorld)
{
    Scene* scene = Scene::create();
    CWorldUI_0* world = CWorldUI_0::getInstance();
    ASSERT_NE(world, nullptr);
    CPublicLayer::getInstance()->moveToScene(scene, 9999);
    world->bindCampaign();
    world->clearSelection();
    world->show(CWorldUI_0::kBrowseMode);
    world->update(0);
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    world->showCityDetail(player->getCapital());
    ASSERT_TRUE(world->confirmButton()->isVisible());
    EXPECT_FALSE(world->confirmButton()->isEnabled());

    Image* shot = renderharness::renderScene(scene, "world_screen_mode34");
    ASSERT_NE(shot, nullptr);
    // The map is drawn under the panels: many colours, not a blank frame.
    std::set<unsigned> colours;
    for (int y = 0; y < shot->getHeight(); y += 4)
        for (int x = 0; x < shot->getWidth() * 3 / 4; x += 4) {
            const Color4B c = pixelAt(shot, x, y);
            colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    EXPECT_GT(colours.size(), 12u) << "the map looks blank";
    // The display options' panel and the city panel stand on the right, where the window fit put them.
    Node* options = world->filterButton()->getParent();
    Node* cityPanel = world->detailInfo()->panel();
    ASSERT_NE(cityPanel, nullptr);
    // Read inside the frame's metal band, on the panel's face.
    for (Node* panel : {options, cityPanel}) {
        const Vec2 corner = panel->convertToWorldSpace(Vec2(18, panel->getContentSize().height - 18));
        const Color4B c = pixelAt(shot, static_cast<int>(corner.x), static_cast<int>(corner.y));
        EXPECT_TRUE(isPanel(c)) << panel->getName() << " at " << corner.x << ", " << corner.y << ": " << describe(c);
    }
    EXPECT_GT(corner(options).x, shot->getWidth() * 3 / 4) << "the options on the right";
    // The confirm button's picture is no panel brown.
    const Vec2 confirm = world->confirmButton()->convertToWorldSpace(Vec2(8, 8));
    const Color4B c = pixelAt(shot, static_cast<int>(confirm.x), static_cast<int>(confirm.y));
    EXPECT_FALSE(isPanel(c)) << describe(c);
    shot->release();
    world->close();
    EXPECT_FALSE(world->isVisible());
}

// The campaign's map as the world section stacks it while the days run: the big map's drawing under the map
// file's layers, the line picture shown as the display options show it. A march of the player's capital stands
// three tiles west of it, and the player sees its column.
TEST_F(WorldScreenRender, AMarchIsSeenThroughTheMapFilesLayers)
{
    Scene* scene = Scene::create();
    CWorldUI_0* world = CWorldUI_0::getInstance();
    ASSERT_NE(world, nullptr);
    CWorldMapUI* map = CWorldMapUI::existing();
    ASSERT_NE(map, nullptr);
    map->setHome(scene, 0);
    map->returnHome();
    CPublicLayer::getInstance()->moveToScene(scene, 9999);
    world->bindCampaign();
    CWorldMapNodes::getInstance()->setLayerVisible(true);

    CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    ASSERT_NE(capital, nullptr);
    CGeneral* leader = nullptr;
    for (CGeneral* g : capital->officers)
        if (g->isIdle())
            leader = g;
    ASSERT_NE(leader, nullptr);
    CWork* work = leader->getWork();
    work->type = 6;
    work->typeData.emplace<TFightData>();
    work->troops.reset();
    CArmyUnit unit;
    unit.armyType = 1;
    unit.soldiers = 8400;
    unit.general = leader;
    work->troops.addArmy(unit);
    work->state = 1;
    const float x = static_cast<float>(capital->getMapPosition().first - 3 * 36);
    const float y = static_cast<float>(capital->getMapPosition().second);
    work->curposx = x;
    work->curposy = y;

    CBigMapDrawer* drawer = CBigMapDrawer::getInstance();
    drawer->setWindowMetrics(renderharness::kWidth, renderharness::kHeight);
    drawer->stopInput();
    drawer->setZoom(0.75f);
    drawer->setCentre(x * drawer->scale(), y * drawer->scale());
    drawer->clampView();
    drawer->frameUpdate(0);
    world->update(0);
    CWorkDrawerList* works = CWorkDrawerList::getInstance();
    ASSERT_EQ(works->marchDrawersInUse(), 1);
    EXPECT_TRUE(works->marchDrawers()[0]->bodyDrawn());

    Image* shot = renderharness::renderScene(scene, "world_map_march");
    ASSERT_NE(shot, nullptr);
    // The column's red (its figure's tunic, a third of its height above the foot point), not the flat land
    // of a layer laid over the map.
    float sx = 0, sy = 0;
    drawer->mapToScreen(x, y - 25, sx, sy);
    const Color4B body = pixelAt(shot, static_cast<int>(sx), static_cast<int>(sy));
    EXPECT_TRUE(body.r > 150 && body.g < 110 && body.b < 100) << describe(body);
    shot->release();
    work->reset();
}
