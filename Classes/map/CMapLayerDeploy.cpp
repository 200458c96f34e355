// Edge deployment of a corps, the traps and tile buffs laid before and during a battle, and the members the
// layer makes for the units it fields itself.

#include "map/CMapLayer.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "general/CGeneral.h"
#include "map/ArmySetupFile.h"
#include "map/CBattleBuffs.h"
#include "map/CCorps.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CMapObjectPool.h"
#include "map/CReinforcementMember.h"
#include "map/CTileManager.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <algorithm>

namespace {

// The two lines of tiles an edge deploys on; false for an edge that names none.
bool onEdgeLines(int edge, int siegeRole, int column, int row)
{
    // From siege role 2 on, the edge is ignored and the side deploys on rows 10 and 11.
    if (siegeRole >= 2)
        return row == 10 || row == 11;
    // Edges 0 and 2 are pairs of columns, edges 1 and 3 pairs of rows. Another value matches no
    // tile, which sends DeploySide to the lattice records.
    switch (edge) {
    case 0:
        return column == 22 || column == 23;
    case 1:
        return row == 22 || row == 23;
    case 2:
        return column == 0 || column == 1;
    case 3:
        return row == 0 || row == 1;
    default:
        return false;
    }
}

template <typename T> void appendOnce(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

} // namespace

bool CMapLayer::IsDeployCandidate(const CMapTile* tile)
{
    // The null test comes first, so callers may pass the result of a tile lookup unchecked.
    return tile && tile->unit == nullptr && tile->buff == nullptr && tile->block == 0 && tile->kind != kTileKindPassage;
}

void CMapLayer::ClearDeployment(int side)
{
    if (side != kSideFirst && side != kSideSecond)
        return;
    // The lists hold plain pointers, so clearing them frees neither tiles nor units.
    m_deployTiles[static_cast<std::size_t>(side)].clear();
    m_sideUnits[static_cast<std::size_t>(side)].clear();
}

// Collects the free tiles of an edge, then makes sprites for the corps members that have none yet.
// It can be called again for the same side: tiles and units already listed are kept and not
// doubled.
void CMapLayer::DeploySide(CCorps* corps, int edge, int side)
{
    if (m_tileManager == nullptr || (side != kSideFirst && side != kSideSecond))
        return;
    const auto s = static_cast<std::size_t>(side);
    // A retry walks the lines again: a tile already listed is not listed twice, so no two units draw it.
    std::vector<CMapTile*>& candidates = m_deployTiles[s];
    bool found = false;
    for (int row = 0; row < m_tileManager->Height(); ++row) {
        for (int column = 0; column < m_tileManager->Width(); ++column) {
            CMapTile* tile = m_tileManager->GetTile(column, row);
            if (onEdgeLines(edge, m_siegeRole[s], column, row) && IsDeployCandidate(tile)) {
                appendOnce(candidates, tile);
                // Set even if the tile was already listed, so a repeated walk does not fall
                // through to the lattice records.
                found = true;
            }
        }
    }
    if (!found) {
        for (const CMapTile& record : m_tileManager->LatticeRecords()) {
            CMapTile* tile = m_tileManager->LatticeRecord(record.column, record.row);
            // The records are matched against the side's own edge, not the edge passed in, so a
            // retry with another edge finds the same records.
            if (tile->role == kTileRoleDeploy && tile->p0 == m_deployEdge[s] && IsDeployCandidate(tile))
                appendOnce(candidates, tile);
        }
    }
    // Once there are as many units as members, nothing is left to create and the call has served
    // to add tiles.
    if (corps == nullptr || m_sideUnits[s].size() >= corps->m_members.size())
        return;
    bool created = false;
    for (CCorpsMember* member : corps->m_members) {
        const bool fielded = std::any_of(m_sideUnits[s].begin(), m_sideUnits[s].end(),
                                         [member](const CMapSprite* u) { return u->m_member == member; });
        if (member == nullptr || fielded)
            continue;
        // The side comes from m_deploySide, which DeployCorps sets before it calls this method.
        CMapSprite* unit = member->CreateUnitSprite(m_deploySide, edge, m_tileManager);
        if (unit == nullptr)
            continue;
        if (member->m_commander) {
            unit->m_isCommander = 1;
            m_focusUnit = unit;
        }
        ApplyEquipSkillEffects(unit);
        m_sideUnits[s].push_back(unit);
        created = true;
    }
    // A retry that made no unit stops here and leaves the soldier totals unchanged.
    if (!created)
        return;
    for (const CMapSprite* unit : m_sideUnits[s])
        if (unit->m_category != kCategoryMachine)
            m_listedSoldiers += unit->Soldiers();
    for (const CMapSprite* unit : m_unitSprites)
        if (unit->m_side == side && unit->m_category != kCategoryMachine)
            m_deployedSoldiers += unit->Soldiers();
}

int CMapLayer::DeployCorps(CCorps* corps)
{
    const CGeneral* commander = corps ? corps->getCommander() : nullptr;
    // A missing corps or commander counts as the second side.
    const int side = commander && commander->isInPlayerCamp() ? kSideFirst : kSideSecond;
    const auto s = static_cast<std::size_t>(side);
    const int edge = m_deployEdge[s];
    m_sideDeployed[s] = 1;
    m_deploySide = side;
    DeploySide(corps, edge, side);
    // This is a reference to the list DeploySide fills, so the loop below sees the new tiles and
    // stops once there are enough. From edge 2 it tries 2, 0, 1, 2, 0, 1 at most. An empty list
    // skips the retry.
    std::vector<CMapTile*>& candidates = m_deployTiles[s];
    // The retry walks edges e mod 3, so edge 3 is never taken again.
    for (int e = edge; !candidates.empty() && candidates.size() < m_sideUnits[s].size() && e <= 7; ++e)
        DeploySide(corps, e % 3, side);
    std::vector<CMapSprite*> placed;
    int parked = 0;
    for (CMapSprite* unit : m_sideUnits[s]) {
        CMapTile* tile = nullptr;
        if (!candidates.empty()) {
            const auto index = static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())));
            if (candidates[index]->unit == nullptr) {
                tile = candidates[index];
                // The drawn tile leaves the list, so a later unit cannot draw it again.
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
            }
        }
        if (tile) {
            AddUnitSprite(unit, tile->column, tile->row);
            placed.push_back(unit);
            continue;
        }
        // No list of the tear-down would free a unit left off the map: the pool keeps it until then.
        cocos2d::log("DeployCorps: unit %d of side %d finds no deployment tile and stays off the map", unit->m_unitId,
                     side);
        CMapObjectPool::getInstance()->releaseUnitSprite(unit);
        ++parked;
    }
    // Units handed to the pool must not stay in the side's list, so it is replaced by those that
    // were placed.
    m_sideUnits[s] = std::move(placed);
    m_deployDone = 1;
    // Tells the caller how many units found no place; 0 means all are on the map.
    return parked;
}

