/*
 * Checks what BeginBattleDay changes on the layer, on the units and in the scripted world when a
 * day begins. The fixture places one commander, led by general 9010, and the tests add weather,
 * skills or further units before starting a day. Results are read from layer fields, from the
 * member behind a unit, or from the lists the world recorded. Days started in a row add to the
 * same state, so later expectations build on earlier ones.
 */
#include "RoundFixtures.h"

#include "map/CCorps.h"
#include "map/IBattleDeployment.h"
#include "world/CCity.h"

#include <algorithm>
#include <set>

class BattleDayTest : public RoundTest {
protected:
    void SetUp() override
    {
        RoundTest::SetUp();
        leader = addUnit(kSideFirst, 1, 10, 10, 9010);
        leader->m_isCommander = 1;
    }
    bool onMap(const CMapSprite* unit) const
    {
        return std::find(layer->m_unitSprites.begin(), layer->m_unitSprites.end(), unit) != layer->m_unitSprites.end();
    }
    FakeUnit* leader = nullptr;
};

TEST_F(BattleDayTest, TheDaysWeatherComesFromThePlanEntryOfTheDayModulo360)
{
    layer->SetRoundWeather(1, 3, 4);
    // 361 % 360 is 1, so this fills entry 2, the neighbour, with other values: a lookup off by one
    // would give 5 and 2.
    layer->SetRoundWeather(361 % 360 + 1, 5, 2);
    layer->BeginBattleDay(361);
    EXPECT_EQ(layer->m_round, 361);
    EXPECT_EQ(layer->m_todayWeather, 3);
    EXPECT_EQ(layer->m_todayWind, 4);
    ASSERT_NE(layer->m_weather, nullptr);
    EXPECT_EQ(world.programDays, std::vector<int>{361});
}

TEST_F(BattleDayTest, NothingButTheAutoContinueStopsWhileTheSidesDeploy)
{
    class StopCounter : public ScriptedWorld {
    public:
        void StopAutoContinue() override { ++stops; }
        int stops = 0;
    } counting;
    // The world is installed by pointer and this one lives on the stack, so the fixture's world
    // must be back in place before the test returns.
    setBattleRoundWorld(&counting);
    struct Idle : IBattleDeployment {
        void Start(CMapLayer*, const TDeploymentStart&) override {}
        bool Update(float) override { return false; }
        void Stop() override {}
    };
    // An installed layout marks the deployment as running; day 4 is then not entered and m_round
    // stays 0.
    layer->m_fieldLayout = new Idle;
    layer->BeginBattleDay(4);
    EXPECT_EQ(counting.stops, 1);
    EXPECT_EQ(layer->m_round, 0);
    EXPECT_TRUE(counting.programDays.empty());
    setBattleRoundWorld(&world);
}

// Day 1 and day 2 with a food gatherer, a healer and an area attacker on the field.
TEST_F(BattleDayTest, OnTheFirstDayNoFoodAndNoAreaStrikeButEnergyAndHealing)
{
    // Skill 8 carries the healed share 0.25 and 98 the strike's range of 2; 84 brings the food.
    useSkills({{98, 0, 1, 2, 0}, {8, 0, 0, 0.25, 0}, {84}});
    leader->skills = {84, 98, 8};
    memberOf(leader).wounded = 100;
    FakeUnit* near1 = addUnit(kSideSecond, 1, 11, 10, 9020);
    FakeUnit* near2 = addUnit(kSideSecond, 1, 10, 11, 9021);
    FakeUnit* machine = addUnit(kSideSecond, 1, 9, 10, 9022, kCategoryMachine);
    FakeUnit* far = addUnit(kSideSecond, 1, 13, 10, 9023);
    leader->m_shortAttack = 60;
    layer->BeginBattleDay(1);
    EXPECT_TRUE(world.workFood.empty()) << "no food on the first day";
    for (FakeUnit* u : {near1, near2, machine, far})
        EXPECT_EQ(memberOf(u).soldiers, 5000) << "no area strike on the first day";
    EXPECT_EQ(memberOf(leader).energy, 2);
    EXPECT_EQ(memberOf(leader).healed, std::vector<float>{0.25f});

    layer->BeginBattleDay(2);
    EXPECT_EQ(world.workFood.count(9010), 1u) << "the gatherer's work gets the day's food";
    EXPECT_LT(memberOf(near1).soldiers, 5000);
    EXPECT_EQ(memberOf(near1).soldiers, memberOf(near2).soldiers) << "both neighbours take the same blow";
    EXPECT_EQ(memberOf(machine).soldiers, 5000) << "a machine is not hit";
    EXPECT_EQ(memberOf(far).soldiers, 5000) << "beyond the range of 2";
    EXPECT_TRUE(layer->m_roundWords.areaHits.empty());
    EXPECT_EQ(memberOf(leader).energy, 4);
}

