/*
 * Checks in what order, and under what conditions, a battle layer draws its parts, without looking
 * at pixels. The layer's trace callback and the recording units, effects and weather append to one
 * shared list of strings, so a test can compare a single sequence. A test sets state on the layer,
 * calls draw with an input mode, then reads the returned steps or the passes each unit noted. The
 * camera, the input controller and the minimap live outside the fixture, so they are restored or
 * destroyed around each test.
 */
#include <gtest/gtest.h>

#include "BattleFrameDoubles.h"
#include "BattleLayerFixtures.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/IBattleDeployment.h"
#include "render/CEffectGeometry.h"

#include <algorithm>

namespace {

// A deployment that does nothing and reports whatever phase a test writes into its public field.
class PhaseLayout : public IBattleDeployment {
public:
    void Start(CMapLayer*, const TDeploymentStart&) override {}
    bool Update(float) override { return false; }
    void Stop() override {}
    int Phase() const override { return phase; }
    int phase = 0;
};

// A bare layer drawn through its trace: each step's name, the units' passes and the effects' draws in order.
class BattleMapDrawTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        // battleCamera() gives access to shared state: TearDown assigns this copy back through it,
        // so a draw here cannot leave a changed camera to later tests.
        savedCamera = battleCamera();
        DestroyInputController();
        GetInputController()->InitController(layer);
        // The callback writes into the same list that the units and effects are pointed at, which
        // is what makes their relative order comparable.
        layer->m_drawTrace = [this](const char* step) { trace.emplace_back(step); };
    }
    void TearDown() override
    {
        // The weather is a local of a test body and is gone by now, so the pointers are cleared
        // before the rest of the teardown touches the layer.
        layer->m_weather = nullptr;
        layer->m_fieldLayout = nullptr;
        CBattleMap::destroyBattleMap();
        DestroyInputController();
        battleCamera() = savedCamera;
        BattleLayerTest::TearDown();
    }
    RecordingUnit* unit(int side, int id, int column)
    {
        auto* u = new RecordingUnit(grid);
        u->m_side = side;
        u->m_unitId = id;
        // The sort key equals the id, so the expected order within a pass can be written by id:
        // unit 1 before unit 2.
        u->m_sortKey = id;
        u->trace = &trace;
        placeUnit(*grid, *u, column, 1);
        layer->AddUnitSprite(u);
        return u;
    }
    std::vector<std::string> draw(int mode)
    {
        // Only the shared list is emptied here. A unit's own passes are not touched, so the tests
        // that read them draw once.
        trace.clear();
        GetInputController()->InitController(layer);
        // The mode is set after the controller is initialised, so the initialisation cannot
        // overwrite it.
        GetInputController()->SetMode(mode);
        layer->DrawBattleMap(cocos2d::Mat4::IDENTITY, 0);
        // Returned by value, so a test may keep one frame's steps while it draws the next.
        return trace;
    }
    static bool has(const std::vector<std::string>& steps, const char* step)
    {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }

    TBattleCamera savedCamera;
    std::vector<std::string> trace;
};

TEST_F(BattleMapDrawTest, TheMapIsDrawnInItsFixedOrderAndTheMinimapInTheScreenPass)
{
    unit(kSideFirst, 1, 1);
    unit(kSideSecond, 2, 2);
    // An effect built with -1 lands between the first and second unit passes, one built with 0
    // after the third.
    auto* below = new RecordingEffect(-1);
    below->trace = &trace;
    layer->AddEffectSprite(below, nullptr);
    auto* above = new RecordingEffect(0);
    above->trace = &trace;
    layer->AddEffectSprite(above, nullptr);
    RecordingWeather weather;
    weather.trace = &trace;
    layer->m_weather = &weather;
    CBattleMap::getInstance();
    // The HUD's grid switch starts on.
    const std::vector<std::string> expected{
        "ground",       "groundItems",  "water",   "grid",    "units1",       "unit1.1", "unit2.1", "effectsBelow",
        "effect.below", "units2",       "unit1.2", "unit2.2", "upperItems",   "units3",  "unit1.3", "unit2.3",
        "effectsAbove", "effect.above", "texts",   "weather", "weather.draw", "screen",  "minimap"};
    // The whole list is compared, so an extra step fails as surely as a missing one. A pass ends
    // for both units before the next begins: unit1.1, unit2.1, then later unit1.2.
    EXPECT_EQ(draw(CBattleInputController::kPickUnit), expected);
}

// Two ways of hiding are contrasted: the m_hidden flag takes an enemy out of all three passes,
// while the buff costs him only pass 3. The same flag on a unit of kSideFirst changes nothing.
TEST_F(BattleMapDrawTest, HiddenEnemiesAreInNoPassAndAHiddenBuffKeepsTheThird)
{
    RecordingUnit* hiddenEnemy = unit(kSideSecond, 1, 1);
    hiddenEnemy->m_hidden = 1;
    RecordingUnit* cloaked = unit(kSideSecond, 2, 2);
    cloaked->AddBuff(new CBuffer(kBuffHidden));
    RecordingUnit* hiddenFriend = unit(kSideFirst, 3, 3);
    hiddenFriend->m_hidden = 1;
    draw(CBattleInputController::kIdle);
    EXPECT_TRUE(hiddenEnemy->passes.empty());
    EXPECT_EQ(cloaked->passes, (std::vector<int>{1, 2}));
    EXPECT_EQ(hiddenFriend->passes, (std::vector<int>{1, 2, 3}));
}

