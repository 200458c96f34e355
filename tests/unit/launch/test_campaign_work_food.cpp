// The campaign's answer to the battle's questions about a unit's work food: the food of the main general's
// work, and none while that work is idle.
#include <gtest/gtest.h>

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/BattleRoundServices.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/IBattleRoundParts.h"
#include "../map/MapFakes.h"

TEST(CampaignWorkFood, OnlyAWorkUnderWayHasFoodToReadAndSet)
{
    constexpr int kGeneral = 9321;
    CGeneralManager* generals = CGeneralManager::getInstance();
    // A reference into the manager's slots, so assigning to it puts the pooled general in play and
    // assigning previous at the end undoes that.
    CGeneral*& slot = generals->getSlots()[kGeneral];
    CGeneral* previous = slot;
    slot = generals->getPooledGeneral(kGeneral);
    CWork* work = slot->getWork();
    const int savedType = work->type;
    const int savedFood = work->food;
    IBattleRoundWorld* before = setBattleRoundWorld(nullptr);
    installBattleRounds(CampaignFront::Headless);
    // Setting null returns the world just installed. It is still called after
    // removeBattleRounds(), so the object has to outlive its removal from the seam.
    IBattleRoundWorld* world = setBattleRoundWorld(nullptr);
    removeBattleRounds();

    FakeMember member;
    member.generalId = kGeneral;
    CBattleUnit unit(nullptr);
    unit.m_member = &member;
    // Food is present while the work is idle, so the refusal below comes from the type and not
    // from an empty store.
    work->food = 800;
    work->type = CWork::kIdle;
    // The -1 shows that a refused read leaves the caller's value alone.
    int food = -1;
    EXPECT_FALSE(world->WorkFood(unit, food));
    EXPECT_EQ(food, -1);
    world->SetWorkFood(unit, 10);
    EXPECT_EQ(work->food, 800) << "an idle work keeps its food";
    work->type = 0;
    EXPECT_TRUE(world->WorkFood(unit, food));
    EXPECT_EQ(food, 800);
    world->SetWorkFood(unit, 600);
    EXPECT_EQ(work->food, 600);
    member.hasMain = false;
    EXPECT_FALSE(world->WorkFood(unit, food)) << "no main general, no work";

    unit.m_member = nullptr;
    // The work belongs to a general from the shared pool, so its fields go back for later tests.
    work->type = savedType;
    work->food = savedFood;
    slot = previous;
    setBattleRoundWorld(before);
}
