// The special-skill modifier K of a skill hit: 1 plus the change of every row that applies, in table order.
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/UnitSkillRows.h"
#include "map/formulacalc1/FormulaUnit.h"

namespace {

// Row parameters are factors, while the sum collects changes: 1.2 becomes +0.2 and 0.85 becomes
// -0.15.
double param(const TSpecialSkill* row, int k)
{
    return row->Param(k) - 1.0;
}

// Set parameters are whole percents: 20 becomes 0.2.
double pct(const CMapSprite* unit, int set, int pieces, int which)
{
    return WornSetParam(unit, set, pieces, which) * 0.01;
}

// Links a skill to the item set that strengthens it: the set, the pieces asked for and which of
// its parameters to read. A set of -1 marks a skill without one.
struct Chain {
    int skill, set, pieces, which;
};

// The first skill of the chain that the unit has, with its set; null when none.
template <std::size_t N>
const TSpecialSkill* firstOf(const CMapSprite* unit, const Chain (&chain)[N], const Chain*& hit)
{
    // Order is priority: a unit with several of these skills gets only the first. The link is
    // written only on success, so callers read it only after a row was found.
    for (const Chain& link : chain)
        if (const TSpecialSkill* row = OwnSkill(unit, link.skill)) {
            hit = &link;
            return row;
        }
    return nullptr;
}

// Adds up the changes of rows 1 to 20 from both units' skills. OwnSkill asks for the unit's own
// skill and SideSkill for one of its side; the trailing numbers are the row numbers.
double attackerGrowthRows(const CMapSprite* att, const CMapSprite* def)
{
    double k = 0;
    const TSpecialSkill* row = nullptr;
    if ((row = OwnSkill(att, 34))) // 1
        k += param(row, 0);
    if ((row = OwnSkill(def, 34))) // 2
        k += param(row, 1);
    if ((row = OwnSkill(def, 37))) // 3
        k += param(row, 0);
    if ((row = SideSkill(att, 18))) // 4
        k += param(row, 0);
    if (def->m_armyClass == 1 && (row = OwnSkill(def, 58))) // 5
        k += param(row, 0);
    if (att->m_armyType == 29 && (row = OwnSkill(att, 67))) // 6
        k += param(row, 0);
    if (def->HasBuff(kBuffGrounded) && (row = SideSkill(att, 46))) // 7
        k += param(row, 2);
    if ((row = OwnSkill(att, 8))) // 8
        k += param(row, 1);
    if ((row = OwnSkill(att, 69))) // 9
        k += param(row, 0);
    if (att->m_sameAttackTile) { // 10..12
        // Unlike the chains that go through firstOf, these add up: a unit with all three skills
        // gets all three bonuses.
        static constexpr Chain kSameTile[] = {{127, 9, 2, 0}, {159, 52, 2, 0}, {160, 53, 2, 0}};
        for (const Chain& link : kSameTile)
            if ((row = OwnSkill(att, link.skill)))
                k += param(row, 1) + pct(att, link.set, link.pieces, link.which);
    }
    // Skill 184 counts only when 131 is absent. The general's effect and the set are subtracted,
    // since on the defender's row they lower the damage further. Effect 178 is a whole percent,
    // hence the 0.01.
    if ((row = SideSkill(def, 131))) // 13
        k += param(row, 1) - (MainEffect(def, 178) * 0.01 + pct(def, 21, 2, 0));
    else if ((row = SideSkill(def, 184)))
        k += param(row, 1) - (MainEffect(def, 178) * 0.01 + pct(def, 77, 2, 0));
    // The bonus equals the share of soldiers lost: 10,000 at the start and 6,000 now add 0.4. The
    // test for 0 guards the division, and a unit larger than it began gets nothing.
    if (OwnSkill(att, 73) && att->m_startSoldiers != 0) { // 14
        const int lost = att->m_startSoldiers - Soldiers(att);
        if (lost > 0)
            k += static_cast<double>(lost) / att->m_startSoldiers;
    }
    if (att->m_armyClass == 3 && (row = SideSkill(att, 77))) // 15
        k += param(row, 0);
    if (att->m_armyType == 8 && (row = OwnSkill(att, 82))) // 16
        k += param(row, 1);
    if (def->m_armyType == 8 && (row = OwnSkill(def, 82))) // 17
        k += param(row, 2);
    // At most one of the three skills counts. Skills 160 and 161 work only through their worn set,
    // and owning 160 without the set still keeps 161 from being tried. A set value of 0.8 takes
    // off 0.2.
    if ((row = OwnSkill(def, 127))) // 18
        k += param(row, 0) - MainEffect(def, 139);
    else if (OwnSkill(def, 160)) {
        if (const TItemSetInfo* set = WornSet(def, 53, 4))
            k -= 1.0 - set->effectValue[0];
    } else if (OwnSkill(def, 161)) {
        if (const TItemSetInfo* set = WornSet(def, 54, 2))
            k -= 1.0 - set->effectValue[0];
    }
    if ((row = OwnSkill(att, 83))) // 19
        k += param(row, 0);
    if ((row = OwnSkill(att, 79))) // 20
        k += param(row, 0);
    return k;
}

// Rows 21 to 35. Watch the units when adding one: effects such as 126 enter as plain fractions,
// while 171 is a whole percent and needs the 0.01.
double laterRows(const CMapSprite* att, const CMapSprite* def)
{
    double k = 0;
    const TSpecialSkill* row = nullptr;
    const Chain* link = nullptr;
    // Three variants of one bonus, each with its own set; firstOf keeps them from stacking.
    static constexpr Chain kRow21[] = {{132, 22, 4, 1}, {185, 78, 4, 1}, {187, 80, 4, 1}};
    if ((row = firstOf(att, kRow21, link)))
        k += param(row, 0) + pct(att, link->set, link->pieces, link->which);
    if ((row = OwnSkill(att, 105))) // 22
        k += param(row, 1) + pct(att, 1, 2, 0);
    if ((row = OwnSkill(att, 147))) // 23
        k += param(row, 1) + pct(att, 40, 2, 0);
    if ((row = OwnSkill(att, 149))) // 24
        k += param(row, 1) + pct(att, 42, 4, 0);
    if ((row = OwnSkill(def, 105))) // 25
        k += param(row, 2) - MainEffect(def, 126);
    if ((row = OwnSkill(def, 148))) // 26
        k += param(row, 2) - (MainEffect(def, 126) + pct(att, 41, 2, 0));
    if ((row = OwnSkill(def, 149))) // 27
        k += param(row, 2) - (MainEffect(def, 126) + pct(att, 42, 2, 0));
    // The mark on the unit is what counts, so the row comes straight from the table: the marked
    // unit need not have the skill itself.
    if (def->HasBuff(kBuffSkill58Mark) && (row = FindSpecialSkillRow(58))) // 28
        k += param(row, 0);
    if (def->HasBuff(kBuffSkill97Mark) && (row = FindSpecialSkillRow(97))) // 29
        k += param(row, 3);
    const IMapLayerQueries* layer = CurrentMapLayer();
    if ((row = SideSkill(att, 86))) { // 30
        // Picks between two parameters of the same row; without a current layer the side counts as
        // not reinforced.
        const bool reinforced = layer && layer->SideReinforced(att->m_side);
        k += param(row, reinforced ? 1 : 0);
    }
    if (att->HasBuff(kBuffSkill69Mark) && (row = FindSpecialSkillRow(69))) // 31
        k += param(row, 0);
    if ((row = SideSkill(att, 74))) // 32
        k += param(row, 0);
    if ((row = OwnSkill(att, 94))) // 33
        k += param(row, 0) + pct(att, 2, 4, 1);
    if ((row = OwnSkill(att, 150))) // 34
        k += param(row, 0) + pct(att, 43, 4, 1);
    // Skill 178 stands in for 103 with its own set; if the side has both, only 103 counts.
    if ((row = SideSkill(att, 103))) // 35
        k += param(row, 0) + MainEffect(att, 171) * 0.01 + pct(att, 18, 2, 0);
    else if ((row = SideSkill(att, 178)))
        k += param(row, 0) + MainEffect(att, 171) * 0.01 + pct(att, 71, 2, 0);
    return k;
}

// Rows 36 to 40: bonuses for units with no ally near, for meeting the same general again and for
// two skill chains. Rows 36 and 37 need a current layer and are skipped without one.
double loneAndTargetRows(const CMapSprite* att, const CMapSprite* def)
{
    double k = 0;
    const TSpecialSkill* row = nullptr;
    const Chain* link = nullptr;
    const IMapLayerQueries* layer = CurrentMapLayer();
    static constexpr Chain kRow36[] = {{104, 19, 2, 0}, {179, 72, 2, 0}, {180, 73, 2, 0}, {181, 74, 4, 0}};
    // The skill rows first: the lone-unit search walks the whole map.
    if (layer && (row = firstOf(att, kRow36, link)) && layer->HasNoAllyNear(att)) // 36
        k += param(row, 1) + pct(att, link->set, link->pieces, link->which);
    // The defender's counterpart of row 36. Skill 104 carries set -1 here, so its reduction comes
    // from the row and effect 172 alone.
    static constexpr Chain kRow37[] = {{104, -1, 4, 1}, {180, 73, 4, 1}, {182, 75, 4, 1}};
    if (layer && (row = firstOf(def, kRow37, link)) && layer->HasNoAllyNear(def)) // 37
        k += param(row, 2) - (MainEffect(def, 172) * 0.01 + (link->set < 0 ? 0.0 : pct(def, link->set, 4, 1)));
    static constexpr Chain kRow38[] = {{129, 11, 2, 0}, {163, 56, 2, 0}};
    // Applies when the defender's main general is the one recorded in the attacker, which
    // CalcRushHurtValue writes. A rush thus affects later hits on the same general.
    if (MainGeneralId(def) == att->m_lastTargetGeneral && (row = firstOf(att, kRow38, link))) // 38
        k += param(row, 0) + MainEffect(att, 141) + pct(att, link->set, link->pieces, link->which);
    static constexpr Chain kRow39[] = {{135, 28, 4, 1}, {196, 89, 4, 1}};
    if ((row = firstOf(att, kRow39, link)))
        k += param(row, 0) + pct(att, link->set, link->pieces, link->which);
    // Independent of row 39: a unit with skills from both chains gets both bonuses.
    static constexpr Chain kRow40[] = {{136, 29, 4, 1}, {197, 90, 4, 1}};
    if ((row = firstOf(att, kRow40, link)))
        k += param(row, 0) + pct(att, link->set, link->pieces, link->which);
    return k;
}

} // namespace

// The changes of all rows are added, not multiplied: +0.2 and +0.3 give 1.5, not 1.56. With no
// matching row K is exactly 1. It only reads the units, so it can be called without changing the
// battle.
double CalcDamageModifier(const CMapSprite* att, const CMapSprite* def)
{
    return 1.0 + attackerGrowthRows(att, def) + laterRows(att, def) + loneAndTargetRows(att, def);
}
