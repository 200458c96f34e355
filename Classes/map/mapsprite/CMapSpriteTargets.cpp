// Which tiles an action kind may aim at from a tile: the battle skill's own reach and choices, the unit's
// statuses, and the kind's own rule.

#include "general/CBattleSkillTable.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/BattleMapCore.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/mapsprite/ArchetypeSteps.h"

#include <algorithm>

namespace {

bool OneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Null stands alike for a missing manager, a missing tile and an empty tile, so the neighbour
// loops in CanTargetTile need no map-edge check of their own.
const CMapSprite* UnitAt(const CTileManager* tiles, int column, int row)
{
    const CMapTile* tile = tiles ? tiles->GetTile(column, row) : nullptr;
    return tile ? tile->unit : nullptr;
}

} // namespace

// Works in two stages: the unit, the skill and the origin are judged first, and a refusal there
// returns 0 with out untouched; then each candidate is filtered and appended. The return value is
// the whole size of out: with 3 entries already in it and 2 found, it is 5. The candidates'
// rangeDistance has to be set beforehand, as it is only read here.
int CMapSprite::CollectActionTargets(int kind, CMapTile* from, const std::vector<CMapTile*>& candidates,
                                     std::vector<CMapTile*>& out, const TBattleSkill* record) const
{
    // The cost is looked up with the kind as passed in, before a kind 20 skill may be turned into
    // another kind below.
    if (m_member == nullptr || m_member->getEnergy() < GetSkillCost(kind))
        return 0;
    const bool onWater = m_onBoat != 0;
    // Only kind 20 uses the caller's record; for the other kinds the argument is overwritten by
    // GetActionSkill.
    if (kind == 20) {
        if (record == nullptr)
            return 0;
        const int id = record->ID;
        // Skill 161, for example, is refused to army types 26, 27, 28 and 33 anywhere, and to
        // others only on water in boat type 32; skill 234 is refused to army class 3 even on land.
        if ((id == 161 && OneOf(m_armyType, {26, 27, 28, 33})) ||
            (OneOf(id, {161, 183, 191}) && onWater && m_member->getBoatType() == 32) ||
            (OneOf(id, {175, 276, 370}) && onWater) || (OneOf(id, {234, 323}) && (onWater || m_armyClass == 3)))
            return 0;
        // These skills aim as the attacks they stand for.
        kind = id == 149 || id == 196 ? 4 : id == 152 ? 1 : id == 161 ? 6 : kind;
    } else {
        record = GetActionSkill(kind, from);
        if (record == nullptr)
            return 0;
    }
    if ((record->SkillType1 == 1 || record->SkillType1 == 2) && m_armyClass == kArmyClassEngine)
        return 0;
    if (record->SkillType1 == 1 && HasBuff(kBuffDefend))
        return 0;
    if (kind == 11 && onWater && !m_member->MainCampHasTech(44))
        return 0;
    // Chaos stops every kind, grounding only 1, 3 and 4. Because kind was swapped above, grounding
    // also stops skills 149, 152 and 196.
    if (HasBuff(kBuffChaos) || (HasBuff(kBuffGrounded) && (kind == 1 || kind == 3 || kind == 4)))
        return 0;
    const IMapLayerQueries* layer = CurrentMapLayer();
    // Without a layer the weather counts as 0, so the skill still needs its flag for weather 0.
    const int weather = layer ? layer->CurrentWeather() : 0;
    // Petal and dead-leaf rain have no flag of their own: they hinder nothing.
    if (weather >= 0 && weather < TBattleSkill::kWeatherFlags &&
        !record->SpellWeatherType[static_cast<size_t>(weather)])
        return 0;
    if (!isBattleSkillFlagSet(*record, from ? from->kind : 0, from ? from->terrain : 0))
        return 0;
    if (record->ArmyClass != 0 && record->ArmyClass != m_armyClass)
        return 0;
    // An army type outside the flag array is refused, whereas a weather outside its array is let
    // through.
    if (m_armyType < 0 || m_armyType >= TBattleSkill::kArmyTypeFlags ||
        !record->ArmyType[static_cast<size_t>(m_armyType)])
        return 0;

    // Both ends of the reach are included: near 1 and far 2 accept distances 1 and 2 and drop 0
    // and 3.
    const int far = EffectiveFarRange(*record);
    const int near = record->NearRange;
    const bool frantic = HasBuff(kBuffFrantic);
    // Marks where this call's entries begin, so that the removals after the loop leave the
    // caller's earlier entries alone.
    const size_t first = out.size();
    for (CMapTile* g : candidates) {
        if (g == nullptr || g->rangeDistance < near || g->rangeDistance > far)
            continue;
        const CMapSprite* u = g->unit;
        bool fits = false;
        // The first matching branch decides. Kind 9 accepts the origin tile even if the unit does
        // not stand on it yet. A frantic unit reaches units of its own side through the enemy
        // branch. The last branch takes only empty tiles, so an occupied tile that matched nothing
        // is refused.
        if (record->SelectSelf && u == this)
            fits = true;
        else if (record->SelectSelfTeam && u && u != this && u->m_side == m_side)
            fits = true;
        else if (record->SelectSelf && kind == 9 && g == from)
            fits = true;
        else if (u && record->SelectEnemyTeam && (u->m_side != m_side || frantic))
            fits = u->m_side == kSideNeutral            ? record->SelectYellow != 0
                   : u->m_armyClass == kArmyClassEngine ? record->SelectWeapon != 0
                                                        : true;
        else
            fits = u == nullptr && record->SelectTile != 0;
        // Army type 38 may aim at no unit but a city gate; empty tiles stay open to it.
        if (!fits || (m_armyType == 38 && u && u->m_armyType != kArmyTypeCityGate))
            continue;
        // From a water tile only units on boats can be hit, from elsewhere only units off them; a
        // null origin counts as not water.
        if (kind == 11 && u && (from && from->terrain == kTerrainWater) != (u->m_onBoat != 0))
            continue;
        if (u && u->HasBuff(kBuffEscape) && (kind == 8 || (kind >= 14 && kind <= 17)))
            continue;
        if (CanTargetTile(kind, from, g) && (u == nullptr || u->CanBeTargetedBy(this, kind)))
            out.push_back(g);
    }
    // A blow between the wall top and the ground below it cannot be struck by these.
    if (kind == 17 || (kind == 0 && m_armyClass == 2))
        out.erase(std::remove_if(out.begin() + static_cast<long>(first), out.end(),
                                 [from](const CMapTile* g) {
                                     // Only occupied tiles are dropped; an empty tile on the other
                                     // side of the wall edge remains a target.
                                     return g->unit && archetype::IsWallTop(from) != archetype::IsWallTop(g);
                                 }),
                  out.end());
    if (kind == 20 && record->ID == 230)
        out.erase(std::remove_if(out.begin() + static_cast<long>(first), out.end(),
                                 [](const CMapTile* g) {
                                     return g->unit && g->unit->m_member && g->unit->m_member->MainSex() == 0;
                                 }),
                  out.end());
    return static_cast<int>(out.size());
}

