/*
 * Checks the fights that are settled without playing out days: the fast fight, which the attacker
 * loses at any of the tested strengths, and the unopposed capture. The fast fight goes through
 * init, start, resolve and finish, and only the attacker is worn down. The last test reaches both
 * through the installed services, which must be uninstalled again because they are shared.
 */
#include <gtest/gtest.h>

#include "AutoFightFixture.h"
#include "battlefield/CBattlefieldFightServices.h"
#include "battlefield/CFastFightWork.h"
#include "battlefield/CUnopposedFightWork.h"
#include "common/GameRandom.h"
#include "game/CAutoFightWorkForAI.h"
#include "game/CAutoFightWorkForPlayer.h"
#include "game/CCombatStatistics.h"

#include <cmath>

namespace {

class FastFight : public AutoFightFixture {};

TEST_F(FastFight, TheAttackerAlwaysLosesAndItsLeadWearsDownByTheDefendersWeight)
{
    for (int seed : {1, 2, 3, 99}) {
        seedRandom(seed);
        CWork* attacker = force(officer(3), 6, city(5), {1000});
        CWork* defender = force(officer(5), 7, city(5), {10000});
        CFastFightWork fight;
        fight.init(attacker, defender, 0);
        fight.start();
        EXPECT_EQ(fight.resolve(), 2);
        EXPECT_EQ(fight.getDay(), 2);
        // b / a = 10 gives c = 0.9..1.1 x 0.5: the unit keeps between 0.45^6 and 0.55^6 of its soldiers.
        const int left = attacker->troops.units[0].soldiers;
        // 1000 * 0.45^6 is about 8.3 and 1000 * 0.55^6 about 27.7, so the unit must keep 2 to 28
        // soldiers. The 6 below leaves room for a fraction dropped at each of six steps.
        EXPECT_GE(left, static_cast<int>(1000 * std::pow(0.45, 6)) - 6) << seed;
        EXPECT_LE(left, static_cast<int>(1000 * std::pow(0.55, 6)) + 1) << seed;
        EXPECT_EQ(defender->troops.units[0].soldiers, 10000);
        fight.finish();
        EXPECT_EQ(attacker->getState(), 3) << "the beaten attacker goes home";
    }
}

// With no attacking soldiers the ratio b / a would divide by zero; the fight must still answer 2
// and leave the count at 0.
TEST_F(FastFight, AnAttackerWithoutSoldiersStillLoses)
{
    CWork* attacker = force(officer(3), 6, city(5), {0});
    CWork* defender = force(officer(5), 7, city(5), {100});
    CFastFightWork fight;
    fight.init(attacker, defender, 0);
    fight.start();
    EXPECT_EQ(fight.resolve(), 2);
    EXPECT_EQ(attacker->troops.units[0].soldiers, 0);
}

TEST_F(FastFight, TheServicesMakeBothKindsAndSettleFastAndUnopposedFights)
{
    CBattlefieldFightServices::install();
    IFightWorkServices* services = fightworkservices::get();
    EXPECT_TRUE(services->newAutoFight(false)->isPlayerKind() == false);
    EXPECT_TRUE(services->newAutoFight(true)->isPlayerKind());
    CWork* attacker = force(officer(3), 6, city(5), {3000});
    CWork* defender = force(officer(5), 7, city(5), {3000});
    EXPECT_EQ(services->fastFight(attacker, defender, 0), 2);
    attacker->capturedNow.push_back(officer(6));
    attacker->targetCity = city(5);
    services->unopposedCapture(attacker, nullptr, 1);
    EXPECT_TRUE(attacker->capturedNow.empty());
    // Starts as true, so the false expected below shows that the callback really ran.
    bool answered = true;
    services->askSeizeFigurehead(attacker, [&answered](bool yes) { answered = yes; });
    EXPECT_FALSE(answered) << "the screens' questions go on to the services installed before";
    CBattlefieldFightServices::uninstall();
    EXPECT_NE(fightworkservices::get(), services);
}

} // namespace
