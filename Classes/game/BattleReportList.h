#pragma once

// The list of the fights settled lately, as the battle reports show them: who fought, where, how it ended and
// what each side brought, killed and lost to capture. The oldest entries make room for new ones.

#include <deque>

class CCombatStatistics;

struct TBattleReport {
    int attackerGeneral = 0; // general ids of the two works, 0 for none
    int defenderGeneral = 0;
    int cityId = -1; // the city fought over, -1 in the field
    int result = 0;  // 2 the attacker lost, 3 he won
    int origin[2] = {0, 0};
    int kill[2] = {0, 0};
    int prison[2] = {0, 0};
};

namespace battlereports {

constexpr std::size_t kMaxReports = 64;

// Records a settled fight from its statistics.
void add(const CCombatStatistics& statistics, int result);
const std::deque<TBattleReport>& all();
void clear();

} // namespace battlereports
