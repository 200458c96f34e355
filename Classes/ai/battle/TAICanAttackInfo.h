#pragma once

class CMapTile;

// One attack option of a unit: the tile it acts on, the tile it acts from (it moves there first) and the
// action kind it uses (-1 none, 0 a plain attack, 1..6 tactics, 7..19 other actions, 20 the main general's
// special skill).
struct TAICanAttackInfo {
    CMapTile* pTargetTile = nullptr;
    CMapTile* pStandTile = nullptr;
    int nActionKind = 0;
};
