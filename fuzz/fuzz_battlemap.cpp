// Feeds arbitrary text to the battle map reader and the siege range table reader, then walks the queries and
// movement rules a battle runs on a map: they must refuse or load, never crash or read outside the lattice.
#include "map/CMapItemList.h"
#include "map/CSiegeMapConfig.h"
#include "map/CTileManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Stands in for a real unit on the map: it has no buffs or special skills and always 10 move
// points, so the walk depends only on the map text and needs no army data.
class ProbeUnit : public CMapSprite {
public:
    bool HasBuff(int) const override { return false; }
    bool HasSpecialSkill(int) const override { return false; }
    bool SideHasSpecialSkill(int) const override { return false; }
    int GetMovePoints() const override { return 10; }
};

// Runs the queries in turn on one loaded grid and adds their results into a sum, so that each
// result is used. The caller must have loaded the grid first.
long walkGrid(CTileManager& grid, CSiegeMapConfig& config)
{
    long sum = 0;
    grid.DeriveTileGeometry();
    ProbeUnit unit;
    unit.m_side = 0;
    unit.m_column = 0;
    unit.m_row = 0;
    // The corner opposite the unit's start at (0, 0): on a 20 x 10 grid this is column 19, row 9.
    CMapTile* last = grid.GetTile(grid.Width() - 1, grid.Height() - 1);
    sum += grid.ComputeMoveCosts(&unit, 30, 1);
    CTileManager::TileList list;
    grid.CollectReachable(list);
    sum += grid.FindPath(&unit, last, list);
    sum += grid.FindTerrainPath(&unit, last, list);
    // Drops what the path searches left, as the same list is reused for the siege links.
    list.clear();
    sum += grid.CollectSiegeLinks(list);
    for (int r = 0; r < grid.Height(); ++r)
        for (int c = 0; c < grid.Width(); ++c) {
            CMapTile* t = grid.GetTile(c, r);
            sum += grid.FindPairedTile(t) != nullptr;
            sum += grid.FindLinkedTile(t) != nullptr;
            sum += grid.FindPassageTarget(t) != nullptr;
        }
    // A point that hits no tile gives null, and the range queries are then skipped.
    if (CMapTile* t = grid.TileAtPoint(100, 100)) {
        grid.MarkRange(t, 4, 1);
        list.clear();
        grid.CollectRangeTiles(t, list);
        for (int type : {0, 1}) {
            config.SetSiegeType(type);
            sum += config.GetRangeTiles(&grid, t, 6, &list);
        }
    }
    sum += grid.FindNearestExit(&unit) != nullptr;
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CSiegeMapConfig config;
    // The result is ignored: a text that is no range table may still be a map worth walking.
    config.LoadSiegeMapConfigFromText(text, "fuzz");
    CTileManager grid;
    CMapItemList items;
    long sum = 0;
    if (grid.LoadMapFromText(text, "fuzz", &items))
        sum += walkGrid(grid, config);
    // Both branches give 0, since libFuzzer reserves other return values; the comparison only
    // keeps the sum in use.
    return sum == 42 ? 0 : 0;
}
