#include "ai/battle/AiTileScoring.h"

#include "ai/battle/AiGrid.h"
#include "ai/battle/AiTreeSupport.h"
#include "map/formulacalc1/FormulaCalc.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace aigrid;

namespace {

constexpr int kN = kAiGridSide;
constexpr int kPasses = 40;
constexpr int kNeighbourCap = 579;

TAiDistanceMap g_maps[kAiMaxSources];
// The maps written since the table was last cleared; the others hold 0.
int g_mapsUsed = kAiMaxSources;

bool standKind(int kind)
{
    return kind == 0 || kind == 4 || kind == 6 || kind == 8 || kind == 9;
}

bool enterableEmpty(const CMapTile* tile)
{
    return (tile->kind == 1 || tile->kind == 9) && tile->unit == nullptr;
}

// The grid as one call of the distance build sees it: the tiles' distances read once into an array with a
// border, so that every position has four neighbours, and written back when the call ends. Positions without a
// tile hold a value above the neighbour cap and are never visited, which is the same as not counting them.
struct TFieldGrid {
    static constexpr int kW = kN + 2;
    static constexpr int kAbsent = 1 << 20;

    CMapTile* tile[kN][kN];
    int dist[kW * kW];
    int order[kN * kN];
    int orderSize = 0;

    static int Index(int c, int r) { return (c + 1) * kW + (r + 1); }

