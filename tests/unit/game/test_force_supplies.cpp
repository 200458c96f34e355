/*
 * Checks how a force eats, starves, leaves and enters cities, gives up and finds the area within
 * its reach. consumeSupplies runs one day per call: food goes first, without food morale falls,
 * and at morale 0 soldiers desert. A unit linked to a battle copy is reckoned from the copy, and
 * losses are written to both. Tests put values straight into the work and its units, so the work
 * must have its troops before they do.
 */
#include "ForceFixture.h"

#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kReturning = 3;

using ForceSupplies = ForceFixture;

struct SupplyCase {
    const char* name;
    int soldiers, wounded, morale, food, state, days;
    // The deserters are those of the last day, not the sum: after two days the table expects 196,
    // though 396 have gone in all.
    int soldiersAfter, woundedAfter, moraleAfter, foodAfter, deserters;
};

TEST_F(ForceSupplies, FoodMoraleAndDesertionDayByDay)
{
    // Morale falls by 20 a day without food, so 60 goes to 40, 20 and then 0. At 0 the loss is 2 %
    // of soldiers and wounded together, but at least 10: 4,000 and 1,000 lose 100. It is taken
    // from the soldiers first, so 5 soldiers and 100 wounded end as 0 and 95.
    const SupplyCase cases[] = {
        {"10,000 soldiers eat 100 a day", 10000, 0, 50, 1000, 1, 1, 10000, 0, 50, 900, 0},
        {"the wounded do not eat", 10000, 5000, 50, 1000, 1, 2, 10000, 5000, 50, 800, 0},
        {"too little food is eaten to 0", 10000, 0, 50, 150, 1, 2, 10000, 0, 50, 0, 0},
        {"morale 20 without food: 0 at once, 2 % desert", 10000, 0, 20, 0, 1, 1, 9800, 0, 0, 0, 200},
        {"and again the next day", 10000, 0, 20, 0, 1, 2, 9604, 0, 0, 0, 196},
        {"at least 10 desert", 100, 0, 20, 0, 1, 1, 90, 0, 0, 0, 10},
        {"the wounded count toward the share", 4000, 1000, 20, 0, 1, 1, 3900, 1000, 0, 0, 100},
        {"the wounded cover what the soldiers cannot", 5, 100, 20, 0, 1, 1, 0, 95, 0, 0, 10},
        {"morale 60 holds for two days", 100, 0, 60, 0, 1, 2, 100, 0, 20, 0, 0},
        {"and deserts from the third", 100, 0, 60, 0, 1, 3, 90, 0, 0, 0, 10},
        {"a returning force without food loses nothing", 100, 0, 20, 0, kReturning, 3, 100, 0, 20, 0, 0},
    };
    for (const SupplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        CWork& w = marching(officer(1), kFightWork, {unitOf(officer(1), c.soldiers, c.wounded, c.morale)}, c.food);
        w.state = c.state;
        for (int day = 0; day < c.days; ++day)
            EXPECT_EQ(w.consumeSupplies(), 0);
        const CArmyUnit& u = w.troops.units[0];
        EXPECT_EQ(u.soldiers, c.soldiersAfter);
        EXPECT_EQ(u.wounded, c.woundedAfter);
        EXPECT_EQ(u.morale, c.moraleAfter);
        EXPECT_EQ(w.troops.food, c.foodAfter);
        EXPECT_EQ(u.deserters, c.deserters);
        // The mark depends on whether the force ate that day. The row that starts with 150 food
        // ends with none, but had 50 left to eat on its second day and is not marked.
        EXPECT_EQ(u.isNoSupply(), c.food == 0 && c.state != kReturning);
        // Every row uses the same officer's work, so it is emptied for the next one.
        w.reset();
    }
}

