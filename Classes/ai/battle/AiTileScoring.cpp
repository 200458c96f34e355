#include "ai/battle/AiTileScoring.h"

#include "map/BattleMapCore.h"

const TAiDistanceMap& AiDistanceMap(int)
{
    static TAiDistanceMap map{};
    return map;
}
void BuildDistanceField(CMapSprite*, std::vector<CMapSprite*>) {}
int MinNeighbourDistance(int, int)
{
    return 579;
}
int ArmyTypeWeight(int)
{
    return 1;
}
float UnitStrength(const CMapSprite&)
{
    return 0;
}
int AttackReach(const CMapSprite&)
{
    return 1;
}
bool IsOpenTileFor(const CMapTile*, const CMapSprite*)
{
    return false;
}
bool IsFieldWall(const CMapTile*)
{
    return true;
}
int LogicalDistance(const CMapTile*, const CMapTile*)
{
    return 0;
}
void ScoreAttackerTiles(CMapSprite*, std::vector<CMapSprite*>) {}
void ScoreDefenderTiles(CMapSprite*, std::vector<CMapSprite*>, int) {}
void ScoreFieldTiles(CMapSprite*, std::vector<CMapSprite*>) {}
void CollectStandTiles(CMapSprite*, std::vector<CMapTile*>&) {}
CMapTile* PickBestScoredTile()
{
    return nullptr;
}
CMapTile* PickBestReachableTile(CMapSprite*)
{
    return nullptr;
}
CMapTile* PickBestReachableTileLow(CMapSprite*)
{
    return nullptr;
}
CMapTile* PickBestReachableTileHigh(CMapSprite*)
{
    return nullptr;
}
