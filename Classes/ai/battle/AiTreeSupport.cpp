/*
 * Answers yes-or-no questions about the battle grid and picks a tile or an attack option for a
 * unit's turn. The tests scan tiles through At and compare sides. The pickers narrow lists of
 * tiles, units or options down to one entry, with null or -1 when nothing fits. The two wall
 * pickers take a half from WallSideBalance and hand their own eligibility test to one shared
 * search. Units and tile links are read live, so an answer can go stale once a unit moves.
 * FindThreatToUnit clears both tree slots, so a commander threat stored before it is lost.
 */
#include "ai/battle/AiTreeSupport.h"

#include "ai/battle/AiGrid.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBehaverTree.h"
#include "common/GameRandom.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

using namespace aigrid;

namespace {

constexpr int kNeighbours[4][2] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};
constexpr int kEnergyNeeded = 15;

// A null on either side gives no. Units of kSideNone pass here, unlike in isSidedEnemyOf of
// AiUnitSearches.cpp, which drops them as well as the neutral ones.
bool isEnemyOf(const CMapSprite* other, const CMapSprite* unit)
{
    return other && unit && other->m_side != unit->m_side && other->m_side != kSideNeutral;
}

// The first tile within three tiles of the centre (columns, then rows) that is not a wall top and holds a
// fighting unit of another side than the unit's.
CMapTile* threatAround(const CMapTile* centre, const CMapSprite* unit)
{
    if (centre == nullptr)
        return nullptr;
    for (int c = 0; c < kAiGridSide; ++c)
        for (int r = 0; r < kAiGridSide; ++r) {
            CMapTile* t = At(c, r);
            // The side is read last because the test relies on IsFighting to turn away a tile
            // without a unit.
            if (t && Distance(t, centre) <= 3 && !IsWallTop(t) && IsFighting(t->unit) &&
                t->unit->m_side != unit->m_side)
                return t;
        }
    return nullptr;
}

// Stops at the first neighbour that keep accepts, so keep must not count on seeing all four. A
// neighbour for which At gives null is skipped, but the tile itself must not be null.
template <class Keep> bool anyNeighbour(const CMapTile* tile, Keep keep)
{
    for (const auto& step : kNeighbours)
        if (const CMapTile* next = At(tile->column + step[0], tile->row + step[1]); next && keep(*next))
            return true;
    return false;
}

// Enemies in the square of the given half-size around the unit, within the distance, that have a unit of
// their own side beside them.
void collectGrouped(const CMapSprite* unit, int reach, bool water, std::vector<CMapSprite*>& out)
{
    const CMapTile* at = unit->m_tile;
    for (int c = at->column - reach; c <= at->column + reach; ++c)
        for (int r = at->row - reach; r <= at->row + reach; ++r) {
            const CMapTile* t = At(c, r);
            CMapSprite* enemy = t ? t->unit : nullptr;
            // The square only bounds the scan; Distance decides what is within reach. In the water
            // form the enemy must stand on water and may be an engine; in the other form engines
            // are skipped and the terrain does not matter.
            if (!isEnemyOf(enemy, unit) || Distance(t, at) > reach ||
                (water ? t->terrain != kTerrainWater : IsEngine(enemy)))
                continue;
            // The companion must meet the same condition as the enemy. In the water form, an enemy
            // on water whose one comrade stands on land beside it is not grouped.
            const bool grouped = anyNeighbour(t, [&](const CMapTile& n) {
                return n.unit && n.unit->m_side == enemy->m_side &&
                       (water ? n.terrain == kTerrainWater : !IsEngine(n.unit));
            });
            if (grouped)
                out.push_back(enemy);
        }
}

TAICanAttackInfo* chooseWith(CMapSprite* unit, TAiOptionList& options, std::vector<TAiOptionTest> tests)
{
    return ChooseOptionByPreference(unit, tests, options);
}

} // namespace

