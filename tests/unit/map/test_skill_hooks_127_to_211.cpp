/*
 * Checks which battle formula a special skill changes, and by how much. The first test passes
 * checkHooks a table whose rows give a skill id, a formula place, the holder, the expected value,
 * a state that brings the term, one that withholds it, and the parameters. The other tests load
 * parameters with useSkills, give the skill to a unit or its side, and call the formula before and
 * after a change of state.
 */
#include "SkillHookFixtures.h"

// Where the battle formulas ask for special skills 127 to 211.

namespace {

using SkillHooks127To211 = SkillHookTest;

TEST_F(SkillHooks127To211, EachIdBringsItsTermAtItsPlaceUnderItsCondition)
{
    // The value is captured by copy, because the returned set-up function runs after the helper
    // has ended.
    const auto sameTile = [](int on) { return [on](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_sameAttackTile = on; }; };
    const auto lastHit = [](int general) {
        return [general](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_lastTargetGeneral = general; };
    };
    // The bonus is divided by this count: with p0 = 1.3, a count of 2 gives 1 + 0.3 / 2 = 1.15 for
    // skill 133, and 3 gives 1.1 for skill 188.
    const auto shared = [](int n) { return [n](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_skillShareCount = n; }; };
    const auto grown = [](float attack, float defence) {
        return [attack, defence](FakeUnit& a, FakeUnit&, FakeLayer&) {
            a.m_attackGrowth = attack;
            a.m_defenceGrowth = defence;
        };
    };
    // In the rows below, the first argument is true when the attacker holds the skill and false
    // when the defender does; the second switches the condition.
    const auto alone = Alone;
    // Parameters 1.3, 1.2, 0.8 and 1.1; the defender's main general is general 2.
    const double p0 = 1.3, p1 = 1.2, p2 = 0.8;
    // The ids share these parameters, and p0, p1 and p2 differ, so the expected value tells which
    // one is read: as a change from 1 they give 0.3, 0.2 and -0.2.
    const auto row = [&](int id) { return SkillRow{id, p0, p1, p2, 1.1}; };
    // A null pair marks a term with no state to set. An id has several rows when it acts in
    // several places, as 133 does for attack (p0) and defence (p1).
    const Hook hooks[] = {
        // Attack and defence values.
        {130, Place::kAttack, Holder::kOwn, 1.21, grown(1.21f, 1.0f), grown(1.0f, 1.0f), row(130)},
        {164, Place::kDefence, Holder::kOwn, 1.1, grown(1.0f, 1.1f), grown(1.0f, 1.0f), row(164)},
        {133, Place::kAttack, Holder::kOwn, 1 + (p0 - 1) / 2, shared(2), shared(0), row(133)},
        {188, Place::kAttack, Holder::kOwn, 1 + (p0 - 1) / 3, shared(3), shared(0), row(188)},
        {133, Place::kDefence, Holder::kOwn, 1 + (p1 - 1) / 2, shared(2), shared(0), row(133)},
        {139, Place::kAttackGain, Holder::kOwn, p0, nullptr, nullptr, row(139)},
        {200, Place::kDefenceGain, Holder::kSide, p1, nullptr, nullptr, row(200)},
        {143, Place::kDefenceGain, Holder::kSide, p0, nullptr, nullptr, row(143)},
        {206, Place::kDefenceGain, Holder::kSide, p0, nullptr, nullptr, row(206)},
        // The skill-damage modifier (the change from 1).
        {127, Place::kHurt, Holder::kOwn, p1 - 1, sameTile(1), sameTile(0), row(127)},
        {159, Place::kHurt, Holder::kOwn, p1 - 1, sameTile(1), sameTile(0), row(159)},
        {160, Place::kHurt, Holder::kOwn, p1 - 1, sameTile(1), sameTile(0), row(160)},
        {127, Place::kHurt, Holder::kOther, p0 - 1, nullptr, nullptr, row(127)},
        {129, Place::kHurt, Holder::kOwn, p0 - 1, lastHit(2), lastHit(1), row(129)},
        {163, Place::kHurt, Holder::kOwn, p0 - 1, lastHit(2), lastHit(0), row(163)},
        {131, Place::kHurt, Holder::kOtherSide, p1 - 1, nullptr, nullptr, row(131)},
        {184, Place::kHurt, Holder::kOtherSide, p1 - 1, nullptr, nullptr, row(184)},
        {132, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(132)},
        {185, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(185)},
        {187, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(187)},
        {135, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(135)},
        {196, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(196)},
        {136, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(136)},
        {197, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(197)},
        {147, Place::kHurt, Holder::kOwn, p1 - 1, nullptr, nullptr, row(147)},
        {149, Place::kHurt, Holder::kOwn, p1 - 1, nullptr, nullptr, row(149)},
        {148, Place::kHurt, Holder::kOther, p2 - 1, nullptr, nullptr, row(148)},
        {149, Place::kHurt, Holder::kOther, p2 - 1, nullptr, nullptr, row(149)},
        {150, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr, row(150)},
        {178, Place::kHurt, Holder::kSide, p0 - 1, nullptr, nullptr, row(178)},
        {179, Place::kHurt, Holder::kOwn, p1 - 1, alone(true, true), alone(true, false), row(179)},
        {181, Place::kHurt, Holder::kOwn, p1 - 1, alone(true, true), alone(true, false), row(181)},
        {182, Place::kHurt, Holder::kOther, p2 - 1, alone(false, true), alone(false, false), row(182)},
        // Immunities.
        {157, Place::kSkillHurt, Holder::kOtherSide, 0, nullptr, nullptr, row(157)},
        {135, Place::kControl, Holder::kOwn, 1, nullptr, nullptr, row(135)},
        {178, Place::kControl, Holder::kOwn, 1, nullptr, nullptr, row(178)},
        {180, Place::kControl, Holder::kOwn, 1, nullptr, nullptr, row(180)},
        {182, Place::kControl, Holder::kOwn, 1, nullptr, nullptr, row(182)},
    };
    checkHooks(hooks);
}

TEST_F(SkillHooks127To211, Skill127HelpsOnlyAnAttackFromTheTileOfTheLastOne)
{
    // The two parameters differ, so a result of 1.2 shows that the attacker's own skill reads the
    // second one.
    useSkills({{127, 1.3, 1.2}});
    attacker.skills.insert(127);
    attacker.m_sameAttackTile = 1;
    EXPECT_NEAR(CalcDamageModifier(&attacker, &defender), 1.2, 1e-6);
    attacker.m_sameAttackTile = 0; // it moved between the two attacks
    EXPECT_NEAR(CalcDamageModifier(&attacker, &defender), 1.0, 1e-6);
}

TEST_F(SkillHooks127To211, Skill130GivesItsAttackTermOnlyOnceTheGrowthIsAboveOne)
{
    useSkills({{130, 1.1, 1.0}});
    attacker.skills.insert(130);
    const double plain = CalcArmyFinalAttackVaule(100, &attacker, 0, kFinalAttack, &defender);
    // The round of use, after the first and after the second round start.
    const float growths[] = {1.0f, 1.1f, 1.1f * 1.1f};
    const double terms[] = {0.0, 0.1, 0.21};
    for (int k = 0; k < 3; ++k) {
        attacker.m_attackGrowth = growths[k];
        // Dividing by the plain value leaves the growth's factor alone: 1.0, then 1.1, then 1.1 *
        // 1.1 = 1.21.
        EXPECT_NEAR(CalcArmyFinalAttackVaule(100, &attacker, 0, kFinalAttack, &defender) / plain, 1 + terms[k], 1e-4);
    }
}

TEST_F(SkillHooks127To211, Skill157HeldAnywhereOnTheTargetsSideTurnsEveryTacticAway)
{
    useSkills({{157}, {136, 1.5}});
    skill.SkillType = 0;
    attacker.skills.insert(136); // damage skills of the attacker do not help
    // The damage must be above 0 before skill 157 is added, or the 0 at the end would prove
    // nothing.
    ASSERT_GT(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
    // Goes into the side's set, not the defender's own, to show that another unit of the side may
    // hold it.
    defender.sideSkills.insert(157);
    EXPECT_EQ(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
}

} // namespace
