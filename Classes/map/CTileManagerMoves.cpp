// Movement costs, reachable sets, range marks and paths over the tile grid. Every operation writes the
// per-tile working fields, so one computation replaces the previous one.
#include "map/CTileManager.h"

#include "common/GridPathFinder.h"

#include <algorithm>

namespace {

// Move costs and zones of control look up, right, down, left; range marks right, down, left, up.
constexpr int kMoveSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// A null unit is nobody's enemy, and a neutral one never counts as an enemy. The neutral test
// covers only other, so a neutral unit sees every unit of a non-neutral side as hostile.
bool isEnemyOf(const CMapSprite* other, const CMapSprite* unit)
{
    return other && other->m_side != unit->m_side && other->m_side != kSideNeutral;
}

} // namespace

// Prices every tile, then spreads the move points from the unit's tile through remaining. A null
// unit or one outside the grid gives 0 and leaves the tiles untouched. All tiles come out with
// pathExcluded set, so EnterCost answers 0 everywhere until CollectReachable has run.
int CTileManager::ComputeMoveCosts(const CMapSprite* unit, int movePoints, int zoneOfControl)
{
    CMapTile* start = unit ? GetTile(unit->m_column, unit->m_row) : nullptr;
    if (!start)
        return 0;
    // The class comes from the terrain under the unit, not from the unit itself, so the same unit
    // can face other costs from another tile.
    const int unitClass = start->TerrainClass();
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            CMapTile& t = rows[r][c];
            t.pathExcluded = 1;
            t.remaining = -1;
            t.zoneStop = 0;
            const CMapSprite* occupant = t.unit;
            // Units of the same side can be passed through unless their type is
            // kArmyTypeUnpassable. Neutral occupants block everyone, other neutrals included.
            if (t.block || (occupant && (occupant->m_side != unit->m_side || occupant->m_side == kSideNeutral ||
                                         occupant->m_armyType == kArmyTypeUnpassable))) {
                t.moveCost = kImpassableCost;
                continue;
            }
            t.zoneStop = t.kind == kTileKindPassage ? 1 : 0;
            t.moveCost = TerrainEnterCost(t, unitClass);
            // Only empty tiles feel an enemy's zone: a tile held by a friend gets no stop from the
            // enemies beside it, so the move can go on through it.
            if (zoneOfControl != 1 || occupant)
                continue;
            for (const auto& step : kMoveSteps) {
                const CMapTile* n = GetTile(c + step[0], r + step[1]);
                if (n && isEnemyOf(n->unit, unit)) {
                    t.zoneStop = 1;
                    break;
                }
            }
        }
    }
    // Set directly, so the start spreads even when the loop above made its own cost impassable, as
    // it does for a neutral unit.
    start->remaining = movePoints;
    // A breadth-first relaxation bounded by the move points: a tile spreads once, in the generation after it
    // was first reached; a later, better value is kept but not spread again.
    std::vector<CMapTile*> current{start};
    std::vector<CMapTile*> next;
    while (!current.empty()) {
        next.clear();
        for (CMapTile* p : current) {
            for (const auto& step : kMoveSteps) {
                CMapTile* n = GetTile(p->column + step[0], p->row + step[1]);
                if (!n)
                    continue;
                // With 5 points, a neighbour of cost 2 gets 3; from there a tile of cost 4 would
                // get -1 and is not entered.
                const int d = p->remaining - n->moveCost;
                if (d < 0 || n->remaining >= d)
                    continue;
                // A tile raised in the generation that first reached it still waits in next and
                // spreads the better value: reached with 2, then raised to 3, it spreads 3.
                if (n->remaining >= 0) {
                    n->remaining = d;
                } else if (n->zoneStop) {
                    // Entering ends the move; the impassable cost keeps the spread from entering again.
                    n->remaining = kImpassableCost;
                    // remaining now only marks the tile as reached and is no count of points left.
                    // The tile is not queued, so nothing is reached through it.
                    n->moveCost = kImpassableCost;
                } else {
                    n->remaining = d;
                    next.push_back(n);
                }
            }
        }
        current.swap(next);
    }
    return 1;
}

