#include <gtest/gtest.h>

#include "../unit/map/MapFakes.h"
#include "2d/CCScene.h"
#include "FlagPictures.h"
#include "RenderHarness.h"
#include "common/SpriteRes.h"
#include "general/CArmyTypeManager.h"
#include "map/BattleCamera.h"
#include "map/BattleEffects.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CProjectileEffects.h"
#include "render/CEffectGeometry.h"
#include "map/CTileManager.h"
#include "map/mapsprite/CUnitDrawing.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/mapsprite/CBoatFire.h"
#include "map/mapsprite/CWeapon.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::near;
using renderharness::pixelAt;

namespace {

class BattleUnitsRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->addSearchPath("res");
        previousLayer = CurrentMapLayer();
        previousPresentation = setUnitPresentation(unitDrawing());
        savedCamera = battleCamera();
        CArmyTypeManager::getInstance()->load();
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        layer->init();
        layer->ResetUnitIdPools(0);
        layer->Init("bkfield1.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        clearSpriteResCache(getBattleSpriteResCache());
        setUnitPresentation(previousPresentation);
        SetCurrentMapLayer(previousLayer);
        battleCamera() = savedCamera;
        FileUtils::getInstance()->setSearchPaths(paths);
    }
    CMapSprite* addUnit(int armyType, int side, int column, int row)
    {
        members.push_back(std::make_unique<FakeMember>());
        FakeMember& member = *members.back();
        member.m_armyTypeId = armyType;
        member.soldiers = 1200 + armyType;
        member.morale = 70;
        CMapSprite* unit = member.CreateUnitSprite(side, 2, layer->GetTileManager());
        unit->m_side = side;
        unit->InitFromMember(&member, 2, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }
    // Shows the map around a unit, three tiles wide.
    void lookAt(const CMapSprite& unit)
    {
        TBattleCamera& c = battleCamera();
        c.visibleWidth = renderharness::kWidth;
        c.visibleHeight = renderharness::kHeight;
        c.zoom = 1.5f;
        c.scale = 1.0f;
        c.x = unit.m_x;
        c.y = unit.m_y - 30;
    }
    Image* render(const char* name)
    {
        Scene* scene = Scene::create();
        scene->addChild(layer);
        Image* image = renderharness::renderScene(scene, name);
        layer->removeFromParent();
        return image;
    }
    // The screen point of a map point under the camera, counted from the bottom left as the shot's pixels are.
    static void toScreen(float mx, float my, int& sx, int& sy)
    {
        const TBattleCamera& c = battleCamera();
        sx = static_cast<int>((mx - c.x) / c.zoom + c.visibleWidth / 2);
        sy = static_cast<int>((c.y - my) / c.zoom + c.visibleHeight / 2);
    }

    // The flags' pictures are read once a process: the same test pictures the flag's own render test uses,
    // whichever test makes the first flag.
    TestFlagPictures flagPictures{renderharness::assetPath("nameflag")};
    std::vector<std::string> paths;
    IMapLayerQueries* previousLayer = nullptr;
    IUnitPresentation* previousPresentation = nullptr;
    TBattleCamera savedCamera;
    CMapLayer* layer = nullptr;
    std::vector<std::unique_ptr<FakeMember>> members;
};

int countColoursNear(Image* image, int x0, int y0, int x1, int y1, bool (*match)(const Color4B&))
{
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(renderharness::kHeight, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(renderharness::kWidth, x1); ++x)
            n += match(pixelAt(image, x, y)) ? 1 : 0;
    return n;
}

// The side's own blue and its lighter shade, as the tunics and shields take it.
bool bluish(const Color4B& c)
{
    return c.b > 200 && c.r < 160 && c.g > 90;
}
bool reddish(const Color4B& c)
{
    return c.r > 200 && c.g < 150 && c.b < 180;
}
bool barBlue(const Color4B& c)
{
    return near(c, Color4B(80, 200, 255, 255), 24);
}
bool shade(const Color4B& c)
{
    return c.r < 60 && c.g < 90 && c.b < 60;
}

} // namespace

