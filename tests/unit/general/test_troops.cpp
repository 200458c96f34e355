/*
 * Builds one CTroops from hand-made units, checks the totals it derives from them, then fills it
 * to its limit and resets it. The steps form a single sequence on the same object, so each
 * expected number depends on the units added before it. The two generals live on the stack and are
 * linked into the units by plain pointer.
 */
#include <gtest/gtest.h>

#include "GeneralStandIns.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"

namespace {

CArmyUnit unit(CGeneral* main, CGeneral* vice, int soldiers, int wounded, int weapon, int boat)
{
    CArmyUnit u;
    u.general = main;
    u.viceGeneral = vice;
    u.soldiers = soldiers;
    u.wounded = wounded;
    u.weaponType = weapon;
    u.boatType = boat;
    return u;
}

TEST(Troops, BuildCountAndReset)
{
    gentest::Links links;
    CGeneral leader(1);
    CGeneral vice(2);
    CTroops troops;
    troops.reset();
    troops.money = 500;
    troops.food = 900;
    troops.leader = troops.adviser = &leader;
    EXPECT_TRUE(troops.addArmy(unit(&leader, nullptr, 1000, 10, 38, 32)));
    EXPECT_TRUE(troops.addArmy(unit(&vice, &leader, 2000, 20, 39, 33)));
    EXPECT_EQ(troops.getCount(), 2);
    // Unit one gives 1 and unit two gives 2, so the leader, who serves in both, is counted twice.
    EXPECT_EQ(troops.countGenerals(), 3); // a unit without a vice general counts once
    EXPECT_EQ(troops.getSoldierTotal(), 3000);
    EXPECT_EQ(troops.getSoldierCount(), 3000);
    EXPECT_EQ(troops.getWoundedTotal(), 30);
    EXPECT_EQ(troops.countUnitsWithWeapon(38), 1);
    EXPECT_EQ(troops.countUnitsWithBoat(32), 1);
    EXPECT_EQ(troops.countUnitsWithBoat(34), 0);
    EXPECT_EQ(troops.getPrisonerCount(), 0);
    // The count follows the leader's own prisoner list, so it rises from 0 to 1 with no change to
    // the troops.
    leader.getWork()->prisoners.push_back(&vice);
    EXPECT_EQ(troops.getPrisonerCount(), 1);

    CTroops copy = troops; // held by value: a copy is whole
    EXPECT_EQ(copy.getSoldierTotal(), 3000);

    // Two slots are taken, so i runs from 2 to 5 and adds four units; null generals are accepted.
    for (int i = 2; i < CTroops::kMaxArmies; ++i)
        EXPECT_TRUE(troops.addArmy(unit(nullptr, nullptr, 1, 0, 0, 32)));
    EXPECT_FALSE(troops.addArmy(unit(nullptr, nullptr, 1, 0, 0, 32))); // no seventh slot
    EXPECT_EQ(troops.getCount(), 6);

    troops.reset();
    EXPECT_EQ(troops.getCount(), 0);
    EXPECT_EQ(troops.getLeader(), nullptr);
    EXPECT_EQ(troops.countGenerals(), 0);
    EXPECT_EQ(troops.getSoldierTotal(), 0);
    // The leader still holds the prisoner, so 0 here shows that the reset cut the link to him.
    EXPECT_EQ(troops.getPrisonerCount(), 0);
    EXPECT_EQ(troops.units[0].energy, 50);
    EXPECT_EQ(troops.units[0].boatType, 32);
    EXPECT_EQ(troops.money, 500); // builders set money and food after the reset
    EXPECT_EQ(troops.food, 900);
}

} // namespace