    TFieldGrid()
    {
        std::fill(std::begin(dist), std::end(dist), kAbsent);
        const CTileManager* tiles = Tiles();
        for (int c = 0; c < kN; ++c)
            for (int r = 0; r < kN; ++r) {
                tile[c][r] = tiles ? tiles->GetTile(c, r) : nullptr;
                if (tile[c][r])
                    dist[Index(c, r)] = IsFieldWall(tile[c][r]) ? kAiWallDistance : tile[c][r]->aiTileDistance;
            }
    }
    void Store() const
    {
        for (int c = 0; c < kN; ++c)
            for (int r = 0; r < kN; ++r)
                if (tile[c][r])
                    tile[c][r]->aiTileDistance = dist[Index(c, r)];
    }
    int& At2(int c, int r) { return dist[Index(c, r)]; }
    // The wall-top tiles (and kind-8 tiles) trade places with the tiles 4 columns and 4 rows on, so that the
    // passes measure them at their logical positions; descending to make, ascending to undo. The pairs are
    // found once, in ascending order.
    void FindExchanges()
    {
        exchangeCount = 0;
        for (int c = 0; c + 4 < kN; ++c)
            for (int r = 0; r + 4 < kN; ++r) {
                const CMapTile* t = tile[c][r];
                if (t && (t->kind == 6 || t->kind == 8) && tile[c + 4][r + 4])
                    exchanges[exchangeCount++] = Index(c, r);
            }
    }
    void Exchange(bool descending)
    {
        constexpr int kStep = 4 * kW + 4;
        for (int k = 0; k < exchangeCount; ++k) {
            const int i = exchanges[descending ? exchangeCount - 1 - k : k];
            std::swap(dist[i], dist[i + kStep]);
        }
    }
    int exchanges[kN * kN];
    int exchangeCount = 0;
    void Visit(int c, int r)
    {
        if (c >= 0 && r >= 0 && c < kN && r < kN && tile[c][r]) {
            rank[Index(c, r)] = orderSize;
            order[orderSize++] = Index(c, r);
        }
    }
    // The order a pass visits the tiles in: rings around (pc, pr), each walked as the whole square would be,
    // by column then row with the four corners last. Every tile inside a ring was visited in an earlier ring,
    // so it is already settled for the pass; the ring's own tiles are each visited once.
    void BuildOrder(int pc, int pr)
    {
        orderSize = 0;
        std::fill(std::begin(rank), std::end(rank), -1);
        for (int ring = 1; ring < kN; ++ring) {
            const int c0 = pc - ring, c1 = pc + ring, r0 = pr - ring, r1 = pr + ring;
            for (int c = std::max(c0, 0); c <= std::min(c1, kN - 1); ++c) {
                if (c == c0 || c == c1) {
                    for (int r = std::max(r0 + 1, 0); r <= std::min(r1 - 1, kN - 1); ++r)
                        Visit(c, r);
                } else {
                    Visit(c, r0);
                    Visit(c, r1);
                }
            }
            Visit(c0, r0);
            Visit(c1, r0);
            Visit(c0, r1);
            Visit(c1, r1);
        }
    }
    // The relaxation passes: in each, every tile that is not a wall takes its nearest neighbour's distance plus
    // one, in the visiting order. A tile none of whose neighbours changed since its last visit would take the
    // value it already holds, so a pass works out again only the tiles beside a change: those later in the
    // order in the same pass, those earlier in the next one (every tile on the first pass). The passes end
    // after 40, or when one is left with nothing to work out, which is where 40 would leave them too.
    void Relax()
    {
        static constexpr int kWords = (kN * kN + 63) / 64;
        std::uint64_t now[kWords] = {};
        std::uint64_t next[kWords] = {};
        for (int k = 0; k < orderSize; ++k)
            now[k / 64] |= std::uint64_t{1} << (k % 64);
        auto mark = [&](int i, int current) {
            const int j = rank[i];
            if (j >= 0)
                (j > current ? now : next)[j / 64] |= std::uint64_t{1} << (j % 64);
        };
        for (int pass = 0; pass < kPasses; ++pass) {
            bool any = false;
            for (int w = 0; w < kWords; ++w) {
                while (now[w]) {
                    const int k = w * 64 + std::countr_zero(now[w]);
                    now[w] &= now[w] - 1;
                    const int i = order[k];
                    int& d = dist[i];
                    if (d == kAiWallDistance)
                        continue;
                    const int a = std::min(dist[i - 1], dist[i + 1]);
                    const int b = std::min(dist[i - kW], dist[i + kW]);
                    const int m = std::min(std::min(a, b), kNeighbourCap) + 1;
                    if (m == d)
                        continue;
                    d = m;
                    mark(i - 1, k);
                    mark(i + 1, k);
                    mark(i - kW, k);
                    mark(i + kW, k);
                }
            }
            for (int w = 0; w < kWords; ++w) {
                now[w] = next[w];
                next[w] = 0;
                any |= now[w] != 0;
            }
            if (!any)
                break;
        }
    }
    int rank[kW * kW];
};

// The last field built and what it was built from. Within a computer phase every unit measures from the same
// enemies over the same walls, so the same field is asked for unit after unit; a repeat adds the values each
// source left, as they were added the first time, without the passes. The grid's extent, the start values,
// the exchanged pairs and the sources' positions are all the passes read.
struct TFieldMemo {
    bool valid = false;
    int width = 0;
    int height = 0;
    int start[TFieldGrid::kW * TFieldGrid::kW];
    int exchanges[kN * kN];
    int exchangeCount = 0;
    // Each source's tile as a grid index with its logical shift, -1 for a source off the grid.
    int sources[kAiMaxSources];
    int count = 0;
    TAiDistanceMap added[kAiMaxSources];

