#include "ai/battle/AiUnitSearches.h"

bool IsFreeStandTile(const CMapTile*, const CMapSprite*)
{
    return false;
}
void CollectAllies(CMapSprite*, std::vector<CMapSprite*>&) {}
void CollectEnemies(CMapSprite*, std::vector<CMapSprite*>&) {}
void CollectUnitsMatching(std::vector<CMapSprite*>&, const TAiUnitTest&) {}
void CollectUnitsAdjacentToTiles(CMapSprite*, const std::vector<CMapTile*>&, std::vector<CMapSprite*>&) {}
CMapSprite* FindUnitMostSoldiers(CMapSprite*, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapSprite* FindUnitHighestMorale(CMapSprite*, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapSprite* FindUnitFewestSoldiers(CMapSprite*, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapSprite* FindUnitLowestMorale(CMapSprite*, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapSprite* FindUnitMostSoldiersSimple(std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapSprite* NearestUnitInList(CMapSprite*, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapSprite* FindUnitNearestGroupCentre(std::vector<CMapSprite*>, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapSprite* NearestEnemyOnMap(CMapSprite*)
{
    return nullptr;
}
CMapSprite* FindOwnType45Unit(CMapSprite*)
{
    return nullptr;
}
CMapSprite* FindWallUnitNearestToBreachers(std::vector<CMapSprite*>, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapTile* NearestFreeStandTile(CMapSprite*, const CMapTile*, std::vector<CMapTile*>)
{
    return nullptr;
}
CMapTile* NearestFreeTileToUnit(CMapSprite*, const CMapSprite*, std::vector<CMapTile*>)
{
    return nullptr;
}
CMapTile* NearestTileMatching(const CMapTile*, std::vector<CMapTile*>, const TAiTileTest&)
{
    return nullptr;
}
CMapTile* NearestFreeTileMatching(CMapSprite*, const CMapTile*, std::vector<CMapTile*>, const TAiTileTest&)
{
    return nullptr;
}
CMapTile* NearestTileToUnits(CMapSprite*, std::vector<CMapTile*>, std::vector<CMapSprite*>)
{
    return nullptr;
}
CMapTile* NearestTileToPreferredUnits(CMapSprite*, std::vector<CMapTile*>, std::vector<CMapSprite*>)
{
    return nullptr;
}
void FindNearestWallPair(TAiWallPair& out, CMapSprite*, std::vector<CMapTile*>, std::vector<CMapSprite*>)
{
    out = {};
}
CMapTile* MoveTowardTile(CMapSprite*, CMapTile*, const std::vector<CMapTile*>&)
{
    return nullptr;
}
CMapTile* MoveTowardUnit(CMapSprite*, const CMapSprite*, const std::vector<CMapTile*>&)
{
    return nullptr;
}
CMapTile* NearestStandTileToward(CMapSprite*, CMapTile*, const std::vector<CMapTile*>&)
{
    return nullptr;
}
CMapTile* FindTileTwoStepsFrom(CMapTile*, const std::vector<CMapTile*>&, CMapTile*)
{
    return nullptr;
}
CMapTile* NearestFreeStandTileBetween(CMapTile*, const std::vector<CMapTile*>&, CMapTile* toward)
{
    return toward;
}
bool AllEnemiesHidden(CMapSprite*)
{
    return false;
}
int WallSideBalance(CMapSprite*)
{
    return 1;
}
