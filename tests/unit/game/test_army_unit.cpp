/*
 * Checks the arithmetic of army units at three levels: the record's own ranges, healing, battle
 * link and merging; the factors for experience, morale and command; and the powers, food and
 * destroy chance built from them. The record and factor tests need no world and run on plain
 * values. The others use the force fixture, whose army type has known attack, defence and food
 * figures, and expect hand-worked results.
 */
#include "ForceFixture.h"

#include "ai/CampAttackPower.h"
#include "game/ArmyStrength.h"
#include "game/CArmyUnitPowers.h"
#include "world/CCity.h"

#include <cmath>

namespace {

using ArmyUnit = ForceFixture;

TEST(ArmyUnitRecord, DefaultsAndAddersHoldTheirRanges)
{
    CArmyUnit u;
    EXPECT_EQ(u.energy, 50);
    EXPECT_EQ(u.boatType, CArmyUnit::kNoBoat);
    EXPECT_EQ(u.link, nullptr);
    EXPECT_STREQ(u.name, "");

    // Morale has two ceilings: addMorale reaches 120, while addTrainedMorale stops at 100.
    u.morale = 100;
    u.addMorale(50);
    EXPECT_EQ(u.morale, 120);
    u.morale = 100;
    u.addTrainedMorale(50);
    EXPECT_EQ(u.morale, 100);
    u.addMorale(-500);
    EXPECT_EQ(u.morale, 0);
    u.addExp(5000);
    EXPECT_EQ(u.exp, 1000);
    u.addExp(-5000);
    EXPECT_EQ(u.exp, 0);
    u.addEnergy(80);
    EXPECT_EQ(u.energy, 100);
    u.addEnergy(-101);
    EXPECT_EQ(u.energy, 0);
    u.soldiers = 30;
    // 30 - 40 would be -10 and is held at 0; the unchecked adder below lets the same step through.
    u.addSoldiers(-40);
    EXPECT_EQ(u.soldiers, 0);
    u.addSoldiersUnchecked(-40);
    EXPECT_EQ(u.soldiers, -40) << "only the battle map goes below 0";
    u.wounded = 5;
    u.addWounded(-6);
    EXPECT_EQ(u.wounded, 0);
}

TEST(ArmyUnitRecord, HealingAndTheBattleLink)
{
    CArmyUnit u;
    u.soldiers = 100;
    u.wounded = 75;
    // Half of 75 is 37.5, cut to 37. Those 37 join the soldiers and the other 38 stay wounded, so
    // the total of 175 men is kept.
    u.healWounded(0.5f);
    EXPECT_EQ(u.soldiers, 137);
    EXPECT_EQ(u.wounded, 38);
    EXPECT_EQ(u.healed, 37);

    CArmyUnit copy;
    copy.state = 1;
    copy.soldiers = 7;
    copy.wounded = 8;
    copy.exp = 9;
    copy.morale = 10;
    copy.energy = 11;
    copy.armyType = 5;
    u.refreshFromLink();
    EXPECT_EQ(u.soldiers, 137) << "no link, nothing to copy";
    u.link = &copy;
    u.refreshFromLink();
    EXPECT_EQ(u.state, 1);
    EXPECT_EQ(u.soldiers, 7);
    EXPECT_EQ(u.wounded, 8);
    EXPECT_EQ(u.exp, 9);
    EXPECT_EQ(u.morale, 10);
    EXPECT_EQ(u.energy, 11);
    EXPECT_EQ(u.armyType, 0) << "the type is not the link's to change";
    u.soldiers = 70;
    // The copy now runs the other way, from the unit into the record it is linked to.
    u.writeBack();
    EXPECT_EQ(copy.soldiers, 70);
}

struct MergeCase {
    const char* name;
    int soldiersA, woundedA, expA, moraleA;
    int soldiersB, woundedB, expB, moraleB;
    int soldiers, wounded, exp, morale;
};

TEST(ArmyUnitRecord, MergeAveragesByTheWeightsBeforeAdding)
{
    // Each side weighs by soldiers plus wounded, as they were before the sums. In the second case
    // experience is (3000 x 20 + 1000 x 100) / 4000 = 40. In the third both sides weigh 2000,
    // giving 45 and 50; by soldiers alone it would be 60 and 40. Two empty units have no weight to
    // divide by and end at 0.
    const MergeCase cases[] = {
        {"two empty units", 0, 0, 50, 50, 0, 0, 70, 70, 0, 0, 0, 0},
        {"experience averaged", 3000, 0, 20, 50, 1000, 0, 100, 50, 4000, 0, 40, 50},
        {"the wounded weigh too", 1000, 1000, 0, 80, 2000, 0, 90, 20, 3000, 1000, 45, 50},
        {"morale above 100 comes back to 100", 100, 0, 0, 120, 100, 0, 0, 110, 200, 0, 0, 100},
        {"experience stays within 1,000", 100, 0, 1000, 0, 100, 0, 1000, 0, 200, 0, 1000, 0},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CArmyUnit a, b;
        // A merge happens only between units of one type, so both get the same one.
        a.armyType = b.armyType = 3;
        a.soldiers = c.soldiersA, a.wounded = c.woundedA, a.exp = c.expA, a.morale = c.moraleA;
        b.soldiers = c.soldiersB, b.wounded = c.woundedB, b.exp = c.expB, b.morale = c.moraleB;
        a.merge(b);
        EXPECT_EQ(a.soldiers, c.soldiers);
        EXPECT_EQ(a.wounded, c.wounded);
        EXPECT_EQ(a.exp, c.exp);
        EXPECT_EQ(a.morale, c.morale);
    }
    CArmyUnit a, other;
    a.armyType = 3;
    a.soldiers = 10;
    other.armyType = 4;
    other.soldiers = 90;
    a.merge(other);
    EXPECT_EQ(a.soldiers, 10) << "another army type is not merged";
}

TEST_F(ArmyUnit, EnteringACityHealsHalfTheWoundedOutsideThePlayersCities)
{
    for (const int id : {1, 3}) {
        CCity* c = city(id);
        SCOPED_TRACE(id);
        CArmyUnit& slot = c->getArmySlot(kType);
        // With an empty slot the result comes from the incoming unit alone, and its experience of
        // 50 passes through unaveraged.
        slot.soldiers = 0;
        slot.wounded = 0;
        CArmyUnit incoming = unitOf(nullptr, 1000, 100, 60, 50);
        CArmyUnit::mergeAtCity(slot, incoming, c->isPlayerCity());
        const bool player = c->isPlayerCity();
        // Outside the player's cities 50 of the 100 wounded recover at once, giving 1050 and 50;
        // in his own all 100 stay wounded.
        EXPECT_EQ(slot.soldiers, player ? 1000 : 1050);
        EXPECT_EQ(slot.wounded, player ? 100 : 50);
        EXPECT_EQ(slot.exp, 50);
    }
    // The expected values above were chosen by this same question, so the test must also show that
    // the two cities really differ.
    EXPECT_TRUE(city(1)->isPlayerCity());
    EXPECT_FALSE(city(3)->isPlayerCity());
}

TEST_F(ArmyUnit, StrengthByTheMainGeneralsLeadingAbility)
{
    CGeneral* g = fresh(40);
    CArmyUnit u = unitOf(nullptr, 10000);
    // A quarter of the 10000 soldiers counts at factor 1, which a unit without a general gets as
    // well as one led with ability 100.
    EXPECT_EQ(u.getStrength(), 2500);
    u.general = g;
    g->ability[0] = 0;
    EXPECT_EQ(u.getStrength(), 250) << "factor 0.1";
    g->ability[0] = 100;
    EXPECT_EQ(u.getStrength(), 2500);
    u.viceGeneral = fresh(41);
    EXPECT_EQ(u.getStrength(), 2500) << "the vice general does not count";
}

TEST(ArmyFactors, ExperienceMoraleAndCommand)
{
    // The values lie on both sides of each change. Experience moves in steps, so 55 gives 0.5 and
    // not 0.55, and 999 and 1000 differ by 0.04.
    const std::pair<int, float> exps[] = {{0, 0.0f},    {55, 0.5f},   {100, 1.0f}, {101, 1.0f},
                                          {250, 1.02f}, {999, 1.16f}, {1000, 1.2f}};
    for (auto [exp, x] : exps)
        EXPECT_NEAR(experienceFactor(exp), x, 1e-5) << exp;
    // Morale starts at 0.4 and gains 0.01 a point, so 59 gives 0.99. From 60 to 100 it stays at 1,
    // and only above that does it rise again.
    const std::pair<int, float> morales[] = {{0, 0.4f}, {59, 0.99f}, {60, 1.0f}, {100, 1.0f}, {120, 1.1f}};
    for (auto [morale, m] : morales)
        EXPECT_NEAR(moraleFactor(morale), m, 1e-5) << morale;
}

TEST_F(ArmyUnit, CommandFactorAndDefence)
{
    CGeneral* g = fresh(40);
    // Experience 100 and morale 100 both give factor 1, which leaves the command factor as the
    // only multiplier in the powers below.
    CArmyUnit u = unitOf(g, 1000, 0, 100, 100);
    const struct {
        int base, skill;
        float g;
    } rows[] = {{0, 0, 0.438f}, {60, 60, 0.734f}, {100, 100, 1.265f}, {256, 256, 1.843f}};
    // The rows follow the curve written out in the attack power test. Abilities 100 and 100 give
    // 150 + 50 - 180 = 20, tanh(0.2) is 0.197, and the rest of the formula makes 1.265 of it.
    for (const auto& r : rows) {
        g->ability[0] = r.base;
        g->ability[8] = r.skill;
        EXPECT_NEAR(commandFactor(g, &u), r.g, 0.001f) << r.base;
    }
    EXPECT_NEAR(commandFactor(nullptr, &u), 0.438f, 0.001f) << "no general reads as abilities 0";
    // Defence: (40 + no technology) x 1.0 x 1.0 x G; a camp without the technology adds nothing.
    g->ability[0] = g->ability[8] = 100;
    EXPECT_NEAR(unitDefencePower(u, g, nullptr), 40.0f * commandFactor(g, &u), 0.01f);
    EXPECT_FLOAT_EQ(unitDefencePower(u, g, fresh(41)), unitDefencePower(u, g, nullptr));
    CArmyType* t = CArmyTypeManager::getInstance()->getArmyType(kType);
    t->Destroy = 10;
    EXPECT_NEAR(unitDestroyPower(u, g, nullptr), 10.0f * commandFactor(g, &u), 0.01f);
    t->Class = 4;
    EXPECT_FLOAT_EQ(unitDefencePower(u, g, nullptr), 0.0f) << "no defence outside classes 1..3";
    // Outside those classes the two powers differ: defence falls to 0, while destroy power keeps
    // its bare value of 10.
    EXPECT_FLOAT_EQ(unitDestroyPower(u, g, nullptr), 10.0f) << "no command factor outside classes 1..3";
}

// Records what the attack power question was given.
struct RecordingAttack : ICampAttackPower {
    TAttackPowerQuery last;
    int attackPower(const TAttackPowerQuery& q) override
    {
        last = q;
        return 77;
    }
};

TEST_F(ArmyUnit, AttackPowerAsksTheCampAiWithTheBetterSkills)
{
    CGeneral* g = fresh(40);
    CGeneral* vice = fresh(41);
    // The vice general is better in abilities 8 and 11 and worse in 10, so the query must mix both
    // men: 60, 5 and 80.
    g->ability[0] = 10, g->ability[1] = 11, g->ability[2] = 12;
    g->ability[8] = 50, g->ability[10] = 5, g->ability[11] = 70;
    vice->ability[8] = 60, vice->ability[10] = 1, vice->ability[11] = 80;
    CArmyUnit u = unitOf(g, 1000, 0, 90, 300);
    RecordingAttack answer;
    ICampAttackPower* previous = setCampAttackPower(&answer);
    EXPECT_FLOAT_EQ(unitAttackPower(u, g, vice), 77.0f);
    EXPECT_EQ(answer.last.exp, 300);
    EXPECT_EQ(answer.last.morale, 90);
    EXPECT_EQ(answer.last.armyType, kType);
    EXPECT_EQ(answer.last.ability1, 11);
    EXPECT_EQ(answer.last.ability8, 60);
    EXPECT_EQ(answer.last.ability10, 5);
    EXPECT_EQ(answer.last.ability11, 80);
    unitAttackPower(u, g, nullptr);
    EXPECT_EQ(answer.last.ability8, 50) << "without a vice his own values";
    // The answerer is a local object, so the pointer to it must not outlive the test, and the
    // formula checked next must not be answered with 77.
    setCampAttackPower(previous);

    // The module's own formula: w = 30 x E(300) 1.02 x M(90) 1 (no camp, no technology), through the curve of
    // 1.5 x ability 0 + 0.5 x ability 8, as (w^1.5 x L)^(2/3), truncated.
    const double w = 30 * 1.02;
    // Here the curve's input is 15 + 25 - 180 = -140, which gives about 0.483. The power is then
    // 30.6 x 0.483^(2/3), about 18.8, cut to 18.
    const double curve = (((std::tanh((1.5 * 10 + 0.5 * 50 - 180) / 100.0) + 1.4) * 1.3 - 1) / 1.2 + 1) / 1.5;
    EXPECT_NEAR(unitAttackPower(u, g, nullptr), std::floor(std::pow(std::pow(w, 1.5) * curve, 2.0 / 3.0)), 1.0);
    // An army type that does not exist has no attack power.
    u.armyType = 9999;
    EXPECT_FLOAT_EQ(unitAttackPower(u, g, nullptr), 0.0f);
}

TEST_F(ArmyUnit, FoodDaysIconKindsAndTheDestroyChance)
{
    CTroops force;
    force.addArmy(unitOf(nullptr, 10000, 0));
    // The 50 wounded eat as well: 950 + 50 men at 0.01 make 10 a day.
    force.addArmy(unitOf(nullptr, 950, 50)); // 10 a day
    EXPECT_EQ(foodDays(force, 1110), 10) << "1110 / (1 + 100 + 10)";
    // The 1 in the divisor keeps an empty force from dividing by zero: 5 / (1 + 0) is 5.
    EXPECT_EQ(foodDays(CTroops{}, 5), 5);

    EXPECT_EQ(armyTypeIconKind(13), 0);
    EXPECT_EQ(armyTypeIconKind(31), 1);
    EXPECT_EQ(armyTypeIconKind(3), 2);

    CGeneral* g = fresh(40);
    EXPECT_NEAR(destroyCityRate(g, city(1)), 0.05f, 1e-6);
    g->ability[8] = g->ability[9] = 100;
    // Abilities of 100 add about 0.195 to the base of 0.05, so the chance is about 0.245.
    EXPECT_NEAR(destroyCityRate(g, city(1)), 0.05f + 100.0f / 512.0f, 1e-4);
    g->ability[8] = g->ability[9] = g->ability[16] = 255;
    EXPECT_FLOAT_EQ(destroyCityRate(g, city(1)), 1.0f) << "held within 1";
}

} // namespace
