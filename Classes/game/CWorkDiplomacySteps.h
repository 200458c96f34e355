#pragma once

#include "general/CWork.h"
#include "game/works/AwayPhases.h"
#include "general/works/CBackWalkPath.h"
#include "game/AwayWorkSteps.h"
#include "general/works/CWalkPath.h"

#include <cstddef>
#include <memory>

class CCamp;

// The steps the raid on a city (36) and the diplomacy envoy (34) share: the walk out and home, the cancel
// and the target text.
namespace envoysteps {

using awayphase::kOrderedHome;
using awayphase::kWalkHome;
using awayphase::kWalkOut;

// The route walked now: out while it exists, else home, else none.
template <class T> const CWork::TileList* routeOf(const T* d)
{
    if (!d)
        return nullptr;
    if (d->path)
        return &d->path->getTiles();
    return d->backPath ? &d->backPath->getTiles() : nullptr;
}

// Phases 5 and 6: the bounded walk home, a day at a time; at home the work ends (3).
int walkHome(CWork& work, std::unique_ptr<CWalkPath>& path, std::unique_ptr<CBackWalkPath>& backPath);

// A work not yet under way gives back what it took, booked as returned expenses of those kinds, and ends (1);
// one under way turns home (0) and drops its walk out.
int cancel(CWork& work, std::unique_ptr<CWalkPath>* path, int moneyKind, int foodKind);

// homeText while returning, else the camp's name.
char* targetText(const CWork& work, const CCamp* camp, int homeText, char* buffer, std::size_t size);

} // namespace envoysteps
