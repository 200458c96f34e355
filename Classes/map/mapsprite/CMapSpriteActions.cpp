// The battle skill each action kind stands for, what it costs, how far it reaches and which tiles it may aim
// at. The tables give the battle skill numbers of config/battlefield/skill.txt.

#include "general/CBattleSkillTable.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/BattleMapCore.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <algorithm>
#include <iterator>

namespace {

// Kinds 0..6 by army type (the boat type on water); 0 is the blank record.
int ArmyActionSkill(int type, int kind)
{
    using Row = std::array<int, 7>;
    // The kind is used as an index unchecked, so callers must pass 0..6.
    const auto at = [kind](const Row& row) { return row[static_cast<size_t>(kind)]; };
    if (type == 1)
        return at({19, 28, 27, 0, 0, 0, 0});
    // Each type owns three numbers in a row, but kind 1 takes the third and kind 2 the second:
    // type 5 gives 53, 55 and 54 for kinds 0, 1 and 2.
    if (type >= 2 && type <= 12)
        return at({44 + 3 * (type - 2), 46 + 3 * (type - 2), 45 + 3 * (type - 2), 0, 0, 0, 0});
    if (type == 13)
        return at({20, 0, 0, 26, 25, 0, 0});
    if (type >= 14 && type <= 24)
        return at({77 + 3 * (type - 14), 0, 0, 79 + 3 * (type - 14), 78 + 3 * (type - 14), 0, 0});
    if (type == 25)
        return at({22, 0, 0, 0, 0, 23, 24});
    // Here the types are four numbers apart, not three: type 27 gives 115, 116 and 117 for kinds
    // 0, 5 and 6.
    if (type >= 26 && type <= 30)
        return at({111 + 4 * (type - 26), 0, 0, 0, 0, 112 + 4 * (type - 26), 113 + 4 * (type - 26)});
    if (type == 31)
        return at({137, 139, 138, 0, 0, 0, 0});
    if (type >= 32 && type <= 35)
        return at({29 + 4 * (type - 32), 0, 0, 0, 0, 30 + 4 * (type - 32), 31 + 4 * (type - 32)});
    if (type >= 37 && type <= 43) {
        // A table rather than a sum, because the numbers do not rise with the type: type 40 gives
        // 134 and type 41 gives 133.
        static const int kMachines[7] = {130, 131, 132, 134, 133, 135, 136};
        return kind == 0 ? kMachines[type - 37] : 0;
    }
    switch (type) {
    case 46:
        return at({142, 0, 0, 0, 0, 143, 144});
    case 47:
        return at({145, 146, 147, 0, 0, 0, 0});
    case 48:
        return at({302, 0, 0, 0, 303, 0, 0});
    case 49:
        return at({304, 0, 0, 0, 305, 0, 0});
    case 50:
        return at({312, 0, 0, 311, 313, 0, 0});
    case 51:
        return at({314, 0, 0, 0, 315, 0, 0});
    case 53:
        return kind == 0 ? 255 : 0;
    case 54:
    case 56:
    case 57:
        return kind == 0 ? (type == 54 ? 317 : type == 56 ? 318 : 319) : 0;
    default:
        return 0;
    }
}

// The cut of a battle skill's cost: a fixed amount, an equipment effect of the main general, and a set bonus
// once enough pieces of the set are worn (the two-piece bonus unless fourPiece).
struct TCostCut {
    int skill;
    int fixed;
    // An effect or set of 0 means that this part of the cut does not apply.
    int effect;
    int set;
    int pieces;
    bool fourPiece;
};

// The search by skill stops at the first match, so a second row for the same skill would have no
// effect. A skill without a row pays its full cost.
constexpr TCostCut kCostCuts[] = {
    {149, 20, 0, 0, 0, false},    {152, 20, 0, 0, 0, false},    {161, 20, 0, 0, 0, false},
    {175, 15, 0, 0, 0, false},    {233, 0, 135, 5, 2, false},   {234, 0, 0, 2, 2, false},
    {235, 0, 132, 3, 4, true},    {236, 0, 0, 4, 2, false},     {237, 0, 157, 0, 0, false},
    {238, 0, 136, 0, 0, false},   {239, 0, 160, 0, 0, false},   {240, 0, 155, 0, 0, false},
    {241, 0, 163, 0, 0, false},   {243, 0, 170, 18, 4, true},   {246, 0, 138, 8, 2, false},
    {247, 0, 137, 7, 2, false},   {248, 0, 176, 20, 2, false},  {270, 0, 0, 12, 2, false},
    {272, 0, 180, 0, 0, false},   {274, 0, 187, 0, 0, false},   {275, 0, 200, 28, 2, false},
    {276, 0, 202, 29, 2, false},  {277, 0, 204, 30, 4, true},   {278, 0, 0, 31, 4, true},
    {279, 0, 208, 32, 2, false},  {280, 0, 209, 0, 0, false},   {281, 0, 212, 34, 4, true},
    {282, 0, 214, 35, 2, false},  {283, 0, 216, 36, 2, false},  {284, 0, 218, 0, 0, false},
    {285, 0, 220, 38, 2, false},  {286, 0, 222, 0, 0, false},   {323, 0, 0, 43, 2, false},
    {324, 0, 132, 44, 4, true},   {325, 0, 0, 45, 2, false},    {326, 0, 135, 46, 2, false},
    {328, 0, 136, 48, 4, true},   {329, 0, 136, 49, 2, false},  {330, 0, 137, 50, 2, false},
    {331, 0, 138, 51, 2, false},  {337, 0, 0, 57, 2, false},    {338, 0, 155, 0, 0, false},
    {340, 0, 0, 60, 4, true},     {341, 0, 0, 61, 2, false},    {343, 0, 0, 63, 4, true},
    {344, 0, 0, 64, 2, false},    {346, 0, 0, 66, 4, false},    {347, 0, 0, 67, 2, false},
    {351, 0, 170, 71, 4, true},   {356, 0, 176, 76, 2, false},  {359, 0, 0, 79, 4, true},
    {360, 0, 0, 80, 2, false},    {367, 0, 0, 87, 2, false},    {368, 0, 0, 88, 2, false},
    {369, 0, 200, 89, 2, false},  {370, 0, 202, 90, 2, false},  {371, 0, 204, 91, 4, true},
    {372, 0, 0, 92, 4, true},     {373, 0, 208, 93, 2, false},  {375, 0, 0, 95, 4, true},
    {376, 0, 0, 96, 2, true},     {377, 0, 212, 97, 4, true},   {378, 0, 214, 98, 2, false},
    {379, 0, 216, 99, 2, false},  {381, 0, 220, 101, 2, false}, {383, 0, 222, 103, 4, true},
    {384, 0, 222, 104, 2, false},
};

bool IsWater(const CMapTile* tile)
{
    return tile && tile->terrain == kTerrainWater;
}

// Goes from the corps' main special skill to the battle skill it selects. Null means there is no
// corps or no such special skill, so callers must check.
const TBattleSkill* SpecialSkillRecord(const CCorpsMember* member)
{
    if (member == nullptr)
        return nullptr;
    const TSpecialSkill* skill = CSpecialSkillManager::getInstance()->getSkill(member->MainSpecialSkill());
    return skill ? CBattleSkillTable::getInstance()->getSkill(skill->SelectSkillID) : nullptr;
}

// Gathers what the range formula asks about the unit. Without a corps the camp answers are false
// and the equipment effect is 0, while the army class and type still come from the unit itself.
TBattleSkillUser SkillUserOf(const CMapSprite& unit)
{
    TBattleSkillUser user;
    user.armyClass = unit.m_armyClass;
    user.armyType = unit.m_armyType;
    user.sideHasSkill38 = unit.SideHasSpecialSkill(38);
    user.hasSkill67 = unit.HasSpecialSkill(67);
    user.hasCamp = unit.m_member && unit.m_member->HasCamp();
    user.campHasTech47 = unit.m_member && unit.m_member->MainCampHasTech(47);
    user.equipmentEffect167 = unit.m_member ? unit.m_member->MainEquipmentEffect(167) : 0.0f;
    return user;
}

} // namespace

