#include "FightWorkFixture.h"

#include "battlefield/CBattlefieldFightServices.h"
#include "game/CTurnBased.h"
#include "game/FightCodes.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

namespace {

// The march of camp 1 against the player's city 2, which resists: fought by the game's own automatic fight
// instead of a scripted one.
class DefendedSiege : public FightWorkFixture {
protected:
    CWork& attacker() { return workOf(officer(3)); }
    void SetUp() override
    {
        FightWorkFixture::SetUp();
        CBattlefieldFightServices::install();
    }
    void TearDown() override
    {
        CBattlefieldFightServices::uninstall();
        FightWorkFixture::TearDown();
    }
};

TEST_F(DefendedSiege, AStrongMarchBeatsTheGarrisonAndTakesTheCity)
{
    CArmyUnit& garrison = city(2)->getArmySlot(2);
    garrison.armyType = 2;
    garrison.soldiers = 500;
    garrison.morale = 60;
    const CCamp* defender = city(2)->getCityOwner();
    screens.sortie = FWQ_RESIST;
    const CTroops force = forceOf(officer(3), 20000);
    officer(3)->startAttackCityWork(city(2), force);
    ASSERT_EQ(attacker().getType(), CFightWork::kType);

    int answer = 0;
    int day = 1;
    for (; day <= 60 && answer != 3 && city(2)->getCityOwner() == defender; ++day)
        answer = runDay(attacker(), day);
    EXPECT_EQ(city(2)->getCityOwner(), camp(1)) << "taken by day " << day - 1 << ", answer " << answer;
    EXPECT_LE(city(2)->getArmySlot(2).soldiers, 20000) << "the beaten garrison is not merged into the victors";
    EXPECT_TRUE(attacker().isIdle()) << "the force stays as the city's garrison";
    EXPECT_TRUE(campaignInPlay().works.empty());
}

} // namespace
