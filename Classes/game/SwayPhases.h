#pragma once

#include "general/CWork.h"
#include "game/SwayQueries.h"
#include "world/CCity.h"

#include <memory>

// The phases the discord (29) and cajoling (31) works share around their own attempt; T is their data.
namespace sway {

// Phase 0: back on the start point, the walk out to the target city begins (phase 2).
template <class T> void beginWalkOut(CWork& work, T& d, int walkPhase)
{
    d.path.reset();
    d.backPath.reset();
    work.state = 1;
    work.posx = d.cityx;
    work.posy = d.cityy;
    if (CCity::isValid(d.targetCity)) {
        d.path = std::make_unique<CWalkPath>();
        d.path->build(&work, d.targetCity);
    }
    work.phase = walkPhase;
}

// A target that moves is followed to at most this many cities within one day.
constexpr int kMaxFollows = 4;

// One day's walk out; when the path is used up, next() names a city to follow the target to, or null when the
// walk ends there. True once the walk has ended.
template <class T, class Next> bool walkOutEnded(CWork& work, T& d, const Next& next)
{
    for (int follows = 0; follows <= kMaxFollows; ++follows) {
        if (d.path && d.path->step() == 0)
            return false;
        CCity* city = next();
        if (!city)
            return true;
        d.targetCity = city;
        d.path = std::make_unique<CWalkPath>();
        d.path->build(&work, city);
    }
    return true;
}

// The phases after the attempt: the wait, the illustration, the walk home; any unknown phase ends the work.
template <class T, class Show> int afterAttempt(CWork& work, T& d, const Show& show)
{
    switch (work.phase) {
    case kLinger:
        --d.waitday;
        return waitThenShow(work, d.waitday, show);
    case kIllustration:
        return illustrationDone(work);
    case kOrderedHome:
        d.path.reset();
        d.backPath = std::make_unique<CBackWalkPath>();
        d.backPath->build(&work);
        work.phase = kWalkHome;
        [[fallthrough]];
    case kWalkHome:
        return walkHomeStep(work, d.backPath);
    default:
        work.reset();
        work.phase = 0;
        return 3;
    }
}

} // namespace sway