// Merges the targets from four origins without duplicates, in origin order. The null record means
// kind 20 finds nothing here.
int CMapSprite::CollectActionTargets4(int kind, CMapTile* const from[4], const std::vector<CMapTile*>& candidates,
                                      std::vector<CMapTile*>& out) const
{
    for (int i = 0; i < 4; ++i) {
        std::vector<CMapTile*> found;
        CollectActionTargets(kind, from[i], candidates, found, nullptr);
        for (CMapTile* tile : found)
            if (std::find(out.begin(), out.end(), tile) == out.end())
                out.push_back(tile);
    }
    return static_cast<int>(out.size());
}

// Adds the unit's own bonuses to the record's reach. A unit without a member counts as having no
// camp, no tech 47 and no equipment effect.
int CMapSprite::EffectiveFarRange(const TBattleSkill& record) const
{
    TBattleSkillUser user;
    user.armyClass = m_armyClass;
    user.armyType = m_armyType;
    user.sideHasSkill38 = SideHasSpecialSkill(38);
    user.hasSkill67 = HasSpecialSkill(67);
    user.hasCamp = m_member && m_member->HasCamp();
    user.campHasTech47 = m_member && m_member->MainCampHasTech(47);
    user.equipmentEffect167 = m_member ? m_member->MainEquipmentEffect(167) : 0.0f;
    int far = getBattleSkillFarRange(record, user);
    // The set bonus needs at least four pieces: with a reach of 4 and an effectValue[1] of 1, four
    // pieces give 5 and three leave 4.
    if (m_setPieces[26] > 3 && m_armyClass == 3)
        if (const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(26))
            far += set->effectValue[1];
    return far;
}

// Holds only the extra rule of each kind; reach, sides and selection flags are checked by
// CollectActionTargets, which is why unlisted kinds accept everything.
bool CMapSprite::CanTargetTile(int kind, const CMapTile* from, const CMapTile* target) const
{
    const CMapSprite* u = target ? target->unit : nullptr;
    const auto enemy = [this](const CMapSprite* other) { return other && other->m_side != m_side; };
    switch (kind) {
    // Depends on the origin alone: terrain 9 with no enemy on its four orthogonal neighbours;
    // diagonal ones do not count.
    case 7: {
        if (from == nullptr || from->terrain != 9)
            return false;
        for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (enemy(UnitAt(m_tileManager, from->column + dc, from->row + dr)))
                return false;
        return true;
    }
    case 8:
        return enemy(u) && !u->HasBuff(kBuffHidden) && u->m_armyClass != kArmyClassEngine;
    case 9:
        // Morale 99 passes and 100 does not. The second half covers an origin tile where the unit
        // is not standing yet.
        return (u && u->m_armyClass != kArmyClassEngine && u->m_member && u->m_member->getMorale() < 100) ||
               (target == from && m_member && m_member->getMorale() < 100);
    case 10: {
        if (!enemy(u) || !u->m_onBoat || target == nullptr)
            return false;
        // An enemy on a boat is not enough by itself: at least one of its four neighbours must
        // hold another enemy without kBuffLinkGrounded.
        for (auto [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const CMapSprite* n = UnitAt(m_tileManager, target->column + dc, target->row + dr);
            if (enemy(n) && n != this && !n->HasBuff(kBuffLinkGrounded))
                return true;
        }
        return false;
    }
    case 11:
        // Only aiming up at the wall top is restricted: the origin must be wall top too, or a
        // ladder must link it to exactly this tile.
        return !archetype::IsWallTop(target) || archetype::IsWallTop(from) ||
               (HasBuff(kBuffLadder) && m_tileManager && m_tileManager->FindLinkedTile(from) == target);
    case 13:
        // The target must stand strictly higher; equal heights are refused.
        return u && !u->HasBuff(kBuffHidden) && from && target && from->combatHeight < target->combatHeight;
    case 14:
    case 15:
        return u && !u->HasBuff(kBuffHidden) && u->m_armyClass != kArmyClassEngine;
    case 16:
        return u && u->m_side == m_side && u->m_armyClass != kArmyClassEngine && !u->HasAbnormalBuff();
    case 18:
        return target && target->buff && target->buff->m_type == kBuffFire;
    case 40:
        return m_member && m_member->MainCampHasTech(44);
    default:
        return true;
    }
}
