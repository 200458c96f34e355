/*
 * Opens battles from small map texts and checks what CMapLayer::Init built from them: units, siege
 * furniture, overlays, tile buffs and the weather plan. Most tests write a map, call Init with two
 * corps and their deployment groups, and then read the layer's lists and tiles directly. A fake
 * deployment counts its starts and updates, which shows whether a battle got as far as its layout.
 * Tables, date and seed have to be set before Init or PlanWeather, because the plan is drawn
 * there. Tests that open several battles destroy the old layer before making a new one, or run
 * Init again on the same layer.
 */
#include <gtest/gtest.h>

#include "BattleSetupFixtures.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventMouse.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "common/EffectTextureCache.h"
#include "general/CArmyTypeManager.h"
#include "map/CMapEffectSprite.h"
#include "map/CMapItemList.h"
#include "map/CSiegeMapConfig.h"
#include "map/CTileManager.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

int countArmyType(const CMapLayer& layer, int armyType)
{
    return static_cast<int>(std::count_if(layer.m_unitSprites.begin(), layer.m_unitSprites.end(),
                                          [armyType](const CMapSprite* u) { return u->m_armyType == armyType; }));
}

// Gives the first unit of the type in list order, or null when there is none, which the callers
// below read as 0 soldiers.
const CMapSprite* unitOfType(const CMapLayer& layer, int armyType)
{
    for (const CMapSprite* unit : layer.m_unitSprites)
        if (unit->m_armyType == armyType)
            return unit;
    return nullptr;
}

// Counts the effects that stay on the map; in the siege cases these are the markers.
int markerCount(const CMapLayer& layer)
{
    return static_cast<int>(std::count_if(layer.m_effectSprites.begin(), layer.m_effectSprites.end(),
                                          [](const CMapEffectSprite* e) { return e->Kind() == kEffectPersistent; }));
}

// Answers true only when the city's plate exists with the expected id, layer and position, so a
// plate in the wrong place counts as absent. A layer without map objects has no plate.
bool hasNamePlate(const CMapLayer& layer, int cityId)
{
    if (layer.m_mapObjects == nullptr)
        return false;
    const std::string path = "mapitem/cityname_" + std::to_string(cityId) + ".txt";
    for (const auto& item : layer.m_mapObjects->Items())
        if (item.path == path)
            return item.id == 1000 && item.ground == 1 && item.x == 166 && item.y == 605;
    return false;
}

// A one-area table: month 12 gives only rainstorm (4) and wind 8, month 1 only fog (2) and wind 1.
const char* kTwoMonthTable = R"({"rows": [
    {"Area": 0, "Month": 12, "WeatherType4": 1, "WindType7": 1},
    {"Area": 0, "Month": 1, "WeatherType2": 1, "WindType0": 1}]})";

} // namespace

// One siege: the city and technologies that go in, then the file and furniture expected. A level
// of -1 means there are no numbered maps, and a defence below 0 means no gate.
struct SiegeCase {
    const char* what;
    int cityId;
    int level;
    int defence;
    bool tech38;
    bool tech40;
    const char* file;
    int banners;
    int catapultSoldiers; // 0: none
    int crossbowSoldiers; // 0: none
    int gateSoldiers;     // 0: no gate
    int markers;
};

