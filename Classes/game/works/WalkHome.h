#pragma once

#include "general/works/CBackWalkPath.h"

#include <memory>

class CWork;

// The walk home every work away from its city uses, one call a day.
namespace walkhome {

// A route that ends short of home is routed again at most this often within one call; then the general is
// set down in his city, so a home no road reaches can never hold the day loop.
constexpr int kMaxRecomputes = 3;

// What a day's call did.
enum Result : int {
    kStepped = 0, // the work moved along the road; the day's walk is done
    kHome = 1,    // the work stands at home (the route is kept: free it when the work ends)
};

// Moves the work up to two route points toward its general's city; a work already within reach of home
// answers kHome at once. A missing route is built first from the work's position. When the route is used up short of home it is built again from where the work stands, up
// to kMaxRecomputes times; after that (or when no city can be reached at all) the work is put on its city's
// tile and the call answers kHome.
Result step(CWork& work, std::unique_ptr<CBackWalkPath>& path);

// Puts the work's logical position on its general's city (nothing without a valid city).
void placeAtHome(CWork& work);

} // namespace walkhome
