#pragma once

class CMapSprite;
class CMapTile;

// A ready decision for one battle unit, as the deciders hand it to the battlefield module: whom it acts on,
// where it moves and with which action kind. The starting values mean no action.
struct TAIUnitDecision {
    CMapSprite* pTargetUnit = nullptr;
    CMapTile* pMoveTile = nullptr;   // null: no move
    int nActionKind = -1;            // -1 none; 105 the cavalry's step off its horse at a ladder foot
    CMapSprite* pUnit = nullptr;     // the acting unit: a dismounted unit replaces the horseman
    CMapTile* pEngineTile = nullptr; // where a weapon-type-40 engine is to be put
};

// The starting record for the unit.
inline TAIUnitDecision StartingDecision(CMapSprite* unit)
{
    TAIUnitDecision d;
    d.pUnit = unit;
    return d;
}