TEST_F(BattleUnitsRender, ThreeUnitsWithShadowsBarsLabelsAMarkerAHitAndANumber)
{
    ASSERT_FALSE(layer->SetupFailed());
    CMapSprite* foot = addUnit(3, kSideFirst, 10, 10);
    CMapSprite* horse = addUnit(14, kSideFirst, 11, 10);
    CMapSprite* archers = addUnit(26, kSideSecond, 12, 10);
    CMapSprite* hidden = addUnit(5, kSideSecond, 11, 11);
    hidden->m_inFog = 1;
    archers->ShowTargetMarker(12);
    for (CMapSprite* unit : layer->m_unitSprites)
        unit->Update(0.01f);
    lookAt(*horse);
    ASSERT_NE(PlayTileEffect(archers->m_tile, "effect_usual.txt", archers), nullptr);
    FloatNumberOver(foot, 120, 0);
    // An arrow half way from the foot to the archers.
    CParabloaobjectManager* arrow = LaunchProjectile("arrow_common.txt", foot->m_tile, archers->m_tile, foot, nullptr);
    ASSERT_NE(arrow, nullptr);
    while (arrow->m_remainingSq > arrow->m_flightLength * arrow->m_flightLength / 4)
        ASSERT_TRUE(arrow->Update(0.01f));
    Image* image = render("battle_units");
    ASSERT_NE(image, nullptr);
    int x = 0, y = 0;
    toScreen(foot->m_x, foot->m_y, x, y);
    EXPECT_GT(countColoursNear(image, x - 30, y, x + 30, y + 70, bluish), 20) << "side 0's colours on the body";
    EXPECT_GT(countColoursNear(image, x - 40, y - 30, x + 40, y + 10, barBlue), 5) << "the energy bar";
    toScreen(archers->m_x, archers->m_y, x, y);
    EXPECT_GT(countColoursNear(image, x - 30, y, x + 30, y + 70, reddish), 20) << "side 1's colours";
    toScreen(horse->m_x, horse->m_y, x, y);
    EXPECT_GT(countColoursNear(image, x - 25, y - 12, x + 25, y + 12, shade), 10) << "the shadow under the horse";
    toScreen(hidden->m_x, hidden->m_y, x, y);
    EXPECT_EQ(countColoursNear(image, x - 20, y + 10, x + 20, y + 60, reddish), 0) << "the unit in fog is not drawn";
    renderharness::compareWithReference(image, "battle_units", 24, 0.02);
    image->release();
}

// Rows lie 84 pixels apart, about a figure's height: the sample's army types carry the name flag low before the
// figure, so that neither it nor the target mark under it covers the unit on the tile above (raised over the
// head, the lower unit's flag stood on that unit's body).
TEST_F(BattleUnitsRender, AUnitsFlagAndTargetMarkStayOffTheUnitOnTheTileAbove)
{
    ASSERT_FALSE(layer->SetupFailed());
    CMapSprite* upper = addUnit(3, kSideFirst, 10, 10);
    upper->Update(0.01f);
    lookAt(*upper);
    Image* alone = render("flag_row_alone");
    ASSERT_NE(alone, nullptr);
    CMapSprite* lower = addUnit(3, kSideFirst, 10, 11);
    lower->ShowTargetMarker(12);
    lower->Update(0.01f);
    ASSERT_EQ(lower->m_y - upper->m_y, 84);
    Image* both = render("flag_rows");
    ASSERT_NE(both, nullptr);
    // The upper unit's figure from 10 over its feet (the lower one's plume reaches there) to 85, as wide as the
    // flag.
    int left = 0, feet = 0, right = 0, head = 0;
    toScreen(upper->m_x - 27, upper->m_y - 10, left, feet);
    toScreen(upper->m_x + 27, upper->m_y - 85, right, head);
    int changed = 0;
    for (int y = feet; y < head; ++y)
        for (int x = left; x < right; ++x)
            changed += near(pixelAt(both, x, y), pixelAt(alone, x, y), 24) ? 0 : 1;
    EXPECT_EQ(changed, 0) << "the unit below draws over the figure of the unit above";
    alone->release();
    both->release();
}

TEST_F(BattleUnitsRender, AProjectileStartsOverItsShootersTileOnTheSampleField)
{
    ASSERT_FALSE(layer->SetupFailed());
    CTileManager* grid = layer->GetTileManager();
    for (const auto& [from, to] : {std::pair{std::pair{5, 5}, std::pair{12, 9}}, {{14, 3}, {6, 12}}}) {
        const CMapTile* start = grid->GetTile(from.first, from.second);
        const CMapTile* target = grid->GetTile(to.first, to.second);
        ASSERT_TRUE(start && target);
        CParabloaobjectManager* stone = LaunchProjectile("piliche_stone.txt", start, target, nullptr, nullptr);
        ASSERT_NE(stone, nullptr);
        ASSERT_TRUE(stone->Update(0.001f));
        float x = 0, y = 0;
        for (const TEffectVertex& v : stone->Geometry()->vertices()) {
            x += v.x / 6;
            y += v.y / 6;
        }
        // The tile space projects onto the map's pixels: the flight starts over the shooter's tile, raised by
        // its launch height of 50.
        EXPECT_NEAR(x, start->centerX, 4) << from.first << "," << from.second;
        EXPECT_NEAR(y, start->centerY - 50, 4) << from.first << "," << from.second;
    }
}