// Reads whatever remaining holds, so it belongs after ComputeMoveCosts and before any range
// operation overwrites that field. Tiles are appended row by row without clearing the list, and
// tiles held by passable friends are among them.
int CTileManager::CollectReachable(TileList& list)
{
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (CMapTile& t = rows[r][c]; t.remaining >= 0) {
                t.pathExcluded = 0;
                list.push_back(&t);
            }
    return 1;
}

// This also wipes the move budgets, which share remaining with the range marks; moveCost and
// pathExcluded stay as they were.
void CTileManager::ClearRange()
{
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            rows[r][c].remaining = -1;
            rows[r][c].rangeDistance = -1;
        }
}

// The old marks go even when the centre is null or n is negative, and the result is 1 either way.
// Units do not stop the spread. With n = 2 the centre holds 2, its neighbours 1 and the ring after
// them 0; with n = 0 only the centre is marked.
int CTileManager::MarkRange(CMapTile* centre, int n, int respectBlocks)
{
    ClearRange();
    if (!centre || n < 0 || !GetTile(centre->column, centre->row))
        return 1;
    // Breadth first: the same set as visiting every route of at most n steps, each tile keeping the
    // largest budget left on reaching it.
    static constexpr int kRangeSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    centre->remaining = n;
    std::vector<CMapTile*> current{centre};
    std::vector<CMapTile*> next;
    for (int budget = n - 1; budget >= 0 && !current.empty(); --budget) {
        next.clear();
        for (const CMapTile* p : current) {
            for (const auto& step : kRangeSteps) {
                CMapTile* t = GetTile(p->column + step[0], p->row + step[1]);
                if (!t || t->remaining >= 0)
                    continue;
                // Such a tile is neither marked nor spread through, so tiles behind it are marked
                // only if a way around fits in the budget.
                if (respectBlocks && t->block && t->kind != kTileKindPassage)
                    continue;
                t->remaining = budget;
                next.push_back(t);
            }
        }
        current.swap(next);
    }
    return 1;
}

// Turns the marks of MarkRange into a list and fills rangeDistance on the way. The closing erase
// runs over the whole list, so blocked tiles the caller had already put there go too.
int CTileManager::CollectRangeTiles(const CMapTile* centre, TileList& list, int within)
{
    if (!centre)
        return 1;
    const bool all = within < 0;
    // The box only narrows the search; remaining still decides. A centre in row 1 with within = 3
    // scans from row 0, not -2, to row 4 if the grid reaches that far.
    const int r0 = all ? 0 : std::max(centre->row - within, 0);
    const int r1 = all ? height - 1 : std::min(centre->row + within, height - 1);
    const int c0 = all ? 0 : std::max(centre->column - within, 0);
    const int c1 = all ? width - 1 : std::min(centre->column + within, width - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (CMapTile& t = rows[r][c]; t.remaining >= 0) {
                t.rangeDistance = TileDistance(centre, &t);
                list.push_back(&t);
            }
    // Blocked wall tiles still take shots from the wall top.
    if (centre->kind != kTileKindPassageEnd)
        list.erase(std::remove_if(list.begin(), list.end(), [](const CMapTile* t) { return t->block != 0; }),
                   list.end());
    return 1;
}

// There is one saved copy per tile, so a second save replaces the first. Move costs and
// pathExcluded are not part of it.
void CTileManager::SaveRange()
{
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            rows[r][c].savedRemaining = rows[r][c].remaining;
            rows[r][c].savedDistance = rows[r][c].rangeDistance;
        }
}

void CTileManager::RestoreRange()
{
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            rows[r][c].remaining = rows[r][c].savedRemaining;
            rows[r][c].rangeDistance = rows[r][c].savedDistance;
        }
}

// Unblocked tiles are no longer excluded, but with moveCost at 0 EnterCost still answers 0 for
// them until costs are written again.
void CTileManager::ResetTurnMarks()
{
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            CMapTile& t = rows[r][c];
            t.pathExcluded = t.block;
            t.remaining = -1;
            t.inMoveRange = 0;
            t.moveCost = 0;
            t.waterVisited = 0;
        }
}