TEST_F(ForceSupplies, AnAttachedForceEatsFromItsCityAndNeverBelowZero)
{
    CCity* home = officer(1)->getCity();
    home->getFoodRef() = 50;
    // 8,000 soldiers eat 80: the city has only 50 to give.
    CWork& w = marching(officer(1), kAttachedForce, {unitOf(officer(1), 8000)}, 0);
    w.consumeSupplies();
    EXPECT_EQ(home->getFood(), 0);
    EXPECT_EQ(w.troops.units[0].soldiers, 8000) << "the city's food fed it";
    // Part of a ration counts as being supplied: 50 of the 80 needed is enough to avoid the mark.
    EXPECT_FALSE(w.troops.units[0].isNoSupply());
}

// The two differ on purpose. By its own morale of 50 the unit would lose nobody today; by the
// copy's morale of 20 it drops to 0 and 60 of 3,000 desert. Finding 2,940 in both shows that the
// copy was read and the unit overwritten.
TEST_F(ForceSupplies, ALinkedUnitEatsAsItsBattleCopyStandsAndWritesBack)
{
    CArmyUnit copy = unitOf(officer(1), 3000, 0, 20);
    CWork& w = marching(officer(1), kFightWork, {unitOf(officer(1), 10000, 0, 50)}, 0);
    w.troops.units[0].link = &copy;
    w.consumeSupplies();
    EXPECT_EQ(w.troops.units[0].soldiers, 2940) << "the copy's 3,000 lost 2 %";
    EXPECT_EQ(copy.soldiers, 2940);
    EXPECT_EQ(copy.morale, 0);
}

TEST_F(ForceSupplies, ForceSizeAndFoodDays)
{
    CWork& w = marching(officer(1), kFightWork, {unitOf(officer(1), 20000), unitOf(officer(2), 10000)}, 3000);
    // Size goes by the soldiers of all units, and a larger force has a smaller number: 30,000 in
    // all is class 1, 50,000 is class 0 and 29,999 is class 2.
    EXPECT_EQ(w.getSizeClass(), 1);
    w.troops.units[1].soldiers = 30000;
    EXPECT_EQ(w.getSizeClass(), 0);
    w.troops.units[0].soldiers = 0;
    w.troops.units[1].soldiers = 29999;
    EXPECT_EQ(w.getSizeClass(), 2);
    EXPECT_EQ(w.canFight(), 0) << "the first unit has no soldiers";
    // One soldier in the first unit is enough, whereas 29,999 in the second alone were not. Food
    // is needed as well.
    w.troops.units[0].soldiers = 1;
    EXPECT_EQ(w.canFight(), 1);
    w.troops.food = 0;
    EXPECT_EQ(w.canFight(), 0);
}

} // namespace

