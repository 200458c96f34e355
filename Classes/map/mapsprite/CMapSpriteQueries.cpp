// What the round machine, the AI, the actions and the skills ask a unit: its statuses, its kind on a tile,
// its generals' skills, its move points and the item sets its general wears.

#include "map/BattleMapCore.h"
#include "map/CMapTile.h"

#include <algorithm>
#include <cmath>

namespace {

bool CarriesAny(const CMapSprite& unit, std::initializer_list<int> types)
{
    return std::any_of(types.begin(), types.end(), [&unit](int type) { return unit.HasBuff(type); });
}

// The general skill behind the action kinds 0..19.
int KindSkill(int kind)
{
    // Indexed by kind: 8 gives skill 7, 17 gives 18, and 18 and 19 come back to 0 and 1. Since 0
    // is a valid skill, a kind out of range gives -1, which HasStrongAbility refuses.
    static const int kSkills[20] = {0, 0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18, 0, 1};
    return kind >= 0 && kind < 20 ? kSkills[kind] : -1;
}

// The item set tied to a special skill (0 none); sets 25 to 27 count for every general.
int SkillSet(int skill)
{
    static const int kSets93[16] = {5, 2, 3, 4, 14, 6, 15, 13, 16, 17, 18, 19, 1, 8, 7, 20}; // skills 93..108
    if (skill >= 93 && skill <= 108)
        return kSets93[skill - 93];
    // The ranges are shifted into the set numbers: 127 to 130 become 9 to 12, 131 to 134 become 21
    // to 24, and 135 to 211 become 28 to 104. No skill yields 25 to 27, so RefreshSetPieces has to
    // name those itself.
    if (skill >= 127 && skill <= 130)
        return skill - 118;
    if (skill >= 131 && skill <= 134)
        return skill - 110;
    if (skill >= 135 && skill <= 211)
        return skill - 107;
    return 0;
}

// Stops at the first unit, in the layer's order, that passes the test. SideSetLevel and
// EnemySetLevel rely on this: their tests write a level, and no later unit may overwrite it.
template <typename Test> CMapSprite* FirstFighter(int side, Test test)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr)
        return nullptr;
    for (CMapSprite* unit : layer->UnitSprites())
        if (unit && unit->m_side == side && IsCombatCategory(unit->m_armyClass) && test(*unit))
            return unit;
    return nullptr;
}

} // namespace

bool CMapSprite::HasBuff(int type) const
{
    return CarriesBuff(type);
}

bool CMapSprite::HasAbnormalBuff() const
{
    return std::any_of(m_buffs.begin(), m_buffs.end(), [](const CBuffer* b) { return b->IsAbnormal() != 0; });
}

bool CMapSprite::IsDisabled() const
{
    return CarriesAny(*this, {9, 10, 11, 12, 13, 20, 21});
}

// The list of IsDisabled without type 11, so a unit carrying just that status is disabled but not
// controlled.
bool CMapSprite::IsControlled() const
{
    return CarriesAny(*this, {9, 10, 12, 13, 20, 21});
}

// The limit applies only under the escape buff, which shuts out kinds 8 and 14 to 17; without it
// every kind is allowed.
bool CMapSprite::CanBeTargetedWhileFleeing(int kind) const
{
    return !(HasBuff(kBuffEscape) && (kind == 8 || (kind >= 14 && kind <= 17)));
}

// A fleeing unit on an exit tile counts as defeated with soldiers left, so a true answer does not
// mean that Soldiers() is 0.
bool CMapSprite::IsDefeated() const
{
    return Soldiers() <= 0 || (m_tile && m_tile->role == kTileRoleExit && HasBuff(kBuffEscape));
}

// On water every unit is class 4 whatever its own class; a null tile gives its own class.
int CMapSprite::GetClassOnTile(const CMapTile* tile) const
{
    return tile && tile->terrain == kTerrainWater ? 4 : m_armyClass;
}

int CMapSprite::GetArmyTypeOnTile(const CMapTile* tile) const
{
    if (tile && tile->terrain == kTerrainWater)
        return m_member ? m_member->getBoatType() : 0;
    return m_armyType;
}

bool CMapSprite::IsSystemGeneral() const
{
    return MainGeneralId() >= 8000;
}

int CMapSprite::GetBestAbility14() const
{
    return GetCommandValue();
}

bool CMapSprite::HasStrongAbility(int kind) const
{
    const int skill = KindSkill(kind);
    return skill >= 0 && m_member && m_member->getBestSkillLevel(skill) > 49;
}