// Turns an action kind into a battle skill number. Kinds outside 0..40, and 21, 22 and 24 within
// it, give 0. The tile passed in decides between land and water, not the one the unit stands on,
// and a null tile counts as land.
int CMapSprite::ActionSkillNumber(int kind, const CMapTile* tile) const
{
    if (kind < 0 || kind > 40)
        return 0;
    if (kind <= 6 || kind == 19) {
        // The ladder buff is tested before the army table, so it overrides kind 1 for every army
        // type, on water too.
        if (kind == 1 && HasBuff(kBuffLadder))
            return 140;
        const int type = IsWater(tile) ? (m_member ? m_member->getBoatType() : 0) : m_armyType;
        // Kind 19 shares the column of kind 2: for army type 1 both give 27.
        return ArmyActionSkill(type, kind == 19 ? 2 : kind);
    }
    if (kind <= 18) {
        static const int kTactics[12] = {1, 2, 3, 4, 5, 7, 8, 13, 14, 17, 11, 15}; // kinds 7..18
        // Kind 7 is entry 0 and gives 1; kind 18 is the last entry and gives 15. Only kind 11
        // depends on the tile: 6 on water, 5 on land.
        return kind == 11 && IsWater(tile) ? 6 : kTactics[kind - 7];
    }
    if (kind == 20) {
        const TSpecialSkill* skill =
            m_member ? CSpecialSkillManager::getInstance()->getSkill(m_member->MainSpecialSkill()) : nullptr;
        return skill ? skill->SelectSkillID : 0;
    }
    if (kind == 23)
        return 22;
    // A plain shift: kind 25 gives 29 and kind 39 gives 43.
    if (kind >= 25 && kind <= 39)
        return kind + 4;
    return kind == 40 ? 6 : 0;
}

