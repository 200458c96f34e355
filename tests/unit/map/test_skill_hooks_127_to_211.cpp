#include "FormulaFixtures.h"

#include <functional>

// Where the battle formulas ask for special skills 127 to 211: for each id the place, the holder (the unit
// itself, its side, the unit it faces or that unit's side), the condition under which the skill counts, and
// what it brings there.

namespace {

enum class Place {
    kAttack,      // the attacker's final attack value: the ratio to the value without the skill
    kDefence,     // the attacker's final defence value: the ratio
    kAttackGain,  // the attacker's final attack value: the amount added
    kDefenceGain, // the attacker's final defence value: the amount added
    kHurt,        // the skill-damage modifier of the attacker against the defender: the change
    kSkillHurt,   // the skill damage of the attacker against the defender: the value
    kControl,     // whether the attacker is immune to control: 1 or 0
};
enum class Holder { kOwn, kSide, kOther, kOtherSide };

using Setup = std::function<void(FakeUnit& attacker, FakeUnit& defender, FakeLayer& layer)>;

struct Hook {
    int id;
    Place place;
    Holder holder;
    double expected; // the value with the skill under its condition
    Setup meets;     // sets the condition; null: none
    Setup fails;     // breaks it again; null: no condition to break
};

class SkillHooks127To211 : public FormulaTest {
protected:
    double value(Place place)
    {
        switch (place) {
        case Place::kAttack:
        case Place::kAttackGain:
            return CalcArmyFinalAttackVaule(100, &attacker, 0, kFinalAttack, &defender);
        case Place::kDefence:
        case Place::kDefenceGain:
            return CalcArmyFinalAttackVaule(100, &attacker, 0, kFinalDefence, &defender);
        case Place::kHurt:
            return CalcDamageModifier(&attacker, &defender);
        case Place::kSkillHurt:
            return CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f);
        case Place::kControl:
            return attacker.IsImmuneToControl() ? 1 : 0;
        }
        return 0;
    }
    void reset()
    {
        for (FakeUnit* unit : {&attacker, &defender}) {
            unit->skills.clear();
            unit->sideSkills.clear();
            unit->buffs.clear();
            unit->m_armyClass = 1;
            unit->m_armyType = 1;
            unit->m_sameAttackTile = 0;
            unit->m_lastTargetGeneral = 0;
            unit->m_skillShareCount = 0;
            unit->m_attackGrowth = unit->m_defenceGrowth = 1.0f;
        }
        layer = FakeLayer();
        layer.units = {&attacker, &defender};
    }
    std::set<int>& holding(const Hook& hook)
    {
        const bool other = hook.holder == Holder::kOther || hook.holder == Holder::kOtherSide;
        FakeUnit& unit = other ? defender : attacker;
        return hook.holder == Holder::kSide || hook.holder == Holder::kOtherSide ? unit.sideSkills : unit.skills;
    }
};