    bool Matches(const TFieldGrid& grid, const int* keys, int n) const
    {
        const CTileManager* tiles = Tiles();
        return valid && tiles && width == tiles->Width() && height == tiles->Height() && count == n &&
               exchangeCount == grid.exchangeCount && std::equal(keys, keys + n, sources) &&
               std::equal(std::begin(start), std::end(start), grid.dist) &&
               std::equal(exchanges, exchanges + exchangeCount, grid.exchanges);
    }
    void Remember(const TFieldGrid& grid, const int* keys, int n)
    {
        const CTileManager* tiles = Tiles();
        valid = tiles != nullptr;
        width = tiles ? tiles->Width() : 0;
        height = tiles ? tiles->Height() : 0;
        count = n;
        std::copy(keys, keys + n, sources);
        std::copy(std::begin(grid.dist), std::end(grid.dist), start);
        exchangeCount = grid.exchangeCount;
        std::copy(grid.exchanges, grid.exchanges + grid.exchangeCount, exchanges);
    }
};

TFieldMemo g_lastField;

void addMap(TAiDistanceMap& into, const TAiDistanceMap& from)
{
    for (int c = 0; c < kN; ++c)
        for (int r = 0; r < kN; ++r)
            into[c][r] += from[c][r];
}

void clearScoresAndTable()
{
    std::memset(g_maps, 0, sizeof(TAiDistanceMap) * static_cast<std::size_t>(g_mapsUsed));
    g_mapsUsed = 0;
    const CTileManager* tiles = Tiles();
    for (int c = 0; c < kN && tiles; ++c)
        for (int r = 0; r < kN; ++r)
            if (CMapTile* tile = tiles->GetTile(c, r)) {
                tile->aiTileScore = 0;
                tile->aiTileDistance = kAiUnsetDistance;
            }
}

template <class Keep> void keepUnits(std::vector<CMapSprite*>& units, Keep keep)
{
    std::erase_if(units, [&](CMapSprite* u) { return u == nullptr || !keep(*u); });
}

// The crowd value: the mean distance sum at the enemies' tiles, 1 when it is not above 0, at most 50.
int crowdValue(const std::vector<CMapSprite*>& enemies, int divisor)
{
    long long sum = 0;
    for (const CMapSprite* e : enemies)
        if (e->m_tile)
            sum += e->m_tile->aiTileDistance;
    const long long n = divisor > 0 ? sum / divisor : 0;
    return n > 0 ? static_cast<int>(std::min<long long>(n, 50)) : 1;
}

int sourceCount(const std::vector<CMapSprite*>& units)
{
    return std::min<int>(static_cast<int>(units.size()), kAiMaxSources);
}

// Divides the score when the source is within the unit's reach and close.
void nearReachDivide(CMapTile& tile, int distance, int reach)
{
    if (distance < reach && distance < 5)
        tile.aiTileScore /= static_cast<float>(5 - distance);
}

// The two stand-ins the attacking side measures the wall's approaches from.
CMapSprite* g_placeholders[2] = {nullptr, nullptr};

void placePlaceholders(int side)
{
    for (CMapSprite*& p : g_placeholders)
        if (p == nullptr) {
            p = new CMapSprite();
            p->m_side = side;
            p->m_armyClass = p->m_category = 1;
            p->m_armyType = 1;
        }
    g_placeholders[0]->m_tileManager = g_placeholders[1]->m_tileManager = Tiles();
    g_placeholders[0]->SetTile(0, 4);
    g_placeholders[1]->SetTile(14, 4);
}

void liftPlaceholders()
{
    for (CMapSprite* p : g_placeholders) {
        p->SetTile(-1, -1);
        p->m_tileManager = nullptr;
    }
}

// The tiles open for the unit, in column and then row order, gathered once per scorer call: the per-source
// stages of the scorers leave every tile's occupant and kind as they are. The per-source terms are summed
// here, in the order they would be on the tiles themselves, for every position of the grid alike (the sums
// of positions that are not open are never kept), and stored when the sources are done.
struct TOpenTiles {
    CMapTile* tiles[kN * kN];
    int count = 0;
    bool open[kN][kN] = {};
    float score[kN][kN] = {};

