/*
 * Casts support skills in small battles and checks what they do to the caster's side, the enemy,
 * the tiles, the weather plan and the food of cities and works. Units come from fighter, skill
 * values from useSkillRows, and the results are read back from the units, the layer or the
 * recording world. That world replaces the real one between SetUp and TearDown, so that food sent
 * to or cut from a work ends up in two maps. Whether a battle is at a city depends on m_ignoreGate
 * and on which side has a unit of army type 45.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"
#include "general/CArmyType.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "map/CMapTile.h"
#include "map/IBattleRoundParts.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/CSupplySkills.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The works behind the units' generals: a general listed in busy is out on a work carrying that food.
class WorkWorld : public IBattleRoundWorld {
public:
    // Gains are summed apart from busy, so a test can tell food given to a work from food cut from
    // it.
    void AddWorkFood(const CMapSprite& unit, int food) override { added[unit.MainGeneralId()] += food; }
    // Answers false and leaves food as it was when the general is not in busy, which stands for a
    // unit that is not out on a work.
    bool WorkFood(const CMapSprite& unit, int& food) const override
    {
        const auto it = busy.find(unit.MainGeneralId());
        if (it == busy.end())
            return false;
        food = it->second;
        return true;
    }
    // Makes an entry when the general had none. A skill that wrongly cut an idle unit would
    // therefore show up as a new key in busy.
    void SetWorkFood(const CMapSprite& unit, int food) override { busy[unit.MainGeneralId()] = food; }
    std::map<int, int> busy;
    std::map<int, int> added;
};

class SupportSkills : public SkillTest {
protected:
    // The base goes first, and TearDown runs in the opposite order. The previous world is kept
    // because the installed one is a member and dies with the fixture.
    void SetUp() override
    {
        SkillTest::SetUp();
        previousWorld = setBattleRoundWorld(&world);
    }
    void TearDown() override
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        for (const auto& [id, previous] : citied) {
            // The slot still holds the pooled general here. Its city was a local of the test and
            // is already destroyed, so the pointer is cleared before the old slot content returns.
            generals->getSlots()[static_cast<std::size_t>(id)]->setCity(nullptr);
            generals->getSlots()[static_cast<std::size_t>(id)] = previous;
        }
        setBattleRoundWorld(previousWorld);
        SkillTest::TearDown();
    }
    // Full strength is 5000 whatever the number of soldiers, so a fighter with 4000 is 1000 short.
    CBattleUnit* fighter(int side, int column, int row, int soldiers = 5000)
    {
        CBattleUnit* unit = unitOf(side, 1, column, row);
        memberOf(unit)->soldiers = soldiers;
        unit->m_startSoldiers = 5000;
        return unit;
    }
    // The unit's general comes into play (for the test) in the city.
    void placeInCity(CMapSprite* unit, CCity* city)
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        const int id = unit->MainGeneralId();
        // A reference into the manager's table: the assignment below changes the table itself, and
        // so the old pointer has to be saved before it.
        CGeneral*& slot = generals->getSlots()[static_cast<std::size_t>(id)];
        citied.emplace_back(id, slot);
        slot = generals->getPooledGeneral(id);
        slot->setCity(city);
    }
    // Entry 0 of a round's pair is the weather; entry 1 is the wind.
    int planned(int round) const { return layer->m_weatherPlan[static_cast<std::size_t>(round)][0]; }

    WorkWorld world;
    IBattleRoundWorld* previousWorld = nullptr;
    std::vector<std::pair<int, CGeneral*>> citied;
};

// Four units stand on the caster's side, so the two shields come from the parameter and not from a
// lack of units. 1.5 is not truncated to one.
TEST_F(SupportSkills, Skill63WithOneAndAHalfShieldsTwoUnits)
{
    useSkillRows({{63, R"("KeepDay": 2, "Parmar0": 1.5)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    for (int k = 0; k < 3; ++k)
        fighter(kSideFirst, 3 + k, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 10, 10);
    cast(caster, 63);
    const auto shielded = std::count_if(layer->m_unitSprites.begin(), layer->m_unitSprites.end(),
                                        [](const CMapSprite* u) { return u->HasBuff(kBuffHurtImmune); });
    EXPECT_EQ(shielded, 2);
    EXPECT_FALSE(enemy->HasBuff(kBuffHurtImmune));
}

// A countdown of 3 on the caster's side is set to 99999 and the chaos goes with it, while a
// countdown of 100 is left alone. Both ids must do the same.
TEST_F(SupportSkills, Skills64And74EndARunningCountdownAndLeaveTheRest)
{
    useSkillRows({{64, R"("KeepDay": 1)"}, {74, R"("KeepDay": 1)"}});
    for (int id : {64, 74}) {
        CBattleUnit* caster = fighter(kSideFirst, 1, 1);
        CBattleUnit* doomed = fighter(kSideFirst, 3, 1);
        CBattleUnit* shown = fighter(kSideFirst, 5, 1);
        CBattleUnit* enemy = fighter(kSideSecond, 10, 10);
        doomed->m_countdown = 3;
        doomed->AddBuff(new CBuffer(kBuffChaos));
        shown->m_countdown = 100;
        enemy->m_countdown = 3;
        cast(caster, id);
        EXPECT_EQ(doomed->m_countdown, 99999) << id;
        EXPECT_FALSE(doomed->HasBuff(kBuffChaos)) << id;
        EXPECT_EQ(shown->m_countdown, 100) << id;
        EXPECT_EQ(enemy->m_countdown, 3) << id;
        // The next id places its units on the same tiles, so these have to go first.
        clearUnits();
    }
}

TEST_F(SupportSkills, Skill70FeedsTheGarrisonsCityAndTheAttackersWork)
{
    useSkillRows({{70, R"("KeepDay": 1, "Parmar0": 0.5, "Parmar1": 0.8)"}});
    const CArmyType* type = FindArmyType(1);
    ASSERT_NE(type, nullptr);
    layer->m_ignoreGate = 0;
    // The unit of type 45 makes the first side the garrison while the gate counts. It adds nothing
    // to the food worked out below.
    unitOf(kSideFirst, 45, 20, 20);
    CBattleUnit* garrison = fighter(kSideFirst, 1, 1, 3000);
    fighter(kSideFirst, 3, 1, 2000);
    // Healing is passed on only for a unit with wounded, so the garrison gets some.
    memberOf(garrison)->wounded = 100;
    CBattleUnit* attacker = fighter(kSideSecond, 10, 10, 4000);
    CCity city;
    placeInCity(garrison, &city);
    placeInCity(attacker, &city);
    const int before = city.getFood();
    // The side's 3000 and 2000 soldiers count together, times the cost, times Parmar1. The 0.8 is
    // a double on purpose of the arithmetic: a float product could truncate to a different whole
    // number.
    const int sideFood = static_cast<int>(std::trunc(5000.0f * type->FightCost * 0.8));
    // With a cost of 0 the food checks below would pass without any food moving.
    ASSERT_GT(sideFood, 0);
    cast(garrison, 70);
    EXPECT_EQ(memberOf(garrison)->healed, std::vector<float>{0.5f});
    EXPECT_EQ(city.getFood() - before, sideFood);
    EXPECT_TRUE(world.added.empty()) << "the garrison's work gets nothing";
    cast(attacker, 70);
    EXPECT_EQ(world.added[attacker->MainGeneralId()], static_cast<int>(std::trunc(4000.0f * type->FightCost * 0.8)));
    // The attacker's general is in the same city, yet the city gets nothing more: the side
    // decides, not the general's city.
    EXPECT_EQ(city.getFood() - before, sideFood);
    layer->m_ignoreGate = 1;
    // The skill is still held from the first cast, so this also shows that a recast applies the
    // effect again.
    cast(garrison, 70);
    EXPECT_EQ(world.added[garrison->MainGeneralId()], sideFood) << "in a field battle every army feeds its work";
}

TEST_F(SupportSkills, Skill89PassesOverUnitsThatAreNotOutOnAWork)
{
    useSkillRows({{89, R"("KeepDay": 1, "Parmar0": 0.25)"}});
    layer->m_ignoreGate = 0;
    CBattleUnit* barricade = unitOf(kSideNeutral, 41, 22, 22);
    // A unit without a main general must be passed over as well, although it is not on the
    // caster's side.
    memberOf(barricade)->hasMain = false;
    CBattleUnit* idle = fighter(kSideSecond, 10, 10);
    CBattleUnit* marching = fighter(kSideSecond, 12, 10);
    // Gives the caster's side the garrison's role, without which nothing would be cut while
    // m_ignoreGate is 0.
    unitOf(kSideFirst, 45, 20, 20);
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    world.busy[marching->MainGeneralId()] = 1000;
    world.busy[caster->MainGeneralId()] = 500;
    cast(caster, 89);
    // A quarter is cut: 1000 x (1 - 0.25) = 750.
    EXPECT_EQ(world.busy[marching->MainGeneralId()], 750);
    // Uses count because reading with [] would itself create the entry whose absence is checked.
    EXPECT_EQ(world.busy.count(idle->MainGeneralId()), 0u);
    EXPECT_EQ(world.busy[caster->MainGeneralId()], 500);

    // Without an enemy on a work nothing is cut, and nothing fails.
    world.busy.erase(marching->MainGeneralId());
    cast(caster, 89);
    EXPECT_EQ(world.busy.size(), 1u);
    EXPECT_TRUE(caster->HasSpecialSkill(89));
}

// No unit of type 45 is placed, so the caster's side is not the garrison. The cast does nothing
// while the gate counts and halves the enemy's 1000 once it is ignored.
TEST_F(SupportSkills, Skill89AtACityCutsOnlyForTheGarrisonsSide)
{
    useSkillRows({{89, R"("KeepDay": 1, "Parmar0": 0.5)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 12, 10);
    world.busy[enemy->MainGeneralId()] = 1000;
    layer->m_ignoreGate = 0;
    cast(caster, 89);
    EXPECT_EQ(world.busy[enemy->MainGeneralId()], 1000);
    layer->m_ignoreGate = 1;
    cast(caster, 89);
    EXPECT_EQ(world.busy[enemy->MainGeneralId()], 500);
}

TEST_F(SupportSkills, Skill80InSnowGivesBackItsSecondShareAndNothingAtFullStrength)
{
    useSkillRows({{80, R"("KeepDay": 1, "Parmar0": 0.1, "Parmar1": 0.5)"}});
    for (int weather : {0, 5}) {
        layer->m_todayWeather = weather;
        CBattleUnit* caster = fighter(kSideFirst, 1, 1, 4000);
        CBattleUnit* full = fighter(kSideFirst, 3, 1, 5000);
        CBattleUnit* above = fighter(kSideFirst, 5, 1, 5600);
        cast(caster, 80);
        EXPECT_EQ(memberOf(caster)->soldiers, weather == 5 ? 4500 : 4100) << weather;
        EXPECT_EQ(memberOf(full)->soldiers, 5000) << weather;
        EXPECT_EQ(memberOf(above)->soldiers, 5600) << weather;
        clearUnits();
    }
}

// The round of use counts as the first, so KeepDay 3 at round 5 changes rounds 6 and 7, and
// KeepDay 1 changes none.
TEST_F(SupportSkills, Skill106SetsTheWeatherOfTheRoundsItLastsAfterTheFirst)
{
    for (int keepDay : {1, 3}) {
        useSkillRows({{106, std::string(R"("Parmar0": 1, "KeepDay": )") + std::to_string(keepDay)}});
        for (int round = 0; round < 12; ++round)
            layer->m_weatherPlan[static_cast<std::size_t>(round)] = {3, 2};
        layer->m_round = 5;
        // The row differs between the turns, and a new caster makes each cast a first one instead
        // of a recast.
        cast(fighter(kSideFirst, 1, keepDay), 106);
        for (int round = 5; round <= 9; ++round)
            EXPECT_EQ(planned(round), keepDay == 3 && (round == 6 || round == 7) ? 1 : 3) << keepDay << " " << round;
        EXPECT_EQ(layer->m_weatherPlan[6][1], 2) << "the wind stays";
    }
}

// For a unit that has acted the counter is set to 2 - 1 = 1, whatever it held (5 here), since the
// renewed action uses one. A waiting unit gets the full 2 on top: 1 + 2 = 3.
TEST_F(SupportSkills, Skill108LetsAUnitThatActedActAgainWithOneCountLess)
{
    useSkillRows({{108, R"("KeepDay": 1, "Parmar0": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* waiting = fighter(kSideFirst, 3, 1);
    caster->m_acted = 1;
    caster->m_skillCounter = 5;
    waiting->m_skillCounter = 1;
    cast(caster, 108);
    EXPECT_EQ(caster->m_acted, 0);
    EXPECT_EQ(caster->m_skillCounter, 1);
    EXPECT_EQ(waiting->m_skillCounter, 3);
}

// Parmar0 is the reach in steps: the caster's own tile and its neighbours burn, and a diagonal
// such as (6, 6) already counts as two steps.
TEST_F(SupportSkills, Skill116SetsFireAlsoUnderTheCastersOwnSide)
{
    useSkillRows({{116, R"("KeepDay": 1, "Parmar0": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 5, 5);
    CBattleUnit* ally = fighter(kSideFirst, 5, 6);
    CBattleUnit* far = fighter(kSideSecond, 7, 5);
    cast(caster, 116);
    auto burning = [](const CMapTile* tile) { return tile->buff && tile->buff->m_type == kBuffFire; };
    EXPECT_TRUE(burning(caster->m_tile));
    EXPECT_TRUE(burning(ally->m_tile));
    EXPECT_TRUE(burning(grid->GetTile(4, 5)));
    EXPECT_FALSE(burning(grid->GetTile(6, 6))) << "two steps away";
    EXPECT_FALSE(burning(far->m_tile));
}

TEST_F(SupportSkills, Skill122LendsTroopsAndLeavesTheUnitWithItsThirdParameter)
{
    useSkillRows({{122, R"("KeepDay": 1, "Parmar0": 500, "Parmar2": 100)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1, 1000);
    cast(caster, 122);
    EXPECT_EQ(memberOf(caster)->soldiers, 1500);
    memberOf(caster)->soldiers = 1200;
    // The end writes Parmar2 outright. Taking back the loan instead would give 1200 - 500 = 700.
    roundEnd();
    EXPECT_FALSE(caster->HasSpecialSkill(122));
    EXPECT_EQ(memberOf(caster)->soldiers, 100) << "whatever it lost meanwhile";
}

// The registry makes no object for 92, so holding 55 is what brings it in. The recast must find
// the held one and not add a second.
TEST_F(SupportSkills, Skill55HoldsSkill92BesideItAndARecastRefreshesBoth)
{
    useSkillRows({{55, R"("KeepDay": 2)"}, {92, R"("KeepDay": 3)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    cast(caster, 55);
    cast(caster, 55);
    EXPECT_TRUE(caster->HasSpecialSkill(55));
    EXPECT_TRUE(caster->HasSpecialSkill(92));
    EXPECT_EQ(std::count_if(layer->m_specialSkills.begin(), layer->m_specialSkills.end(),
                            [](const CSpecialSkill* s) { return s->m_id == 92; }),
              1);
    // Two round ends use up the 2 rounds of 55 and leave 92 with 1 of its 3.
    roundEnd();
    roundEnd();
    EXPECT_FALSE(caster->HasSpecialSkill(55));
    EXPECT_TRUE(caster->HasSpecialSkill(92)) << "92 counts down on its own rounds";
}

TEST_F(SupportSkills, Skill62HidesTheSideAndItsEndRevealsEveryHiddenUnitOfIt)
{
    useSkillRows({{62, R"("KeepDay": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* ally = fighter(kSideFirst, 3, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 10, 10);
    cast(caster, 62);
    EXPECT_TRUE(caster->HasBuff(kBuffHidden));
    EXPECT_TRUE(ally->HasBuff(kBuffHidden));
    EXPECT_FALSE(enemy->HasBuff(kBuffHidden));
    CBattleUnit* late = fighter(kSideFirst, 5, 1);
    // This unit was hidden by other means after the cast. The end of the skill clears the whole
    // side and not just the units it hid.
    late->AddBuff(new CBuffer(kBuffHidden));
    roundEnd();
    for (CBattleUnit* unit : {caster, ally, late})
        EXPECT_FALSE(unit->HasBuff(kBuffHidden));
}

} // namespace
