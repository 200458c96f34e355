#pragma once

#include "ai/CampAiAnswers.h"

#include <vector>

class CCity;
class CWork;

// The army choices of a force leaving a computer city, by a plain rule until the camp AI's scripts decide
// them: the city keeps its best officers and a share of its soldiers at home (by the mode: 0 intercepting a
// march, 1 attacking the target city, 2 reinforcing a fight, 3 the player's own choice), and each further
// officer, by military aptitude, leads the garrison army he is best fit for while the force stays within its
// measure of the enemy. No vice generals, weapons or boats are chosen.
namespace camptroops {

int chooseTroops(CCity* city, CCity* target, CWork* work, int mode, int maxUnits, std::vector<TArmyChoice>& out);

} // namespace camptroops
