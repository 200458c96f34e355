#pragma once

// The ready decisions the battlefield module asks for one unit, by the battle mode of its side: 0 the open
// field, 1 the side that attacks the city, 2 the side that holds the wall. Each is a short ordered run of
// steps; the first step that decides ends it, and fields no step writes keep their starting values. The
// wall-top trees decide through the same siege bodies with their own rules.

#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/TAIUnitDecision.h"

#include <vector>

class CMapSprite;
class CMapTile;

TAIUnitDecision& DecideUnitActionMode0(CMapSprite* unit, TAIUnitDecision& d);
// Engines (class 5) and troops decide apart in a siege.
TAIUnitDecision& DecideUnitActionMode1(CMapSprite* unit, TAIUnitDecision& d);
TAIUnitDecision& DecideUnitActionMode2(CMapSprite* unit, TAIUnitDecision& d);
TAIUnitDecision& DecideTroopActionMode1(CMapSprite* unit, TAIUnitDecision& d);
TAIUnitDecision& DecideEngineActionMode1(CMapSprite* unit, TAIUnitDecision& d);
TAIUnitDecision& DecideTroopActionMode2(CMapSprite* unit, TAIUnitDecision& d);
// The wall holder's engines do not act: the record comes back as it was.
TAIUnitDecision& DecideEngineActionMode2(CMapSprite* unit, TAIUnitDecision& d);

// The decision an option gives: the occupant of its target tile, its stand tile and its kind.
void DecideFromOption(const TAICanAttackInfo& option, TAIUnitDecision& d);
// A horseman leaves his horse (the dismounted unit acts); any other unit heads for the free stand tile
// nearest to the gate's approach.
void DismountOrMakeForGate(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAIUnitDecision& d,
                           bool logLines);
// No target, and the move toward the nearest enemy along its path (no move when there is no enemy).
void ApproachNearestEnemy(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAIUnitDecision& d);

// Where the attacker's body and tree 15 part.
struct TSiegeAttackRule {
    bool treeWallChoice = false; // on the wall one preference (fighting targets or the flag), no flag pass
    bool ladderTactic = false;   // a strong class-1 climber may use kind 1 against the ladder top
    bool ownFootGoal = false;    // a unit on a ladder foot heads for the top of its own ladder
    bool logLines = false;
};
// The steps of the attacking side's troop: the wall, the ladder, the engine, the open gate, the ladder
// approach and the nearest enemy.
void DecideSiegeAttacker(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options,
                         TAIUnitDecision& d, const TSiegeAttackRule& rule);
// The engine of the attacking side by its army type (38 ram, 39 and 40 the throwers).
void DecideSiegeEngine(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options,
                       TAIUnitDecision& d);

// Where the wall holder's body and tree 16 part.
struct TWallHolderRule {
    bool approachBetween = false; // toward an encircled enemy by the approach tile, not along the path
    bool standTileRule = false;   // the free wall tile by PickWallStandTile, not PickWallTileForSide
    bool logLines = false;
};
// The steps of the side that holds the wall: off the wall an option or the gate, on it the encirclement
// around the own flag, the ladders and the wall's halves.
void DecideWallHolder(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& options,
                      TAIUnitDecision& d, const TWallHolderRule& rule);