void CMapLayer::LiftUnitsOffTiles()
{
    std::vector<CMapSprite*> kept;
    for (CMapSprite* unit : m_unitSprites) {
        // Machines and units without a tile stay in the list. The others are detached and leave
        // m_unitSprites, but they are not freed here.
        if (unit->m_tile == nullptr || unit->m_category == kCategoryMachine) {
            kept.push_back(unit);
            continue;
        }
        // The tile is cleared only if it still names this unit, so another unit's claim on it is
        // kept.
        if (unit->m_tile->unit == unit)
            unit->m_tile->unit = nullptr;
        unit->m_tile = nullptr;
        unit->m_column = unit->m_row = -1;
    }
    m_unitSprites = std::move(kept);
}

CBuffer* CMapLayer::LayTrapForUnit(CMapSprite* unit, CMapTile* tile, int kind)
{
    if (unit == nullptr || tile == nullptr)
        return nullptr;
    auto* trap = new CTrapBuff(tile, unit->m_side, kind);
    // The trap takes its side from the unit and also keeps a pointer to it, as the constructor is
    // given only the side.
    trap->m_owner = unit;
    trap->BindTile(tile);
    AddTileBuff(trap);
    return trap;
}

CBuffer* CMapLayer::CreateTrap(int value, CMapTile* tile, CMapSprite* owner)
{
    if (tile == nullptr)
        return nullptr;
    // The owner may be null here, unlike in LayTrapForUnit; the trap then belongs to kSideNone.
    // Its kind is fixed at 0 and the value is stored separately.
    auto* trap = new CTrapBuff(tile, owner ? owner->m_side : kSideNone, 0);
    trap->m_value = value;
    trap->m_owner = owner;
    trap->BindTile(tile);
    AddTileBuff(trap);
    return trap;
}

CBuffer* CMapLayer::CreateTileBuff(CMapTile* tile, int value, int kind)
{
    if (tile == nullptr)
        return nullptr;
    CBuffer* buff = nullptr;
    // The value matters for kind 0 alone; kinds 1 and 2 ignore it.
    if (kind == 0)
        buff = new CTileFireBuff(tile, value);
    else if (kind == 1)
        buff = new CMiasmalplaceTileBuff(tile);
    else if (kind == 2)
        buff = new CMarshlandTileBuff(tile);
    // An unknown kind leaves tile and list untouched.
    if (buff == nullptr)
        return nullptr;
    buff->BindTile(tile);
    AddTileBuff(buff);
    return buff;
}

void CMapLayer::ReleaseTileBuff(CBuffer* buff)
{
    const auto it = std::find(m_tileBuffs.begin(), m_tileBuffs.end(), buff);
    // A buff not in the list is ignored, so releasing the same one twice does not hand it to the
    // pool twice.
    if (it == m_tileBuffs.end())
        return;
    m_tileBuffs.erase(it);
    // The tile's pointer must go before the buff reaches the pool. It is cleared only if it still
    // names this buff, so a newer one on the tile stays.
    if (auto* onTile = dynamic_cast<CTileBuff*>(buff))
        if (onTile->m_tile && onTile->m_tile->buff == buff)
            onTile->m_tile->buff = nullptr;
    CMapObjectPool::getInstance()->releaseBuff(buff);
}

CWeaponMember* CMapLayer::MakeWeaponMember(int soldiers, int armyType, const CCorps* corps)
{
    auto member = std::make_unique<CWeaponMember>();
    member->initWeaponUnit(soldiers, armyType, corps);
    // The layer owns the member and the caller gets a borrowed pointer. It stays valid when the
    // vector grows, because the unique_ptr moves and the object does not.
    m_pieceMembers.push_back(std::move(member));
    return m_pieceMembers.back().get();
}

void CMapLayer::AddReinforcement(const battleArmy& record)
{
    // The member made from the record is owned by the layer's list, so the caller has nothing to
    // free.
    m_reinforcements.push_back(std::make_unique<CReinforcementMember>(record));
}
