/*
 * Checks the terms, immunities and loss changes of a second range of special skills against the
 * same kind of hook table, where small set-up functions put the attacker, the defender or the
 * layer into the state a skill asks for. Two further tests cover what a table row cannot show:
 * which side's flag switches a skill's term, and that one immunity is settled before a random
 * number is drawn.
 */
#include "SkillHookFixtures.h"

// Where the battle asks for special skills 54 to 126 and 151 to 153.

namespace {

using SkillHooksLater = SkillHookTest;

TEST_F(SkillHooksLater, EachIdBringsItsTermAtItsPlaceUnderItsCondition)
{
    const auto attackerClass = [](int c) { return [c](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_armyClass = c; }; };
    const auto defenderClass = [](int c) { return [c](FakeUnit&, FakeUnit& d, FakeLayer&) { d.m_armyClass = c; }; };
    const auto attackerType = [](int t) { return [t](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_armyType = t; }; };
    const auto defenderType = [](int t) { return [t](FakeUnit&, FakeUnit& d, FakeLayer&) { d.m_armyType = t; }; };
    // Layer state is kept per side, and index 0 is the attacker's side.
    const auto banner = [](bool on) { return [on](FakeUnit&, FakeUnit&, FakeLayer& l) { l.armyType45[0] = on; }; };
    // Skill 75 counts its bonus once for each of these: three at 1.3 give 1 + 3 * 0.3 = 1.9, added
    // up and not multiplied.
    const auto fallen = [](int n) { return [n](FakeUnit&, FakeUnit&, FakeLayer& l) { l.removed75[0] = n; }; };
    // Skill 86 has a term in both states, 0.3 without reinforcements and 0.2 with them, so its
    // rows leave the withholding state null.
    const auto reinforced = [](bool on) { return [on](FakeUnit&, FakeUnit&, FakeLayer& l) { l.reinforced[0] = on; }; };
    const auto alone = Alone;
    // Skill 73's term comes from the starting strength and not from p: 10000 gives 0.5 and 5000
    // gives none. A start of 4000 must give 0.0 and not a negative term.
    const auto started = [](int start) {
        return [start](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_startSoldiers = start; };
    };
    // The cast is unchecked, so the defender's member has to be a FakeMember. With 500 soldiers
    // left, the wipe-out row of skill 125 expects 500 + 50 = 550 fallen.
    const auto lost = [](int soldiers) {
        return [soldiers](FakeUnit&, FakeUnit& d, FakeLayer&) {
            static_cast<FakeMember*>(d.m_member)->soldiers = soldiers;
        };
    };
    const SkillRow p{0, 1.3, 1.2, 0.8, 1.1};
    // Copies the values of p under another id. Skills 71, 87 and 125 bring their own parameters
    // instead, since theirs are soldier numbers or a share: 0.1 accounts for the 500 in skill 87's
    // row.
    const auto row = [&p](int id) { return SkillRow{id, p.p0, p.p1, p.p2, p.p3}; };
    const Hook hooks[] = {
        // Attack and defence terms (a ratio of the plain value).
        {55, Place::kAttack, Holder::kSide, p.p0, nullptr, nullptr, row(55)},
        {64, Place::kDefence, Holder::kSide, p.p0, nullptr, nullptr, row(64)},
        {75, Place::kAttack, Holder::kSide, 1 + 3 * (p.p0 - 1), fallen(3), fallen(0), row(75)},
        {91, Place::kAttack, Holder::kSide, p.p0, banner(true), banner(false), row(91)},
        {91, Place::kDefence, Holder::kSide, p.p1, banner(true), banner(false), row(91)},
        {92, Place::kAttack, Holder::kSide, p.p0, nullptr, nullptr, row(92)},
        {122, Place::kAttack, Holder::kSide, p.p1, nullptr, nullptr, row(122)},
        // Damage terms of the skill-damage modifier (the change from 1).
        {58, Place::kHurt, Holder::kOther, p.p0 - 1, defenderClass(1), defenderClass(2), row(58)},
        {67, Place::kHurt, Holder::kOwn, p.p0 - 1, attackerType(29), attackerType(1), row(67)},
        {69, Place::kHurt, Holder::kOwn, p.p0 - 1, nullptr, nullptr, row(69)},
        {73, Place::kHurt, Holder::kOwn, 0.5, started(10000), started(5000), row(73)},
        {73, Place::kHurt, Holder::kOwn, 0.0, started(4000), nullptr, row(73)},
        {74, Place::kHurt, Holder::kSide, p.p0 - 1, nullptr, nullptr, row(74)},
        {77, Place::kHurt, Holder::kSide, p.p0 - 1, attackerClass(3), attackerClass(1), row(77)},
        {79, Place::kHurt, Holder::kOwn, p.p0 - 1, nullptr, nullptr, row(79)},
        {82, Place::kHurt, Holder::kOwn, p.p1 - 1, attackerType(8), attackerType(1), row(82)},
        {82, Place::kHurt, Holder::kOther, p.p2 - 1, defenderType(8), defenderType(1), row(82)},
        {83, Place::kHurt, Holder::kOwn, p.p0 - 1, nullptr, nullptr, row(83)},
        {86, Place::kHurt, Holder::kSide, p.p0 - 1, reinforced(false), nullptr, row(86)},
        {86, Place::kHurt, Holder::kSide, p.p1 - 1, reinforced(true), nullptr, row(86)},
        {94, Place::kHurt, Holder::kOwn, p.p0 - 1, nullptr, nullptr, row(94)},
        {103, Place::kHurt, Holder::kSide, p.p0 - 1, nullptr, nullptr, row(103)},
        {104, Place::kHurt, Holder::kOwn, p.p1 - 1, alone(true, true), alone(true, false), row(104)},
        {104, Place::kHurt, Holder::kOther, p.p2 - 1, alone(false, true), alone(false, false), row(104)},
        {105, Place::kHurt, Holder::kOwn, p.p1 - 1, nullptr, nullptr, row(105)},
        {105, Place::kHurt, Holder::kOther, p.p2 - 1, nullptr, nullptr, row(105)},
        // Immunities and losses.
        {107, Place::kSkillHurt, Holder::kOther, 0, nullptr, nullptr, row(107)},
        {71, Place::kLoss, Holder::kOther, 5000 - 300, nullptr, nullptr, {71, 300}},
        {87, Place::kLoss, Holder::kOther, 4000 + 500 - 1000, lost(4000), nullptr, {87, 0.1}},
        {125, Place::kLoss, Holder::kOther, 5000 + 50 - 1000, nullptr, nullptr, {125, 50}},
        {125, Place::kFallen, Holder::kOther, 550, lost(500), nullptr, {125, 50}}, // a blow that wipes it out
        {72, Place::kFire, Holder::kOwn, 0, nullptr, nullptr, row(72)},
        {103, Place::kControl, Holder::kSide, 1, nullptr, nullptr, row(103)},
        {104, Place::kControl, Holder::kSide, 1, alone(true, true), alone(true, false), row(104)},
    };
    checkHooks(hooks);
}

TEST_F(SkillHooksLater, Skill86TurnsToItsSecondTermOnlyForTheReinforcedSide)
{
    useSkills({{86, 1.1, 1.4}});
    attacker.sideSkills.insert(86);
    layer.reinforced[1] = true; // the other side's reinforcements change nothing here
    EXPECT_NEAR(CalcDamageModifier(&attacker, &defender), 1.1, 1e-6);
    layer.reinforced[0] = true;
    // The second term replaces the first. Had both counted, the result would be 1.5 when added or
    // 1.54 when multiplied.
    EXPECT_NEAR(CalcDamageModifier(&attacker, &defender), 1.4, 1e-6);
}

TEST_F(SkillHooksLater, Skill107IsAskedBeforeAnyImmunityDraws)
{
    useSkills({{45, 1.1, 0.5}, {107}});
    skill.SkillType = 0;
    // Both immunities are in force at once, so the outcome depends on which is asked first.
    defender.skills = {45};
    defender.sideSkills = {107};
    seedRandom(11);
    const std::uint32_t before = randomState();
    EXPECT_EQ(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
    // The damage of 0 alone would not settle the order, as skill 45 could also have turned the
    // tactic away. An unchanged generator state shows that its chance was not reached.
    EXPECT_EQ(randomState(), before) << "the chance of skill 45 is not drawn for a side that takes nothing";
}

} // namespace
