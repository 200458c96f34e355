/*
 * Decides whether a computer unit casts its general's special skill now, from the skill's number,
 * the round, the soldiers left and who stands near. The facts are packed once into a TTiming,
 * which goes to the chain groups from round 2 and to the plain groups last; the first yes ends the
 * search. The groups are not pure tests: they set flags that outlive the call and may rewrite the
 * general's number, so asking twice in a row can give two answers. A rewrite that comes with a no
 * counts from the next question on.
 */
#include "ai/battle/SpecialSkillTiming.h"

#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "general/CSpecialSkillManager.h"
#include "map/CMapLayer.h"
#include "map/skills/SkillStrikes.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The band is half-open, so neighbouring bands never overlap: 100000 belongs to (100000, 150000),
// not to (50000, 100000).
bool within(int s, int low, int high)
{
    return s >= low && s < high;
}

// One question: the unit, its general's record and the battle's flags.
struct TTiming {
    CMapSprite& unit;
    // A reference to the battle's one set of flags, not a copy: what a group sets here is seen by
    // later questions, also those of other units with a skill of the same chain.
    TSkillChainFlags& f;
    const CMapLayer& layer;
    // The number as it was when the question was put. become() leaves it alone, so groups asked
    // later in the same call still test the old one.
    int id;
    int s;
    int r;
    bool usable;

    // The general keeps the new number: on his battle member and in his record, which the save writes.
    void become(int number) const { SetGeneralSpecialSkill(unit, number); }
    // The random stage of the 109 chain: 109, 110 or 111, and cast.
    bool randomStage() const
    {
        const float x = randomUnit();
        become(x <= 0.33f ? 109 : (x <= 0.66f ? 110 : 111));
        return true;
    }
};

// Each stage is cast once under its own limit, then the number moves on without a cast. With 50 at
// 340000 soldiers the first call says yes; at 280000 the next turns 50 into 52 and says no; at
// 240000 skill 52 is cast; at 190000 it becomes 54, which ends the chain.
bool groupA(const TTiming& t)
{
    TSkillChainFlags& f = t.f;
    const int s = t.s;
    // The stage the soldiers have reached, from the first one the skill may turn into.
    auto lower = [&](int first) {
        // The test on first stops a skill from turning into itself or back into an earlier stage
        // when the soldiers still fit that band.
        if (first <= 51 && within(s, 300000, 350000))
            t.become(51);
        else if (first <= 52 && within(s, 250000, 300000))
            t.become(52);
        else if (first <= 53 && within(s, 200000, 250000))
            t.become(53);
        else if (s < 200000)
            t.become(54);
    };
    switch (t.id) {
    case 50:
        if (s <= 350000 && !f.A50)
            return (f.A50 = 1);
        if (f.A50)
            lower(51);
        return false;
    case 51:
        if (s < 300000 && !f.A51)
            return (f.A51 = 1);
        if (f.A51)
            lower(52);
        return false;
    case 52:
        if (s >= 250000)
            return false;
        if (!f.A52)
            return (f.A52 = 1);
        lower(53);
        return false;
    case 53:
        if (s >= 200000)
            return false;
        if (!f.A53)
            return (f.A53 = 1);
        t.become(54);
        return false;
    default:
        return false;
    }
}

// 109 to 111 say yes whatever the soldiers, but the first question in a new band moves them to
// 112, 113 or 114 before the cast. For example 109 at 90000 is cast as 113, at 60000 as 114, and
// after that as a random one of 109 to 111. The flags keep a used stage from being entered again.
bool groupB(const TTiming& t)
{
    TSkillChainFlags& f = t.f;
    const int s = t.s;
    switch (t.id) {
    case 109:
    case 110:
    case 111:
        if (within(s, 100000, 150000) && !f.B112) {
            t.become(112);
            f.B112 = 1;
        } else if (within(s, 70000, 100000) && !f.B113) {
            t.become(113);
            f.B113 = 1;
        } else if (s < 70000 && !f.B114) {
            t.become(114);
            f.B114 = 1;
        }
        return true;
    case 112:
    case 113:
        if (s < 70000 && !f.B114) {
            t.become(114);
            return (f.B114 = 1);
        }
        // Only 112 can step down to 113; a general already on 113 goes to 114 or back to the
        // random stage.
        if (t.id == 112 && within(s, 70000, 100000) && !f.B113) {
            t.become(113);
            return (f.B113 = 1);
        }
        return t.randomStage();
    case 114:
        if (f.B114)
            return t.randomStage();
        return (f.B114 = 1);
    default:
        return false;
    }
}

