// The units that join a battle after deployment (called siege weapons, the battle AI's field units) and the
// fixed tiles of siege maps that the battle AI aims at.

#include "map/CMapLayer.h"

#include "base/CCConsole.h"
#include "common/GameRandom.h"
#include "map/CBattleBuffs.h"
#include "map/CCorps.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CTileManager.h"

#include <algorithm>

namespace {

constexpr int kWeaponRam = 38;
constexpr int kWeaponBolt = 39;
constexpr int kWeaponCatapult = 40;

// A free tile of weapon ground: there, no buff, no unit, kind 0, terrain below 5 or 7.
bool isFreeWeaponTile(const CMapTile* tile)
{
    return tile && tile->buff == nullptr && tile->unit == nullptr && tile->kind == kTileKindOrdinary &&
           (tile->terrain < 5 || tile->terrain == 7);
}

// The free weapon tiles of the square of half-width n around the tile, row by row; the centre is left out
// when asked.
std::vector<CMapTile*> freeTilesAround(const CTileManager& tiles, const CMapTile& centre, int n, bool withCentre)
{
    std::vector<CMapTile*> out;
    // With n = 1 this looks at 9 tiles, with n = 2 and no centre at 24. The map's edge needs no
    // check here, as isFreeWeaponTile turns down a null tile.
    for (int dr = -n; dr <= n; ++dr)
        for (int dc = -n; dc <= n; ++dc) {
            if (!withCentre && dc == 0 && dr == 0)
                continue;
            CMapTile* tile = tiles.GetTile(centre.column + dc, centre.row + dr);
            if (isFreeWeaponTile(tile))
                out.push_back(tile);
        }
    return out;
}

} // namespace

// Picks at random from the 3 by 3 square around the unit. Its own tile is looked at too, but drops
// out while it holds the unit. Null when nothing is free.
CMapTile* CMapLayer::FindFreeTileAround(const CMapSprite* unit)
{
    if (unit == nullptr || unit->m_tile == nullptr || m_tileManager == nullptr)
        return nullptr;
    std::vector<CMapTile*> free = freeTilesAround(*m_tileManager, *unit->m_tile, 1, true);
    if (free.empty())
        return nullptr;
    return free[static_cast<std::size_t>(randomBelow(static_cast<int>(free.size())))];
}

// Finds a tile to stand on (out) with a free 2 by 2 block at a fixed anchor inside the square two
// tiles around it, and returns the block's tile of lowest column and row. For candidate (11, 15)
// the square spans columns 9 to 13 and rows 13 to 17, so anchors (9, 16) and (11, 16) both fit,
// and the first wins if its four tiles are free. out is written only on success.
CMapTile* CMapLayer::FindCatapultAnchor(const CMapSprite* unit, const std::vector<CMapTile*>& list, CMapTile*& out)
{
    if (m_tileManager == nullptr)
        return nullptr;
    static constexpr int kAnchors[3][2] = {{9, 16}, {11, 16}, {13, 16}};
    for (CMapTile* candidate : list) {
        if (candidate == nullptr || candidate->inMoveRange || (candidate->unit && candidate->unit != unit))
            continue;
        // The centre is left out because the unit is to stand there, so the block may not cover
        // it.
        const std::vector<CMapTile*> free = freeTilesAround(*m_tileManager, *candidate, 2, false);
        auto isFree = [&free, this](int column, int row) {
            CMapTile* tile = m_tileManager->GetTile(column, row);
            return tile && std::find(free.begin(), free.end(), tile) != free.end();
        };
        for (const auto& anchor : kAnchors) {
            const int c = anchor[0], r = anchor[1];
            if (isFree(c, r) && isFree(c + 1, r) && isFree(c + 1, r + 1) && isFree(c, r + 1)) {
                out = candidate;
                return m_tileManager->GetTile(c, r);
            }
        }
    }
    return nullptr;
}

// Weapons 38 and 39 are called from where the unit stands; 40 needs a standing tile from the list.
// For 38 and 39 out is set even when no neighbour is free, so only the return value tells success.
CMapTile* CMapLayer::FindWeaponTile(CMapSprite* unit, const std::vector<CMapTile*>& list, CMapTile*& out)
{
    const int weapon = unit && unit->m_member ? unit->m_member->m_weaponType : 0;
    if (weapon == kWeaponRam || weapon == kWeaponBolt) {
        out = unit->m_tile;
        return FindFreeTileAround(unit);
    }
    if (weapon == kWeaponCatapult)
        return FindCatapultAnchor(unit, list, out);
    return nullptr;
}

void CMapLayer::CallWeapon(CMapSprite* unit, CMapTile* tile)
{
    if (unit == nullptr || tile == nullptr)
        return;
    // The unit's CallWeapon takes no tile, so the target is stored before the call.
    m_machineTile = tile;
    unit->CallWeapon();
    cocos2d::log("CallWeapon: unit %d called weapon onto (%d, %d)", unit->m_unitId, tile->column, tile->row);
}

