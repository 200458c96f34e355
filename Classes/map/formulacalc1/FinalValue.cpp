// A unit's final attack, defence or destroy value: its troops' experience and morale, the generals' command,
// then the bonuses of special skills, worn sets and the equipment effect block.
#include "general/CBattleSkillTable.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaLog.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/UnitSkillRows.h"
#include "map/formulacalc1/FormulaUnit.h"

#include <algorithm>
#include <cmath>

namespace {

// Starts at 0.5 and reaches 1.0 at 100 experience, then climbs more slowly: 50 gives 0.75 and 550
// gives 1.09. From 1000 on it stays at 1.2.
float experienceFactor(int e)
{
    if (e >= 1000)
        return 1.2f;
    if (e >= 100)
        return (static_cast<float>(e) / 100.0f - 1.0f) * 0.02f + 1.0f;
    return static_cast<float>(e) / 20.0f * 0.1f + 0.5f;
}

float moraleFactor(int m)
{
    // There is no upper limit here: morale 120 gives 1.1.
    if (m >= 100)
        return static_cast<float>(m - 100) * 0.005f + 1.0f;
    if (m > 70)
        return 1.0f;
    return static_cast<float>(m) * 0.01f + 0.4f;
}

// The bonuses (q >= 0) and maluses (q < 0) of the attack path; only the largest of each counts.
struct BonusList {
    double bestBonus = 0;
    double worstMalus = 0; // as a positive share
    void add(double q)
    {
        if (q >= 0)
            bestBonus = std::max(bestBonus, q);
        else
            worstMalus = std::max(worstMalus, -q);
    }
};

// Skill parameters are multipliers, while the bonus sums work with shares: 1.15 becomes 0.15, and
// a parameter below 1 becomes a malus.
double p0(const TSpecialSkill* row)
{
    return row->Param(0) - 1.0;
}

double p1(const TSpecialSkill* row)
{
    return row->Param(1) - 1.0;
}

void addSharedAttackBonus(const CMapSprite* unit, BonusList& list)
{
    if (unit->m_skillShareCount <= 0)
        return;
    struct Share {
        int skill, set, pieces, which;
    };
    static constexpr Share kShares[] = {{133, 23, 2, 0}, {188, 81, 2, 0}, {191, 84, 4, 1}, {192, 85, 2, 0}};
    for (const Share& share : kShares)
        if (const TSpecialSkill* row = OwnSkill(unit, share.skill)) {
            const double s = WornSetParam(unit, share.set, share.pieces, share.which) * 0.01;
            list.add((s + row->Param(0) - 1.0) / unit->m_skillShareCount);
            return;
        }
}

// Since the list keeps just its extremes, the order of the additions does not matter and several
// bonuses do not stack.
BonusList attackBonuses(const CMapSprite* unit)
{
    BonusList list;
    const TSpecialSkill* row = nullptr;
    if ((row = OwnSkill(unit, 30)))
        list.add(p0(row));
    if (unit->m_onBoat && (row = SideSkill(unit, 26)))
        list.add(p0(row));
    if (unit->m_armyClass == 3 && (row = OwnSkill(unit, 36)))
        list.add(p0(row));
    if (unit->m_armyClass == 1 && (row = OwnSkill(unit, 12)))
        list.add(p0(row));
    if ((row = SideSkill(unit, 31)))
        list.add(p0(row));
    if ((row = OwnSkill(unit, 41)))
        list.add(p0(row));
    addSharedAttackBonus(unit, list);
    // Growth enters only above 1, so it can never count as a malus.
    if ((OwnSkill(unit, 130) || OwnSkill(unit, 164)) && unit->m_attackGrowth > 1.0f)
        list.add(unit->m_attackGrowth - 1.0f);
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer && layer->SideHasArmyType45(unit->m_side) && (row = SideSkill(unit, 91)))
        list.add(p0(row));
    const TSpecialSkill* skill55 = SideSkill(unit, 55);
    if (skill55)
        list.add(p0(skill55));
    if ((row = SideSkill(unit, 122)))
        list.add(p1(row));
    // Skill 92 is a substitute: it is looked at only when the side has no skill 55.
    if (!skill55 && (row = SideSkill(unit, 92)))
        list.add(p0(row));
    if (unit->m_armyClass == 2 && (row = OwnSkill(unit, 17)))
        list.add(p0(row));
    if (unit->HasBuff(kBuffSkill90Mark) && (row = FindSpecialSkillRow(90)))
        list.add(p0(row));
    // This bonus grows with the count the layer keeps for the side: 0.05 with a count of 3 gives
    // 0.15. Without a layer it is 0.
    if ((row = SideSkill(unit, 75)))
        list.add(p0(row) * (layer ? layer->RemovedUnderSkill75(unit->m_side) : 0));
    return list;
}

