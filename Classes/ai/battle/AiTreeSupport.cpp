#include "ai/battle/AiTreeSupport.h"

bool FindThreatToCommander(CBehaverTree&, CMapSprite*)
{
    return false;
}
bool FindThreatToUnit(CBehaverTree&, CMapSprite*)
{
    return false;
}
bool HasPartnerInRange(CMapSprite*, const CMapTile*, std::vector<CMapSprite*>)
{
    return false;
}
bool CanActOnOwnTile(CMapSprite*, const CMapTile*)
{
    return false;
}
bool HasAdjacentFootEnemy(const CMapTile*, const CMapSprite*)
{
    return false;
}
bool IsAtBreach(const CMapSprite*)
{
    return false;
}
bool AnyUnitAtBreach(std::vector<CMapSprite*>)
{
    return false;
}
bool AllUnitsOnWall(std::vector<CMapSprite*>)
{
    return true;
}
bool IsTileInMoveRange(CMapSprite*, const CMapTile*)
{
    return false;
}
bool IsLinkedWallTile(const CMapTile*)
{
    return false;
}
bool IsOpenGroundRow(const CMapTile*, int)
{
    return false;
}
bool IsUsableByAI(const CMapTile*)
{
    return false;
}
bool CollectGroupedEnemies(CMapSprite*, std::vector<CMapSprite*>& out)
{
    return !out.empty();
}
bool CollectGroupedWaterEnemies(CMapSprite*, std::vector<CMapSprite*>& out)
{
    return !out.empty();
}
bool PickAdjacentFireTile(CMapSprite*, CMapTile*& out)
{
    out = nullptr;
    return false;
}
TAICanAttackInfo* PickOptionByRingDistance(CMapSprite*, TAiOptionList&, const CMapTile*, std::vector<CMapSprite*>,
                                           std::vector<CMapSprite*>&)
{
    return nullptr;
}
CMapTile* PickWallTileForSide(CMapSprite*, std::vector<CMapTile*>, std::vector<CMapSprite*>)
{
    return nullptr;
}
int ChooseLadderOption(CMapSprite*, TAiOptionList&, TAICanAttackInfo&, const std::vector<CMapTile*>&)
{
    return -1;
}