namespace {

TEST_F(ForceSupplies, AForceLeavesItsCityAndDisbandsIntoAnotherWithItsPrisoners)
{
    CCity* home = city(3);
    home->getArmySlot(ForceFixture::kType).soldiers = 5000;
    home->getMoneyRef() = 1000;
    home->getFoodRef() = 2000;
    CTroops force;
    force.leader = officer(3);
    CArmyUnit u = unitOf(officer(3), 4000, 0, 80, 100);
    u.viceGeneral = leader(1);
    force.addArmy(u);
    force.money = 300;
    force.food = 500;
    CWork& w = *officer(3)->getWork();
    w.setType(kFightWork);
    // Set beforehand to show that setTroops clears it.
    w.retreat = 1;
    // Handing over the troops takes them out of the leader's city: 5,000 less 4,000 soldiers,
    // 1,000 less 300 money and 2,000 less 500 food.
    w.setTroops(force);
    EXPECT_EQ(w.retreat, 0);
    EXPECT_EQ(home->getArmySlot(kType).soldiers, 1000);
    EXPECT_EQ(home->getMoney(), 700);
    EXPECT_EQ(home->getFood(), 1500);
    EXPECT_EQ(leader(1)->getWork()->getType(), 21) << "the vice general follows the force";
    w.setType(kFightWork); // the march sets its own type again after its leader became a follower

    // Half way: it took a prisoner, then it ends in city 4 (camp 1's too, not the player's).
    w.prisoners = {officer(1)};
    w.troops.units[0].wounded = 100;
    // The force disbands into the city its leader belongs to, so moving him decides where
    // everything ends up.
    officer(3)->setCity(city(4));
    w.disbandIntoCity();
    EXPECT_TRUE(w.isIdle());
    EXPECT_TRUE(leader(1)->getWork()->isIdle()) << "followers go idle";
    // Of 100 wounded 50 heal, so 4,000 becomes 4,050 and 50 stay wounded.
    EXPECT_EQ(city(4)->getArmySlot(kType).soldiers, 4050) << "half the wounded healed on entry";
    EXPECT_EQ(city(4)->getArmySlot(kType).wounded, 50);
    EXPECT_EQ(city(4)->getArmySlot(kType).exp, 100);
    const auto& captives = city(4)->getCaptiveList();
    EXPECT_NE(std::find(captives.begin(), captives.end(), officer(1)), captives.end());
    EXPECT_TRUE(w.prisoners.empty());
}

TEST_F(ForceSupplies, AnAbandonedForceLosesEverythingAndTurnsBack)
{
    CArmyUnit copy = unitOf(officer(1), 500);
    CWork& w = marching(officer(1), kFightWork, {unitOf(officer(1), 500, 40)}, 300);
    w.troops.units[0].link = &copy;
    w.troops.money = 20;
    EXPECT_EQ(w.abandonTroops(), 1);
    EXPECT_EQ(w.troops.units[0].getTotalSoldiers(), 0);
    EXPECT_EQ(copy.soldiers, 0) << "written back to the battle copy";
    EXPECT_EQ(w.troops.food + w.troops.money, 0);
    EXPECT_EQ(w.released, 1);
    EXPECT_EQ(w.retreat, 1);
    EXPECT_EQ(w.getState(), kReturning);

    // Marked by hand so that engage has something to reset. It clears the unit's state and its
    // link to the battle copy.
    w.troops.units[0].state = 1;
    EXPECT_EQ(w.engage(), 0);
    EXPECT_EQ(w.getState(), 2);
    EXPECT_EQ(w.troops.units[0].state, 0);
    EXPECT_EQ(w.troops.units[0].link, nullptr);
    // With result 2 the work goes from state 2 back to returning.
    w.leaveFight(2);
    EXPECT_EQ(w.getState(), kReturning) << "a lost fight turns the march home";
}

} // namespace

namespace {

TEST_F(ForceSupplies, TheReachableAreaStopsAtForeignCitiesAndKeepsTheTargetsNextToIt)
{
    ASSERT_TRUE(loadTinyRoad());
    CWork& w = marching(leader(0), kFightWork, {unitOf(leader(0), 100)}, 100);
    // A tile is 36 units wide and high, so 190 and 183 both fall into tile 5, which is the column
    // and row expected below.
    w.posx = 5 * 36 + 10;
    w.posy = 5 * 36 + 3;
    CWork::TileList result, own, candidates;
    // Started at -1, which is no tile, so that the values read later must have been written by the
    // call.
    int column = -1, row = -1;
    // Fills three lists: the whole area, the camp's own cities in it, and the foreign cities next
    // to it that can be targets.
    w.getReachableArea(result, own, candidates, column, row);
    EXPECT_EQ(column, 5);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(own.size(), 2u) << "cities 1 and 2";
    // City 3 borders city 2 and a reached tile; city 6 borders city 1 but lies behind cities 4 and 5.
    EXPECT_EQ(candidates, (CWork::TileList{{11, 5}}));
    const auto has = [&result](int x, int y) {
        return std::find(result.begin(), result.end(), CWork::Tile{x, y}) != result.end();
    };
    EXPECT_TRUE(has(0, 5));
    EXPECT_TRUE(has(10, 5));
    EXPECT_TRUE(has(11, 5)) << "the candidate is part of the area";
    // Foreign cities end the search, so neither city 4 nor what lies beyond it is reached.
    EXPECT_FALSE(has(14, 5)) << "city 4 is closed";
    EXPECT_FALSE(has(21, 5));
}

} // namespace
