/*
 * Asks units about their state and surroundings: whether buffs disable them, whether they have
 * left the field, which skills their side or the enemy holds, and how far they can move. Many
 * answers depend on more than the unit itself, so the tests place allies, enemies, tiles, rounds
 * or weather first and then query one unit. The later tests check what skill and morale changes
 * show on the layer, and how an event member without a general in the table answers.
 */
#include <gtest/gtest.h>

#include "map/CFloatingTexts.h"

#include "UnitFixtures.h"
#include "map/CMapEffectSprite.h"
#include "map/ArmySetupFile.h"
#include "map/CMapTile.h"
#include "map/CReinforcementMember.h"
#include "map/buff/CControlBuffs.h"

#include <algorithm>

namespace {

class BattleUnitQueries : public UnitTest {};

} // namespace

TEST_F(BattleUnitQueries, StatusesFromTheCarriedBuffs)
{
    // Three separate questions for each buff type. 11 disables without controlling, 10 does both
    // without counting as abnormal, and 15 is abnormal yet leaves the unit able to act. 16 is the
    // row where all three are false.
    struct Case {
        int buff;
        bool disabled, controlled, abnormal;
    } cases[] = {{9, true, true, true},    {10, true, true, false},   {11, true, false, false},
                 {15, false, false, true}, {16, false, false, false}, {21, true, true, true}};
    for (const Case& c : cases) {
        CBattleUnit* unit = unitOf(kSideFirst, 1);
        // Types 9, 15 and 21 go through the Attach of their own class; the others are plain
        // buffers of that type number put straight on the list.
        if (c.buff == 9)
            ASSERT_TRUE((new CChaosBuff(grid))->Attach(unit));
        else if (c.buff == 15)
            ASSERT_TRUE((new CFearBuff(grid))->Attach(unit));
        else if (c.buff == 21)
            ASSERT_TRUE((new CFranticbuff(grid))->Attach(unit));
        else
            unit->AddBuff(new CBuffer(c.buff), 1);
        EXPECT_EQ(unit->IsDisabled(), c.disabled) << c.buff;
        EXPECT_EQ(unit->IsControlled(), c.controlled) << c.buff;
        EXPECT_EQ(unit->HasAbnormalBuff(), c.abnormal) << c.buff;
        // Type 10 alone stops targeting with argument 8; with argument 0 none of the types does.
        EXPECT_EQ(unit->CanBeTargetedWhileFleeing(8), c.buff != 10) << c.buff;
        EXPECT_TRUE(unit->CanBeTargetedWhileFleeing(0)) << c.buff;
    }
}

TEST_F(BattleUnitQueries, AFleeingUnitAtAnExitTileHasLeftTheField)
{
    grid->GetTile(2, 2)->role = kTileRoleExit;
    CBattleUnit* unit = unitOf(kSideFirst, 1, 2, 2);
    // Standing on the exit is not enough: it takes the escape buff as well to count as defeated.
    EXPECT_FALSE(unit->IsDefeated());
    unit->AddEscapeBuff();
    // Added twice on purpose: a unit already fleeing must not carry a second escape buff.
    unit->AddEscapeBuff();
    EXPECT_EQ(std::count_if(unit->m_buffs.begin(), unit->m_buffs.end(),
                            [](const CBuffer* b) { return b->m_type == kBuffEscape; }),
              1);
    EXPECT_TRUE(unit->IsDefeated());
    CBattleUnit* beaten = unitOf(kSideFirst, 1, 4, 4);
    // The other way to defeat: no soldiers left, with neither an exit tile nor flight.
    memberOf(beaten)->soldiers = 0;
    EXPECT_TRUE(beaten->IsDefeated());
}

TEST_F(BattleUnitQueries, SkillsOfTheUnitItsSideAndItsEnemies)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1);
    CBattleUnit* ally = unitOf(kSideFirst, 1);
    CBattleUnit* machine = unitOf(kSideFirst, 41);
    CBattleUnit* enemy = unitOf(kSideSecond, 1);
    ally->m_specialSkillKinds.push_back(27);
    machine->m_specialSkillKinds.push_back(30);
    enemy->m_specialSkillKinds.push_back(44);
    EXPECT_FALSE(unit->HasSpecialSkill(27));
    EXPECT_TRUE(unit->SideHasSpecialSkill(27));
    EXPECT_FALSE(unit->SideHasSpecialSkill(30)) << "a machine's skill is not its side's";
    EXPECT_TRUE(unit->EnemyHasSpecialSkill(44));
    EXPECT_EQ(unit->FindEnemyWithSpecialSkill(44), enemy);
    // The skill is the enemy's own, so from its point of view no opponent has it.
    EXPECT_FALSE(enemy->EnemyHasSpecialSkill(44));
    // Skill 27 is held by the ally, not by this unit, and still makes the chaos below fail.
    EXPECT_TRUE(unit->IsImmuneToControl()) << "its side holds skill 27";
    EXPECT_FALSE(enemy->IsImmuneToControl());
    EXPECT_FALSE((new CChaosBuff(grid))->Attach(unit));
    CBattleUnit* tough = unitOf(kSideSecond, 8);
    EXPECT_FALSE((new CChaosBuff(grid))->Attach(tough)) << "army type 8 is never confused";
    // Two attaches were refused, but only one skill text was raised between them.
    ASSERT_EQ(layer->m_skillTexts.size(), 1u);
    EXPECT_EQ(layer->m_skillTexts.back()->m_index, 52);
    // The first argument picks the side: 1 for the unit's own, 0 for the opposing one. The unit
    // itself is left out, and so is the machine of army type 41.
    EXPECT_EQ(unit->CollectUnits(1, 0), (std::vector<CMapSprite*>{ally}));
    EXPECT_EQ(unit->CollectUnits(0, 0), (std::vector<CMapSprite*>{enemy, tough}));
}