    explicit TOpenTiles(const CMapSprite* unit)
    {
        for (int c = 0; c < kN; ++c)
            for (int r = 0; r < kN; ++r)
                if (CMapTile* t = At(c, r); IsOpenTileFor(t, unit)) {
                    tiles[count++] = t;
                    open[c][r] = true;
                    score[c][r] = t->aiTileScore;
                }
    }
    CMapTile* const* begin() const { return tiles; }
    CMapTile* const* end() const { return tiles + count; }
    // Every tile gains the source's weight over its distance from the source (map u) plus one.
    void AddSourceTerm(int u, float weight)
    {
        const TAiDistanceMap& map = g_maps[u];
        for (int c = 0; c < kN; ++c)
            for (int r = 0; r < kN; ++r)
                score[c][r] += weight / static_cast<float>(map[c][r] + 1);
    }
    // The tiles within the unit's reach of the source and closer than 5 (grid distance) are divided by 5
    // less the distance.
    void DivideNear(int sourceColumn, int sourceRow, int reach)
    {
        const int limit = std::min(reach, 5);
        for (int dc = 1 - limit; dc < limit; ++dc) {
            const int c = sourceColumn + dc;
            const int rows = limit - std::abs(dc);
            for (int dr = 1 - rows; dr < rows && c >= 0 && c < kN; ++dr) {
                const int r = sourceRow + dr;
                if (r >= 0 && r < kN && open[c][r])
                    score[c][r] /= static_cast<float>(5 - std::abs(dc) - std::abs(dr));
            }
        }
    }
    void StoreScores() const
    {
        for (CMapTile* t : *this)
            t->aiTileScore = score[t->column][t->row];
    }
};

// Crowding: the 2M open tiles nearest the enemies (the first met, then any nearer one further down) give up a
// little of their score, so that not every unit heads for the same spot.
void crowdOut(const TOpenTiles& open, int m)
{
    struct TSlot {
        CMapTile* tile = nullptr;
        int distance = 0;
    };
    std::array<TSlot, 24> slots{};
    const int slotCount = 2 * m;
    const int filled = std::min(slotCount, open.count);
    for (int k = 0; k < filled; ++k)
        slots[static_cast<std::size_t>(k)] = {open.tiles[k], open.tiles[k]->aiTileDistance};
    int lastRow = 0;
    for (int k = 0; k < filled; ++k)
        lastRow = std::max(lastRow, open.tiles[k]->row);
    // The first slot holding the largest distance is the one a nearer tile takes.
    const auto largestSlot = [&] {
        return std::max_element(slots.begin(), slots.begin() + slotCount,
                                [](const TSlot& a, const TSlot& b) { return a.distance < b.distance; });
    };
    auto largest = largestSlot();
    for (int k = 0; k < open.count; ++k)
        if (open.tiles[k]->row > lastRow && open.tiles[k]->aiTileDistance < largest->distance) {
            *largest = {open.tiles[k], open.tiles[k]->aiTileDistance};
            largest = largestSlot();
        }
    // A slot never filled names no tile: a grid with fewer open tiles than slots divides nothing for it.
    for (int k = 0; k < slotCount; ++k)
        if (CMapTile* t = slots[static_cast<std::size_t>(k)].tile)
            t->aiTileScore /= 1.2f;
}

bool isGatePassTile(int c, int r)
{
    return r == 8 && (c == 11 || c == 12);
}

} // namespace

const TAiDistanceMap& AiDistanceMap(int source)
{
    return g_maps[std::clamp(source, 0, kAiMaxSources - 1)];
}

bool IsFieldWall(const CMapTile* tile)
{
    if (HoldsBlocker(tile))
        return true;
    return (tile->block || !standKind(tile->kind)) && !enterableEmpty(tile);
}

bool IsOpenTileFor(const CMapTile* tile, const CMapSprite* unit)
{
    if (tile == nullptr || HoldsBlocker(tile))
        return false;
    if (!tile->block && standKind(tile->kind) && (tile->unit == nullptr || tile->unit == unit))
        return true;
    return enterableEmpty(tile);
}

int LogicalDistance(const CMapTile* a, const CMapTile* b)
{
    return CTileManager::OffsetTileDistance(a, b);
}

int MinNeighbourDistance(int column, int row)
{
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    int best = kNeighbourCap;
    for (const auto& step : kSteps)
        if (const CMapTile* t = At(column + step[0], row + step[1]))
            best = std::min(best, t->aiTileDistance);
    return best;
}