// Uses the first fighting commander of the unit's side in Units() and searches around that tile.
// When no threat is found m_treeTile0 keeps its earlier value, so the result has to be checked
// before the slot is read.
bool FindThreatToCommander(CBehaverTree& tree, CMapSprite* unit)
{
    if (unit == nullptr)
        return false;
    const CMapSprite* commander = nullptr;
    for (const CMapSprite* u : Units())
        if (IsFighting(u) && u->m_side == unit->m_side && IsCommander(u)) {
            commander = u;
            break;
        }
    CMapTile* threat = commander ? threatAround(commander->m_tile, unit) : nullptr;
    if (threat)
        tree.m_treeTile0 = threat;
    return threat != nullptr;
}

bool FindThreatToUnit(CBehaverTree& tree, CMapSprite* unit)
{
    // Cleared before the unit is looked at, so even a null unit leaves no tile from an earlier
    // search behind.
    tree.m_treeTile0 = tree.m_treeTile1 = nullptr;
    CMapTile* threat = unit ? threatAround(unit->m_tile, unit) : nullptr;
    tree.m_treeTile1 = threat;
    return threat != nullptr;
}

bool HasPartnerInRange(CMapSprite* unit, const CMapTile* tile, std::vector<CMapSprite*> allies)
{
    if (unit == nullptr || tile == nullptr || unit->m_armyClass != 3)
        return false;
    return std::any_of(allies.begin(), allies.end(), [&](const CMapSprite* a) {
        if (a == nullptr || a == unit || a->m_armyClass != 3 || a->m_tile == nullptr)
            return false;
        // A partner with range 4 at logical distance 3 counts. At distance 1 it does not, whatever
        // its range, and at distance 5 it falls short.
        const int d = LogicalDistance(a->m_tile, tile);
        return d > 1 && a->m_range >= d;
    });
}

// Looks at two places: the terrain comes from the tile the unit stands on now, while the enemies
// are sought around the tile passed in. The unit must also be of class 1, have strong ability 2
// and at least kEnergyNeeded energy, and not carry kBuffDefend.
bool CanActOnOwnTile(CMapSprite* unit, const CMapTile* tile)
{
    if (unit == nullptr || unit->m_armyClass != 1 || unit->m_tile == nullptr)
        return false;
    const int type = unit->m_armyType;
    if (type == 1 || type == 4 || type == 6 || type == 11 || type == 47 || unit->HasBuff(kBuffDefend))
        return false;
    const int terrain = unit->m_tile->terrain;
    return terrain != 7 && terrain != kTerrainWater && unit->HasStrongAbility(2) && Energy(unit) >= kEnergyNeeded &&
           HasAdjacentFootEnemy(tile, unit);
}

bool HasAdjacentFootEnemy(const CMapTile* tile, const CMapSprite* unit)
{
    return tile && anyNeighbour(tile, [unit](const CMapTile& n) {
               return isEnemyOf(n.unit, unit) && n.unit->m_armyClass != 3 && !IsEngine(n.unit);
           });
}

bool IsAtBreach(const CMapSprite* unit)
{
    if (!OnWallTop(unit))
        return false;
    const CMapTile* t = unit->m_tile;
    // Column and row steps to the two points (7, 4) and (8, 4). Tile (6, 4) gives 1 and 2, so the
    // smaller is 1 and it counts. Tile (7, 4) gives 0 and 1, so a unit on a breach point itself
    // does not.
    const int west = std::abs(t->column - kAiBreachColumnWest) + std::abs(t->row - kAiBreachRow);
    const int east = std::abs(t->column - kAiBreachColumnEast) + std::abs(t->row - kAiBreachRow);
    return std::min(west, east) == 1;
}

bool AnyUnitAtBreach(std::vector<CMapSprite*> units)
{
    return std::any_of(units.begin(), units.end(), IsAtBreach);
}

bool AllUnitsOnWall(std::vector<CMapSprite*> units)
{
    return std::all_of(units.begin(), units.end(), [](const CMapSprite* u) { return IsEngine(u) || OnWallTop(u); });
}