// Cost callback for the path search, where 0 stands for a closed tile. It depends on the moveCost
// and pathExcluded left by the last computation.
void CTileManager::EnterCost(int column, int row, void*, int* out)
{
    const CMapTile* t = GetTile(column, row);
    *out = (!t || t->pathExcluded) ? 0 : t->moveCost;
}

void CTileManager::IsPassable(int column, int row, void*, int* out)
{
    const CMapTile* t = GetTile(column, row);
    *out = (t && !t->block) ? 1 : 0;
}

// A null unit becomes a null start, which FindPathFrom answers with 0 and an empty list.
int CTileManager::FindPathWith(const CMapSprite* unit, const CMapTile* target, TileList& list)
{
    const CMapTile* start = unit ? GetTile(unit->m_column, unit->m_row) : nullptr;
    return FindPathFrom(start, target, const_cast<CMapSprite*>(unit), list);
}

// The list is cleared first and leaves out the start, so the result is the number of steps: nodes
// (2,3), (3,3), (4,3) from start (2,3) give 2. A result of 0 covers bad arguments as well as no
// path.
int CTileManager::FindPathFrom(const CMapTile* start, const CMapTile* target, void* user, TileList& list)
{
    list.clear();
    if (!start || !target || !pathFinder || !GetTile(start->column, start->row) ||
        !GetTile(target->column, target->row))
        return 0;
    auto* node = pathFinder->findPath(static_cast<uint16_t>(start->column), static_cast<uint16_t>(start->row),
                                      static_cast<uint16_t>(target->column), static_cast<uint16_t>(target->row), user);
    for (; node; node = node->next)
        if (node->x != start->column || node->y != start->row)
            list.push_back(GetTile(node->x, node->y));
    return static_cast<int>(list.size());
}

void CTileManager::IsOpenWater(int column, int row, void*, int* out)
{
    const CMapTile* t = GetTile(column, row);
    *out = (t && !t->block && t->terrain == kTerrainWater) ? 1 : 0;
}

// The delegate stays on the shared pathFinder after a search, so InstallEnterCost must follow
// before an ordinary search runs. Occupied water tiles count as open here.
int CTileManager::FindWaterPath(const CMapTile* start, const CMapTile* target, TileList& list)
{
    if (pathFinder)
        pathFinder->setCostDelegate(galehold::newDelegate(this, &CTileManager::IsOpenWater));
    const int count = FindPathFrom(start, target, nullptr, list);
    InstallEnterCost();
    return count;
}

int CTileManager::FindPath(const CMapSprite* unit, const CMapTile* target, TileList& list)
{
    return FindPathWith(unit, target, list);
}

// Each unblocked tile costs 1 whatever its terrain or occupant, so the result ignores the move
// points and the reachable set.
int CTileManager::FindTerrainPath(const CMapSprite* unit, const CMapTile* target, TileList& list)
{
    if (pathFinder)
        pathFinder->setCostDelegate(galehold::newDelegate(this, &CTileManager::IsPassable));
    const int count = FindPathWith(unit, target, list);
    InstallEnterCost();
    return count;
}

// Tiles belong together by an equal, nonzero p1. A foot with p1 = 3 is listed only if an
// unoccupied passage and an unoccupied top also carry 3. The list is not cleared, so the returned
// size includes earlier entries.
int CTileManager::CollectSiegeLinks(TileList& list) const
{
    TileList feet, tops, passages;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            CMapTile* t = rows[r] + c;
            if (t->unit || t->p1 == 0)
                continue;
            if (t->kind == kTileKindLink)
                feet.push_back(t);
            else if (t->kind == kTileKindPassageEnd)
                tops.push_back(t);
            else if (t->kind == kTileKindPassage)
                passages.push_back(t);
        }
    auto carries = [](const TileList& tiles, int link) {
        return std::any_of(tiles.begin(), tiles.end(), [link](const CMapTile* t) { return t->p1 == link; });
    };
    for (CMapTile* foot : feet)
        if (carries(passages, foot->p1) && carries(tops, foot->p1))
            list.push_back(foot);
    return static_cast<int>(list.size());
}
