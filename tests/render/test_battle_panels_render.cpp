/*
 * Draws the battle display with its information panel, troop panel and two speech bubbles into an
 * image, then checks the pixels by colour. SetUp starts the sample campaign and picks two generals
 * of different camps, and unitOf gives each a unit backed by a fake member. The test needs a
 * loaded tile grid in the layer before it makes units, and the units, panels and camera set before
 * it renders. The map layer, the current display and the battle camera are shared by the whole
 * process, so their earlier values are saved and put back.
 */
#include <gtest/gtest.h>

#include "../unit/map/MapFakes.h"
#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/battle/CBattleComplexInfo.h"
#include "gui/battle/CTroopsComplexInfo.h"
#include "launch/StageGame.h"
#include "map/BattleCamera.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CCorps.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CTalkBubble.h"
#include "map/CTileManager.h"
#include "platform/CCImage.h"
#include "ui/UILayout.h"

#include <memory>
#include <vector>

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

const Color4B kPanelsGround(70, 110, 60, 255);
const Color4B kSpeech(245, 235, 210, 255);

class PanelsHud : public CBattleAllUiManager {};

// The sample campaign's first two generals of different camps lead a unit each on a plain battle map.
class BattlePanelsRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderharness::startSampleCampaign());
        // Both pointers are read before DestroyInstance, so that TearDown can restore what was
        // current before this test.
        previousLayer = CurrentMapLayer();
        previousHud = CurrentBattleHud();
        CMapLayer::DestroyInstance();
        CGeneralManager* generals = CGeneralManager::getInstance();
        for (CGeneral* g : generals->getSlots()) {
            if (g == nullptr || g->getCamp() == nullptr)
                continue;
            // The first general with a camp is taken, then the first one whose camp differs. With
            // camps A, A, B in slot order, the first and third are picked; once two are held,
            // neither condition can be true.
            if (leaders.empty() || (leaders.size() == 1 && g->getCamp() != leaders[0]->getCamp()))
                leaders.push_back(g);
        }
        // The test indexes leaders[1]. A fatal failure in SetUp makes GoogleTest skip the test
        // body, while TearDown still runs.
        ASSERT_EQ(leaders.size(), 2u);
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        // The campaign's generals and camps go with it: a later test's units would otherwise be theirs.
        resetWorldState();
    }
    CBattleUnit* unitOf(CMapLayer* layer, int side, const CGeneral* general, int column, int row)
    {
        // The unit keeps a raw pointer to its member. Holding members by unique_ptr keeps that
        // address valid when the vector grows for the second unit, and as fixture fields they
        // outlive the layer destroyed in TearDown.
        members.push_back(std::make_unique<FakeMember>());
        FakeMember* member = members.back().get();
        member->generalId = general->getId();
        member->soldiers = side == 0 ? 4200 : 3600;
        member->morale = 95;
        member->energy = 80;
        member->experience = 240;
        member->m_armyTypeId = 1;
        member->skillLevels = {{0, 80}, {4, 60}, {10, 55}};
        auto* unit = new CBattleUnit(layer->GetTileManager());
        unit->m_side = side;
        unit->m_category = 1;
        unit->m_armyClass = 1;
        unit->m_armyType = 1;
        unit->m_member = member;
        unit->m_shortAttack = 60;
        unit->m_shortDefence = 50;
        unit->m_longAttack = 20;
        unit->m_longDefence = 40;
        // The tile is given here because the AddUnitSprite call below passes no column or row.
        placeUnit(*layer->GetTileManager(), *unit, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }

    std::vector<CGeneral*> leaders;
    std::vector<std::unique_ptr<FakeMember>> members;
    IMapLayerQueries* previousLayer = nullptr;
    IBattleHud* previousHud = nullptr;
};

} // namespace

