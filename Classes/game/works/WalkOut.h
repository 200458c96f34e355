#pragma once

#include "general/works/CWalkPath.h"

#include <memory>

class CCity;
class CWork;

// The walk out to a target city that convoys, refugees and visitors share, one call a day.
namespace walkout {

enum Result : int {
    kUnderWay = 0, // moved along the road; the day's walk is done
    kArrived = 1,  // on the target: the path is freed, the work's own arrival follows
    kEnded = 2,    // the walk cannot go on: phase 0, and without a path the work is reset
};

// In phase 0 the walk starts: state 1, a new path taking stepMode tiles a step (1 one, else two) built to the
// target, and walkPhase as the phase. A phase other than walkPhase, or no path (a loaded work whose path did
// not read), ends the walk.
Result step(CWork& work, std::unique_ptr<CWalkPath>& path, CCity* target, int stepMode, int walkPhase);

} // namespace walkout