TEST_F(BattleMapSetupTest, SiegeFurnitureFollowsCityLevelDefenceAndTechnology)
{
    // Both names exist, so a wrongly chosen name still loads and shows up as a wrong file name,
    // not as a failed set-up.
    writeMap("sg2.sgm", siegeMapText());
    writeMap("sg", siegeMapText());
    // The gate's soldiers fit 4000 plus 0.6 for each point of defence, cut to a whole number: 1999
    // gives 5199.4 and so 5199, 2000 gives 5200 and 3000 gives 5800. The pair 1999 and 2000 pins
    // the threshold of the catapult, which also needs technology 38.
    const SiegeCase cases[] = {
        {"level 2 loads the numbered map", 50, 2, 0, false, false, "sg2.sgm", 1, 0, 0, 4000, 2},
        {"an extra city loads the base name, no furniture", 110, 2, 0, false, false, "sg", 0, 0, 0, 4000, 0},
        {"no numbered maps: base name, banner and markers", 50, -1, 0, false, false, "sg", 1, 0, 0, 4000, 2},
        {"defence 1,999: no catapult", 50, 2, 1999, true, true, "sg2.sgm", 1, 0, 0, 5199, 2},
        {"defence 2,000 with technology 38: a catapult", 50, 2, 2000, true, false, "sg2.sgm", 1, 900, 0, 5200, 2},
        {"defence 3,000 with both: catapult and battery", 50, 2, 3000, true, true, "sg2.sgm", 1, 950, 650, 5800, 2},
        {"defence 3,000 without technologies: neither", 50, 2, 3000, false, false, "sg2.sgm", 1, 0, 0, 5800, 2},
        {"negative defence: no gate", 50, 2, -1, false, false, "sg2.sgm", 1, 0, 0, 0, 2},
    };
    for (const SiegeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        CCamp camp;
        camp.setTech(38, c.tech38 ? 1 : 0);
        camp.setTech(40, c.tech40 ? 1 : 0);
        CCity city;
        city.id = c.cityId;
        CCorps* defender = makeCorps(1, 10);
        defender->m_camp = &camp;
        CCorps* attacker = makeCorps(1, 20);
        // The first corps defends from group 3 and the second attacks from group 1. The 0 just
        // before the level makes this a siege; the field battles below pass 1 there.
        layer->Init("sg", defender, 3, attacker, 1, c.defence, 0, 0, c.level, &city, nullptr);
        ASSERT_FALSE(layer->SetupFailed());
        EXPECT_EQ(layer->m_mapFileName, c.file);
        EXPECT_EQ(countArmyType(*layer, kArmyTypeUnpassable), c.banners);
        EXPECT_EQ(markerCount(*layer), c.markers);
        EXPECT_EQ(hasNamePlate(*layer, c.cityId), c.banners == 1);
        // A missing unit is read as 0 soldiers, so one comparison covers both its presence and its
        // strength.
        const CMapSprite* catapult = unitOfType(*layer, 41);
        EXPECT_EQ(catapult ? catapult->Soldiers() : 0, c.catapultSoldiers);
        const CMapSprite* battery = unitOfType(*layer, 37);
        EXPECT_EQ(battery ? battery->Soldiers() : 0, c.crossbowSoldiers);
        const CMapSprite* gate = unitOfType(*layer, kArmyTypeCityGate);
        EXPECT_EQ(gate ? gate->Soldiers() : 0, c.gateSoldiers);
        if (gate) {
            EXPECT_EQ(gate->m_side, kSideFirst) << "the defender deploys on group 3";
            // The second tile must point at the same unit, or the gate would block only half its
            // width.
            EXPECT_EQ(layer->GetTileManager()->GetTile(11, 10)->unit, gate) << "the gate is two tiles wide";
            EXPECT_NE(layer->m_mapEffect, nullptr);
        }
        const bool extra = c.cityId == 110;
        // The defender's side has role 2 and the attacker's role 1. An extra city such as 110
        // gives neither side a role.
        EXPECT_EQ(layer->m_siegeRole, (extra ? std::array<int, 2>{0, 0} : std::array<int, 2>{2, 1}));
        EXPECT_EQ(CSiegeMapConfig::getInstance()->GetSiegeType(),
                  extra ? CSiegeMapConfig::kNoSiegeMap : (c.level > 1 ? 1 : 0));
        // The battle is released while the camp and city it was opened with still exist, since
        // both are local to this pass of the loop.
        layer->ReleaseBattle();
    }
}

