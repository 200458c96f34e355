/*
 * Takes a work one day further toward a target city, with its phase deciding whether the walk
 * starts, goes on or ends.
 */
#include "game/works/WalkOut.h"

#include "general/CWork.h"

namespace walkout {

Result step(CWork& work, std::unique_ptr<CWalkPath>& path, CCity* target, int stepMode, int walkPhase)
{
    if (work.phase == 0) {
        work.state = 1;
        path = std::make_unique<CWalkPath>();
        path->setStepMode(stepMode);
        path->build(&work, target);
        // No return here: the first day also takes a step.
        work.phase = walkPhase;
    }
    if (work.phase != walkPhase || !path) {
        if (!path)
            work.reset();
        work.phase = 0;
        return kEnded;
    }
    if (path->step() == 0)
        return kUnderWay;
    // The caller must change the phase on arrival, as another call in walkPhase without a path
    // resets the work.
    path.reset();
    return kArrived;
}

} // namespace walkout