// The hiding buff (4) keeps an enemy's third pass, its labels, from the player; his own units under it, and
// units of no side, draw all three passes.
TEST_F(BattleMapDrawTest, TheHidingBuffTakesTheThirdPassOnlyFromTheEnemy)
{
    struct Case {
        int side;
        bool buff;
        std::vector<int> passes;
    };
    const Case cases[] = {
        {kSideSecond, true, {1, 2}},
        {kSideFirst, true, {1, 2, 3}},
        {kSideNeutral, true, {1, 2, 3}},
        {kSideSecond, false, {1, 2, 3}},
        {kSideFirst, false, {1, 2, 3}},
    };
    std::vector<RecordingUnit*> units;
    for (const Case& c : cases) {
        // Ids and columns count from 1, so the five units stand on separate tiles, and units[i]
        // stays parallel to cases[i] for the check below.
        const int at = static_cast<int>(units.size()) + 1;
        units.push_back(unit(c.side, at, at));
        if (c.buff)
            units.back()->AddBuff(new CBuffer(kBuffHidden));
    }
    draw(CBattleInputController::kIdle);
    for (std::size_t i = 0; i < units.size(); ++i)
        EXPECT_EQ(units[i]->passes, cases[i].passes) << "case " << i;
}

TEST_F(BattleMapDrawTest, TheGridShowsInEveryModeButDeploymentWhileTheSwitchIsOn)
{
    layer->m_hudToggle = 1;
    // No layout is set yet, which is why deployment is the one mode of the nine without a grid.
    for (int mode = 0; mode <= 8; ++mode)
        EXPECT_EQ(has(draw(mode), "grid"), mode != CBattleInputController::kDeploy) << mode;
    layer->m_hudToggle = 0;
    EXPECT_FALSE(has(draw(CBattleInputController::kPickUnit), "grid"));
    // Deploying, the grid is drawn while the layout exists, with the grid of its phase.
    PhaseLayout layout;
    // The switch is still 0, so the grid that appears now comes from the layout and not from the
    // HUD.
    layer->m_fieldLayout = &layout;
    std::vector<std::string> steps = draw(CBattleInputController::kDeploy);
    EXPECT_TRUE(has(steps, "grid") && has(steps, "grid2") && !has(steps, "grid3"));
    // Phase 0 gave grid2; phase 2 must give grid3 in its place, with the plain grid step present
    // both times.
    layout.phase = 2;
    steps = draw(CBattleInputController::kDeploy);
    EXPECT_TRUE(has(steps, "grid") && has(steps, "grid3") && !has(steps, "grid2"));
    layer->m_fieldLayout = nullptr;
    EXPECT_FALSE(has(draw(CBattleInputController::kDeploy), "grid"));
}

TEST_F(BattleMapDrawTest, TheOverlaysOfEachPick)
{
    // These flags stay on for the whole test, so an overlay missing from a frame is left out
    // because of the mode, the selection or the unit's category.
    layer->m_overlayShown.path = true;
    layer->m_overlayShown.moveRange = true;
    layer->m_overlayShown.extended = true;
    layer->m_overlayShown.water = true;
    // A destination pick drawn without a selected unit shows none of its ranges (and reads no unit).
    std::vector<std::string> steps = draw(CBattleInputController::kPickDestination);
    EXPECT_FALSE(has(steps, "enemiesInRange") || has(steps, "reachable") || has(steps, "path"));
    CBattleUnit* machine = addUnit(kSideFirst, kCategoryMachine, 1, 4, 4);
    layer->SetSelectedUnit(machine);
    steps = draw(CBattleInputController::kPickDestination);
    EXPECT_TRUE(has(steps, "enemiesInRange") && has(steps, "path") && has(steps, "water"));
    EXPECT_FALSE(has(steps, "reachable")) << "a machine has no reachable tiles";
    EXPECT_TRUE(has(steps, "selected"));
    // Changing the category of the same selected unit isolates the cause: the tile and the flags
    // are as before, and only now are reachable tiles drawn.
    machine->m_category = 1;
    EXPECT_TRUE(has(draw(CBattleInputController::kPickDestination), "reachable"));
    steps = draw(CBattleInputController::kPickCommand);
    EXPECT_TRUE(has(steps, "path") && has(steps, "moveRange") && !has(steps, "extended"));
    EXPECT_TRUE(has(draw(CBattleInputController::kPickTarget), "extended"));
    steps = draw(CBattleInputController::kBusy);
    EXPECT_TRUE(has(steps, "path") && !has(steps, "moveRange"));
    // An appointed unit shows no selection marker.
    machine->AddBuff(new CBuffer(kBuffAppoint));
    EXPECT_FALSE(has(draw(CBattleInputController::kPickUnit), "selected"));
}

TEST_F(BattleMapDrawTest, NothingIsDrawnOnceTheBattleIsReleased)
{
    // The trace must lack even its first step, ground. The flag is put back so that teardown finds
    // the layer in its usual state.
    layer->m_released = 1;
    EXPECT_TRUE(draw(CBattleInputController::kIdle).empty());
    layer->m_released = 0;
}

} // namespace
