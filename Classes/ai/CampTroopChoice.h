#pragma once

#include "ai/CampAiAnswers.h"

#include <vector>

class CCity;
class CWork;

// The army choices of a force leaving a city (the camp module's command 4). The city keeps its best officers
// and a share of its soldiers at home by the mode (-1 striking at a city that provoked it, 0 intercepting a
// march, 1 attacking the target city, 2 reinforcing a fight, 3 the player's own choice); the further officers,
// by military aptitude, take the best pairs of officer and garrison army while the force stays within its
// measure of the enemy. The camp leader leads; vice generals, weapons and boats are dealt out, except against
// an unowned city and in mode -1.
namespace camptroops {

// Fighting classes of the army types (0 foot, 1 horse, 2 ranged); -1 for a type no class lists.
int armyTypeCategory(int armyType);
// The weight of an army type in its class; 0 for a type no class lists.
float armyTypeWeight(int armyType);
// The score of an officer for the army type with the soldiers he could lead from it, by the mode.
int pairScore(const CGeneral* general, int armyType, int soldiers, int mode);

// Appends the filled choices, at most maxUnits; returns how many. The general-list flag takes the idle
// officers and those on a work of type 20 in place of every officer not away.
int chooseTroops(CCity* city, CCity* target, CWork* work, int mode, int weaponFlag, int boatFlag, int maxUnits,
                 bool generalList, std::vector<TArmyChoice>& out);

} // namespace camptroops