TEST_F(SkillHooks127To211, EachIdBringsItsTermAtItsPlaceUnderItsCondition)
{
    const auto sameTile = [](int on) { return [on](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_sameAttackTile = on; }; };
    const auto lastHit = [](int general) {
        return [general](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_lastTargetGeneral = general; };
    };
    const auto shared = [](int n) { return [n](FakeUnit& a, FakeUnit&, FakeLayer&) { a.m_skillShareCount = n; }; };
    const auto grown = [](float attack, float defence) {
        return [attack, defence](FakeUnit& a, FakeUnit&, FakeLayer&) {
            a.m_attackGrowth = attack;
            a.m_defenceGrowth = defence;
        };
    };
    const auto alone = [](bool attackerAlone, bool on) {
        return [attackerAlone, on](FakeUnit& a, FakeUnit& d, FakeLayer& l) {
            const CMapSprite* unit = attackerAlone ? &a : &d;
            if (on)
                l.lonely.insert(unit);
            else
                l.lonely.erase(unit);
        };
    };
    // Parameters 1.3, 1.2, 0.8 and 1.1; the defender's main general is general 2.
    const double p0 = 1.3, p1 = 1.2, p2 = 0.8;
    const Hook hooks[] = {
        // Attack and defence values.
        {130, Place::kAttack, Holder::kOwn, 1.21, grown(1.21f, 1.0f), grown(1.0f, 1.0f)},
        {164, Place::kDefence, Holder::kOwn, 1.1, grown(1.0f, 1.1f), grown(1.0f, 1.0f)},
        {133, Place::kAttack, Holder::kOwn, 1 + (p0 - 1) / 2, shared(2), shared(0)},
        {188, Place::kAttack, Holder::kOwn, 1 + (p0 - 1) / 3, shared(3), shared(0)},
        {133, Place::kDefence, Holder::kOwn, 1 + (p1 - 1) / 2, shared(2), shared(0)},
        {139, Place::kAttackGain, Holder::kOwn, p0, nullptr, nullptr},
        {200, Place::kDefenceGain, Holder::kSide, p1, nullptr, nullptr},
        {143, Place::kDefenceGain, Holder::kSide, p0, nullptr, nullptr},
        {206, Place::kDefenceGain, Holder::kSide, p0, nullptr, nullptr},
        // The skill-damage modifier (the change from 1).
        {127, Place::kHurt, Holder::kOwn, p1 - 1, sameTile(1), sameTile(0)},
        {159, Place::kHurt, Holder::kOwn, p1 - 1, sameTile(1), sameTile(0)},
        {160, Place::kHurt, Holder::kOwn, p1 - 1, sameTile(1), sameTile(0)},
        {127, Place::kHurt, Holder::kOther, p0 - 1, nullptr, nullptr},
        {129, Place::kHurt, Holder::kOwn, p0 - 1, lastHit(2), lastHit(1)},
        {163, Place::kHurt, Holder::kOwn, p0 - 1, lastHit(2), lastHit(0)},
        {131, Place::kHurt, Holder::kOtherSide, p1 - 1, nullptr, nullptr},
        {184, Place::kHurt, Holder::kOtherSide, p1 - 1, nullptr, nullptr},
        {132, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {185, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {187, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {135, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {196, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {136, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {197, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {147, Place::kHurt, Holder::kOwn, p1 - 1, nullptr, nullptr},
        {149, Place::kHurt, Holder::kOwn, p1 - 1, nullptr, nullptr},
        {148, Place::kHurt, Holder::kOther, p2 - 1, nullptr, nullptr},
        {149, Place::kHurt, Holder::kOther, p2 - 1, nullptr, nullptr},
        {150, Place::kHurt, Holder::kOwn, p0 - 1, nullptr, nullptr},
        {178, Place::kHurt, Holder::kSide, p0 - 1, nullptr, nullptr},
        {179, Place::kHurt, Holder::kOwn, p1 - 1, alone(true, true), alone(true, false)},
        {181, Place::kHurt, Holder::kOwn, p1 - 1, alone(true, true), alone(true, false)},
        {182, Place::kHurt, Holder::kOther, p2 - 1, alone(false, true), alone(false, false)},
        // Immunities.
        {157, Place::kSkillHurt, Holder::kOtherSide, 0, nullptr, nullptr},
        {135, Place::kControl, Holder::kOwn, 1, nullptr, nullptr},
        {178, Place::kControl, Holder::kOwn, 1, nullptr, nullptr},
        {180, Place::kControl, Holder::kOwn, 1, nullptr, nullptr},
        {182, Place::kControl, Holder::kOwn, 1, nullptr, nullptr},
    };
    skill.SkillType = 0;
    for (const Hook& hook : hooks) {
        SCOPED_TRACE("skill " + std::to_string(hook.id));
        useSkills({{hook.id, p0, p1, p2, 1.1}});
        reset();
        if (hook.meets)
            hook.meets(attacker, defender, layer);
        const double base = value(hook.place);
        holding(hook).insert(hook.id);
        const double with = value(hook.place);
        switch (hook.place) {
        case Place::kAttack:
        case Place::kDefence:
            EXPECT_NEAR(with / base, hook.expected, 1e-4);
            break;
        case Place::kAttackGain:
        case Place::kDefenceGain:
        case Place::kHurt:
            EXPECT_NEAR(with - base, hook.expected, 1e-4);
            break;
        default:
            EXPECT_NEAR(with, hook.expected, 1e-6);
            EXPECT_NE(base, with) << "the plain value differs";
        }
        if (hook.fails) {
            hook.fails(attacker, defender, layer);
            const double off = value(hook.place);
            holding(hook).erase(hook.id);
            EXPECT_NEAR(off, value(hook.place), 1e-6) << "off its condition";
        }
    }
}

TEST_F(SkillHooks127To211, Skill127HelpsOnlyAnAttackFromTheTileOfTheLastOne)
{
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
        EXPECT_NEAR(CalcArmyFinalAttackVaule(100, &attacker, 0, kFinalAttack, &defender) / plain, 1 + terms[k], 1e-4);
    }
}

TEST_F(SkillHooks127To211, Skill157HeldAnywhereOnTheTargetsSideTurnsEveryTacticAway)
{
    useSkills({{157}, {136, 1.5}});
    skill.SkillType = 0;
    attacker.skills.insert(136); // damage skills of the attacker do not help
    ASSERT_GT(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
    defender.sideSkills.insert(157);
    EXPECT_EQ(CalcSkillHurtValue(1, &attacker, &defender, 0, 0, 0.0f), 0);
}

} // namespace
