#pragma once

#include "game/CAffairs.h"
#include "game/CCampTurnController.h"
#include "game/works/CWalkPath.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <memory>

class CWork;

// What the envoys to another camp's capital share: the way there, which follows a capital that moves, and
// the affairs that answer them.
namespace envoywalk {

// A capital that keeps moving is followed at most this often within one day.
constexpr int kMaxFollows = 4;

// The affairs of a camp that decide for a city; none for a camp or city that is gone.
inline CAffairs* affairsFor(CCamp* camp, const CCity* city)
{
    return CCamp::isValid(camp) && CCity::isValid(city) ? camp->turnController.getAffairsForCity(city) : nullptr;
}

// One day's walk toward the target camp's capital (type data with `path`, `targetCamp` and `targetCity`):
// true once there, or once there is nowhere left to go.
template <class T> bool arrivedAtCapital(CWork& work, T& d)
{
    for (int follows = 0; follows <= kMaxFollows; ++follows) {
        if (d.path && d.path->step() == 0)
            return false;
        CCamp* camp = d.targetCamp;
        if (!camp || camp->active == 0 || camp->getCapital() == d.targetCity)
            return true;
        // An active camp without a capital leaves nowhere to go: the walk ends here.
        if (!CCity::isValid(camp->getCapital()))
            return true;
        d.targetCity = camp->getCapital();
        d.path = std::make_unique<CWalkPath>();
        d.path->build(&work, d.targetCity);
    }
    return true;
}

} // namespace envoywalk