TEST_F(BattleMapSetupTest, TheWeatherPlanWalksTheCalendarFromTheStartDate)
{
    ASSERT_EQ(CBattleWeatherTable::LoadFromText(kTwoMonthTable, "test"), 2);
    // The date has to be set before Init, which plans every round's weather from it.
    CMapLayer::SetBattleDate(12, 30);
    writeMap("field.sgm", fieldMapText());
    layer->Init("field.sgm", makeCorps(1), 1, makeCorps(1), 2, 0, 0, 1, -1, nullptr, nullptr);
    // Starting from -1, which no expected value equals, shows if a call leaves its outputs
    // unwritten.
    int kind = -1, wind = -1;
    layer->GetRoundWeather(0, kind, wind);
    EXPECT_EQ(kind, 4) << "day 30 of month 12 uses month 12's weights";
    // The wind is the column number plus one: WindType7 gives 8 and WindType0 gives 1, which
    // leaves 0 free for no wind. The weather kind is the column number itself.
    EXPECT_EQ(wind, 8);
    layer->GetRoundWeather(1, kind, wind);
    EXPECT_EQ(kind, 2) << "the next day is the first of month 1";
    EXPECT_EQ(wind, 1);
    // Round 0 is day 30 of month 12 and round 1 is day 1 of month 1, so round 30 is that month's
    // day 30 and round 31 opens month 2.
    layer->GetRoundWeather(30, kind, wind);
    EXPECT_EQ(kind, 2) << "month 1 has thirty days";
    layer->GetRoundWeather(31, kind, wind);
    EXPECT_EQ(kind, 0) << "month 2 has no weights in this table: fine, no wind";
    EXPECT_EQ(wind, 0);
    EXPECT_EQ(CMapLayer::BattleDateText(), "Month 12, day 30") << "the screen's date line";
}

TEST_F(BattleMapSetupTest, TheWeatherPlanReplaysFromTheGameSeed)
{
    CBattleWeatherTable::Load();
    // Seeds and plans in one step, so no other draw can come between them. The plan is returned as
    // a copy, which keeps the first one intact when the layer plans again.
    auto plan = [this](int seed) {
        seedRandom(seed);
        layer->PlanWeather(2, 5, 1, 0);
        return layer->m_weatherPlan;
    };
    const auto first = plan(11);
    EXPECT_EQ(plan(11), first) << "the same seed plans the same days";
    EXPECT_NE(plan(12), first);
    std::set<int> kinds;
    // Each day holds the weather kind first and the wind second. Kinds are gathered in a set so
    // that repeated days count once.
    for (const auto& day : first) {
        kinds.insert(day[0]);
        EXPECT_GE(day[1], 1);
        EXPECT_LE(day[1], 8);
    }
    EXPECT_GT(kinds.size(), 1u) << "the shipped weights give more than one weather";
}

TEST_F(BattleMapSetupTest, SpecialMapsHaveFixedPlansOnlyWithABackground)
{
    // Every month gets the same single choice, weather 3 and wind 3, so any other value on a
    // special map must come from its fixed plan. For the second map only the weather tells the two
    // apart, as its fixed wind is 3 as well.
    std::string rainOnly = R"({"rows": [)";
    for (int month = 1; month <= 12; ++month)
        rainOnly += std::string(month > 1 ? "," : "") + R"({"Area": 0, "Month": )" + std::to_string(month) +
                    R"(, "WeatherType3": 1, "WindType2": 1})";
    rainOnly += "]}";
    struct Case {
        const char* name;
        bool background;
        int weather;
        int wind;
        int flag;
    } cases[] = {
        {"activitie1.sgm", true, 0, 6, 1},
        {"baihuzhanchang.sgm", true, 5, 3, 3},
        {"zhuquezhanchang.sgm", true, 0, 3, 2},
        {"activitie1.sgm", false, 3, 3, -1}, // without a background the name is never compared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.background ? " with" : " without") + " a background");
        ASSERT_EQ(CBattleWeatherTable::LoadFromText(rainOnly, "test"), 12);
        std::string text = fieldMapText();
        // Cuts everything from the background element up to the tiles and leaves the rest of the
        // map as it was.
        if (!c.background)
            text.erase(text.find("<BK"), text.find("<Tiles>") - text.find("<BK"));
        writeMap(c.name, text);
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        layer->Init(c.name, makeCorps(1), 1, makeCorps(1), 2, 0, 0, 1, -1, nullptr, nullptr);
        ASSERT_FALSE(layer->SetupFailed());
        EXPECT_EQ(layer->m_mapName, c.background ? c.name : "");
        // Samples the first days, one in the middle and the last: twelve months of thirty days end
        // at index 359.
        for (int day : {0, 1, 100, 359}) {
            int kind = -1, wind = -1;
            layer->GetRoundWeather(day, kind, wind);
            EXPECT_EQ(kind, c.weather) << day;
            EXPECT_EQ(wind, c.wind) << day;
        }
        // Exactly one of the three flags may be set. The -1 of the last case matches no entry, so
        // there all three must be 0.
        for (int entry = 1; entry <= 3; ++entry)
            EXPECT_EQ(layer->m_specialBattle[entry], entry == c.flag ? 1 : 0) << entry;
        EXPECT_EQ(layer->m_tileTextureGroups.empty(), c.background) << "terrain geometry only without a background";
    }
}

