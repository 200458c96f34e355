#pragma once

#include "FormulaFixtures.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <functional>
#include <set>
#include <string>

// A table harness for the places where the battle asks for special skills: for each row the place (a formula,
// a rate, a loss), the holder (the unit itself, its side, the unit it faces or that unit's side), the condition
// under which the skill counts, and what it brings there.

enum class Place {
    kAttack,      // the attacker's final attack value: the ratio to the value without the skill
    kDefence,     // the attacker's final defence value: the ratio
    kAttackGain,  // the attacker's final attack value: the amount added
    kDefenceGain, // the attacker's final defence value: the amount added
    kHurt,        // the skill-damage modifier of the attacker against the defender: the change
    kSkillHurt,   // the skill damage of the attacker against the defender: the value
    kLoss,        // the defender's soldiers after a blow of `blow` soldiers
    kFallen,      // the soldiers that blow took (the plain world turns them all into wounded)
    kFire,        // the fire damage the attacker takes: the value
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
    Setup fails;     // breaks it again; null: no condition to break (the value without the skill is checked)
    SkillRow row{0};
    int blow = 1000;
};

class SkillHookTest : public FormulaTest {
protected:
    double value(Place place, int blow)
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
        case Place::kLoss:
        case Place::kFallen: {
            const int before = defenderMember.soldiers;
            defender.TakeDamage(nullptr, blow, 0);
            const int after = place == Place::kLoss ? defenderMember.soldiers : defenderMember.wounded;
            defenderMember.soldiers = before;
            defenderMember.wounded = 0;
            return after;
        }
        case Place::kFire:
            return CalcFireHurtValue(&attacker);
        case Place::kControl:
            return attacker.IsImmuneToControl() ? 1 : 0;
        }
        return 0;
    }
    // Skill rows, units and layer back to the plain set-up; the defender holds 5,000 of 5,000 soldiers.
    void reset()
    {
        for (FakeUnit* unit : {&attacker, &defender}) {
            unit->skills.clear();
            unit->sideSkills.clear();
            unit->buffs.clear();
            unit->m_armyClass = 1;
            unit->m_armyType = 1;
            unit->m_startSoldiers = 5000;
            unit->m_sameAttackTile = 0;
            unit->m_lastTargetGeneral = 0;
            unit->m_skillShareCount = 0;
            unit->m_attackGrowth = unit->m_defenceGrowth = 1.0f;
        }
        attackerMember.soldiers = defenderMember.soldiers = 5000;
        layer = FakeLayer();
        layer.units = {&attacker, &defender};
    }
    std::set<int>& holding(const Hook& hook)
    {
        const bool other = hook.holder == Holder::kOther || hook.holder == Holder::kOtherSide;
        FakeUnit& unit = other ? defender : attacker;
        return hook.holder == Holder::kSide || hook.holder == Holder::kOtherSide ? unit.sideSkills : unit.skills;
    }
    // Each row: the value with the skill under its condition, and the plain value again off its condition.
    template <std::size_t N> void checkHooks(const Hook (&hooks)[N])
    {
        skill.SkillType = 0;
        for (const Hook& hook : hooks) {
            SCOPED_TRACE("skill " + std::to_string(hook.id));
            useSkills({hook.row});
            reset();
            if (hook.meets)
                hook.meets(attacker, defender, layer);
            const double base = value(hook.place, hook.blow);
            holding(hook).insert(hook.id);
            const double with = value(hook.place, hook.blow);
            switch (hook.place) {
            case Place::kAttack:
            case Place::kDefence:
                EXPECT_NEAR(with / base, hook.expected, 1e-4);
                break;
            case Place::kAttackGain:
            case Place::kDefenceGain:
            case Place::kHurt:
                EXPECT_NEAR(with - base, hook.expected, 1e-5);
                break;
            default:
                EXPECT_NEAR(with, hook.expected, 1e-6);
                EXPECT_NE(base, with) << "the plain value differs";
            }
            if (hook.fails) {
                hook.fails(attacker, defender, layer);
                const double off = value(hook.place, hook.blow);
                holding(hook).erase(hook.id);
                EXPECT_NEAR(off, value(hook.place, hook.blow), 1e-6) << "off its condition";
            }
        }
    }
};

// Whether the attacker or the defender stands with no ally near (the lone-unit test of the layer).
inline Setup Alone(bool attackerAlone, bool on)
{
    return [attackerAlone, on](FakeUnit& a, FakeUnit& d, FakeLayer& l) {
        const CMapSprite* unit = attackerAlone ? &a : &d;
        if (on)
            l.lonely.insert(unit);
        else
            l.lonely.erase(unit);
    };
}