void BuildDistanceField(CMapSprite*, std::vector<CMapSprite*> sources)
{
    // Every wall tile starts at 999; the others keep what they hold.
    TFieldGrid grid;
    grid.FindExchanges();
    const int count = sourceCount(sources);
    int keys[kAiMaxSources];
    for (int u = 0; u < count; ++u) {
        const CMapTile* at = sources[static_cast<std::size_t>(u)]->m_tile;
        keys[u] = at ? 2 * TFieldGrid::Index(at->column, at->row) + (at->kind == kTileKindPassageEnd ? 1 : 0) : -1;
    }
    TFieldMemo& memo = g_lastField;
    const bool repeat = memo.Matches(grid, keys, count);
    if (!repeat)
        memo.Remember(grid, keys, count);
    for (int u = 0; u < count; ++u) {
        if (!repeat) {
            if (keys[u] >= 0) {
                const int at = keys[u] / 2;
                const int shift = keys[u] % 2 == 1 ? 4 : 0;
                grid.dist[at] = 0;
                grid.Exchange(true);
                grid.BuildOrder(at / TFieldGrid::kW - 1 + shift, at % TFieldGrid::kW - 1 + shift);
                grid.Relax();
                grid.Exchange(false);
            }
            // A position without a tile adds nothing.
            for (int c = 0; c < kN; ++c)
                for (int r = 0; r < kN; ++r)
                    memo.added[u][c][r] = grid.tile[c][r] ? grid.At2(c, r) : 0;
        }
        addMap(g_maps[u], memo.added[u]);
    }
    g_mapsUsed = std::max(g_mapsUsed, count);
    TAiDistanceMap sum{};
    for (int u = 0; u < count; ++u)
        addMap(sum, g_maps[u]);
    for (int c = 0; c < kN; ++c)
        for (int r = 0; r < kN; ++r)
            grid.At2(c, r) = sum[c][r];
    grid.Store();
}

int ArmyTypeWeight(int armyType)
{
    switch (armyType) {
    case 1:
    case 11:
    case 47:
        return 2;
    case 2:
        return 3;
    case 3:
    case 9:
    case 18:
        return 10;
    case 4:
    case 5:
    case 7:
    case 14:
    case 29:
        return 7;
    case 6:
    case 13:
    case 31:
        return 6;
    case 8:
        return 9;
    case 15:
    case 16:
    case 17:
    case 27:
        return 8;
    case 19:
        return 13;
    default:
        return 1;
    }
}

float UnitStrength(const CMapSprite& unit)
{
    const float bonus = unit.HasBuff(kBuffDefend) || unit.HasBuff(kBuffFrantic) ? 0.5f : 0.0f;
    return (GetCommandFactor(&unit) + bonus) *
           (static_cast<float>(ArmyTypeWeight(unit.m_armyType)) + static_cast<float>(Soldiers(&unit)) / 2000.0f);
}

int AttackReach(const CMapSprite& unit)
{
    if (!unit.m_onBoat)
        return unit.m_range;
    switch (unit.m_boatType) {
    case 33:
        return 2;
    case 34:
    case 35:
        return 3;
    default:
        return 1;
    }
}

void ScoreAttackerTiles(CMapSprite* unit, std::vector<CMapSprite*> enemies)
{
    const bool onWall = OnWallTop(unit);
    keepUnits(enemies, [&](const CMapSprite& e) {
        return onWall ? e.m_armyType == kArmyTypeUnpassable || IsFighting(&e)
                      : IsFighting(&e) && !e.HasBuff(kBuffHidden);
    });
    clearScoresAndTable();
    if (enemies.empty() || unit == nullptr)
        return;
    placePlaceholders(enemies.front()->m_side);
    std::vector<CMapSprite*> sources =
        onWall ? enemies : std::vector<CMapSprite*>{g_placeholders[0], g_placeholders[1]};
    BuildDistanceField(unit, sources);
    const int crowd = crowdValue(enemies, static_cast<int>(enemies.size()));
    const int reach = AttackReach(*unit);
    const TOpenTiles open(unit);
    for (int u = 0; u < sourceCount(sources); ++u) {
        const CMapSprite* s = sources[static_cast<std::size_t>(u)];
        float w = 500.0f;
        if (onWall) {
            w = 500.0f - 25.0f * std::min(UnitStrength(*s), 24.5f);
            if (IsCommander(s))
                w *= 1.5f;
            w = w * static_cast<float>(crowd + 10) / 50.0f;
            if (s->m_armyType == kArmyTypeUnpassable)
                w = 100.0f;
        }
        for (CMapTile* t : open) {
            t->aiTileScore += w / static_cast<float>(g_maps[u][t->column][t->row] + 1);
            const int d = s->m_tile ? LogicalDistance(s->m_tile, t) : kAiWallDistance;
            if (onWall && d < reach)
                t->aiTileScore /= 2.0f;
            else if (!onWall)
                nearReachDivide(*t, d, reach);
        }
    }
    const CMapTile* gatePass = At(11, 9);
    const bool gateOpen = !onWall && gatePass && gatePass->unit == nullptr;
    for (int c = 0; c < kN; ++c)
        for (int r = 0; r < kN; ++r) {
            CMapTile* t = At(c, r);
            if (t == nullptr)
                continue;
            if (!onWall && IsWallTop(t) && !t->block && t->unit == nullptr) {
                t->aiTileScore += 250.0f;
                if (IsLinkedWallTile(t))
                    t->aiTileScore += 50.0f;
            }
            if (HasHazard(t))
                t->aiTileScore /= 2.0f;
        }
    for (int c = 0; c < kN; ++c)
        for (int r = 0; r < kN; ++r) {
            CMapTile* t = At(c, r);
            if (t == nullptr)
                continue;
            if (r == 10 && c >= 9 && c <= 14)
                t->aiTileScore /= 2.0f;
            if (gateOpen && isGatePassTile(c, r))
                t->aiTileScore += 200.0f;
            if (gateOpen && t->kind == kTileKindPairSecond)
                t->aiTileScore += 500.0f;
        }
    liftPlaceholders();
}