TEST_F(BattleMapSetupTest, UnitsGetTheirSidesIdsAndCommandersSortLast)
{
    writeMap("field.sgm", fieldMapText());
    CCorps* player = makeCorps(3, 100);
    CCorps* enemy = makeCorps(40, 200);
    layer->Init("field.sgm", player, 1, enemy, 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    EXPECT_EQ(FakeDeployment::starts, 1);
    EXPECT_EQ(FakeDeployment::seen.fieldBattle, 1);
    EXPECT_EQ(FakeDeployment::seen.tiles[0]->size(), 24u);

    // The first side is kept in list order because its sorting is checked. The second goes into a
    // set, where a repeated id would make the count fall below 40.
    std::vector<int> side0;
    std::set<int> side1;
    for (const CMapSprite* unit : layer->m_unitSprites)
        (unit->m_side == kSideFirst ? side0.push_back(unit->m_unitId) : void(side1.insert(unit->m_unitId)));
    // The commander is made first and takes 1000, then sorting moves it behind 1001 and 1002.
    EXPECT_EQ(side0, (std::vector<int>{1001, 1002, 1000})) << "ids from 1000; the commander's unit sorts last";
    EXPECT_EQ(side1.size(), 40u) << "a 40-unit side gets 40 distinct ids";
    EXPECT_EQ(side1.count(0), 0u);
    const CMapSprite* last = layer->m_unitSprites.back();
    EXPECT_TRUE(last->m_member->m_commander) << "a commander sorts after every unit without the mark";
    // The last two places belong to the two commanders, one for each corps, so every unit before
    // them must be without the mark. Adding 2 to the index avoids a subtraction that would wrap
    // round on an unsigned size.
    for (std::size_t i = 0; i + 2 < layer->m_unitSprites.size(); ++i)
        EXPECT_FALSE(layer->m_unitSprites[i]->m_member->m_commander) << i;
}

TEST_F(BattleMapSetupTest, AFailedSetUpReportsThreeOnceAndTheNextBattleOpens)
{
    writeMap("field.sgm", fieldMapText());
    writeMap("nogroup.sgm", fieldMapText());
    // Set-up is broken in two ways: a map file that does not exist, and a map that loads but lacks
    // the group the first side asks for.
    for (const char* broken : {"no_such_map.sgm", "nogroup.sgm"}) {
        SCOPED_TRACE(broken);
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        FakeDeployment::starts = 0;
        // nogroup.sgm has groups 1 and 2 only: the first side asks for group 0.
        layer->Init(broken, makeCorps(2), 0, makeCorps(2), 2, 0, 0, 1, -1, nullptr, nullptr);
        ASSERT_TRUE(layer->SetupFailed());
        std::vector<int> reported;
        // The callback is attached after Init, so the report has to come from update. Three frames
        // must still give a single 3.
        layer->m_endCallback = [&reported](int result) { reported.push_back(result); };
        for (int frame = 0; frame < 3; ++frame)
            layer->update(0.1f);
        EXPECT_EQ(reported, std::vector<int>{3});
        EXPECT_EQ(FakeDeployment::starts, 0) << "no layout";
        EXPECT_EQ(FakeDeployment::updates, 0);
        EXPECT_TRUE(layer->m_unitSprites.empty());
        layer->ReleaseBattle();
        // The second release finds nothing left to free and has to be harmless.
        layer->ReleaseBattle();
        EXPECT_FALSE(CMapLayer::IsBattleOpen());
    }
    CMapLayer::DestroyInstance();
    layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    layer->Init("field.sgm", makeCorps(2), 1, makeCorps(2), 2, 0, 0, 1, -1, nullptr, nullptr);
    EXPECT_FALSE(layer->SetupFailed());
    EXPECT_TRUE(CMapLayer::IsBattleOpen());
    EXPECT_EQ(layer->m_unitSprites.size(), 4u);
    std::vector<int> reported;
    layer->m_endCallback = [&reported](int result) { reported.push_back(result); };
    layer->update(0.1f);
    EXPECT_TRUE(reported.empty());
    // The other half of the check: here the layout is updated and nothing is reported, where the
    // broken battles did the reverse.
    EXPECT_EQ(FakeDeployment::updates, 1) << "a battle that set up runs its layout";
}

TEST_F(BattleMapSetupTest, MapNamesAreBuiltWhole)
{
    // Forty characters are long enough to show a name cut to a short fixed length.
    const std::string longBase(40, 'b');
    EXPECT_EQ(CMapLayer::ComposeMapFileName(longBase, 0, 3, 50), longBase + "3.sgm");
    EXPECT_EQ(CMapLayer::ComposeMapFileName("base", 1, 3, 50), "base") << "a field battle";
    // Cities 107 and 108 pin the lower edge of the extra cities, which use the base name as it is;
    // 131 is past them and gets a number again, even for level 0.
    EXPECT_EQ(CMapLayer::ComposeMapFileName("base", 0, 3, 108), "base") << "108 is an extra city";
    EXPECT_EQ(CMapLayer::ComposeMapFileName("base", 0, 3, 107), "base3.sgm");
    EXPECT_EQ(CMapLayer::ComposeMapFileName("base", 0, 0, 131), "base0.sgm");
    // A long name that does not exist takes the failure path, not a cut name.
    layer->Init(longBase, makeCorps(1), 3, makeCorps(1), 1, 0, 0, 0, 2, nullptr, nullptr);
    EXPECT_TRUE(layer->SetupFailed());
    EXPECT_EQ(layer->m_mapFileName, longBase + "2.sgm");
}

TEST_F(BattleMapSetupTest, OverlaysAndTerrainBuffsFollowTheTiles)
{
    // The callback gives each tile its extra attributes and is also asked about tiles outside the
    // playable square, which must stay plain so the counts below hold. Row 0 is the first side's
    // deployment group; the four tiles in row 5 each carry one special mark.
    writeMap("marked.sgm", gridMapText(kBattleMapSide, kBattleMapSide, [](int c, int r) -> std::string {
                 if (c >= kBattleMapSide || r >= kBattleMapSide)
                     return "";
                 if (r == 0)
                     return "but=\"1\" p0=\"1\"";
                 if (c == 5 && r == 5)
                     return "btt=\"5\"";
                 if (c == 6 && r == 5)
                     return "btt=\"6\"";
                 if (c == 7 && r == 5)
                     return "block=\"1\"";
                 if (c == 8 && r == 5)
                     return "ba=\"7\"";
                 return "";
             }));
    layer->Init("marked.sgm", makeCorps(1), 1, makeCorps(1), 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    ASSERT_NE(layer->m_geoGrid, nullptr);
    const auto& grid = layer->m_geoGrid->vertices();
    // Each tile is drawn as two triangles, so six vertices. The tile with ba="7" is the passage
    // and has no overlay, which explains the minus 1.
    EXPECT_EQ(grid.size(), static_cast<std::size_t>((kBattleMapSide * kBattleMapSide - 1) * 6))
        << "every playable tile but the passage";
    // Only blocked tiles are coloured with full red, so counting red vertices finds exactly one
    // tile.
    const auto red = std::count_if(grid.begin(), grid.end(), [](const TEffectVertex& v) { return v.r > 0.9f; });
    EXPECT_EQ(red, 6) << "the blocked tile";
    EXPECT_EQ(layer->m_geoGrid2->vertices().size(), static_cast<std::size_t>(kBattleMapSide * 6))
        << "the first side's deployment row";
    ASSERT_EQ(layer->m_tileBuffs.size(), 2u);
    // Tile values and buff types are numbered differently: 5 becomes type 2 and 6 becomes type 1.
    EXPECT_EQ(layer->GetTileManager()->GetTile(5, 5)->buff->m_type, 2) << "marsh";
    EXPECT_EQ(layer->GetTileManager()->GetTile(6, 5)->buff->m_type, 1) << "miasma";
    // The second side asked for group 2, which this map lacks. The set-up still succeeds and
    // leaves that side's list empty.
    EXPECT_EQ(layer->m_deployTiles[1].size(), 0u) << "no group 2 on this map";
}

TEST_F(BattleMapSetupTest, EveryBattleNumbersItsUnitsFromZeroAndFacesItsFirstBossRight)
{
    CArmyTypeManager::getInstance()->load();
    writeMap("field.sgm", fieldMapText());
    // A leftover serial must not carry over. If Init did not start again at 0, the first battle
    // would number its units from 57 and the second from where the first ended.
    setNextUnitSerial(57); // what an earlier battle left
    for (int battle = 0; battle < 2; ++battle) {
        // Three bosses of type 51 against one ordinary unit make four units, so the serials must
        // be 0 to 3 in both battles.
        CCorps* own = makeCorps(3);
        for (CCorpsMember* member : own->m_members)
            member->m_armyTypeId = 51;
        layer->Init("field.sgm", own, 1, makeCorps(1), 2, 0, 0, 1, -1, nullptr, nullptr);
        // Facing is looked up by serial, because the unit list is sorted and no longer shows the
        // order of creation. By serial the bosses face 1, 3, 1, so the direction alternates from
        // the first.
        std::map<int, int> facingBySerial;
        std::vector<int> serials;
        for (const CMapSprite* unit : layer->UnitSprites()) {
            serials.push_back(unit->m_serial);
            if (unit->m_armyType == 51)
                facingBySerial[unit->m_serial] = unit->m_facing;
        }
        std::sort(serials.begin(), serials.end());
        EXPECT_EQ(facingBySerial, (std::map<int, int>{{0, 1}, {1, 3}, {2, 1}})) << "in the order they were made";
        EXPECT_EQ(serials, (std::vector<int>{0, 1, 2, 3})) << "battle " << battle;
    }
}

// The pointer over the field marks (and names in the panels) the tile a click at the same point picks: the
// engine gives both points from the window's bottom. Two points mirrored about the middle of the view would
// swap their tiles if the hover read the pointer upside down.
TEST_F(BattleMapSetupTest, ThePointerHoversTheTileAClickAtTheSamePointPicks)
{
    writeMap("field.sgm", fieldMapText());
    layer->Init("field.sgm", makeCorps(1), 1, makeCorps(1), 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    ASSERT_NE(layer->m_mouseListener, nullptr);
    const TBattleCamera& camera = battleCamera();
    const float x = camera.visibleWidth / 2;
    // 0.3 and 0.7 of the height are mirror images about the middle.
    for (const float y : {camera.visibleHeight * 0.3f, camera.visibleHeight * 0.7f}) {
        const TMapPoint onMap = ScreenToMap(x, y);
        const CMapTile* tile = layer->GetTileManager()->TileAtPoint(onMap.x, onMap.y);
        ASSERT_NE(tile, nullptr) << y;
        cocos2d::EventMouse move(cocos2d::EventMouse::MouseEventType::MOUSE_MOVE);
        move.setCursorPosition(x, y);
        // The listener is called directly, so no window or event dispatcher is needed to deliver
        // the move.
        layer->m_mouseListener->onMouseMove(&move);
        EXPECT_EQ(layer->m_hoverTile, tile) << "pointer at " << y;
        // The click is made while a destination is being picked, and the press and release share
        // one point so that it counts as a click and not as a drag.
        GetInputController()->SetMode(CBattleInputController::kPickDestination);
        layer->OnTouchesBegan({{x, y}});
        layer->OnTouchesEnded({{x, y}});
        EXPECT_EQ(layer->m_cursorTile, tile) << "click at " << y;
    }
}
