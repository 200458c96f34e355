/*
 * Checks the skills that put a control buff on units or drain their energy or morale, mostly by
 * casting them and reading what the targets carry afterwards. Parameters come from the rows loaded
 * at the top of each test. Single targets are handed over through the caster's m_targetUnit, which
 * has to be set before the cast. Where the outcome is a draw, a test either widens the chance to
 * certainty or repeats the cast over a run of seeds, and then it undoes the buffs and ends the
 * skill between passes.
 */
#include <gtest/gtest.h>

#include "../BattleLogLines.h"
#include "SkillFixtures.h"
#include "common/GameRandom.h"
#include "map/skills/CEnemyDrainSkills.h"

#include <algorithm>

namespace {

class ControlSkills : public SkillTest {
protected:
    // Hides the fixture's function of the same name. The fourth argument is the army type here,
    // not the number of soldiers, so a call copied from another test file can compile and mean
    // something else.
    CBattleUnit* fighter(int side, int column, int row, int armyType = 1)
    {
        return unitOf(side, armyType, column, row);
    }
};

TEST_F(ControlSkills, Skill95SplitsOneDrawIntoChaosFearAndGroundingBands)
{
    useSkillRows({{95, R"("KeepDay": 1, "Parmar0": 0.2, "Parmar1": 0.2, "Parmar2": 0.2)"}});
    // BandOf works from the row and its arguments alone, so the skill needs no owner here.
    CBandedControlSkill skill(95, nullptr);
    struct Case {
        double e;
        bool onWater;
        int buff;
    } cases[] = {
        {0.0, false, kBuffChaos},
        {0.3, false, kBuffChaos},
        {0.31, false, kBuffFear},
        {0.5, false, kBuffFear},
        {0.51, false, kBuffGrounded},
        {0.7, false, kBuffGrounded},
        {0.71, false, -1},
        {0.99, false, -1},
        {0.6, true, -1},
        {0.2, true, kBuffChaos},
        {0.45, true, kBuffFear},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skill.BandOf(c.e, 0.1, c.onWater), c.buff) << c.e << (c.onWater ? " on water" : "");
}

TEST_F(ControlSkills, Skill95GivesNothingOnTheChaosBandToAUnitAlreadyConfused)
{
    useSkillRows({{95, R"("KeepDay": 1, "Parmar0": 1.0)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* confused = fighter(kSideSecond, 10, 10);
    CBattleUnit* calm = fighter(kSideSecond, 12, 10);
    confused->AddBuff(new CBuffer(kBuffChaos));
    cast(caster, 95);
    // Counts the buffs because HasBuff would look the same with one or two of them.
    EXPECT_EQ(std::count_if(confused->m_buffs.begin(), confused->m_buffs.end(),
                            [](const CBuffer* b) { return b->m_type == kBuffChaos; }),
              1);
    EXPECT_TRUE(calm->HasBuff(kBuffChaos)) << "every draw falls in a band of 1";
    EXPECT_TRUE(caster->HasSpecialSkill(95));
}

TEST_F(ControlSkills, Skill60NeverSetsAnEnemyOfEqualCommandAgainstItself)
{
    // Skill 15 on the caster's side makes the action's roll succeed nine times in ten.
    useSkillRows({{15, R"("Parmar0": 1)"}, {60, R"("KeepDay": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    caster->m_specialSkillKinds.push_back(15);
    memberOf(caster)->setAbility(14, 60);
    CBattleUnit* equal = fighter(kSideSecond, 10, 10);
    memberOf(equal)->setAbility(14, 60);
    CBattleUnit* weaker = fighter(kSideSecond, 12, 10);
    memberOf(weaker)->setAbility(14, 20);
    int weakerSet = 0;
    // The roll can fail, so one cast proves little. The equal unit must be spared on every seed,
    // while the weaker one has to be hit on at least one.
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        cast(caster, 60);
        EXPECT_FALSE(equal->HasBuff(kBuffInfighting)) << seed;
        // RemoveBuff returns how many buffs it took, which adds to the tally and also frees the
        // unit for the next seed.
        weakerSet += weaker->RemoveBuff(kBuffInfighting);
        // Two calls, one for each round of KeepDay 2, so that the skill has ended before it is
        // cast again.
        roundEnd();
        roundEnd();
    }
    EXPECT_GT(weakerSet, 0) << "the weaker one is set against itself on some rolls";
}

TEST_F(ControlSkills, Skill61EndFreesOnlyEnemiesThatHold61)
{
    useSkillRows({{61, R"("KeepDay": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* target = fighter(kSideSecond, 10, 10);
    CBattleUnit* holder = fighter(kSideSecond, 12, 10);
    // The holder is never targeted; it gets skill 61 and the buff by hand. It is freed all the
    // same when the caster's skill ends, which shows that the release goes by who holds 61 and not
    // by who was struck.
    holder->m_specialSkillKinds.push_back(61);
    holder->AddBuff(new CBuffer(kBuffInfighting));
    caster->m_targetUnit = target;
    cast(caster, 61);
    ASSERT_TRUE(target->HasBuff(kBuffInfighting));
    caster->m_targetUnit = nullptr;
    roundEnd();
    EXPECT_FALSE(caster->HasSpecialSkill(61));
    EXPECT_FALSE(holder->HasBuff(kBuffInfighting));
    EXPECT_TRUE(target->HasBuff(kBuffInfighting)) << "the target keeps it until its own rounds run out";
}

TEST_F(ControlSkills, Skill96NeverTakesMoreMoraleThanAUnitHasAndTheLogTellsEachLossOnce)
{
    useSkillRows({{96, R"("KeepDay": 1, "Parmar0": 20)"}});
    const BattleLogLines log;
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    // The equipment's bonus loses its fraction: 20 + 5 = 25, so 100 morale falls to 75. The unit
    // with 7 stops at 0 and does not go to -18.
    memberOf(caster)->effects[133] = 5.7f;
    CBattleUnit* low = fighter(kSideSecond, 10, 10);
    CBattleUnit* high = fighter(kSideSecond, 12, 10);
    memberOf(low)->morale = 7;
    cast(caster, 96);
    EXPECT_EQ(memberOf(low)->morale, 0);
    EXPECT_EQ(memberOf(high)->morale, 75) << "20 and the equipment's 5";
    EXPECT_EQ(memberOf(caster)->morale, 100);
    EXPECT_EQ(log.Count(645), 2) << "one line for each of the two struck";
}

TEST_F(ControlSkills, Skill114WithASingleEnemyConfusesThatOne)
{
    // Skill 134 hurts an enemy that stands alone, but this one still sets it against itself and
    // needs no second unit.
    useSkillRows({{114, R"("KeepDay": 2)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* ally = fighter(kSideFirst, 3, 1);
    CBattleUnit* enemy = fighter(kSideSecond, 10, 10);
    cast(caster, 114);
    EXPECT_TRUE(enemy->HasBuff(kBuffInfighting));
    EXPECT_FALSE(ally->HasBuff(kBuffInfighting));
    EXPECT_FALSE(caster->HasBuff(kBuffInfighting));
}

TEST_F(ControlSkills, Skill118DrainsEveryEnemyAndArmyType8IsNotFrightened)
{
    // The fraction is dropped: 40 - 15 = 25 energy, where rounding 15.9 up would leave 24.
    useSkillRows({{118, R"("KeepDay": 1, "Parmar0": 15.9)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* plain = fighter(kSideSecond, 10, 10);
    CBattleUnit* resisting = fighter(kSideSecond, 12, 10, 8);
    memberOf(plain)->energy = 40;
    memberOf(resisting)->energy = 40;
    cast(caster, 118);
    EXPECT_EQ(memberOf(plain)->energy, 25);
    EXPECT_EQ(memberOf(resisting)->energy, 25);
    EXPECT_TRUE(plain->HasBuff(kBuffFear));
    EXPECT_FALSE(resisting->HasBuff(kBuffFear));
}

TEST_F(ControlSkills, Skill121WithoutAQualifyingUnitAttachesAndDoomsNobody)
{
    useSkillRows({{121, R"("KeepDay": 2, "Parmar0": 4)"}});
    CBattleUnit* caster = fighter(kSideSecond, 10, 10);
    CBattleUnit* counting = fighter(kSideFirst, 1, 1);
    // A countdown that is already running rules this unit out, and army class 5 rules out the
    // machine. The draw is therefore made from an empty set and must leave both values alone.
    counting->m_countdown = 3;
    CBattleUnit* machine = fighter(kSideFirst, 3, 1, 41);
    // The exclusion goes by class, so the test means nothing unless army type 41 really yields
    // class 5.
    ASSERT_EQ(machine->m_armyClass, 5);
    cast(caster, 121);
    EXPECT_TRUE(caster->HasSpecialSkill(121));
    EXPECT_EQ(counting->m_countdown, 3);
    EXPECT_EQ(machine->m_countdown, 99999);
}

TEST_F(ControlSkills, Skill121PicksOnlyAmongTheQualifyingUnitsOfSide0)
{
    // The countdown given is a whole number: 4.8 becomes 4, the value the loop looks for.
    useSkillRows({{121, R"("KeepDay": 1, "Parmar0": 4.8)"}});
    CBattleUnit* caster = fighter(kSideSecond, 10, 10);
    std::vector<CBattleUnit*> free;
    for (int k = 0; k < 3; ++k)
        free.push_back(fighter(kSideFirst, 1 + k, 1));
    std::vector<CBattleUnit*> counting;
    for (int k = 0; k < 3; ++k) {
        counting.push_back(fighter(kSideFirst, 1 + k, 3));
        counting.back()->m_countdown = 50;
    }
    std::vector<int> picked(3, 0);
    for (int seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        cast(caster, 121);
        for (CBattleUnit* unit : counting)
            EXPECT_EQ(unit->m_countdown, 50) << seed;
        int doomed = 0;
        for (std::size_t k = 0; k < free.size(); ++k)
            if (free[k]->m_countdown == 4) {
                ++doomed;
                ++picked[k];
                // Puts the drawn unit back to the value of one without a countdown. Otherwise it
                // would no longer qualify, and after three seeds there would be nobody left to
                // draw.
                free[k]->m_countdown = 99999;
            }
        EXPECT_EQ(doomed, 1) << seed;
        roundEnd();
    }
    for (int n : picked)
        EXPECT_GT(n, 0) << "each of the three is drawn on some seed";
}

TEST_F(ControlSkills, Skill90TakesAllTheTargetsEnergyAndMarksIt)
{
    // The row has no amount for the drain: the target loses whatever it has, here all 64.
    useSkillRows({{90, R"("KeepDay": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    CBattleUnit* target = fighter(kSideSecond, 10, 10);
    memberOf(target)->energy = 64;
    caster->m_targetUnit = target;
    cast(caster, 90);
    EXPECT_EQ(memberOf(target)->energy, 0);
    EXPECT_TRUE(target->HasBuff(kBuffSkill90Mark));
    caster->m_targetUnit = nullptr;
    cast(caster, 90);
    EXPECT_TRUE(caster->HasSpecialSkill(90)) << "without a target it still holds the skill";
}

TEST_F(ControlSkills, TheMarkSkillsMarkTheCastersTarget)
{
    useSkillRows({{59, R"("KeepDay": 2)"}, {69, R"("KeepDay": 2)"}, {90, R"("KeepDay": 2)"}, {102, R"("KeepDay": 2)"}});
    const std::pair<int, int> marks[] = {
        {59, kBuffNoDamage}, {69, kBuffSkill69Mark}, {90, kBuffSkill90Mark}, {102, 29}};
    for (const auto& [id, buff] : marks) {
        CBattleUnit* caster = fighter(kSideFirst, 1, 1);
        CBattleUnit* target = fighter(kSideSecond, 10, 10);
        CBattleUnit* other = fighter(kSideSecond, 12, 10);
        caster->m_targetUnit = target;
        cast(caster, id);
        EXPECT_TRUE(target->HasBuff(buff)) << id;
        EXPECT_FALSE(other->HasBuff(buff)) << id;
        EXPECT_TRUE(caster->HasSpecialSkill(id)) << id;
        // The target is let go before clearUnits, so the caster does not refer to a unit that is
        // being removed.
        caster->m_targetUnit = nullptr;
        clearUnits();
    }
}

TEST_F(ControlSkills, Skill58ProvokesALesserWitAlwaysAndAGreaterOneOnTheRoll)
{
    // Row 15 and the kind pushed below raise the action's roll, as in the test of skill 60.
    // Without a likely roll the greater wit might never be provoked in twelve seeds.
    useSkillRows({{15, R"("Parmar0": 1)"}, {58, R"("KeepDay": 1)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    caster->m_specialSkillKinds.push_back(15);
    memberOf(caster)->setAbility(8, 70);
    CBattleUnit* lesser = fighter(kSideSecond, 10, 10);
    // One point below the caster's 70 is enough to be provoked on every seed. The other target has
    // 90 and depends on the roll.
    memberOf(lesser)->setAbility(8, 69);
    CBattleUnit* greater = fighter(kSideSecond, 12, 10);
    memberOf(greater)->setAbility(8, 90);
    int greaterProvoked = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        seedRandom(seed);
        for (CBattleUnit* target : {lesser, greater}) {
            caster->m_targetUnit = target;
            cast(caster, 58);
        }
        // Taking the buff off again makes the next seed prove itself afresh; a leftover would hide
        // a failed cast.
        EXPECT_EQ(lesser->RemoveBuff(kBuffProvocation), 1) << seed;
        EXPECT_TRUE(lesser->HasBuff(kBuffSkill58Mark)) << seed;
        greaterProvoked += greater->RemoveBuff(kBuffProvocation);
        roundEnd();
    }
    EXPECT_GT(greaterProvoked, 0) << "a greater wit is provoked when the action's roll succeeds";
    caster->m_targetUnit = nullptr;
}

TEST_F(ControlSkills, Skill78DrainsTheEnergyOfAsManyDrawnEnemiesAsItsCountSays)
{
    // The two fractions go opposite ways: a count of 1.5 draws two enemies, while a drain of 12.7
    // takes 12, so 50 becomes 38.
    useSkillRows({{78, R"("KeepDay": 1, "Parmar0": 1.5, "Parmar1": 12.7)"}});
    CBattleUnit* caster = fighter(kSideFirst, 1, 1);
    std::vector<CBattleUnit*> enemies;
    for (int k = 0; k < 4; ++k) {
        enemies.push_back(fighter(kSideSecond, 10 + k, 10));
        memberOf(enemies.back())->energy = 50;
    }
    cast(caster, 78);
    int drained = 0;
    for (CBattleUnit* enemy : enemies) {
        // Allowing only these two values also shows that no enemy is drawn twice, since that would
        // leave 26.
        EXPECT_TRUE(memberOf(enemy)->energy == 50 || memberOf(enemy)->energy == 38);
        drained += memberOf(enemy)->energy == 38 ? 1 : 0;
    }
    EXPECT_EQ(drained, 2);
}

} // namespace