TEST_F(BattleUnitQueries, MovePointsOfTheComputersCommanderAndOfASetBonusOnWater)
{
    CBattleUnit* commander = unitOf(kSideSecond, 1);
    memberOf(commander)->m_commander = 1;
    commander->m_movePoints = 10;
    layer->m_round = 5;
    // The commander's 10 points are held at 6 in round 5 and are free again from round 6.
    EXPECT_EQ(commander->GetMovePoints(), 6);
    layer->m_round = 6;
    EXPECT_EQ(commander->GetMovePoints(), 10);
    CBattleUnit* sailor = unitOf(kSideSecond, 1, 0, 0);
    grid->GetTile(0, 0)->terrain = kTerrainWater;
    // The bonus belongs to another unit of the side, and the commander gains it while that unit is
    // on water. Its fraction is dropped: 10 + 2.5 gives 12.
    sailor->m_setBonus[5] = 2.5f;
    EXPECT_EQ(commander->GetMovePoints(), 12) << "the first with a water bonus stands on water";
    grid->GetTile(0, 0)->terrain = 0;
    EXPECT_EQ(commander->GetMovePoints(), 10);
}

TEST_F(BattleUnitQueries, ASkillTextFloatsAndLogsByItsRange)
{
    // Ids at the edges of the ranges with their log message: 1 and 47 give 641, 48 and 62 give
    // 9083, 205 gives 641 and 206 gives nothing. A message of 0 means no log line.
    struct Case {
        int id, message;
    } cases[] = {{1, 641}, {47, 641}, {48, 9083}, {62, 9083}, {65, 0}, {121, 641}, {205, 641}, {206, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CMapSprite::SkillTextMessage(c.id), c.message) << c.id;
    CBattleUnit* unit = unitOf(kSideFirst, 1);
    unit->ShowSkillText(65);
    ASSERT_EQ(layer->m_skillTexts.size(), 1u) << "floats, though it logs nothing";
    EXPECT_EQ(layer->m_skillTexts.back()->m_x, unit->m_x);
}

TEST_F(BattleUnitQueries, MoraleNumbersRiseExceptInFog)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1);
    unit->ChangeMorale(5);
    ASSERT_EQ(layer->m_floatingNumbers.size(), 1u);
    EXPECT_EQ(layer->m_floatingNumbers.back()->m_value, 5);
    // Weather 2 is fog: the second change adds no number, so the count stays at 1, while morale
    // goes from 100 by two steps of 5 to 110.
    layer->m_todayWeather = 2;
    unit->ChangeMorale(5);
    EXPECT_EQ(layer->m_floatingNumbers.size(), 1u);
    EXPECT_EQ(memberOf(unit)->morale, 110) << "yet the morale changes";
}

TEST_F(BattleUnitQueries, AnEventMemberFightsWithItsEventSkillAndKeepsItsMoraleInBounds)
{
    battleArmy record;
    record.general1 = 9605; // a guardian of the event roster, not in the test's general table
    record.armyType = 1;
    record.number = 2000;
    CReinforcementMember member(record);
    // The skill comes from the event roster, as the record itself names only a general, an army
    // type and a number.
    EXPECT_EQ(member.MainSpecialSkill(), 115);
    // Large steps in both directions, so the results are the bounds themselves: 120 above and 0
    // below.
    member.addMorale(50);
    EXPECT_EQ(member.getMorale(), 120);
    member.addMorale(-500);
    EXPECT_EQ(member.getMorale(), 0);
    member.resetEnergy();
    EXPECT_EQ(member.getEnergy(), 0);
    EXPECT_EQ(member.MainSex(), 1) << "without a general the member counts as led by a man";
    EXPECT_FALSE(member.MainCampHasTech(44));
    EXPECT_EQ(member.MainEquippedSetId(0), 0);
}