// 116 and 117 take turns as the soldiers fall, ending in 118. Starting with 116: 170000 casts it,
// 140000 turns it into 117 without a cast, another question at 140000 clears C116, 120000 goes
// back to 116 and casts, 90000 casts 117 and 40000 casts 118.
bool groupC(const TTiming& t)
{
    TSkillChainFlags& f = t.f;
    const int s = t.s;
    switch (t.id) {
    case 115:
        return true;
    case 116:
        if (s >= 180000)
            return false;
        if (!f.C116)
            return (f.C116 = 1);
        if (s >= 100000) {
            t.become(117);
            return false;
        }
        if (s >= 50000) {
            t.become(117);
            return (f.C117 = 1);
        }
        t.become(118);
        f.C116 = 0;
        return (f.C118 = 1);
    case 117:
        if (s >= 155000)
            return false;
        if (s >= 130000) {
            // Clearing the flag here is what lets 117 return to 116 below 130000. If no question
            // falls into this band, a set C116 makes the next band answer no.
            f.C116 = 0;
            return false;
        }
        if (s >= 100000) {
            if (f.C116)
                return false;
            t.become(116);
            return (f.C116 = 1);
        }
        if (!f.C117)
            return (f.C117 = 1);
        if (s < 50000) {
            if (f.C118)
                return false;
            t.become(118);
            return (f.C118 = 1);
        }
        // Between 50000 and 100000 a used 117 only hands over to 118, which waits until the
        // soldiers are below 50000.
        t.become(118);
        return false;
    case 118:
        if (s < 50000 && !f.C118)
            return (f.C118 = 1);
        return false;
    default:
        return false;
    }
}

// 120 and 121 alternate band by band, each cast clearing the other's flag, until 122 below 50000.
// From 120 at 240000: cast, then a silent change to 121; 200000 casts 121, 160000 casts 120,
// 120000 casts 121, 80000 casts 120, 60000 casts 121 and 40000 casts 122.
bool groupE(const TTiming& t)
{
    TSkillChainFlags& f = t.f;
    const int s = t.s;
    if (t.id == 122)
        return !f.E122;
    if (!t.usable)
        return false;
    if (t.id == 120) {
        if (s >= 250000)
            return false;
        if (!f.E120)
            return (f.E120 = 1);
        if (within(s, 220000, 250000)) {
            t.become(121);
            return false;
        }
        if (within(s, 175000, 220000) || within(s, 100000, 145000) || within(s, 50000, 70000)) {
            t.become(121);
            f.E121 = 1;
            f.E120 = 0;
            return true;
        }
        if (s < 50000) {
            t.become(122);
            return (f.E122 = 1);
        }
        // What is left are the bands 145000 to 175000 and 70000 to 100000, which belong to 120
        // itself, and it has already been cast.
        return false;
    }
    if (t.id != 121 || s >= 220000)
        return false;
    const bool towardLower = within(s, 145000, 175000) || within(s, 70000, 100000);
    if (!f.E121) {
        f.E121 = 1;
        // Frees 120 for the band from 145000 to 175000. Below 145000 its flag stays as it is, and
        // a set one blocks the way back.
        if (within(s, 145000, 220000))
            f.E120 = 0;
        return true;
    }
    if (towardLower) {
        if (f.E120)
            return false;
        t.become(120);
        f.E120 = 1;
        f.E121 = 0;
        return true;
    }
    if (s < 50000) {
        if (f.E122)
            return false;
        t.become(122);
        return (f.E122 = 1);
    }
    return false;
}

// The half of the alternation that starts from 123. The band from 50000 to 100000 is tested before
// F123, so there the general goes straight to 125 even if 123 was not cast yet.
bool groupF123(const TTiming& t)
{
    TSkillChainFlags& f = t.f;
    const int s = t.s;
    if (s >= 250000)
        return false;
    if (within(s, 50000, 100000)) {
        if (f.F125)
            return false;
        t.become(125);
        return (f.F125 = 1);
    }
    if (!f.F123) {
        f.F123 = 1;
        if (within(s, 180000, 250000))
            f.F124 = 0;
        return true;
    }
    if (within(s, 180000, 220000) || within(s, 100000, 140000)) {
        if (f.F124)
            return false;
        t.become(124);
        f.F124 = 1;
        f.F123 = 0;
        return true;
    }
    if (s < 50000) {
        if (f.F126)
            return false;
        t.become(126);
        return (f.F126 = 1);
    }
    return false;
}

// The half that starts from 124, with bands that interlock with those of 123. At 270000 it is
// cast, then silently becomes 123; 240000 casts 123, 200000 casts 124, 160000 casts 123, 120000
// casts 124 and 80000 casts 125.
bool groupF124(const TTiming& t)
{
    TSkillChainFlags& f = t.f;
    const int s = t.s;
    if (s >= 280000)
        return false;
    if (!f.F124)
        return (f.F124 = 1);
    if (within(s, 250000, 280000)) {
        t.become(123);
        return false;
    }
    if (within(s, 220000, 250000) || within(s, 140000, 180000)) {
        t.become(123);
        f.F123 = 1;
        f.F124 = 0;
        return true;
    }
    if (within(s, 50000, 100000)) {
        t.become(125);
        f.F125 = 1;
        f.F124 = 0;
        return true;
    }
    if (s < 50000) {
        t.become(126);
        return (f.F126 = 1);
    }
    return false;
}

bool groupF(const TTiming& t)
{
    TSkillChainFlags& f = t.f;
    if (t.id == 126)
        return !f.F126;
    if (!t.usable)
        return false;
    if (t.id == 123)
        return groupF123(t);
    if (t.id == 124)
        return groupF124(t);
    if (t.id != 125 || t.s >= 100000)
        return false;
    if (!f.F125)
        return (f.F125 = 1);
    if (t.s < 50000 && !f.F126) {
        t.become(126);
        return (f.F126 = 1);
    }
    return false;
}