// The first fighting unit of the side with skill 139 (or else 200) lends its first parameter.
double allyAttackLoan(const CMapSprite* unit)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (!layer)
        return 0;
    // Both skills are tested on one unit before the next is looked at, so an earlier unit with
    // skill 200 wins over a later one with 139.
    for (const CMapSprite* other : layer->UnitSprites()) {
        if (!other || other->m_side != unit->m_side || !IsFightingClass(other->m_armyClass))
            continue;
        if (const TSpecialSkill* row = OwnSkill(other, 139))
            return row->Param(0);
        if (const TSpecialSkill* row = OwnSkill(other, 200))
            return row->Param(0);
    }
    return 0;
}

// The best bonus and the worst malus multiply r, and everything else is added flat afterwards: r
// 100 with a bonus of 0.2 and a malus of 0.1 gives 108 before the flat parts. A base value of 0
// drops the ally's loan and effects 1 and 48, but counter 52 and the set bonuses still count.
float attackValue(int value, const CMapSprite* unit, float r)
{
    const TEquipEffectBlock& block = unit->m_equipEffects;
    float t = 0;
    if (value != 0) {
        t = block.Effect(1);
        if (block.Counter(51) == 1)
            t += block.Effect(48);
    }
    const double x = static_cast<double>(block.Counter(52)) + t;
    const BonusList list = attackBonuses(unit);
    const double w = value != 0 ? allyAttackLoan(unit) : 0.0;
    double s = 0;
    if (unit->m_armyClass == 3)
        s += WornSetParam(unit, 26, 2, 0);
    if (unit->m_armyClass == 2)
        s += WornSetParam(unit, 27, 2, 0);
    // The malus side stops at 0, so a malus above 1 cancels the scaled part instead of turning it
    // negative.
    return static_cast<float>((1.0 + list.bestBonus) * r * std::max(0.0, 1.0 - list.worstMalus) + s + w + x);
}

// Skill 133 is tried first, then 189, then 191, and the first one held settles the result. With
// effect 184 at 10, a parameter of 1.2 and a share count of 3, skill 133 gives (0.1 + 0.2) / 3 =
// 0.1.
double sharedDefenceBonus(const CMapSprite* unit)
{
    if (unit->m_skillShareCount <= 0)
        return 0;
    const double e184 = MainEffect(unit, 184) * 0.01;
    const double share = unit->m_skillShareCount;
    if (const TSpecialSkill* row = OwnSkill(unit, 133))
        return (e184 + row->Param(1) - 1.0) / share;
    for (auto [skill, set] : {std::pair{189, 82}, std::pair{191, 84}}) {
        if (!OwnSkill(unit, skill))
            continue;
        if (unit->m_setPieces[set] < 2)
            return 0;
        // The pieces are already counted, so a null here means that the item table or the set's
        // row is absent; effect 184 then stands in.
        const TItemSetInfo* row = WornSet(unit, set, 2);
        const double c = row ? row->effectValue[0] / 100.0 : e184;
        return c / share;
    }
    return 0;
}

