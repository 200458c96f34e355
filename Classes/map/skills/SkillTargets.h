#pragma once

// What many skill families pick their units by: the fighting units of the caster's side or of the others, a
// random draw of a few among them, and the grounding that skill 24 repeats at every round end.

#include <vector>

class CMapSprite;

// Whether the unit fights (army class 1 to 4).
bool IsFightingUnit(const CMapSprite& unit);
// The fighting units (army class 1 to 4) of the layer's list on the unit's side (the unit included) or on any
// other side, in list order.
std::vector<CMapSprite*> FightingAllies(const CMapSprite& unit);
std::vector<CMapSprite*> FightingEnemies(const CMapSprite& unit);
// Up to limit units drawn one by one from the candidates (a fractional limit draws once more: 2.5 draws three),
// in the order drawn; limit 0 or below draws none.
std::vector<CMapSprite*> PickRandomUnits(std::vector<CMapSprite*> candidates, double limit);
// Every fighting enemy of the unit without a grounding buff that is not immune to control is grounded.
void GroundFightingEnemies(const CMapSprite& unit);
// Move points times the factor, truncated: the amount added (and later taken back).
int MovePointShare(int movePoints, double factor);
// A unit that has acted may act again at once with one further action less than the count; one that has not
// gains the count.
void GrantExtraActions(CMapSprite& unit, double count);