TEST_F(BattleUnitsRender, MachinesShowAHealthBarWhoseFillTurnsWhenBadlyDamaged)
{
    ASSERT_FALSE(layer->SetupFailed());
    const auto machine = [this](int soldiersLeft, int column) {
        members.push_back(std::make_unique<FakeMember>());
        FakeMember& member = *members.back();
        member.m_armyTypeId = 37;
        member.soldiers = 1000;
        auto* unit = new CChuangNu(layer->GetTileManager());
        unit->m_side = kSideFirst;
        unit->InitFromMember(&member, 2, column, 10);
        layer->AddUnitSprite(unit);
        member.soldiers = soldiersLeft;
        unit->m_redraw = 1;
        return unit;
    };
    CChuangNu* whole = machine(1000, 10);
    CChuangNu* half = machine(500, 12);
    CChuangNu* broken = machine(300, 14);
    for (CMapSprite* unit : layer->m_unitSprites) {
        unit->m_dirty = 1;
        unit->Update(0.5f);
    }
    lookAt(*half);
    battleCamera().zoom = 2.0f;
    Image* image = render("machine_bars");
    ASSERT_NE(image, nullptr);
    // Each bar's fill ends at the share left, green while the machine holds, red once it is badly damaged;
    // beyond the fill the frame shows.
    const auto green = [](const Color4B& c) { return c.g > 150 && c.r < 150 && c.b < 130; };
    const auto red = [](const Color4B& c) { return c.r > 170 && c.g < 120 && c.b < 110; };
    int x = 0, y = 0;
    for (const CChuangNu* unit : {whole, half, broken}) {
        SCOPED_TRACE(unit->Soldiers());
        const TMachineBar bar = unit->BarLayout();
        EXPECT_EQ(bar.damaged, unit == broken);
        const float stripY = bar.top + (bar.bottom - bar.top) * 108.0f / 128.0f;
        const float end = bar.left + bar.fillWidth * (1 - bar.lost);
        toScreen(end - 6, stripY, x, y);
        const Color4B inside = pixelAt(image, x, y);
        EXPECT_TRUE(unit == broken ? red(inside) : green(inside))
            << int(inside.r) << "," << int(inside.g) << "," << int(inside.b);
        if (unit != whole) {
            toScreen(end + 6, stripY, x, y);
            const Color4B beyond = pixelAt(image, x, y);
            EXPECT_FALSE(green(beyond) || red(beyond)) << int(beyond.r) << "," << int(beyond.g) << "," << int(beyond.b);
        }
    }
    renderharness::compareWithReference(image, "machine_bars", 24, 0.02);
    image->release();
}

// Boats on a channel: each boat type's own body, the one on fire burning over it, and the fire ship's hulk.
TEST_F(BattleUnitsRender, BoatsOnTheWaterShowTheirFireAndTheFireShip)
{
    ASSERT_FALSE(layer->SetupFailed());
    CTileManager* grid = layer->GetTileManager();
    for (int c = 8; c <= 14; ++c)
        grid->GetTile(c, 10)->terrain = kTerrainWater;
    std::vector<CMapSprite*> boats;
    for (const auto& [boatType, column] : {std::pair{32, 9}, std::pair{34, 11}}) {
        CMapSprite* unit = addUnit(3, kSideFirst, column, 10);
        auto* member = static_cast<FakeMember*>(unit->m_member);
        member->boatType = boatType;
        // Enough soldiers that the fire's first loss leaves the boat afloat.
        member->soldiers = 200000;
        unit->LoadSpriteRes(1);
        boats.push_back(unit);
    }
    ASSERT_TRUE((new CBoatFireBuff(grid))->Attach(boats[1]->m_tile, 34));
    CBoatFire* hulk = CBoatFire::Launch(grid->GetTile(13, 10));
    ASSERT_NE(hulk, nullptr);
    for (int frame = 0; frame < 6; ++frame) {
        for (CMapSprite* unit : layer->m_unitSprites)
            unit->Update(0.05f);
        layer->Update(0.05f);
    }
    lookAt(*boats[1]);
    Image* image = render("battle_boats_on_fire");
    ASSERT_NE(image, nullptr);
    // The fire's glow over the hull: strong red, some green, little blue (the hull is a darker brown); the name
    // flag borne over the hull is a plain red without green.
    const auto fiery = [](const Color4B& c) {
        return c.r > 200 && c.g > 20 && c.g < 180 && c.b < 140 && c.r - c.g > 50;
    };
    int x = 0, y = 0;
    toScreen(boats[1]->m_x, boats[1]->m_y, x, y);
    EXPECT_GT(countColoursNear(image, x - 30, y, x + 30, y + 45, fiery), 10) << "the burning boat";
    toScreen(boats[0]->m_x, boats[0]->m_y, x, y);
    EXPECT_EQ(countColoursNear(image, x - 30, y, x + 30, y + 45, fiery), 0) << "the boat that does not burn";
    image->release();
}
