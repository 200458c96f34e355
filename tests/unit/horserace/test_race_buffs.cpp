/*
 * Steps the buff manager by hand on riders without a race and reads the numbers it leaves on them.
 * Some buff types change a value at the start and take the change back at the end; others add or
 * drain at whole seconds and keep the result. The remaining tests cover who refuses a buff, the
 * looping effect tied to a named one, removal, overlap and copying. Effects have their own
 * manager, so their disappearance needs a step of that manager too.
 */
#include "RaceFixture.h"

#include "horserace/CHRBuffBase.h"
#include "horserace/CHRBuffManager.h"
#include "horserace/CHREffectManager.h"

#include <gtest/gtest.h>

namespace {

using BuffTest = RaceFixture;

int speedModifier(CHorseRacePlayer* r)
{
    return r->getSpeedModifier();
}

TEST_F(BuffTest, EachTypeChangesItsValueAtStartEachSecondAndAtTheEnd)
{
    struct Case {
        int type;
        int value;
        // A plain function pointer, so the lambdas in the table must capture nothing and return
        // exactly int to convert to it.
        int (*read)(CHorseRacePlayer*);
        int atStart;
        int afterTwoAndAHalfSeconds;
        int afterEnd;
    };
    auto state1 = [](CHorseRacePlayer* r) { return r->HasState(kRiderDefended); };
    auto charge = [](CHorseRacePlayer* r) { return r->getChargeBonus(); };
    auto mana = [](CHorseRacePlayer* r) { return r->getMana(); };
    auto stamina = [](CHorseRacePlayer* r) { return r->getStamina(); };
    // The first four rows are undone at the end: the charge bonus goes from 15000 to 20000 and
    // back. The last two count whole seconds: mana of 50000 a second stands at 100000 after 2.5 s,
    // and the step to 3 s pays a third time before the buff ends, hence 150000. The drain likewise
    // takes 20000 three times from 200000.
    const Case cases[] = {
        {kBuffSpeedUp, 50000, speedModifier, 50000, 50000, 0},
        {kBuffSpeedDown, 20000, speedModifier, -20000, -20000, 0},
        {kBuffState, kRiderDefended, state1, 1, 1, 0},
        {kBuffChargeBonus, 5000, charge, 20000, 20000, 15000},
        {kBuffMana, 50000, mana, 0, 100000, 150000},
        {kBuffStaminaDrain, 20000, stamina, 200000, 160000, 140000},
    };
    int lane = 0;
    for (const Case& c : cases) {
        // A fresh rider for each row keeps the values apart. The sixth row reuses lane 0, as there
        // are five lanes.
        CHorseRacePlayer* rider = addRunner(lane++ % 5);
        const int id = CHRBuffManager::getInstance()->AddBuff(rider, 0, nullptr, c.type, c.value, 2.5f);
        ASSERT_GE(id, 100) << c.type;
        EXPECT_EQ(c.read(rider), c.atStart) << c.type;
        // Five steps of 0.5 s add up to exactly 2.5 s, since 0.5 has an exact binary form. A buff
        // that has just reached its duration is still on; the sixth step ends it.
        for (int i = 0; i < 5; ++i)
            CHRBuffManager::getInstance()->Update(0.5f);
        EXPECT_EQ(c.read(rider), c.afterTwoAndAHalfSeconds) << c.type << ": still on at 2.5 s";
        EXPECT_TRUE(CHRBuffManager::getInstance()->HasBuff(id));
        CHRBuffManager::getInstance()->Update(0.5f);
        EXPECT_EQ(c.read(rider), c.afterEnd) << c.type << ": undone in the first step after 2.5 s";
        EXPECT_FALSE(CHRBuffManager::getInstance()->HasBuff(id));
    }
    CHorseRacePlayer* tired = addRunner(0);
    // Of his 200000, 50000 are left, which makes room for the gain: two whole seconds add 30000
    // each and give 110000.
    tired->SubStamina(150000);
    CHRBuffManager::getInstance()->AddBuff(tired, 0, nullptr, kBuffStamina, 30000, 100.0f);
    for (int i = 0; i < 4; ++i)
        CHRBuffManager::getInstance()->Update(0.5f);
    EXPECT_EQ(tired->getStamina(), 110000);
    EXPECT_EQ(CHRBuffManager::getInstance()->AddBuff(tired, 0, nullptr, 5, 1, 1.0f), 0) << "there is no type 5";
    EXPECT_EQ(CHRBuffManager::getInstance()->AddBuff(tired, 0, nullptr, 8, 1, 1.0f), 0);
}

TEST_F(BuffTest, ManaComesAtEveryWholeSecondUpToTheMaximum)
{
    CHorseRacePlayer* rider = addRunner(0);
    CHRBuffManager::getInstance()->AddBuff(rider, 0, nullptr, kBuffMana, 50000, 100000.0f);
    for (int i = 0; i < 16; ++i)
        CHRBuffManager::getInstance()->Update(0.2f);
    EXPECT_EQ(rider->getMana(), 150000) << "3.2 s of steps";
    // One long step must pay for the whole seconds it spans, not just once: from 150000 to the
    // maximum of 1000000 takes 17 payments of 50000. The 30 due would give 1500000, so the cap is
    // reached as well.
    CHRBuffManager::getInstance()->Update(30.0f);
    EXPECT_EQ(rider->getMana(), 1000000);
}

TEST_F(BuffTest, FinishedRidersRefuseBuffsAndDefendedOnesRefuseHostileButStaminaDrain)
{
    CHRBuffManager* buffs = CHRBuffManager::getInstance();
    CHorseRacePlayer* defended = addRunner(0);
    defended->AddState(kRiderDefended);
    // The second argument marks a buff as hostile (1) or own (0), and a result of 0 means refused.
    // Being defended blocks this hostile slow, yet lets the hostile drain and his own slow below
    // through.
    EXPECT_EQ(buffs->AddBuff(defended, 1, "subspeed", kBuffSpeedDown, 50000, 5.0f), 0);
    EXPECT_EQ(defended->getSpeedModifier(), 0);
    EXPECT_TRUE(CHREffectManager::getInstance()->effects().empty()) << "a refused buff shows nothing";
    EXPECT_GT(buffs->AddBuff(defended, 1, nullptr, kBuffStaminaDrain, 20000, 3.0f), 0);
    EXPECT_GT(buffs->AddBuff(defended, 0, nullptr, kBuffSpeedDown, 1000, 3.0f), 0) << "own buffs pass";

    CHorseRacePlayer* finished = addRunner(1);
    finished->AddState(kRiderFinished);
    EXPECT_EQ(buffs->AddBuff(finished, 0, "addspeed", kBuffSpeedUp, 50000, 5.0f), 0);
}

TEST_F(BuffTest, ANamedBuffShowsItsLoopingEffectUntilItEnds)
{
    CHorseRacePlayer* rider = addRunner(0);
    const int id = CHRBuffManager::getInstance()->AddBuff(rider, 0, "defence", kBuffState, 1, 1.0f);
    ASSERT_EQ(CHREffectManager::getInstance()->effects().size(), 1u);
    const CHREffect* effect = CHREffectManager::getInstance()->effects()[0];
    EXPECT_EQ(effect->isPersistent(), 1);
    EXPECT_EQ(effect->getRider(), rider);
    // Removal takes the state back at once but only marks the effect, which stays in its list
    // until the effect manager steps. The effect pointer above must not be used after that step.
    EXPECT_EQ(CHRBuffManager::getInstance()->RemoveBuff(id), 1);
    EXPECT_FALSE(rider->HasState(kRiderDefended));
    EXPECT_EQ(CHREffectManager::getInstance()->effects().size(), 1u) << "the effect goes at the next step";
    CHREffectManager::getInstance()->Update();
    EXPECT_TRUE(CHREffectManager::getInstance()->effects().empty());
}

TEST_F(BuffTest, RemovalsEndTheirBuffs)
{
    CHRBuffManager* buffs = CHRBuffManager::getInstance();
    CHorseRacePlayer* a = addRunner(0);
    CHorseRacePlayer* b = addRunner(1);
    const int own = buffs->AddBuff(a, 0, nullptr, kBuffSpeedUp, 10000, 9.0f);
    buffs->AddBuff(a, 1, nullptr, kBuffSpeedDown, 3000, 9.0f);
    buffs->AddBuff(b, 1, nullptr, kBuffSpeedDown, 4000, 9.0f);
    EXPECT_EQ(buffs->RemoveBuff(0), 0) << "ids start at 100";
    EXPECT_EQ(buffs->buffs().size(), 3u);
    // The rider stands at 10000 - 3000 = 7000 here. Dropping the hostile slow must give back its
    // 3000 and leave his own buff and the other rider's slow alone.
    buffs->ClearHostileBuffs(a);
    EXPECT_EQ(a->getSpeedModifier(), 10000);
    EXPECT_TRUE(buffs->HasBuff(own));
    buffs->RemoveRiderBuffs(a);
    EXPECT_EQ(a->getSpeedModifier(), 0);
    EXPECT_EQ(buffs->buffs().size(), 1u);
    // Clearing ends the buffs instead of just dropping them, so the other rider's -4000 is taken
    // back.
    buffs->Clear();
    EXPECT_EQ(b->getSpeedModifier(), 0);
    EXPECT_TRUE(buffs->buffs().empty());
}

TEST_F(BuffTest, OverlappingStateBuffsLoseTheStateWhenTheFirstEnds)
{
    // Kept as the game has it: a state buff's end takes every entry of its state.
    CHorseRacePlayer* rider = addRunner(0);
    CHRBuffManager::getInstance()->AddBuff(rider, 0, nullptr, kBuffState, kRiderDefended, 1.0f);
    CHRBuffManager::getInstance()->AddBuff(rider, 0, nullptr, kBuffState, kRiderDefended, 3.0f);
    // At 1.5 s the first buff has ended and the second has 1.5 s to go, yet the state is already
    // off. The later step ends the second buff with no entry of the state left to remove.
    CHRBuffManager::getInstance()->Update(1.5f);
    EXPECT_EQ(CHRBuffManager::getInstance()->buffs().size(), 1u);
    EXPECT_FALSE(rider->HasState(kRiderDefended));
    CHRBuffManager::getInstance()->Update(2.0f);
    EXPECT_FALSE(rider->HasState(kRiderDefended));
}

TEST_F(BuffTest, CopiedHostileBuffsStartWithTheirFullDuration)
{
    CHRBuffManager* buffs = CHRBuffManager::getInstance();
    CHorseRacePlayer* from = addRunner(0);
    CHorseRacePlayer* to = addRunner(1);
    buffs->AddBuff(from, 1, "subspeed", kBuffSpeedDown, 20000, 5.0f);
    buffs->AddBuff(from, 0, nullptr, kBuffSpeedUp, 7000, 5.0f);
    // Only 0.1 s is left on the originals, so a copy that took over the remaining time would show
    // it. The own speed-up is not copied: two buffs become three.
    buffs->Update(4.9f);
    buffs->CopyHostileBuffs(from, to);
    ASSERT_EQ(buffs->buffs().size(), 3u);
    const CHRBuffBase* copy = buffs->buffs().back();
    EXPECT_EQ(copy->getRider(), to);
    EXPECT_EQ(copy->getName(), "subspeed");
    EXPECT_EQ(copy->getHostile(), 1);
    EXPECT_FLOAT_EQ(copy->getRemainingTime(), 5.0f);
    EXPECT_EQ(to->getSpeedModifier(), -20000);
    // His own 7000 and the slow of 20000 both still count: 7000 - 20000 = -13000.
    EXPECT_EQ(from->getSpeedModifier(), -13000) << "the first rider keeps his buffs";
}

} // namespace
