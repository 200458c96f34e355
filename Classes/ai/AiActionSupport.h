#pragma once

#include <vector>

class CCamp;
class CCity;
class CGeneral;

// What every city action shares: the re-check of the city and the general by id (a program's view of them may
// be stale), the result codes and the uniform pick.
namespace aiaction {

inline constexpr int kDone = 0;
inline constexpr int kRefused = 5;
inline constexpr int kDeadState = 6;
inline constexpr int kCaptiveState = 4;

// The city by id from the city manager, or null.
CCity* cityById(int id);
// The city when it is found and has an owner (any camp, valid or not), else null.
CCity* ownedCityById(int id);
// The general by id, or null: also for one who has died, whom death leaves in his city and camp.
CGeneral* generalById(int id);
// His city is this one, or his camp owns it.
bool belongsTo(const CGeneral* general, const CCity* city);
// The camp of the human player, or null.
CCamp* playerCamp();
// Each candidate in order is taken with probability 1 / (candidates left), so the last one always is; null for
// an empty list.
CGeneral* pickUniform(const std::vector<CGeneral*>& candidates);

} // namespace aiaction