TEST_F(BattleDayTest, SideSkill47WithParameter3GivesSixEnergyADay)
{
    // The plain daily energy is 2. Skill 47 makes the factor 3, giving 6; skill 42 with parameter
    // 3 raises it to 3 + (3 - 1) = 5, giving 10 more.
    useSkills({{47, 3, 1, 1, 1}, {42, 1, 3, 1, 1}});
    FakeUnit* plain = addUnit(kSideSecond, 1, 3, 3, 9020);
    leader->sideSkills = {47};
    layer->BeginBattleDay(2);
    EXPECT_EQ(memberOf(leader).energy, 6);
    EXPECT_EQ(memberOf(plain).energy, 2);
    leader->sideSkills = {47, 42};
    layer->BeginBattleDay(3);
    EXPECT_EQ(memberOf(leader).energy, 6 + 10) << "skill 42 adds its parameter less one to the factor";
}

TEST_F(BattleDayTest, Skills39And53AddTheirExtraActionsAndSkill51HealsItsHolderEachDay)
{
    useSkills({{39, 1}, {51, 0.3}, {53, 2}});
    struct Case {
        std::set<int> held;
        int counter;
        std::vector<float> healed;
    } cases[] = {{{39}, 1, {}}, {{53}, 2, {}}, {{39, 53}, 3, {}}, {{51}, 0, {0.3f}}, {{}, 0, {}}};
    // Starts at 2 because the first day has rules of its own.
    int day = 2;
    for (const Case& c : cases) {
        leader->skills = c.held;
        // One leader serves all cases, so counter and healing list are cleared each time.
        leader->m_skillCounter = 0;
        memberOf(leader).wounded = 100;
        memberOf(leader).healed.clear();
        layer->BeginBattleDay(day++);
        EXPECT_EQ(leader->m_skillCounter, c.counter) << c.held.size();
        EXPECT_EQ(memberOf(leader).healed, c.healed) << c.held.size();
    }
}

TEST_F(BattleDayTest, EveryDefeatedUnitIsRemoved)
{
    FakeUnit* first = addUnit(kSideSecond, 1, 3, 3, 9020);
    FakeUnit* second = addUnit(kSideSecond, 1, 4, 3, 9021);
    // Two fallen units added in succession: a loop that skipped the element after a removed one
    // would leave the second standing.
    memberOf(first).soldiers = 0;
    memberOf(second).soldiers = 0;
    layer->BeginBattleDay(2);
    EXPECT_FALSE(onMap(first));
    EXPECT_FALSE(onMap(second));
    EXPECT_TRUE(onMap(leader));
}

TEST_F(BattleDayTest, FogHidesEveryUnitButTheWatchingMachines)
{
    // Only entry 2 gets weather 2, the fog, so day 3 can show the units again.
    layer->SetRoundWeather(2, 2, 1);
    FakeUnit* battery = addUnit(kSideSecond, 37, 3, 3, 0, kCategoryMachine);
    FakeUnit* banner = addUnit(kSideSecond, 45, 5, 3, 0, kCategoryMachine);
    FakeUnit* troop = addUnit(kSideSecond, 1, 7, 3, 9020);
    layer->BeginBattleDay(2);
    EXPECT_EQ(battery->m_inFog, 0);
    EXPECT_EQ(banner->m_inFog, 0);
    EXPECT_EQ(troop->m_inFog, 1);
    EXPECT_EQ(leader->m_inFog, 1);
    EXPECT_EQ(troop->m_dayReady, 1);
    layer->BeginBattleDay(3);
    EXPECT_EQ(troop->m_inFog, 0) << "a clear day shows it again";
}

TEST_F(BattleDayTest, TheBesiegedCityTakesADayOfSiegeDamage)
{
    CCorps defender;
    CCity city;
    defender.m_workCity = &city;
    layer->m_corps[1] = &defender;
    layer->m_siegeRole = {1, 2};
    layer->BeginBattleDay(5);
    ASSERT_EQ(world.siegeDays.size(), 1u);
    EXPECT_EQ(world.siegeDays[0].first, 5);
    EXPECT_EQ(world.siegeDays[0].second, &city);
    // The layer holds a plain pointer to this stack object, so it is detached before the fixture
    // tears the layer down.
    layer->m_corps[1] = nullptr;
}