// The information panel with both commanders, the expanded troop panel of the player's unit and two talk
// bubbles over the map, as the battle screen shows them while a battle runs.
TEST_F(BattlePanelsRender, TheInformationAndTroopPanelsWithTwoBubbles)
{
    Scene* s = Scene::create();
    auto* hud = new PanelsHud;
    ASSERT_TRUE(hud->init());
    ASSERT_TRUE(hud->BuildUI());
    s->addChild(hud);
    // The scene took its own reference in addChild, so this drops the one from new and leaves the
    // display alive until removeFromParent.
    hud->release();
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    auto* grid = new CTileManager(layer);
    ASSERT_TRUE(grid->LoadMapFromText(plainGrid(kBattleMapSide, kBattleMapSide), "24x24", nullptr));
    // This must precede unitOf, which builds and places each unit with the layer's tile manager.
    layer->SetTileManager(grid);
    CCorps corpsA;
    CCorps corpsB;
    corpsA.m_commander = leaders[0];
    corpsB.m_commander = leaders[1];
    layer->m_corps = {&corpsA, &corpsB};
    // SetSupplies is given the addresses of these locals, so they must stay in scope while the
    // panel may read them.
    int foodA = 12000, moneyA = 3400, foodB = 8000, moneyB = 2100;
    hud->OpenBattlePanels();
    CBattleComplexInfo* info = hud->ComplexInfo();
    info->SetSupplies(&foodA, &moneyA, &foodB, &moneyB);
    info->SetTitle("The Ford of Varkelm");
    CBattleUnit* own = unitOf(layer, 0, leaders[0], 3, 3);
    CBattleUnit* enemy = unitOf(layer, 1, leaders[1], 6, 3);
    info->Refresh();
    CTroopsComplexInfo* troops = hud->TroopsInfo();
    troops->SetExpanded(true);
    layer->ShowTilePanels(own->m_tile);

    auto* ground = ui::Layout::create();
    ground->setContentSize(Size(renderharness::kWidth, renderharness::kHeight));
    ground->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    ground->setBackGroundColor(Color3B(kPanelsGround.r, kPanelsGround.g, kPanelsGround.b));
    hud->mapHolder->addChild(ground);
    hud->setVisible(true);

    // The camera over the map's corner where the two units stand, in the window's own size.
    TBattleCamera& camera = battleCamera();
    // A copy, not a reference: camera aliases the shared object, so the values to restore must be
    // held apart from it.
    const TBattleCamera saved = camera;
    camera.visibleWidth = renderharness::kWidth;
    camera.visibleHeight = renderharness::kHeight;
    camera.scale = 1.0f;
    camera.zoom = 1.0f;
    // At zoom 1 the view centres on this point, so in a 320 pixel wide window the player's unit
    // stands at 160 - 60 = 100 across.
    camera.x = own->m_x + 60;
    camera.y = own->m_y;
    ASSERT_TRUE(showUnitTalk(own, "Hold the ford!", false));
    ASSERT_TRUE(showUnitTalk(enemy, "Forward, all of you, before the river rises!", false));
    layer->StepTalkBubbles(0.01f);

    Image* image = renderharness::renderScene(s, "battle_panels");
    ASSERT_NE(image, nullptr);
    // The remaining checks read the finished image, so the shared camera can be restored here.
    camera = saved;
    // The troop panel sits above the information panel, a third of the way in: not the ground.
    const Color4B troopPanel = pixelAt(image, 120, 20);
    // Passing means that something other than the ground covers this pixel, whatever its exact
    // colour.
    EXPECT_FALSE(near(troopPanel, kPanelsGround, 20)) << "troop panel: " << describe(troopPanel);
    // Counts over the whole image, so the limit below applies to both bubbles' backgrounds
    // together and does not depend on where they are placed.
    int speech = 0;
    for (int y = 0; y < renderharness::kHeight; ++y)
        for (int x = 0; x < renderharness::kWidth; ++x)
            speech += near(pixelAt(image, x, y), kSpeech, 16) ? 1 : 0;
    EXPECT_GT(speech, 200) << "two speech backgrounds over the map";
    image->release();
    layer->ReleaseTalkBubbles();
    hud->removeFromParent();
}
