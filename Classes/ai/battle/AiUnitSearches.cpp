/*
 * Collects units by side or test and picks the best unit or tile from a list by strength, morale
 * or distance. Most pickers run through nearestOf, which gives null when nothing measures below
 * its start value, so a measure of INT_MAX serves as a rejection. The collectors append to the
 * caller's list and do not clear it. Movement searches turn a distant goal into a tile for this
 * turn, by path, by walking steps or by plain distance. WallSideBalance compares both sides'
 * numbers west and east and tells a defender which half needs it.
 */
#include "ai/battle/AiUnitSearches.h"

#include "ai/battle/AiGrid.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiTreeSupport.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

using namespace aigrid;

namespace {

// The unit of the list with the best value; on an equal value the later unit wins when it is at least as
// near to the unit.
template <class Value, class Better>
CMapSprite* bestLaterIfNear(const CMapSprite* unit, const std::vector<CMapSprite*>& units, int start, Value value,
                            Better better)
{
    // The best && test below keeps a value that merely equals the start from winning before any
    // unit is chosen. With 500 soldiers at distance 6, then 500 at 4, then 500 at 5, the second
    // unit is kept.
    CMapSprite* best = nullptr;
    int bestValue = start;
    int bestDistance = INT_MAX;
    for (CMapSprite* u : units) {
        if (u == nullptr)
            continue;
        const int v = value(*u);
        const int d = Distance(unit ? unit->m_tile : nullptr, u->m_tile);
        if (better(v, bestValue) || (best && v == bestValue && d <= bestDistance)) {
            best = u;
            bestValue = v;
            bestDistance = d;
        }
    }
    return best;
}

// The first element with the smallest measure below the start value.
template <class T, class Measure> T* nearestOf(const std::vector<T*>& items, int start, Measure measure)
{
    T* best = nullptr;
    int bestValue = start;
    for (T* item : items) {
        if (item == nullptr)
            continue;
        const int v = measure(*item);
        // The strict comparison keeps the earlier item on a tie and makes start an exclusive
        // limit: an item that measures exactly start is never chosen.
        if (v < bestValue) {
            best = item;
            bestValue = v;
        }
    }
    return best;
}

bool more(int a, int b)
{
    return a > b;
}
bool less(int a, int b)
{
    return a < b;
}

bool isSidedEnemyOf(const CMapSprite& other, const CMapSprite& unit)
{
    return other.m_side != unit.m_side && other.m_side != kSideNeutral && other.m_side != kSideNone;
}

bool inList(const std::vector<CMapTile*>& tiles, const CMapTile* tile)
{
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

bool isEmpty(const CMapTile* tile)
{
    return tile && tile->unit == nullptr;
}

// With no units the result is INT_MAX, which nearestOf then treats as a rejection.
int distanceToUnits(const CMapTile& tile, const std::vector<CMapSprite*>& units)
{
    int best = INT_MAX;
    for (const CMapSprite* u : units)
        if (u)
            best = std::min(best, Distance(&tile, u->m_tile));
    return best;
}

} // namespace

// The unit's own tile counts as free, so staying put remains a valid choice. A tile with
// inMoveRange equal to 1 is refused even when empty.
bool IsFreeStandTile(const CMapTile* tile, const CMapSprite* unit)
{
    return tile && (tile->unit == nullptr || tile->unit == unit) && tile->inMoveRange != 1;
}

void CollectAllies(CMapSprite* unit, std::vector<CMapSprite*>& out)
{
    if (unit == nullptr)
        return;
    // The unit itself is among its allies; callers that mean the others must skip it, as
    // HasPartnerInRange does.
    for (CMapSprite* u : Units())
        if (u->m_side == unit->m_side)
            out.push_back(u);
}

void CollectEnemies(CMapSprite* unit, std::vector<CMapSprite*>& out)
{
    if (unit == nullptr)
        return;
    for (CMapSprite* u : Units())
        if (isSidedEnemyOf(*u, *unit))
            out.push_back(u);
}

void CollectUnitsMatching(std::vector<CMapSprite*>& out, const TAiUnitTest& test)
{
    for (CMapSprite* u : Units())
        if (!test || test(*u))
            out.push_back(u);
}

// Finds whom the unit could touch from the given tiles. Tiles held by somebody else are skipped,
// and units of its own side are listed along with enemies; only neutral ones are left out.
void CollectUnitsAdjacentToTiles(CMapSprite* unit, const std::vector<CMapTile*>& tiles, std::vector<CMapSprite*>& out)
{
    static constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    std::vector<CMapSprite*> found;
    for (const CMapTile* tile : tiles) {
        if (tile == nullptr || (tile->unit && tile->unit != unit))
            continue;
        for (const auto& step : kSteps) {
            const CMapTile* next = At(tile->column + step[0], tile->row + step[1]);
            CMapSprite* u = next ? next->unit : nullptr;
            // A unit beside several tiles is listed once. The check covers this call's finds, not
            // what out already held.
            if (u && u->m_side != kSideNeutral && std::find(found.begin(), found.end(), u) == found.end())
                found.push_back(u);
        }
    }
    // Sorting by m_unitId makes the result independent of the order in which the tiles were given.
    std::stable_sort(found.begin(), found.end(),
                     [](const CMapSprite* a, const CMapSprite* b) { return a->m_unitId < b->m_unitId; });
    out.insert(out.end(), found.begin(), found.end());
}

CMapSprite* FindUnitMostSoldiers(CMapSprite* unit, std::vector<CMapSprite*> units)
{
    // Starting at -1 lets a unit with 0 soldiers still be chosen when nobody has more.
    return bestLaterIfNear(
        unit, units, -1, [](const CMapSprite& u) { return Soldiers(&u); }, more);
}

CMapSprite* FindUnitHighestMorale(CMapSprite* unit, std::vector<CMapSprite*> units)
{
    return bestLaterIfNear(
        unit, units, -1, [](const CMapSprite& u) { return Morale(&u); }, more);
}

CMapSprite* FindUnitFewestSoldiers(CMapSprite* unit, std::vector<CMapSprite*> units)
{
    return bestLaterIfNear(
        unit, units, 10000000, [](const CMapSprite& u) { return Soldiers(&u); }, less);
}

CMapSprite* FindUnitLowestMorale(CMapSprite*, std::vector<CMapSprite*> units)
{
    return nearestOf(units, 10000000, [](const CMapSprite& u) { return Morale(&u); });
}

CMapSprite* FindUnitMostSoldiersSimple(std::vector<CMapSprite*> units)
{
    // Negated so that the largest count becomes the smallest measure: 500 soldiers give -500. The
    // start of 0 shuts out units without soldiers, and on equal counts the first unit stays,
    // whereas FindUnitMostSoldiers lets distance decide.
    return nearestOf(units, 0, [](const CMapSprite& u) { return -Soldiers(&u); });
}

CMapSprite* NearestUnitInList(CMapSprite* unit, std::vector<CMapSprite*> units)
{
    const CMapTile* from = unit ? unit->m_tile : nullptr;
    return nearestOf(units, 10000000, [from](const CMapSprite& u) { return Distance(from, u.m_tile); });
}

CMapSprite* FindUnitNearestGroupCentre(std::vector<CMapSprite*> group, std::vector<CMapSprite*> units)
{
    int columns = 0, rows = 0, count = 0;
    for (const CMapSprite* u : group)
        if (u && u->m_tile) {
            columns += u->m_tile->column;
            rows += u->m_tile->row;
            ++count;
        }
    // Whole-number division drops the fraction: columns 3, 4 and 6 add up to 13 and give centre
    // column 4. A group without placed units has its centre at (0, 0).
    const int cx = count ? columns / count : 0;
    const int cy = count ? rows / count : 0;
    return nearestOf(units, 100000, [cx, cy](const CMapSprite& u) {
        return u.m_tile ? std::abs(u.m_tile->column - cx) + std::abs(u.m_tile->row - cy) : INT_MAX;
    });
}

CMapSprite* NearestEnemyOnMap(CMapSprite* unit)
{
    if (unit == nullptr)
        return nullptr;
    std::vector<CMapSprite*> others;
    // Takes units of any other side, neutral and side-less ones included, so the answer can differ
    // from NearestUnitInList over CollectEnemies.
    for (CMapSprite* u : Units())
        if (u->m_side != unit->m_side)
            others.push_back(u);
    return nearestOf(others, 999999, [unit](const CMapSprite& u) { return Distance(unit->m_tile, u.m_tile); });
}

CMapSprite* FindOwnType45Unit(CMapSprite* unit)
{
    for (CMapSprite* u : Units())
        if (unit && u->m_side == unit->m_side && u->m_armyType == kArmyTypeUnpassable)
            return u;
    return nullptr;
}

// Adds up a wall unit's distances to all units at the breach: 2 and 3 give 5, and the smallest sum
// under 999 wins. Breachers elsewhere and units off the wall are removed first.
CMapSprite* FindWallUnitNearestToBreachers(std::vector<CMapSprite*> breachers, std::vector<CMapSprite*> units)
{
    std::erase_if(breachers, [](const CMapSprite* b) { return b == nullptr || !IsAtBreach(b); });
    std::erase_if(units, [](const CMapSprite* u) { return u == nullptr || !OnWallTop(u); });
    return nearestOf(units, 999, [&](const CMapSprite& u) {
        int sum = 0;
        for (const CMapSprite* b : breachers)
            sum += Distance(u.m_tile, b->m_tile);
        // A sum of 0 is turned into a rejection. This makes the answer null when nobody is at a
        // breach, instead of the first wall unit.
        return sum == 0 ? INT_MAX : sum;
    });
}

CMapTile* NearestFreeStandTile(CMapSprite* unit, const CMapTile* tile, std::vector<CMapTile*> tiles)
{
    return NearestFreeTileMatching(unit, tile, std::move(tiles), nullptr);
}

CMapTile* NearestFreeTileToUnit(CMapSprite* unit, const CMapSprite* other, std::vector<CMapTile*> tiles)
{
    if (other == nullptr)
        return nullptr;
    return nearestOf(tiles, 10000000, [&](const CMapTile& t) {
        // Tests only who holds the tile. Unlike IsFreeStandTile it ignores inMoveRange.
        return t.unit == nullptr || t.unit == unit ? Distance(&t, other->m_tile) : INT_MAX;
    });
}

// Occupied tiles are accepted unless the test refuses them; NearestFreeTileMatching is the form
// that also asks for a free stand tile.
CMapTile* NearestTileMatching(const CMapTile* tile, std::vector<CMapTile*> tiles, const TAiTileTest& test)
{
    return nearestOf(tiles, 10000000,
                     [&](const CMapTile& t) { return !test || test(t) ? Distance(&t, tile) : INT_MAX; });
}

CMapTile* NearestFreeTileMatching(CMapSprite* unit, const CMapTile* tile, std::vector<CMapTile*> tiles,
                                  const TAiTileTest& test)
{
    return nearestOf(tiles, 10000000, [&](const CMapTile& t) {
        return IsFreeStandTile(&t, unit) && (!test || test(t)) ? Distance(&t, tile) : INT_MAX;
    });
}

CMapTile* NearestTileToUnits(CMapSprite*, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> units)
{
    return nearestOf(tiles, 100000, [&](const CMapTile& t) { return distanceToUnits(t, units); });
}

CMapTile* NearestTileToPreferredUnits(CMapSprite* unit, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> units)
{
    // One unit that is neither gate nor engine is enough to keep the whole list, and gates and
    // engines in it are then measured too. Otherwise engines are preferred, and gates count only
    // when there is no engine: a list of a gate and an engine is cut down to the engine.
    const bool anyOther = std::any_of(units.begin(), units.end(), [](const CMapSprite* u) {
        return u && u->m_armyType != kArmyTypeCityGate && !IsEngine(u);
    });
    if (!anyOther) {
        const bool engines = std::any_of(units.begin(), units.end(), [](const CMapSprite* u) { return IsEngine(u); });
        std::erase_if(units, [engines](const CMapSprite* u) {
            return u == nullptr || (engines ? !IsEngine(u) : u->m_armyType != kArmyTypeCityGate);
        });
    }
    return NearestTileToUnits(unit, std::move(tiles), std::move(units));
}

// out is written only when a pair is found, so the caller must give it a starting value. Engines
// on the wall are passed over, except those of kArmyTypeUnpassable, and the first pair wins a tie.
void FindNearestWallPair(TAiWallPair& out, CMapSprite*, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> units)
{
    int best = 100000;
    for (CMapTile* t : tiles) {
        if (!IsWallTop(t))
            continue;
        for (CMapSprite* u : units) {
            if (u == nullptr || !OnWallTop(u) || (IsEngine(u) && u->m_armyType != kArmyTypeUnpassable))
                continue;
            const int d = Distance(t, u->m_tile);
            if (d < best) {
                best = d;
                out = {t, u};
            }
        }
    }
}

CMapTile* MoveTowardTile(CMapSprite* unit, CMapTile* goal, const std::vector<CMapTile*>& standTiles)
{
    CTileManager* tiles = Tiles();
    if (goal == nullptr || unit == nullptr || tiles == nullptr)
        return nullptr;
    std::vector<CMapTile*> path;
    tiles->FindTerrainPath(unit, goal, path);
    // Walks the path back from the goal, so the first hit is the furthest point the unit can hold
    // this turn. On a path of six tiles with stand tiles at the first three and a comrade on the
    // third, the second is returned.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        if (inList(standTiles, *it) && IsFreeStandTile(*it, unit))
            return *it;
    if (path.empty())
        return nullptr;
    // A first step another unit holds (the gate before a besieger, a comrade in a lane) can never end a move:
    // the turn would end where it began and drop its attack, so the unit stays and acts from its own tile.
    CMapTile* first = path.front();
    if (first->unit && first->unit != unit && unit->m_tile)
        return unit->m_tile;
    return first;
}

CMapTile* MoveTowardUnit(CMapSprite* unit, const CMapSprite* target, const std::vector<CMapTile*>& standTiles)
{
    return target ? MoveTowardTile(unit, target->m_tile, standTiles) : nullptr;
}

// Prefers the goal itself when the unit can stand on it. For a wall top out of reach it follows
// the path to the ladder foot, since a tile that is close by Distance need not lead up; any other
// goal gets the nearest free stand tile.
CMapTile* NearestStandTileToward(CMapSprite* unit, CMapTile* goal, const std::vector<CMapTile*>& standTiles)
{
    CMapTile* nearest = NearestFreeStandTile(unit, goal, standTiles);
    if (nearest && Distance(nearest, goal) == 0)
        return nearest;
    CTileManager* tiles = Tiles();
    if (CMapTile* foot = tiles && IsWallTop(goal) ? tiles->FindLinkSource(goal) : nullptr)
        return MoveTowardTile(unit, foot, standTiles);
    return nearest;
}

CMapTile* FindTileTwoStepsFrom(CMapTile* anchor, const std::vector<CMapTile*>& standTiles, CMapTile* toward)
{
    if (anchor == nullptr)
        return nullptr;
    std::vector<CMapTile*> candidates;
    for (int c = 0; c < kAiGridSide; ++c)
        for (int r = 0; r < kAiGridSide; ++r)
            if (CMapTile* t = At(c, r); isEmpty(t) && Distance(t, anchor) == 2)
                candidates.push_back(t);
    // A single empty tile at distance 2 is not enough; at least two are required before one is
    // picked.
    if (candidates.size() < 2)
        return nullptr;
    CMapTile* best = nearestOf(candidates, 999999, [toward](const CMapTile& t) { return Distance(&t, toward); });
    // The candidates come from the whole grid, so the best may be beyond this turn's stand tiles.
    // In that case the empty stand tile nearest to it is used.
    if (best == nullptr || inList(standTiles, best))
        return best;
    return NearestFreeStandTileBetween(best, standTiles, toward);
}

CMapTile* NearestFreeStandTileBetween(CMapTile* anchor, const std::vector<CMapTile*>& standTiles, CMapTile* toward)
{
    // The first pass finds the smallest distance to the anchor, and the second picks among the
    // tiles at that distance the one nearest to toward. With anchor distances 2, 2, 3 and toward
    // distances 5, 4, 1 the second tile wins.
    int nearest = 999999;
    for (const CMapTile* t : standTiles)
        if (isEmpty(t))
            nearest = std::min(nearest, Distance(anchor, t));
    CMapTile* best = nearestOf(standTiles, 999999, [&](const CMapTile& t) {
        return isEmpty(&t) && Distance(anchor, &t) == nearest ? Distance(&t, toward) : INT_MAX;
    });
    const bool anyEmpty = std::any_of(standTiles.begin(), standTiles.end(), isEmpty);
    // With no empty stand tile the answer is toward, not null. Several callers pass the unit's own
    // tile there, which then means staying.
    return anyEmpty ? best : toward;
}

CMapTile* FleeApproachTile(CMapSprite* unit, CMapTile* exit, const std::vector<CMapTile*>& standTiles)
{
    CMapTile* own = unit ? unit->m_tile : nullptr;
    const CTileManager* tiles = Tiles();
    if (tiles == nullptr || own == nullptr || exit == nullptr)
        return NearestFreeStandTileBetween(exit, standTiles, own);
    const std::vector<int> steps = tiles->WalkingSteps(unit, exit);
    CMapTile* best = nullptr;
    int bestSteps = 0;
    int bestNear = 0;
    for (CMapTile* t : standTiles) {
        const int index = tiles->TileIndex(t);
        // A negative step count marks a tile to leave out. The index is checked first because it
        // is used to read steps.
        if (!isEmpty(t) || index < 0 || steps[static_cast<size_t>(index)] < 0)
            continue;
        const int walk = steps[static_cast<size_t>(index)];
        const int near = Distance(t, own);
        // Fewest steps first, then nearness to the unit's present tile. Steps 4, 4, 5 with
        // distances 3, 2, 1 select the second tile.
        if (best == nullptr || walk < bestSteps || (walk == bestSteps && near < bestNear)) {
            best = t;
            bestSteps = walk;
            bestNear = near;
        }
    }
    // Reached with null when no empty stand tile has a step count; plain distance then replaces
    // walking steps.
    return best ? best : NearestFreeStandTileBetween(exit, standTiles, own);
}

bool AllEnemiesHidden(CMapSprite* unit)
{
    bool any = false;
    for (const CMapSprite* u : Units()) {
        if (unit == nullptr || u->m_side == unit->m_side || !IsFighting(u))
            continue;
        if (!u->HasBuff(kBuffHidden))
            return false;
        any = true;
    }
    // Without any fighting unit of another side the answer is no, so a yes means that there is at
    // least one and that all of them are hidden.
    return any;
}

// Gives 0 when the unit is wanted in the west half and 1 for the east. It compares how many
// defenders should stand west, by the enemies' share there, with how many do.
int WallSideBalance(CMapSprite* unit)
{
    if (unit == nullptr)
        return 1;
    int ownWest = 0, ownEast = 0, enemyWest = 0, enemyEast = 0;
    for (const CMapSprite* u : Units()) {
        if (IsEngine(u) || u->m_side == kSideNeutral || u->m_tile == nullptr)
            continue;
        const int column = u->m_tile->column;
        if (u->m_side == unit->m_side) {
            // Defenders count only while on the wall top, but enemies count wherever they stand.
            if (OnWallTop(u))
                ++(column <= 9 ? ownWest : ownEast);
        } else {
            // The enemies' halves split two columns further east than the defenders'.
            ++(column <= 11 ? enemyWest : enemyEast);
        }
    }
    const int enemies = enemyWest + enemyEast;
    const int east = unit->m_column > 9 ? 1 : 0;
    // A single enemy would pull the whole share to one half, so the unit keeps to the half it is
    // in.
    if (enemies == 1)
        return east;
    if (enemies == 0)
        return 1;
    // With 6 enemies west, 2 east and 4 defenders on the wall the share is 6 / 8 * 4 = 3. One
    // defender in the west is too few and gives 0, four are too many and give 1, and three leave
    // the unit in its own half. Adding 0.5 before floor rounds a share of 1.5 up to 2. The
    // division needs enemies above 0, which the returns above ensure.
    const double share = static_cast<double>(enemyWest) / enemies * (ownWest + ownEast);
    const int expected = static_cast<int>(std::floor(share + 0.5));
    if (expected < ownWest)
        return 1;
    if (expected > ownWest)
        return 0;
    return east;
}