// Here the shares add up in u, unlike the attack path where only the extremes count. The sum
// multiplies r, then the set, skill and counter amounts are added flat: u 1.2, r 100 and a flat 5
// give 125.
float defenceValue(const CMapSprite* unit, float r, const CMapSprite* other)
{
    const TEquipEffectBlock& block = unit->m_equipEffects;
    const double t = block.Effect(21) != 0.0f ? -static_cast<double>(block.Counter(49)) : 0.0;
    double u = 1.0;
    const TSpecialSkill* row = nullptr;
    if ((row = OwnSkill(unit, 45)))
        u += p0(row);
    if ((row = SideSkill(unit, 27)))
        u += p0(row);
    if ((row = SideSkill(unit, 31)))
        u += p1(row);
    // This assigns rather than adds: the terms above are replaced and the ones below still add to
    // it, so the position of this step affects the result.
    if ((row = SideSkill(unit, 64)))
        u = row->Param(0);
    if ((row = OwnSkill(unit, 40)))
        u += p0(row);
    if ((row = OwnSkill(unit, 41)))
        u += p1(row);
    u += sharedDefenceBonus(unit);
    if (unit->m_armyClass == 2 && (row = OwnSkill(unit, 17)))
        u += p1(row);
    if ((OwnSkill(unit, 130) || OwnSkill(unit, 164)) && unit->m_defenceGrowth > 1.0f)
        u += unit->m_defenceGrowth - 1.0f;
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer && layer->SideHasArmyType45(unit->m_side) && (row = SideSkill(unit, 91)))
        u += p1(row);

    double v = 0;
    // Skill 200 is looked up only when the side lacks 139; row holds whichever was found.
    if ((row = SideSkill(unit, 139)) || (row = SideSkill(unit, 200)))
        v = row->Param(1);
    // The set counts only against an opponent of class 3; a null opponent is allowed and gives 0.
    const double w = other && other->m_armyClass == 3 ? WornSetParam(unit, 25, 4, 1) : 0.0;
    if ((row = SideSkill(unit, 143)) || (row = SideSkill(unit, 206)))
        v += row->Param(0);
    double d = u * r + w + v + t;
    // A nonzero effect 27 is a lower limit for the whole defence value, applied after all the
    // sums.
    if (block.Effect(27) != 0.0f)
        d = std::max(static_cast<double>(block.Effect(27)), d);
    return static_cast<float>(std::max(0.0, d));
}

} // namespace

// Scales the value plus tech bonus by the unit's condition, then applies the command factor. The
// powers 1.5 and 2/3 cancel for the value, so only the command factor is dampened: a factor of 8
// multiplies it by 4. The mode then picks the bonuses: destroy takes none, defence uses
// defenceValue and the rest attackValue. The opponent matters only to defence.
float CalcArmyFinalAttackVaule(int value, const CMapSprite* unit, float techBonus, int mode, const CMapSprite* other)
{
    const float fear = unit->HasBuff(kBuffFear) ? 0.8f : 1.0f;
    // A unit without a member counts as 0 experience and 0 morale, which gives the factors 0.5 and
    // 0.4.
    const int experience = unit->m_member ? unit->m_member->getExperience() : 0;
    const int morale = unit->m_member ? unit->m_member->getMorale() : 0;
    float v = (static_cast<float>(value) + techBonus) * experienceFactor(experience) * moraleFactor(morale) * fear;
    FORMULA_LOG("CalcArmyFinalAttackVaule 1: %f", v);

    if (unit->HasBuff(kBuffVolley)) {
        const float damageValue = ActionSkill(unit, 2).DamageValue;
        const int type = unit->m_armyType;
        // The four listed types gain from the buff in attack and destroy, all other types only in
        // defence.
        if (type == 5 || type == 7 || type == 9 || type == 31) {
            if (mode == kFinalAttack || mode == kFinalDestroy)
                v *= damageValue * 1.1f;
        } else if (mode == kFinalDefence) {
            v *= damageValue * 1.5f;
        }
        FORMULA_LOG("CalcArmyFinalAttackVaule 1: %f", v);
    }
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (mode == kFinalDefence && layer && (unit->m_side == 0 || unit->m_side == 1) &&
        layer->SiegeRole(unit->m_side) == 2) {
        // Ability 100 gives 10000 / 50000 + 1 = 1.2 times the value.
        const double b = BestAbility(unit, 5);
        v = static_cast<float>((b * b / 50000.0 + 1.0) * v);
    }
    // A negative value (a malus beyond the value itself) has no real power; it counts as none.
    const float r = std::pow(GetCommandFactor(unit) * std::pow(std::max(0.0f, v), 1.5f), 2.0f / 3.0f);
    FORMULA_LOG("CalcArmyFinalAttackVaule 1: %f", r);

    if (mode == kFinalDestroy)
        return r;
    if (mode == kFinalDefence) {
        float bonus = r;
        // Classes 1 to 3 read the main equipment effects 53 to 55, so class 2 reads 54. These are
        // added before defenceValue multiplies, so its skill shares enlarge them too.
        if (unit->m_armyClass != kArmyClassEngine) {
            if (unit->m_armyClass >= 1 && unit->m_armyClass <= 3)
                bonus += MainEffect(unit, 52 + unit->m_armyClass);
            bonus += MainEffect(unit, 122);
        }
        return defenceValue(unit, bonus, other);
    }
    return attackValue(value, unit, r);
}