void ScoreDefenderTiles(CMapSprite* unit, std::vector<CMapSprite*> enemies, int skipExtras)
{
    keepUnits(enemies, [](const CMapSprite& e) { return IsFighting(&e) && !e.HasBuff(kBuffHidden); });
    clearScoresAndTable();
    if (enemies.empty() || unit == nullptr)
        return;
    BuildDistanceField(unit, enemies);
    const int crowd = crowdValue(enemies, static_cast<int>(enemies.size()));
    const int below = static_cast<int>(
        std::count_if(enemies.begin(), enemies.end(), [](const CMapSprite* e) { return !OnWallTop(e); }));
    const bool onWall = OnWallTop(unit);
    const int reach = AttackReach(*unit);
    const TOpenTiles open(unit);
    bool manned[kN * kN];
    for (int k = 0; k < open.count; ++k)
        manned[k] = LadderFootManned(open.tiles[k]);
    for (int u = 0; u < sourceCount(enemies); ++u) {
        const CMapSprite* e = enemies[static_cast<std::size_t>(u)];
        float w = std::max(3.0f * (500.0f - 25.0f * UnitStrength(*e)), 30.0f);
        if (IsCommander(e))
            w *= 1.5f;
        const bool fromBelow = onWall && !OnWallTop(e);
        for (int k = 0; k < open.count; ++k) {
            CMapTile* t = open.tiles[k];
            const int d = g_maps[u][t->column][t->row];
            if (fromBelow)
                t->aiTileScore += d == 0 ? 2000.0f : 2000.0f / (static_cast<float>(d) * d * d);
            else
                t->aiTileScore += w * static_cast<float>(crowd + 10) / 50.0f / static_cast<float>(d + 1);
            if (!manned[k])
                nearReachDivide(*t, e->m_tile ? LogicalDistance(e->m_tile, t) : kAiWallDistance, reach);
        }
    }
    if (skipExtras)
        return;
    const bool enemiesBelow =
        std::any_of(enemies.begin(), enemies.end(), [](const CMapSprite* e) { return !IsEngine(e) && !OnWallTop(e); });
    const float bonus = static_cast<float>(below + 2);
    const CMapTile* corner = At(0, 9);
    const CMapTile* foot = At(5, 13);
    const bool cornerClosed = corner && foot && IsWallTop(corner) && !(foot->unit && foot->unit->HasBuff(kBuffLadder));
    for (int c = 0; c < kN; ++c)
        for (int r = 0; r < kN; ++r) {
            CMapTile* t = At(c, r);
            if (t == nullptr)
                continue;
            if (HasHazard(t) && !LadderFootManned(t))
                t->aiTileScore -= 200.0f;
            if (enemiesBelow && onWall && IsWallTop(t) && !t->block && !HoldsBlocker(t) &&
                (t->unit == nullptr || t->unit == unit)) {
                const bool linked = IsLinkedWallTile(t);
                const bool gallery = r == 5 && c >= 5 && c <= 10;
                if (!linked && !gallery)
                    t->aiTileScore += bonus * 100.0f;
                if (gallery)
                    t->aiTileScore /= 2.0f;
                if (linked && c == 0)
                    t->aiTileScore += bonus * 80.0f;
            }
            if (unit->m_armyClass != 2 && !onWall) {
                if (isGatePassTile(c, r))
                    t->aiTileScore += 200.0f;
                if (t->kind == kTileKindPairSecond)
                    t->aiTileScore += 500.0f;
            }
            if (t->kind == kTileKindPairFirst)
                t->aiTileScore = 0.1f;
            if (c == 0 && r == 4)
                t->aiTileScore += 10.0f;
            if (c == 0 && r == 9 && cornerClosed)
                t->aiTileScore = 0.0f;
        }
}

