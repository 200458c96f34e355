/*
 * Checks how success rates are built and limited, when a roll uses up a random number, and how
 * equipment skills and item sets turn into effects. The rate tests change the skill, abilities,
 * heights and layer settings of a shared attacker and defender and compare the returned rate. The
 * equipment tests fill skill rows and the members' levels, call ApplyEquipSkillEffects for a unit
 * and then read that unit's effect block; the last one asks GetEquipmentSetBonus directly.
 */
#include "FormulaFixtures.h"

#include <random>

// Tactic and action success rates, their rolls, the set parameter of a special skill and the equipment-skill
// effect block.

namespace {

using SuccessRates = FormulaTest;

TEST_F(SuccessRates, ActionRateStaysBetweenTheFloorAndTheCeilingForAnyRateBelow1)
{
    // A fixed seed makes a failing round repeatable.
    std::mt19937 pick(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Both ends are included, so abilities of 0 and 256 can occur.
    std::uniform_int_distribution<int> ability(0, 256);
    const int kinds[] = {1, 4, 6, 10, 14, 15, 16, 17, 3};
    for (int round = 0; round < 300; ++round) {
        // Keeps the rate below 1, since a rate of 1.5 returns 1.0 and so passes the 0.9 ceiling
        // tested here.
        skill.Rate = unit(pick) * 0.999f;
        skill.SkillType = round % 3 == 0 ? -1 : round % 16;
        for (int i = 0; i < 20; ++i) {
            attackerMember.best[i] = ability(pick);
            defenderMember.best[i] = ability(pick);
        }
        const int kind = kinds[round % 9];
        const float bonus = unit(pick) * 0.4f;
        // The eight effects carry the same bonus, so it does not matter which of them a kind
        // reads.
        attackerMember.effects = {{29, bonus}, {30, bonus}, {31, bonus}, {36, bonus},
                                  {33, bonus}, {32, bonus}, {37, bonus}, {34, bonus}};
        layer.settingFactors[2 * 2] = 0.2f + unit(pick) * 2.0f;
        const float rate = GetActionSuccessRate(kind, &attacker, round % 4 == 0 ? nullptr : &defender);
        // The equipment bonus lifts the floor, but not above the ceiling: a bonus of 0.3 gives
        // 0.31, while one of 0.95 would be held at 0.9.
        const float floor = std::min(0.9f, 0.01f + GetActionEquipBonus(kind, &attackerMember));
        EXPECT_GE(rate, floor - 1e-6f) << "round " << round;
        EXPECT_LE(rate, 0.9f) << "round " << round;
    }
}

TEST_F(SuccessRates, ActionRateEdges)
{
    skill.SkillType = 0;
    skill.Rate = 0.5f;
    defenderMember.best[15] = 240;
    EXPECT_NEAR(GetActionSuccessRate(3, &attacker, &defender), 0.016667f, 1e-6) << "ability 15 of 240";
    // A factor of 0.5 would take 0.016667 down to about 0.0083, so the floor decides the result.
    layer.settingFactors[2 * 2] = 0.5f;
    EXPECT_NEAR(GetActionSuccessRate(3, &attacker, &defender), 0.01f, 1e-6) << "never below 0.01";
    // The bonus goes on top of the floored rate: 0.01 + 0.1 = 0.11.
    attackerMember.effects[29] = 0.1f;
    EXPECT_NEAR(GetActionSuccessRate(1, &attacker, &defender), 0.11f, 1e-6) << "plus the equipment bonus";
    defenderMember.best[15] = 239;
    // Removes the factor of 0.5, so the comparison with 0.016667 again turns on the ability, now
    // one point lower.
    layer.settingFactors.clear();
    EXPECT_GT(GetActionSuccessRate(3, &attacker, &defender), 0.016667f);

    skill.Rate = 1.5f;
    EXPECT_EQ(GetActionSuccessRate(3, &attacker, &defender), 1.0f);
    // Kind 9 always succeeds and draws nothing.
    const auto before = randomState();
    EXPECT_EQ(CheckActionSuccess(9, &attacker, &defender), 1);
    EXPECT_EQ(randomState(), before);
    // The rate is still 1.0 here, yet kind 3 draws a number. Only the kind decides whether the
    // roll is skipped.
    CheckActionSuccess(3, &attacker, &defender);
    EXPECT_NE(randomState(), before);
}

TEST_F(SuccessRates, TacticRateShortCutsOnlyAtARateOfExactly1)
{
    attackerTile.height = 0;
    defenderTile.height = 20; // 1.0 lower than the target
    attackerMember.setAbility(0, 60);
    defenderMember.setAbility(0, 60);
    struct Case {
        float rate;
        float expected;
    };
    // With the height costing 1.0 and abilities of 60 adding nothing, 1.5 becomes 0.5 and 0.7
    // becomes -0.3. Exactly 1.0 skips the height term and stays 1.0.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{1.5f, 0.5f}, Case{0.7f, -0.3f} /* not held at 0 */}) {
        skill.Rate = c.rate;
        EXPECT_NEAR(GetTacticsSuccessRate(7, &attacker, &defender), c.expected, 1e-5) << "Rate " << c.rate;
    }
    // The computer's side gets 0.2 offline, nothing online.
    skill.Rate = 0.5f;
    defenderTile.height = 0;
    defender.m_armyClass = 1;
    // The defender is the caster here: 0.5 + 0.2 on level ground.
    EXPECT_NEAR(GetTacticsSuccessRate(7, &defender, &attacker), 0.7f, 1e-5);
    layer.online = true;
    EXPECT_NEAR(GetTacticsSuccessRate(7, &defender, &attacker), 0.5f, 1e-5);
}

TEST_F(SuccessRates, TacticWithoutTargetUsesTheCastersActionTile)
{
    skill.Rate = 0.5f;
    attackerMember.setAbility(0, 60); // no ability bonus
    attackerTile.height = 2;
    CMapTile aimed;
    aimed.height = 0;
    // The unit keeps a pointer to this local tile, so the tile has to outlive the calls below.
    attacker.m_actionTargetTile = &aimed;
    // Two steps of height are worth 0.1: standing above the aimed tile gives 0.5 + 0.1, standing
    // below it 0.5 - 0.1.
    EXPECT_NEAR(GetTacticsSuccessRate(7, &attacker, nullptr), 0.6f, 1e-5);
    aimed.height = 4;
    EXPECT_NEAR(GetTacticsSuccessRate(7, &attacker, nullptr), 0.4f, 1e-5);
    // A target ability of 0: no defence share f even against a strong target's worth.
    attackerMember.setAbility(0, 100);
    // Level with the caster again, so the gain of 0.2 comes from the 40 ability points above 60
    // alone.
    aimed.height = 2;
    EXPECT_NEAR(GetTacticsSuccessRate(7, &attacker, nullptr), 0.7f, 1e-5);
}

class EquipmentSkills : public FormulaTest {
protected:
    // Returns the table's own entry, so a test fills in the star effects in place. A target of 1
    // is the unit itself, 2 its side and 3 the enemy side.
    TEquipSkillInfo& row(int id, std::vector<int> classes, int target = 1)
    {
        TEquipSkillInfo& r = equipment.getEquipmentTables().equipSkills[id];
        r.id = id;
        r.armyClasses = std::move(classes);
        r.affectiveTarget = target;
        return r;
    }
};

TEST_F(EquipmentSkills, ArmyClassListMatchesItsClassesAndWater)
{
    TEquipSkillInfo& r = row(1, {1, 4});
    // The first index is the level minus one: level 2 reads starEffects[1] and starParams[1].
    r.starEffects[1][0] = 31;
    r.starParams[1][0] = 0.25f;
    CMapTile land;
    CMapTile water;
    water.terrain = kTerrainWater;
    struct Case {
        const char* what;
        int armyClass;
        CMapTile* tile;
        float expected;
    };
    // Classes 2 and 3 are not in the list {1, 4}; they match on water through the 4.
    const Case cases[] = {{"class 1 on land", 1, &land, 0.25f},
                          {"class 2 on land", 2, &land, 0.0f},
                          {"class 2 on water", 2, &water, 0.25f},
                          {"class 3 on water", 3, &water, 0.25f}};
    for (const Case& c : cases) {
        // A new member and unit for each case, so no effect is carried over from the case before.
        FakeMember member;
        member.equipLevels[1] = 2;
        FakeUnit unit(0);
        unit.m_member = &member;
        unit.m_armyClass = c.armyClass;
        unit.m_tile = c.tile;
        ApplyEquipSkillEffects(&unit);
        EXPECT_FLOAT_EQ(unit.m_equipEffects.Effect(31), c.expected) << c.what;
    }
}

TEST_F(EquipmentSkills, TheHigherSkillIdWinsAnEffectBothWrite)
{
    TEquipSkillInfo& low = row(2, {0});
    low.starEffects[0][0] = 31;
    low.starParams[0][0] = 0.05f;
    low.starEffects[0][1] = 32;
    low.starParams[0][1] = 0.1f;
    TEquipSkillInfo& high = row(5, {0});
    high.starEffects[2][3] = 31;
    high.starParams[2][3] = 0.3f;
    attackerMember.equipLevels = {{2, 1}, {5, 3}};
    ApplyEquipSkillEffects(&attacker);
    // The later value replaces the earlier one; a sum would be 0.35. Effect 32 is written by skill
    // 2 alone and stays.
    EXPECT_FLOAT_EQ(attacker.m_equipEffects.Effect(31), 0.3f);
    EXPECT_FLOAT_EQ(attacker.m_equipEffects.Effect(32), 0.1f);
}

TEST_F(EquipmentSkills, SideAndEnemyLevelsComeFromTheFirstFightingUnitWithALevel)
{
    TEquipSkillInfo& side = row(3, {0}, 2);
    side.starEffects[0][0] = 7;
    side.starParams[0][0] = 2.0f;
    TEquipSkillInfo& enemy = row(4, {0}, 3);
    enemy.starEffects[1][0] = 8;
    enemy.starParams[1][0] = 3.0f;
    FakeMember holder;
    holder.equipLevels = {{3, 1}, {4, 2}};
    FakeUnit engine(kSideFirst);
    engine.m_armyClass = kArmyClassEngine;
    engine.m_member = &holder;
    FakeUnit ally(kSideFirst);
    ally.m_armyClass = 2;
    ally.m_member = &holder;
    // The list order matters, as the first fitting unit supplies the level.
    layer.units = {&engine, &attacker, &ally, &defender};
    ApplyEquipSkillEffects(&attacker);
    // A call fills the block of the unit it is given, so both sides need their own.
    ApplyEquipSkillEffects(&defender);
    EXPECT_FLOAT_EQ(attacker.m_equipEffects.Effect(7), 2.0f) << "the ally, not the engine";
    EXPECT_FLOAT_EQ(attacker.m_equipEffects.Effect(8), 0.0f) << "side 0 takes nothing from side 1";
    EXPECT_FLOAT_EQ(defender.m_equipEffects.Effect(8), 3.0f) << "side 1 takes side 0's level";
    EXPECT_FLOAT_EQ(defender.m_equipEffects.Effect(7), 0.0f);
}

TEST_F(EquipmentSkills, SetBonusOfASpecialSkill)
{
    ASSERT_TRUE(items.loadItemsFromText(
        R"({"rows": []})",
        R"({"rows": [{"ID": 34, "EffectParam": 12, "EffectParam1": 40}, {"ID": 15, "EffectParam": 7, "EffectParam1": 9}]})",
        R"({"rows": []})"));
    attackerMember.effects = {{121, 0.5f}, {120, 0.25f}};
    struct Case {
        const char* what;
        int skill, set, pieces;
        float expected;
    };
    // Set 34 holds 12 and 40, so the expected 12 at four pieces shows that EffectParam is read and
    // not EffectParam1.
    const Case cases[] = {
        {"141 wants 4 pieces, reads the 2-piece value", 141, 34, 4, 12.0f},
        {"141 with 3 pieces", 141, 34, 3, 0.0f},
        {"99 at 2 pieces", 99, 15, 2, 7.0f},
        {"a missing set row", 101, 16, 4, 0.0f},
        {"skill 9 is effect 121", 9, 0, 0, 0.5f},
        {"skill 39 is effect 120", 39, 0, 0, 0.25f},
        {"a skill without a set", 1, 15, 4, 0.0f},
    };
    for (const Case& c : cases) {
        // Clears the pieces of the case before, which would otherwise still count.
        attacker.m_setPieces.fill(0);
        attacker.m_setPieces[c.set] = c.pieces;
        EXPECT_FLOAT_EQ(GetEquipmentSetBonus(&attacker, c.skill), c.expected) << c.what;
    }
}

} // namespace