CMapSprite* CMapLayer::CreateFieldUnit(CMapTile* tile, int soldiers, int armyType)
{
    // Only a negative count asks for the default; 0 stays 0.
    if (soldiers < 0)
        soldiers = 1000;
    CWeapon* unit = nullptr;
    if (armyType == 37)
        unit = new CChuangNu(m_tileManager);
    else if (armyType == 41)
        unit = new CPiLiChe(m_tileManager);
    else if (armyType == 43)
        unit = new CLuJiaoJuMa(m_tileManager);
    else
        return nullptr;
    // Type 43 is neutral and gets no corps. The other two belong to the first side if its deploy
    // edge is 3, otherwise to the second.
    const int side = armyType == 43 ? kSideNeutral : (m_deployEdge[0] == 3 ? kSideFirst : kSideSecond);
    const CCorps* corps = side == kSideNeutral ? nullptr : m_corps[static_cast<std::size_t>(side)];
    unit->m_side = side;
    CWeaponMember* member = MakeWeaponMember(soldiers, armyType, corps);
    unit->InitFromCorps(member, 0, -1, -1);
    unit->m_armyType = armyType;
    unit->m_category = kCategoryMachine;
    // A neutral one joins the neutral units as it is added.
    AddUnitSprite(unit, tile ? tile->column : -1, tile ? tile->row : -1);
    return unit;
}

// Each side has two fixed target tiles. The first list entry that is one of them wins; with none
// listed, the one nearer to tile is returned, and a tie such as 5 and 5 gives the second.
CMapTile* CMapLayer::ChooseSiegeTarget(const CMapTile* tile, int side, const std::vector<CMapTile*>& list) const
{
    if (m_tileManager == nullptr || (side != kSideFirst && side != kSideSecond))
        return nullptr;
    CMapTile* first = side == kSideFirst ? m_tileManager->GetTile(2, 2) : m_tileManager->GetTile(11, 7);
    CMapTile* second = side == kSideFirst ? m_tileManager->GetTile(13, 2) : m_tileManager->GetTile(12, 7);
    for (CMapTile* candidate : list)
        if (candidate && (candidate == first || candidate == second))
            return candidate;
    if (tile == nullptr || first == nullptr || second == nullptr)
        return second ? second : first;
    return CTileManager::TileDistance(tile, first) < CTileManager::TileDistance(tile, second) ? first : second;
}

// state becomes 0 for a free passage end, 1 when the first side holds it and 2 for the second. A
// neutral unit on it counts as no link: null, with state -1.
CMapTile* CMapLayer::FindLinkedTileState(const CMapTile* tile, int& state) const
{
    state = -1;
    CMapTile* linked = m_tileManager && tile ? m_tileManager->FindLinkedTile(tile) : nullptr;
    if (linked == nullptr || linked->kind != kTileKindPassageEnd ||
        (linked->unit && linked->unit->m_side == kSideNeutral))
        return nullptr;
    state = linked->unit == nullptr ? 0 : (linked->unit->m_side == kSideFirst ? 1 : 2);
    return linked;
}

// Distance is measured to the links, but the result is the tile the nearest one leads to. On a tie
// the link collected first stays.
CMapTile* CMapLayer::FindNearestSiegeLink(const CMapTile* tile) const
{
    if (m_tileManager == nullptr || tile == nullptr || tile->kind == kTileKindPassageEnd)
        return nullptr;
    CTileManager::TileList links;
    if (m_tileManager->CollectSiegeLinks(links) == 0)
        return nullptr;
    const CMapTile* best = nullptr;
    int bestDistance = 0;
    for (const CMapTile* link : links) {
        const int distance = CTileManager::TileDistance(tile, link);
        if (best == nullptr || distance < bestDistance) {
            best = link;
            bestDistance = distance;
        }
    }
    return m_tileManager->FindLinkedTile(best);
}

// The lists run in parallel: kind4[i] is the link that leads to kind6[i], provided both started at
// equal length. Pairs are appended, as neither list is emptied first.
void CMapLayer::CollectLinkPairs(std::vector<CMapTile*>& kind6, std::vector<CMapTile*>& kind4) const
{
    for (int column = 0; m_tileManager && column < kBattleMapSide; ++column)
        for (int row = 0; row < kBattleMapSide; ++row) {
            CMapTile* tile = m_tileManager->GetTile(column, row);
            if (tile == nullptr || tile->kind != kTileKindPassageEnd || tile->block != 0)
                continue;
            CMapTile* source = m_tileManager->FindLinkSource(tile);
            if (source && source->kind == kTileKindLink && source->block == 0) {
                kind6.push_back(tile);
                kind4.push_back(source);
            }
        }
}

void CMapLayer::RemoveIsolatedTiles(std::vector<CMapTile*>& list, const CTileManager* tiles)
{
    if (tiles == nullptr)
        return;
    // Neighbours are looked up in this copy because remove_if shifts the elements of list as it
    // runs. Of (3, 3), (3, 4) and (8, 8), the first two keep each other and (8, 8) goes; diagonal
    // contact does not count.
    const std::vector<CMapTile*> before = list;
    auto listed = [&before](const CMapTile* t) { return std::find(before.begin(), before.end(), t) != before.end(); };
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const CMapTile* t) {
                                  const CMapTile* n[4] = {
                                      tiles->GetTile(t->column + 1, t->row), tiles->GetTile(t->column, t->row + 1),
                                      tiles->GetTile(t->column - 1, t->row), tiles->GetTile(t->column, t->row - 1)};
                                  // A tile at the map's edge, where a neighbour is missing, is
                                  // kept even when it stands alone.
                                  if (!n[0] || !n[1] || !n[2] || !n[3])
                                      return false;
                                  return !listed(n[0]) && !listed(n[1]) && !listed(n[2]) && !listed(n[3]);
                              }),
               list.end());
}