bool hasArmyType45Unit(const CMapLayer& layer)
{
    const std::vector<CMapSprite*>& units = layer.UnitSprites();
    return std::any_of(units.begin(), units.end(),
                       [](const CMapSprite* u) { return u->m_armyType == kArmyTypeUnpassable; });
}

// Skills outside the chains depend on the round, some also on an enemy within 3 tiles. A number
// may stand in two lists: 66 needs a near enemy from round 4 but none from round 11.
bool plainGroups(const TTiming& t)
{
    const int id = t.id;
    const int r = t.r;
    if (r >= 4 && oneOf(id, {3, 7, 8, 9, 13, 19, 20, 24, 26, 35, 43}))
        return true;
    if (r >= 4 &&
        oneOf(id, {4, 6, 17, 25, 30, 31, 33, 34, 37, 38, 39, 40, 41, 45, 46, 62, 65, 66, 71, 72, 77, 83, 85, 88}) &&
        HasEnemyWithin(t.unit, 3))
        return true;
    if (r >= 4 && oneOf(id, {16, 91}) && HasEnemyWithin(t.unit, 3) && hasArmyType45Unit(t.layer))
        return true;
    if (r >= 6 &&
        oneOf(id, {1, 11, 15, 18, 21, 23, 27, 29, 55, 57, 60, 63, 64, 75, 78, 81, 86, 87, 89, 135, 136, 137, 139}))
        return true;
    if (r >= 11 && oneOf(id, {10, 22, 32, 42, 47, 66, 70, 73, 80, 138}))
        return true;
    // Two steps over two questions: the first sets F49 and casts 49, the second clears it and
    // turns the skill into 48 without a cast. 48 then waits for round 30.
    if (id == 49 && t.unit.m_armyType == 48 && r > t.layer.m_randomEventRound) {
        if (!t.f.F49)
            return (t.f.F49 = 1);
        t.f.F49 = 0;
        t.become(48);
        return false;
    }
    return id == 48 && r >= 30;
}

bool usableBy(const TSpecialSkill& record, const CMapSprite& unit)
{
    return unit.MayCastSpecialSkill(record) && unit.m_member->getEnergy() >= record.Cost;
}

} // namespace

// Distance is counted per axis, so the area is a square: with n = 3 a unit 3 columns and 3 rows
// away still counts. Units without a tile are skipped.
bool HasEnemyWithin(const CMapSprite& unit, int n)
{
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    if (layer == nullptr || unit.m_tile == nullptr)
        return false;
    for (const CMapSprite* other : layer->UnitSprites())
        if (other->m_side != unit.m_side && other->m_side != kSideNeutral && other->m_category != kCategoryMachine &&
            other->m_tile != nullptr && std::abs(other->m_column - unit.m_column) <= n &&
            std::abs(other->m_row - unit.m_row) <= n)
            return true;
    return false;
}

bool ShouldCastSpecialSkill(CMapSprite& unit)
{
    CBattleGlobal* global = CBattleGlobal::getInstance();
    const CMapLayer* layer = global->m_layer;
    if (layer == nullptr || unit.m_member == nullptr)
        return false;
    const int number = unit.m_member->MainSpecialSkill();
    const TSpecialSkill* record = number > 0 ? CSpecialSkillManager::getInstance()->getSkill(number) : nullptr;
    if (record == nullptr)
        return false;
    const TTiming t{unit,           global->m_skillFlags,   *layer, record->ID, unit.Soldiers(),
                    layer->m_round, usableBy(*record, unit)};
    if (t.r >= 2) {
        // Besides its number, this chain needs a unit of army type 50; the other chains go by the
        // number alone.
        if (t.usable && unit.m_armyType == 50 && groupA(t))
            return true;
        if (t.usable && (groupB(t) || groupC(t)))
            return true;
        if (t.usable && t.id == 119) {
            const TSpecialSkill* ranged = CSpecialSkillManager::getInstance()->getSkill(119);
            if (ranged && HasEnemyWithin(unit, static_cast<int>(ranged->Param(0))))
                return true;
        }
        // These two groups check usable themselves, after they have answered for 122 and 126 from
        // the flag alone.
        if (groupE(t) || groupF(t))
            return true;
    }
    return t.usable && plainGroups(t);
}

// Unlike ShouldCastSpecialSkill, this changes neither flags nor the general's number, so it can be
// asked repeatedly.
bool ShouldCastSkillNearEnemy(CMapSprite& unit)
{
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    if (layer == nullptr || layer->m_round < 3 || unit.m_member == nullptr)
        return false;
    const int number = unit.m_member->MainSpecialSkill();
    const TSpecialSkill* record = number > 0 ? CSpecialSkillManager::getInstance()->getSkill(number) : nullptr;
    return record && usableBy(*record, unit) && oneOf(record->ID, {2, 5, 12, 14, 28, 36, 44, 56}) &&
           HasEnemyWithin(unit, 3);
}
