/*
 * Checks what skills 82, 91, 98, 101 and 105 do to a unit's move points. The march tests set the
 * base with useMovePoints before they create units, install the skill rows, cast, and compare
 * m_movePoints during the hold and again after roundEnd. Two of them call LoadSpriteRes in the
 * middle of a hold, so that a share lost or applied twice shows up. The last test plays a held
 * skill 98 into BeginBattleDay and reads soldiers instead.
 */
#include <gtest/gtest.h>

#include "SkillFixtures.h"

namespace {

class MarchSkills : public SkillTest {
protected:
    // Checks the start value at once, so that a later mismatch points to the skill and not to the
    // setup. useMovePoints(points) must have run before; a failed EXPECT_EQ is only recorded, and
    // the unit is returned either way.
    CBattleUnit* marcher(int side, int armyType, int column, int row)
    {
        CBattleUnit* unit = unitOf(side, armyType, column, row);
        EXPECT_EQ(unit->m_movePoints, points);
        return unit;
    }
    int points = 4;
};

TEST_F(MarchSkills, Skill82DoublesTheMarchOfArmyType8AndAnyOtherTypeDoesNotHoldIt)
{
    useMovePoints(points);
    useSkillRows({{82, R"("KeepDay": 1, "Parmar0": 2)"}});
    CBattleUnit* eight = marcher(kSideFirst, 8, 1, 1);
    CBattleUnit* other = marcher(kSideFirst, 1, 3, 1);
    cast(eight, 82);
    EXPECT_EQ(eight->m_movePoints, 8);
    EXPECT_TRUE(eight->HasSpecialSkill(82));
    cast(other, 82);
    EXPECT_EQ(other->m_movePoints, 4);
    EXPECT_FALSE(other->HasSpecialSkill(82));
    // KeepDay is 1, so a single round end finishes the hold and the doubled 8 goes back to 4.
    roundEnd();
    EXPECT_EQ(eight->m_movePoints, 4);
}

// 101 adds its equipment's share before truncating (9 + 0.5 - 6 = 3.5 adds 3) and a rebuild gives the factor's
// share alone; 105 multiplies by its equipment's factor and Parmar0, and a rebuild applies both again, so
// that each ends back at its army type's march.
TEST_F(MarchSkills, TheEquipmentsPartOf101And105AndARebuildWhileHeld)
{
    struct Case {
        int id, points, effectKind;
        float effect;
        int held, rebuilt;
    } cases[] = {{101, 6, 164, 50.0f, 9, 9}, {105, 4, 125, 0.5f, 8, 8}, {105, 4, 125, 0.0f, 6, 6}};
    for (const Case& c : cases) {
        points = c.points;
        useMovePoints(points);
        useSkillRows({{c.id, R"("KeepDay": 1, "Parmar0": 1.5)"}});
        CBattleUnit* unit = marcher(kSideFirst, 1, 1, 1);
        // The effect has to be in place before the cast, which reads it. For 105 the march of 4
        // becomes 6 with Parmar0 1.5 alone, and 8 when effect 125 is 0.5.
        memberOf(unit)->effects[c.effectKind] = c.effect;
        cast(unit, c.id);
        EXPECT_EQ(unit->m_movePoints, c.held) << c.id << " " << c.effect;
        unit->LoadSpriteRes(0);
        EXPECT_EQ(unit->m_movePoints, c.rebuilt) << c.id << " " << c.effect;
        roundEnd();
        EXPECT_EQ(unit->m_movePoints, c.points) << c.id << " " << c.effect;
        clearUnits();
    }
}

TEST_F(MarchSkills, Skill98SetsTheAssaultFlagOnlyWithAnAssaultBonusAndClearsItAtItsEnd)
{
    useMovePoints(points);
    useSkillRows({{98, R"("KeepDay": 1, "Parmar0": 1.5)"}});
    CBattleUnit* bonus = marcher(kSideFirst, 1, 1, 1);
    CBattleUnit* plain = marcher(kSideFirst, 1, 3, 1);
    // Effect 48 is the one difference between the two units, so counter 51 has to follow it and
    // not the cast itself.
    bonus->m_equipEffects.SetEffect(48, 30.0f);
    cast(bonus, 98);
    cast(plain, 98);
    EXPECT_EQ(bonus->m_movePoints, 6);
    EXPECT_EQ(bonus->m_equipEffects.Counter(51), 1);
    EXPECT_EQ(plain->m_equipEffects.Counter(51), 0);
    EXPECT_TRUE(plain->HasSpecialSkill(98)) << "it assaults all the same";
    roundEnd();
    EXPECT_EQ(bonus->m_equipEffects.Counter(51), 0);
    EXPECT_EQ(bonus->m_movePoints, 4);
}

TEST_F(MarchSkills, Skill91MarchesTheGarrisonOnlyAndEveryUnitOfARepeatedNumberGetsItsShareBack)
{
    useMovePoints(points);
    useSkillRows({{91, R"("KeepDay": 1, "Parmar2": 1.5)"}});
    for (int field : {1, 0}) {
        layer->m_ignoreGate = field;
        // A unit of army type 45 stands on the caster's side in both passes, which leaves
        // m_ignoreGate as the only thing that changes: 1 keeps the march at 4, 0 gives 4 * 1.5 =
        // 6.
        unitOf(kSideFirst, 45, 20, 20);
        CBattleUnit* caster = marcher(kSideFirst, 1, 1, 1);
        CBattleUnit* twin = marcher(kSideFirst, 1, 3, 1);
        // With one number on two units, a share looked up by number alone could be given or taken
        // back on the wrong one.
        twin->m_unitId = caster->m_unitId;
        CBattleUnit* enemy = marcher(kSideSecond, 1, 10, 10);
        cast(caster, 91);
        EXPECT_EQ(caster->m_movePoints, field ? 4 : 6) << field;
        EXPECT_EQ(twin->m_movePoints, field ? 4 : 6) << field;
        EXPECT_EQ(enemy->m_movePoints, 4) << field;
        twin->LoadSpriteRes(0);
        EXPECT_EQ(twin->m_movePoints, field ? 4 : 6) << field;
        roundEnd();
        EXPECT_FALSE(caster->HasSpecialSkill(91));
        EXPECT_EQ(caster->m_movePoints, 4) << field;
        EXPECT_EQ(twin->m_movePoints, 4) << field;
        clearUnits();
    }
}

TEST_F(MarchSkills, AHeldSkill98AssaultsAtTheDayStart)
{
    useMovePoints(points);
    // KeepDay 3 keeps the skill held when day 2 begins. Every parameter is 1, so the reach is one
    // tile: near stands one row away, far three.
    useSkillRows({{98, R"("KeepDay": 3, "Parmar0": 1, "Parmar1": 1, "Parmar2": 1)"}});
    CBattleUnit* holder = marcher(kSideFirst, 1, 5, 5);
    holder->m_shortAttack = 80;
    CBattleUnit* near = marcher(kSideSecond, 1, 5, 6);
    CBattleUnit* far = marcher(kSideSecond, 1, 5, 8);
    cast(holder, 98);
    layer->BeginBattleDay(2);
    EXPECT_LT(memberOf(near)->soldiers, 5000);
    EXPECT_EQ(memberOf(far)->soldiers, 5000);
}

} // namespace
