#pragma once

#include "map/BattleMapCore.h"
#include "map/CMapTile.h"

#include <memory>
#include <string>
#include <vector>

class CEffectGeometry;
class CEffectShader;
class CGridPathFinder;
class CMapItemList;
class CXMLNode;

// The tactical map of one battle: the corner lattice of tiles read from a battle map file, the grid path
// finder over its playable cells, and the animated water surface. The battle layer creates one per battle
// and hands it to every unit, buff and effect.
class CTileManager {
public:
    using TileList = std::vector<CMapTile*>;

    // The layer may be null (tests, tools): the background flag is then kept here.
    explicit CTileManager(IMapLayerQueries* layer = nullptr);
    ~CTileManager();
    CTileManager(const CTileManager&) = delete;
    CTileManager& operator=(const CTileManager&) = delete;

    // ---- the map file
    // Reads "battlemaps/<fileName>". False, with a log line naming the file and the grid left empty, when
    // the file is missing, does not parse, or names a size outside 1..24, a terrain outside 0..9, numbers
    // beyond the map's range or a picture path that leaves the data folders.
    bool LoadMap(const char* fileName, CMapItemList* mapItems);
    // The same for map text already in memory; sourceName is used in messages.
    bool LoadMapFromText(const std::string& text, const char* sourceName, CMapItemList* mapItems);
    // Derives every record's cell indices, shade, screen corners, centre, regular position and combat height.
    void DeriveTileGeometry();
    // Set-up lays out only maps of exactly 24 x 24 cells.
    bool HasBattleMapSize() const { return width == kBattleMapSide && height == kBattleMapSide; }
    void Release();

    // ---- tile queries
    CMapTile* GetTile(int column, int row) const
    {
        if (column < 0 || row < 0 || column >= width || row >= height)
            return nullptr;
        return rows[row] + column;
    }
    static int TileDistance(const CMapTile* a, const CMapTile* b);
    // Kind-6 tiles count as if shifted by (+4, +4).
    static int OffsetTileDistance(const CMapTile* a, const CMapTile* b);
    CMapTile* TileAtPoint(float px, float py) const;
    CMapTile* FindLinkedTile(const CMapTile* tile) const;
    CMapTile* FindLinkSource(const CMapTile* tile) const;
    CMapTile* FindPassageSource(const CMapTile* tile) const;
    CMapTile* FindPassageTarget(const CMapTile* tile) const;
    CMapTile* FindPairedTile(const CMapTile* tile) const;
    CMapTile* FindNearestFreeKind6(const CMapTile* tile) const;
    // The nearest exit of the unit's level that it can walk to; without one, the nearest of its level.
    CMapTile* FindNearestExit(const CMapSprite* unit) const;
    // The tiles the unit can walk to from its own, by index row * width + column: over open ground of its level,
    // never through a passage, the blocked, the unpassable or another side's gate and machines.
    std::vector<char> WalkableArea(const CMapSprite* unit) const;
    // The steps the unit walks from the goal to each tile of its level by the same ways, by index row * width +
    // column; -1 where it cannot walk. A tile on the other level than the unit's own is never reached.
    std::vector<int> WalkingSteps(const CMapSprite* unit, const CMapTile* goal) const;
    // A tile's place in the lists above; -1 for a tile of no grid.
    int TileIndex(const CMapTile* tile) const;
    bool IsGateWayOpen(int selector, int ignoreGate) const;
    static bool IsStepOntoKind6(const CMapTile* from, const CMapTile* to);
    static bool IsStepOffKind6(const CMapTile* from, const CMapTile* to);

    // ---- movement costs, ranges and paths
    int ComputeMoveCosts(const CMapSprite* unit, int movePoints, int zoneOfControl);
    int CollectReachable(TileList& list);
    int MarkRange(CMapTile* centre, int n, int respectBlocks);
    void ClearRange();
    // The tiles holding a range mark, row by row, each with its distance from the centre. Given the n of the
    // MarkRange just made, only the square of n around the centre is looked at: nothing farther is marked.
    int CollectRangeTiles(const CMapTile* centre, TileList& list, int within = -1);
    void SaveRange();
    void RestoreRange();
    void ResetTurnMarks();
    // Path finder cost delegates: 0 = blocked.
    void EnterCost(int column, int row, void* user, int* out);
    void IsPassable(int column, int row, void* user, int* out);
    int FindPath(const CMapSprite* unit, const CMapTile* target, TileList& list);
    int FindTerrainPath(const CMapSprite* unit, const CMapTile* target, TileList& list);
    // A path over open water tiles (not blocked, terrain 8) from the start (excluded) to the target.
    int FindWaterPath(const CMapTile* start, const CMapTile* target, TileList& list);
    void IsOpenWater(int column, int row, void* user, int* out);
    int CollectSiegeLinks(TileList& list) const;

    // ---- water
    void AdvanceWater(float dt) { waterTime += dt * 20; }
    // The atlas cell (column, row) of the 8 x 8 water atlas shown at a time; 45 frames repeat.
    static void WaterAtlasCell(float time, int& cellColumn, int& cellRow);
    void DrawWater(CEffectShader* shader);
    const CEffectGeometry* WaterGeometry() const { return waterGeometry; }

    int Width() const { return width; }
    int Height() const { return height; }
    // Every record of the (width+1) x (height+1) lattice, row-major.
    const std::vector<CMapTile>& LatticeRecords() const { return records; }
    // A lattice record, also of the extra last row and column; null outside the lattice.
    CMapTile* LatticeRecord(int column, int row) const;
    bool HasBackground() const;

private:
    bool ReadMap(const CXMLNode& map, const char* sourceName, CMapItemList* mapItems);
    bool ReadTiles(const CXMLNode& map, const char* sourceName, bool background);
    bool ReadItems(const CXMLNode& map, const char* sourceName, CMapItemList* mapItems);
    bool ReadWater(const CXMLNode& map, int offsetX, int offsetY);
    void AllocateLattice(int columns, int rows);
    int FindPathWith(const CMapSprite* unit, const CMapTile* target, TileList& list);
    int FindPathFrom(const CMapTile* start, const CMapTile* target, void* user, TileList& list);
    void InstallEnterCost();
    template <class Match> CMapTile* FirstTile(Match match) const;
    // Steps from the start over the tiles the unit walks on the level given.
    std::vector<int> StepsOverOpenGround(const CMapTile* start, const CMapSprite* unit, bool onWall) const;

    IMapLayerQueries* layer;
    bool ownBackground = false;
    std::vector<CMapTile> records;
    std::vector<CMapTile*> rows;
    int width = 0;
    int height = 0;
    std::unique_ptr<CGridPathFinder> pathFinder;
    float waterTime = 0;
    CEffectGeometry* waterGeometry = nullptr; // in the battle-map geometry registry
};
