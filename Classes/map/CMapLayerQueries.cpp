/*
 * Answers questions about the units, tiles, weather plan and side records of a battle, and hands
 * out the unit ids. Most answers come from one walk over the layer's unit list, so list order
 * decides which unit is found when several fit. The unit pointers returned are the layer's own and
 * are not handed over. Tile searches go through CollectAllTiles, which copes with a layer that has
 * no tile manager. Lookups that find nothing give null, zero or false rather than failing.
 */
#include "common/GameRandom.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/formulacalc1/FormulaTables.h"

#include <cmath>

namespace {

bool fights(const CMapSprite* unit)
{
    return IsCombatCategory(unit->m_category);
}

constexpr int kSkillLoneReach = 104;

// The second value of a set (its four-piece value); 0 for a missing set.
float fourPieceValue(int setId)
{
    // The piece count is not tested here; HasNoAllyNear checks for four pieces before it asks.
    const TItemSetInfo* set = CItemManager::getInstance()->findItemSet(setId);
    return set ? static_cast<float>(set->effectValue[1]) : 0.0f;
}

} // namespace

void CMapLayer::GetRoundWeather(int round, int& kind, int& wind) const
{
    // The double remainder also wraps negative rounds: for round -1 the inner remainder is -1, and
    // adding the plan's length gives the last entry.
    const auto& entry = m_weatherPlan[static_cast<std::size_t>(((round % kWeatherPlanRounds) + kWeatherPlanRounds) %
                                                               kWeatherPlanRounds)];
    kind = entry[0];
    wind = entry[1];
}

void CMapLayer::SetRoundWeather(int round, int kind, int wind)
{
    // A negative round is ignored here, although GetRoundWeather wraps it. Rounds past the plan's
    // length overwrite the entry they wrap to.
    if (round < 0)
        return;
    m_weatherPlan[static_cast<std::size_t>(round % kWeatherPlanRounds)] = {kind, wind};
}

int CMapLayer::TakeUnitId(int side)
{
    // Ids are never handed back within a battle, so a pool is its next number: a side fielding more units
    // than a pool's size (called weapons, reinforcements, dismounts) goes on counting and keeps ids distinct.
    int& next = m_nextUnitId[side == kSideFirst ? 0 : 1];
    // A pool at 1000 hands out 1000 and moves to 1001. A pool at zero or below gives 0 and does
    // not move.
    return next > 0 ? next++ : 0;
}

// Belongs before the first unit is numbered: resetting during a battle would hand out ids that
// units on the map still carry.
void CMapLayer::ResetUnitIdPools(int mode)
{
    const bool firstLow = mode == 0 || mode == 1;
    m_nextUnitId = firstLow ? std::array<int, 2>{1000, 2000} : std::array<int, 2>{2000, 1000};
}

// Appends to the list without clearing it, column by column, and leaves out positions that have no
// tile.
void CMapLayer::CollectAllTiles(std::vector<CMapTile*>& out) const
{
    if (m_tileManager == nullptr)
        return;
    for (int column = 0; column < kBattleMapSide; ++column) {
        for (int row = 0; row < kBattleMapSide; ++row) {
            if (CMapTile* tile = m_tileManager->GetTile(column, row))
                out.push_back(tile);
        }
    }
}

void CMapLayer::CollectOpponents(int side, std::vector<CMapSprite*>& out) const
{
    for (CMapSprite* unit : m_unitSprites) {
        // Opponent means any other side, so neutral fighting units are collected for both.
        if (fights(unit) && unit->m_side != side)
            out.push_back(unit);
    }
}

CMapSprite* CMapLayer::PickRandomUnit(int side) const
{
    std::vector<CMapSprite*> candidates;
    for (CMapSprite* unit : m_unitSprites) {
        if (fights(unit) && unit->m_side == side)
            candidates.push_back(unit);
    }
    // Returns before the draw, so an empty side uses up no random number and randomBelow is not
    // asked for a range of zero.
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(randomBelow(static_cast<int>(candidates.size())))];
}

CMapSprite* CMapLayer::FindUnitById(int id) const
{
    for (CMapSprite* unit : m_unitSprites) {
        if (unit->m_unitId == id)
            return unit;
    }
    return nullptr;
}

CMapSprite* CMapLayer::FindUnitByGeneral(int generalId) const
{
    CMapSprite* found = nullptr;
    for (CMapSprite* unit : m_unitSprites) {
        // The walk does not stop at a match: when two units share a general, the later one in the
        // list is returned. Units without a member are passed over.
        if (unit->m_member && unit->MainGeneralId() == generalId)
            found = unit;
    }
    return found;
}

CMapSprite* CMapLayer::FindPlayerCommander() const
{
    for (CMapSprite* unit : m_unitSprites) {
        if (unit->m_side == kSideFirst && unit->m_isCommander)
            return unit;
    }
    return nullptr;
}

CMapSprite* CMapLayer::FindReadyUnit(int side) const
{
    for (CMapSprite* unit : m_unitSprites) {
        // The category is not tested, so a unit that does not fight can be returned too.
        if (unit->m_side == side && !unit->m_acted)
            return unit;
    }
    return nullptr;
}

CMapSprite* CMapLayer::FindOpponentUnit(const CMapSprite* unit) const
{
    for (CMapSprite* other : m_unitSprites) {
        if (fights(other) && other->m_side != unit->m_side)
            return other;
    }
    return nullptr;
}