void ScoreFieldTiles(CMapSprite* unit, std::vector<CMapSprite*> enemies)
{
    const CMapLayer* layer = Layer();
    const bool seeHidden = layer && (layer->m_specialBattle[0] || layer->m_specialBattle[1]);
    keepUnits(enemies, [&](const CMapSprite& e) { return seeHidden || !e.HasBuff(kBuffHidden); });
    clearScoresAndTable();
    if (enemies.empty() || unit == nullptr)
        return;
    const int m = std::min<int>(static_cast<int>(enemies.size()), 12);
    BuildDistanceField(unit, enemies);
    const int crowd = crowdValue(enemies, m);
    const int reach = AttackReach(*unit);
    TOpenTiles open(unit);
    for (int u = 0; u < sourceCount(enemies); ++u) {
        const CMapSprite* e = enemies[static_cast<std::size_t>(u)];
        const float w = std::max(500.0f - 25.0f * UnitStrength(*e), 10.0f);
        open.AddSourceTerm(u, w * static_cast<float>(crowd + 10) / 50.0f);
        if (e->m_tile)
            open.DivideNear(e->m_tile->column, e->m_tile->row, reach);
    }
    open.StoreScores();
    crowdOut(open, m);
    for (CMapTile* t : open)
        if (HasHazard(t))
            t->aiTileScore /= 2.0f;
}

void CollectStandTiles(CMapSprite* unit, std::vector<CMapTile*>& out)
{
    CMapLayer* layer = Layer();
    if (layer == nullptr || unit == nullptr)
        return;
    layer->SelectUnit(unit);
    const bool holding = unit->HasBuff(kBuffDefend);
    for (CMapTile* tile : layer->m_reachTiles)
        if (!holding || Distance(unit->m_tile, tile) < 2)
            out.push_back(tile);
}

CMapTile* PickBestScoredTile()
{
    CMapTile* best = nullptr;
    float bestScore = 0;
    for (int c = 0; c < kN; ++c)
        for (int r = 0; r < kN; ++r) {
            CMapTile* t = At(c, r);
            if (t && !t->block && t->unit == nullptr && t->aiTileScore > bestScore) {
                best = t;
                bestScore = t->aiTileScore;
            }
        }
    return best;
}

namespace {

template <class Keep> CMapTile* bestReachable(CMapSprite* unit, Keep keep)
{
    std::vector<CMapTile*> tiles;
    CollectStandTiles(unit, tiles);
    CMapTile* best = nullptr;
    float bestScore = 0;
    for (CMapTile* t : tiles)
        if (t->inMoveRange != 1 && keep(*t) && t->aiTileScore > bestScore) {
            best = t;
            bestScore = t->aiTileScore;
        }
    return best;
}

} // namespace

CMapTile* PickBestReachableTile(CMapSprite* unit)
{
    return bestReachable(unit, [](const CMapTile&) { return true; });
}

CMapTile* PickBestReachableTileLow(CMapSprite* unit)
{
    return bestReachable(unit, [](const CMapTile& t) { return t.column <= 11; });
}

CMapTile* PickBestReachableTileHigh(CMapSprite* unit)
{
    return bestReachable(unit, [](const CMapTile& t) { return t.column >= 12; });
}