// Appends to the caller's list without clearing it.
void CMapSprite::CollectSkillKinds(std::vector<int>& out) const
{
    if (m_member == nullptr)
        return;
    for (int skill : {6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 18})
        if (m_member->getBestSkillLevel(skill) >= 50)
            out.push_back(skill);
}

// A sameSide of 1 gathers the unit's own side and any other value gathers the units not on it. The
// unit itself is listed only when sameSide and keepSelf are both 1.
std::vector<CMapSprite*> CMapSprite::CollectUnits(int sameSide, int keepSelf) const
{
    std::vector<CMapSprite*> out;
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr)
        return out;
    for (CMapSprite* unit : layer->UnitSprites()) {
        if (unit == nullptr || !IsCombatCategory(unit->m_armyClass) || (unit->m_side == m_side) != (sameSide == 1))
            continue;
        if (unit == this && keepSelf != 1)
            continue;
        out.push_back(unit);
    }
    return out;
}

int CMapSprite::GetMovePoints() const
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    // The computer's commander holds back in the opening rounds.
    if (m_side == kSideSecond && m_member && m_member->m_commander && layer && layer->CurrentRound() <= 5)
        return static_cast<int>(m_movePoints * 0.6);
    // The first fighter of the side with a bonus at index 5 decides for the whole side: if it
    // stands on water, its bonus is added for whichever unit asks, wherever that unit stands.
    const CMapSprite* decider = FirstFighter(m_side, [](const CMapSprite& u) { return u.m_setBonus[5] > 0; });
    if (decider && decider->m_tile && decider->m_tile->terrain == kTerrainWater)
        return static_cast<int>(m_movePoints + decider->m_setBonus[5]);
    return m_movePoints;
}

// Rebuilds the counts from zero over the six slots. A piece counts when its set is the one tied to
// the main general's own skill, or one of 25 to 27.
void CMapSprite::RefreshSetPieces()
{
    m_setPieces.fill(0);
    if (m_member == nullptr || !m_member->HasMainGeneral())
        return;
    const int own = SkillSet(m_member->MainSpecialSkill());
    for (int slot = 0; slot < 6; ++slot) {
        const int set = m_member->MainEquippedSetId(slot);
        // The set number indexes m_setPieces below, so anything outside its entries is skipped
        // first.
        if (set <= 0 || set >= kSetPieceEntries)
            continue;
        if (set == own || (set >= 25 && set <= 27))
            ++m_setPieces[static_cast<size_t>(set)];
    }
}

int CMapSprite::GetSetLevel(int setId) const
{
    if (setId == 0 || m_member == nullptr || !m_member->HasMainGeneral())
        return 0;
    return std::clamp(m_member->MainEquipSkillLevel(setId), 0, 3);
}

int CMapSprite::GetEquipSkillLevel(int setId) const
{
    return GetSetLevel(setId);
}

// The test stores each unit's level as it goes and the search ends at the first positive one, so
// this is the first bearer's level, not the highest. With no bearer it stays 0, because
// GetSetLevel clamps to 0 at the lowest.
int CMapSprite::SideSetLevel(int setId) const
{
    int level = 0;
    if (setId != 0)
        FirstFighter(m_side, [&level, setId](const CMapSprite& u) { return (level = u.GetSetLevel(setId)) > 0; });
    return level;
}

int CMapSprite::EnemySetLevel(int setId) const
{
    int level = 0;
    if (setId != 0)
        FirstFighter(OpposingSide(),
                     [&level, setId](const CMapSprite& u) { return (level = u.GetSetLevel(setId)) > 0; });
    return level;
}

// Index 0 is refused like one out of range, so null means either no bearer or an index that cannot
// be used.
CMapSprite* CMapSprite::FindAllyWithSetBonus(int index) const
{
    if (index <= 0 || index >= static_cast<int>(m_setBonus.size()))
        return nullptr;
    return FirstFighter(m_side, [index](const CMapSprite& u) { return u.m_setBonus[static_cast<size_t>(index)] > 0; });
}

CMapSprite* CMapSprite::FindEnemyWithSetBonus(int index) const
{
    if (index <= 0 || index >= static_cast<int>(m_setBonus.size()))
        return nullptr;
    return FirstFighter(OpposingSide(),
                        [index](const CMapSprite& u) { return u.m_setBonus[static_cast<size_t>(index)] > 0; });
}