CMapSprite* CMapLayer::FindNearestUnit(const CMapSprite* unit, const std::vector<CMapSprite*>& list) const
{
    CMapSprite* best = nullptr;
    int bestDistance = 0;
    // A unit that stands on no tile has no distance to measure, so there is no nearest unit.
    if (unit == nullptr || unit->m_tile == nullptr)
        return nullptr;
    for (CMapSprite* other : list) {
        if (other->m_tile == nullptr)
            continue;
        const int distance = CTileManager::TileDistance(unit->m_tile, other->m_tile);
        // The strict comparison keeps the earlier entry of the list when two are equally near.
        if (best == nullptr || distance < bestDistance) {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}

void CMapLayer::SumSideSoldiers(int& side0, int& side1) const
{
    side0 = 0;
    side1 = 0;
    for (const CMapSprite* unit : m_unitSprites) {
        if (!fights(unit))
            continue;
        // Soldiers of a side that is neither first nor second are left out of both sums.
        if (unit->m_side == kSideFirst)
            side0 += unit->Soldiers();
        else if (unit->m_side == kSideSecond)
            side1 += unit->Soldiers();
    }
}

bool CMapLayer::IsOutnumbered(const CMapSprite* unit) const
{
    int own = 0;
    int others = 0;
    for (const CMapSprite* other : m_unitSprites) {
        // The unit's own soldiers count for its side, and all other sides are added together.
        // Equal totals are not outnumbered: 3000 against 3000 gives false.
        if (fights(other))
            (other->m_side == unit->m_side ? own : others) += other->Soldiers();
    }
    return own < others;
}

bool CMapLayer::HasNoAllyNear(const CMapSprite* unit) const
{
    const TSpecialSkill* skill = FindSpecialSkillRow(kSkillLoneReach);
    const float reach = skill ? static_cast<float>(skill->Param(0)) : 0.0f;
    float reduction = 0.0f;
    // Set 19 is tested first, so its value alone applies when a unit has four pieces of both sets.
    if (unit->m_setPieces[19] >= 4)
        reduction = fourPieceValue(19);
    else if (unit->m_setPieces[72] >= 4)
        reduction = fourPieceValue(72);
    if (unit->m_tile == nullptr)
        return true;
    std::vector<CMapTile*> tiles;
    CollectAllTiles(tiles);
    for (const CMapTile* tile : tiles) {
        // With a reach of 3 and a reduction of 1, an ally at distance 2 counts and one at distance
        // 3 does not. A missing skill row makes the reach 0.
        if (static_cast<float>(CTileManager::TileDistance(unit->m_tile, tile)) > reach - reduction)
            continue;
        if (tile->unit && tile->unit != unit && tile->unit->m_side == unit->m_side)
            return false;
    }
    return true;
}

bool CMapLayer::CanUseTactics(const CMapSprite* unit) const
{
    // Army type 50 is exempt from the block that an opposing skill 20 places on other units.
    if (unit->m_armyType == 50)
        return true;
    const int own = unit->GetCommandValue();
    for (const CSpecialSkill* skill : m_specialSkills) {
        const CMapSprite* owner = skill->m_owner.Get();
        // The owner's command value must be strictly higher to block; at equal values the unit may
        // still use tactics. A skill whose owner is gone blocks nobody.
        if (skill->m_id == 20 && owner && owner->m_side != unit->m_side && owner->GetCommandValue() > own)
            return false;
    }
    return true;
}

bool CMapLayer::IsGateClear() const
{
    // Clear also when there is no gate tile, when it is empty, or when a unit of another army type
    // stands on it.
    return !(m_gateTile && m_gateTile->unit && m_gateTile->unit->m_armyType == kArmyTypeCityGate);
}

void CMapLayer::RefreshFightingUnits()
{
    // The units' own refresh belongs to their code; nothing of theirs is derived here yet.
}

int CMapLayer::MoraleWaveCount(int onMap, int listed)
{
    if (onMap >= 50000)
        return 10;
    // With 10000 on the map and 7000 listed, a is sqrt(7000 / 7000) = 1 and b is sqrt(14), about
    // 3.7, so the count is 3 + 1 = 4. The added 2000 keeps the divisor above zero when nobody is
    // on the map.
    const float a = std::sqrt(static_cast<float>(listed) / (static_cast<float>(onMap) * 0.5f + 2000.0f));
    const float b = std::sqrt(static_cast<float>(listed) / 500.0f);
    const int count = static_cast<int>(a * b) + 1;
    return count > 10 ? 10 : count;
}

int CMapLayer::SiegeRole(int side) const
{
    return side == kSideFirst ? m_siegeRole[0] : m_siegeRole[1];
}

float CMapLayer::SettingFactor(int, int) const
{
    return 1.0f;
}

bool CMapLayer::SideHasArmyType45(int side) const
{
    for (const CMapSprite* unit : m_unitSprites) {
        if (unit->m_side == side && unit->m_armyType == kArmyTypeUnpassable)
            return true;
    }
    return false;
}

int CMapLayer::RemovedUnderSkill75(int side) const
{
    // The side is checked first because it is used as the index; any other side has no count and
    // gives 0.
    return side == kSideFirst || side == kSideSecond ? m_fallenSkill75Count[static_cast<std::size_t>(side)] : 0;
}

bool CMapLayer::SideReinforced(int side) const
{
    // The deployed flag, not the edge: edge 0 (the right-hand columns) is an edge like any other.
    return (side == kSideFirst || side == kSideSecond) && m_sideDeployed[static_cast<std::size_t>(side)] != 0;
}

int CMapLayer::SpecialBattle(int entry) const
{
    // An entry outside the array reads as 0, the same as a mark that was not set.
    return entry >= 0 && entry < static_cast<int>(m_specialBattle.size())
               ? m_specialBattle[static_cast<std::size_t>(entry)]
               : 0;
}