const TBattleSkill* CMapSprite::GetActionSkill(int kind, const CMapTile* tile) const
{
    if (kind < 0 || kind > 40)
        return nullptr;
    return CBattleSkillTable::getInstance()->getSkill(ActionSkillNumber(kind, tile));
}

// Takes the listed cut off the record's skill points. With a cost of 40, an equipment effect of 10
// and a set bonus of 5, the unit pays 25.
int CMapSprite::GetSkillCost(int kind) const
{
    // Kind 20 is looked up apart, so that a missing corps or special skill gives null and a cost
    // of 0 instead of a lookup of number 0. The other kinds depend on the tile the unit stands on.
    const TBattleSkill* record = kind == 20 ? SpecialSkillRecord(m_member) : GetActionSkill(kind, m_tile);
    if (record == nullptr)
        return 0;
    const auto cut = std::find_if(std::begin(kCostCuts), std::end(kCostCuts),
                                  [record](const TCostCut& c) { return c.skill == record->ID; });
    int reduction = 0;
    if (cut != std::end(kCostCuts)) {
        reduction = cut->fixed;
        // The cast drops the fraction: an effect of 7.9 cuts 7.
        if (cut->effect && m_member)
            reduction += static_cast<int>(m_member->MainEquipmentEffect(cut->effect));
        // The set number is the index here, and the table goes up to set 104, so m_setPieces must
        // be longer than that.
        if (cut->set && m_setPieces[static_cast<size_t>(cut->set)] >= cut->pieces)
            if (const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(cut->set))
                reduction += set->effectValue[cut->fourPiece ? 1 : 0];
    }
    // Cuts add up without a bound; a cost below 0 would give energy back when the action begins.
    return std::max(0, record->SkillPoint - reduction);
}

// Finds the farthest reach among the skills the unit holds, the two kinds of its army class, and
// kinds 0 and 40. The answer depends on the current tile, since on water the boat's skills replace
// those of the army, so a value kept from before a move may no longer hold.
int CMapSprite::CalcMaxActionRange() const
{
    std::vector<int> kinds;
    std::vector<int> skills;
    CollectSkillKinds(skills);
    // Collected skills are numbered differently from action kinds: 6 becomes kind 7, 12 becomes
    // kind 13, 18 becomes kind 17, and the rest keep their number.
    for (int skill : skills)
        kinds.push_back(skill <= 12 ? skill + 1 : skill == 18 ? 17 : skill);
    // The row is the army class. Row 0 serves classes outside 1..3 and only repeats kind 0, which
    // is added anyway; a repeated kind cannot change a maximum.
    static const int kOwn[4][2] = {{0, 0}, {1, 2}, {3, 4}, {5, 6}};
    const int own = m_armyClass >= 1 && m_armyClass <= 3 ? m_armyClass : 0;
    kinds.insert(kinds.end(), {kOwn[own][0], kOwn[own][1], 0, 40});
    const TBattleSkillUser user = SkillUserOf(*this);
    int best = 0;
    // Kinds outside 0..40 come back as null and are passed over.
    for (int kind : kinds)
        if (const TBattleSkill* record = GetActionSkill(kind, m_tile))
            best = std::max(best, getBattleSkillFarRange(*record, user));
    return best;
}