bool IsTileInMoveRange(CMapSprite* unit, const CMapTile* tile)
{
    std::vector<CMapTile*> tiles;
    // The stand tiles are collected anew on every call, so testing many tiles this way repeats the
    // whole collection; search one collected list instead.
    CollectStandTiles(unit, tiles);
    return tile && tile->inMoveRange != 1 && std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// Works backwards: it asks the passage tiles one by one for their target and stops when that is
// the given tile. A target that is not found costs a scan of the whole area.
bool IsLinkedWallTile(const CMapTile* tile)
{
    CTileManager* tiles = Tiles();
    if (tiles == nullptr || tile == nullptr)
        return false;
    for (int c = 0; c < kAiGridSide; ++c)
        for (int r = 0; r <= 14; ++r)
            if (const CMapTile* t = At(c, r); t && t->kind == kTileKindPassage && tiles->FindPassageTarget(t) == tile)
                return true;
    return false;
}

bool IsOpenGroundRow(const CMapTile* tile, int n)
{
    // With n = 3 rows 9 to 12 pass, with n = 0 only row 9 does, and a negative n leaves no row.
    return tile && !tile->block && !IsWallTop(tile) && tile->row > 8 && tile->row < n + 10;
}

bool IsUsableByAI(const CMapTile* tile)
{
    if (tile == nullptr || HoldsBlocker(tile))
        return false;
    const int k = tile->kind;
    if (!tile->block && (k == 0 || k == 4 || k == 6 || k == 8 || k == 9))
        return true;
    // Blocked tiles get here too. Kind 9 is therefore usable with a unit on it while unblocked,
    // but must be empty when blocked; kind 1 must be empty in both cases.
    return (k == 1 || k == 9) && tile->unit == nullptr;
}

// The result tells whether out holds anything, not whether this call added to it. Pass an empty
// list, or earlier entries turn a unit without the ability or the energy into a yes.
bool CollectGroupedEnemies(CMapSprite* unit, std::vector<CMapSprite*>& out)
{
    if (unit && unit->m_tile && unit->HasStrongAbility(8) && Energy(unit) >= kEnergyNeeded)
        collectGrouped(unit, 2, false, out);
    return !out.empty();
}

bool CollectGroupedWaterEnemies(CMapSprite* unit, std::vector<CMapSprite*>& out)
{
    if (unit && unit->m_tile && unit->HasStrongAbility(10) && Energy(unit) >= kEnergyNeeded)
        collectGrouped(unit, 3, true, out);
    return !out.empty();
}

bool PickAdjacentFireTile(CMapSprite* unit, CMapTile*& out)
{
    out = nullptr;
    if (unit == nullptr || unit->m_tile == nullptr)
        return false;
    static constexpr int kOrder[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    // Gathered before drawing because the odds below need the number of burning tiles.
    // IsUsableByAI also rejects a null neighbour before IsBurning is asked.
    std::vector<CMapTile*> burning;
    for (const auto& step : kOrder)
        if (CMapTile* t = At(unit->m_tile->column + step[0], unit->m_tile->row + step[1]);
            IsUsableByAI(t) && IsBurning(t))
            burning.push_back(t);
    const int n = static_cast<int>(burning.size());
    for (int i = 0; i < n; ++i) {
        CMapTile* t = burning[static_cast<std::size_t>(i)];
        if (t->unit && t->unit->m_side != unit->m_side)
            continue;
        // The chance grows as the tiles run out, which evens the draw. With three tiles and no
        // enemy on them the chances are 1/3, then 1/2 of the remaining 2/3, then 1/1 of the last
        // third, so each tile gets 1/3.
        if (randomChance(1.0f / static_cast<float>(n - i))) {
            out = t;
            break;
        }
    }
    // Reports that something burns nearby, not that a tile was taken, so the caller must still
    // test out for null.
    return n > 0;
}

TAICanAttackInfo* PickOptionByRingDistance(CMapSprite* unit, TAiOptionList& options, const CMapTile* centre,
                                           std::vector<CMapSprite*> units, std::vector<CMapSprite*>& out)
{
    // The map keeps its keys sorted, so both loops below run from the nearest ring outwards. Units
    // at the same distance stay in list order.
    std::map<int, std::vector<CMapSprite*>> rings;
    for (CMapSprite* u : units)
        if (u)
            rings[Distance(centre, u->m_tile)].push_back(u);
    // The whole ordering is added to out before any option is tried. When no option fits, encircle
    // still reads the unit nearest to the centre from the front of this list.
    for (const auto& [distance, ring] : rings)
        out.insert(out.end(), ring.begin(), ring.end());
    for (const auto& [distance, ring] : rings) {
        // Only the first unit of a ring is tested. An option against the second unit at the same
        // distance is passed over in favour of the next ring.
        const CMapSprite* first = ring.front();
        if (TAICanAttackInfo* found = chooseWith(
                unit, options, {[first](const TAICanAttackInfo& o) { return o.pTargetTile->unit == first; }}))
            return found;
    }
    return nullptr;
}

namespace {

// The wall-top tile of the half's rows 4, 5, 3 and 2 nearest to the enemies of that half: a tile with a
// ladder foot measures from the foot and adds its columns from the half's middle; the later tile wins ties.
// The halves split after column 9 here, as the defenders' own count in WallSideBalance does (its enemies'
// count splits after column 11, and the siege trees' own halves differ again).
template <class Eligible>
CMapTile* pickWallTile(CMapSprite* unit, int half, const std::vector<CMapTile*>& tiles,
                       const std::vector<CMapSprite*>& enemies, Eligible eligible)
{
    CTileManager* grid = Tiles();
    const int anchorColumn = half == 0 ? 4 : 14;
    // The row order outranks distance: any measured tile in row 4 beats a nearer one in row 5, and
    // rows 3 and 2 are tried last.
    for (int row : {4, 5, 3, 2}) {
        CMapTile* best = nullptr;
        int bestDistance = INT_MAX;
        for (CMapTile* t : tiles) {
            if (t == nullptr || t->row != row || !IsWallTop(t) || !IsFreeStandTile(t, unit) || !eligible(*t))
                continue;
            const CMapTile* foot = grid ? grid->FindLinkSource(t) : nullptr;
            // Tiles get a measure only from enemies in the same half. With no enemy there, best
            // stays null in all four rows and the search gives null.
            for (const CMapSprite* e : enemies) {
                if (e == nullptr || e->m_tile == nullptr || (half == 0) != (e->m_tile->column <= 9))
                    continue;
                // In half 0 a tile in column 6 whose ladder foot is 3 from the enemy measures 3 +
                // |6 - 4| = 5. A tile without a foot that is 5 away ties with it, and the later of
                // the two in the list is taken.
                const int d =
                    foot ? Distance(foot, e->m_tile) + std::abs(t->column - anchorColumn) : Distance(t, e->m_tile);
                if (d <= bestDistance) {
                    bestDistance = d;
                    best = t;
                }
            }
        }
        if (best)
            return best;
    }
    return nullptr;
}

} // namespace

CMapTile* PickWallTileForSide(CMapSprite* unit, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> enemies)
{
    if (unit == nullptr)
        return nullptr;
    const int half = WallSideBalance(unit);
    // The tile must lie in the unit's own half and that half must be the one the balance asks for.
    // When the balance points to the other half, no tile passes and the result is null.
    const bool westUnit = unit->m_column <= 9;
    return pickWallTile(unit, half, tiles, enemies, [half, westUnit](const CMapTile& t) {
        const bool west = t.column <= 9;
        return (half == 0 && westUnit && west) || (half == 1 && !westUnit && !west);
    });
}

bool IsEligibleWallTile(const CMapSprite* unit, const CMapTile* tile, int half)
{
    if (unit == nullptr || !IsWallTop(tile))
        return false;
    // For half 0 a unit in column 12 may take a tile in column 14, while a unit in column 5 may
    // not. A unit already in the wanted half is thus kept from leaving it, and one from the other
    // half is not restricted.
    if (half == 0)
        return unit->m_column > 9 || tile->column < 10;
    if (half == 1)
        return unit->m_column <= 9 || tile->column > 9;
    return true;
}

CMapTile* PickWallStandTile(CMapSprite* unit, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> enemies)
{
    if (unit == nullptr)
        return nullptr;
    const int half = WallSideBalance(unit);
    return pickWallTile(unit, half, tiles, enemies,
                        [unit, half](const CMapTile& t) { return IsEligibleWallTile(unit, &t, half); });
}

// Tries four steps in falling order of value: hold the unit's own ladder, fight from another
// ladder's top, move onto such a top, move along the wall toward the nearest one. The last two
// fill out with a null target tile and kind -1, so a caller must test pTargetTile before using it.
int ChooseLadderOption(CMapSprite* unit, TAiOptionList& options, TAICanAttackInfo& out,
                       const std::vector<CMapTile*>& moveRange)
{
    CTileManager* grid = Tiles();
    if (unit == nullptr || grid == nullptr)
        return -1;
    struct TPair {
        CMapSprite* enemy;
        CMapTile* wall;
    };
    std::vector<TPair> pairs;
    // Pairs an enemy standing on a link tile with the wall tile it leads to. Tops held by another
    // unit are left out, since that ladder is already covered; a top the unit itself holds stays
    // in.
    for (CMapSprite* e : Units()) {
        if (e->m_side == unit->m_side || e->m_side == kSideNeutral || e->m_side == kSideNone || e->m_tile == nullptr ||
            e->m_tile->kind != kTileKindLink)
            continue;
        CMapTile* wall = grid->FindLinkedTile(e->m_tile);
        if (wall && (wall->unit == nullptr || wall->unit == unit))
            pairs.push_back({e, wall});
    }
    if (pairs.empty())
        return -1;
    CMapTile* own = unit->m_tile;
    CMapTile* ownFoot = grid->FindLinkSource(own);
    // A unit with an enemy at its own ladder foot does not leave. Either it has an option from its
    // own tile against that foot, or the search ends with -1 without looking at other ladders.
    if (ownFoot && ownFoot->unit && ownFoot->unit->m_side != unit->m_side) {
        TAICanAttackInfo* found = chooseWith(unit, options, {[own, ownFoot](const TAICanAttackInfo& o) {
                                                 return o.pStandTile == own && o.pTargetTile == ownFoot;
                                             }});
        if (found == nullptr)
            return -1;
        out = *found;
        return 0;
    }
    for (const TPair& p : pairs) {
        // The first test wants the climber itself as target; the second settles for any option
        // that stands on that top. Both read pTargetTile or pStandTile directly, so options must
        // carry a target tile.
        TAICanAttackInfo* found = chooseWith(
            unit, options,
            {[p](const TAICanAttackInfo& o) { return o.pStandTile == p.wall && o.pTargetTile->unit == p.enemy; },
             [p](const TAICanAttackInfo& o) { return o.pStandTile == p.wall; }});
        if (found) {
            out = *found;
            return 0;
        }
    }
    // No option stands on a top, so the unit tries to occupy one. The test admits just that single
    // tile, which makes the call a check that it is free and in moveRange.
    for (const TPair& p : pairs)
        if (CMapTile* t =
                NearestFreeTileMatching(unit, p.wall, moveRange, [&p](const CMapTile& c) { return &c == p.wall; })) {
            out = {nullptr, t, -1};
            return 0;
        }
    // None of the tops can be reached this turn. The closest becomes the goal, the first pair
    // winning a tie, and it cannot stay null because pairs is not empty.
    CMapTile* nearest = nullptr;
    int best = INT_MAX;
    for (const TPair& p : pairs)
        if (const int d = Distance(own, p.wall); d < best) {
            best = d;
            nearest = p.wall;
        }
    // With no wall-top tile in reach there is nothing to hold: no move is reported as a plan.
    CMapTile* t = NearestFreeTileMatching(unit, nearest, moveRange, [](const CMapTile& c) { return IsWallTop(&c); });
    if (t == nullptr)
        return -1;
    out = {nullptr, t, -1};
    return 0;
}
