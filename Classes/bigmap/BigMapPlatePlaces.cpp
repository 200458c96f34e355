#include "bigmap/BigMapPlatePlaces.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The places a covered plate may take: a plate's height at a time up to five plates stacked over one crowded
// road, and at each height up to half a long plate to either side.
constexpr float kRiseStep = 28.f;
constexpr float kMostRise = 140.f;
constexpr float kShiftStep = 8.f;
constexpr float kMostShift = 120.f;

// A glide step from `from` towards 0.
float towards(float from, float step)
{
    return from > 0 ? std::max(0.f, from - step) : std::min(0.f, from + step);
}

float distance(PlatePlace a, PlatePlace b)
{
    return std::fabs(a.shift - b.shift) + std::fabs(a.rise - b.rise);
}

// Of the places a covered plate may take, the one where it is hidden least, then the nearest to where it stood,
// then the nearest to its own. Besides the even steps it may stand right against each rectangle within its reach
// (beside it or over it): a march walking into a town's plate has its plate held there, still on the map, rather
// than hopping from step to step.
PlatePlace nearestFreePlace(const MovingPlate& plate, const std::vector<BigMapRect>& taken)
{
    const PlatePlace last = plate.last.value_or(PlatePlace{});
    const BigMapRect& home = plate.home;
    const BigMapRect reach{home.left - kMostShift, home.top - kMostRise, home.right + kMostShift, home.bottom};
    std::vector<BigMapRect> near;
    for (const BigMapRect& other : taken)
        if (overlapArea(reach, other) > 0)
            near.push_back(other);
    std::vector<float> shifts{last.shift}, rises{last.rise};
    for (float shift = -kMostShift; shift <= kMostShift; shift += kShiftStep)
        shifts.push_back(shift);
    for (float rise = 0; rise <= kMostRise; rise += kRiseStep)
        rises.push_back(rise);
    for (const BigMapRect& other : near) {
        for (float shift : {other.left - home.right, other.right - home.left})
            if (std::fabs(shift) <= kMostShift)
                shifts.push_back(shift);
        if (const float rise = home.bottom - other.top; rise >= 0 && rise <= kMostRise)
            rises.push_back(rise);
    }
    const auto rank = [&](PlatePlace at) {
        return std::tuple{hiddenArea(placedAt(home, at), near), distance(at, last), distance(at, {})};
    };
    PlatePlace best = last;
    auto bestRank = rank(best);
    for (float rise : rises)
        for (float shift : shifts)
            if (const auto r = rank({shift, rise}); r < bestRank) {
                best = {shift, rise};
                bestRank = r;
            }
    return best;
}

} // namespace

std::vector<PlatePlace> placeMovingPlates(const std::vector<BigMapRect>& fixed, const std::vector<MovingPlate>& plates)
{
    const std::size_t count = plates.size();
    // Where the others stood, the gap around them included.
    std::vector<BigMapRect> lastRooms;
    for (const MovingPlate& plate : plates)
        lastRooms.push_back(plate.last ? withPlateGap(placedAt(plate.home, *plate.last)) : BigMapRect{});
    std::vector<PlatePlace> places(count);
    std::vector<bool> placed(count, false);
    std::vector<BigMapRect> taken;
    for (const BigMapRect& r : fixed)
        taken.push_back(withPlateGap(r));
    // Clear of the towns, of the plates placed and of where the others still to place stood.
    const auto clearFor = [&](std::size_t index, const BigMapRect& r) {
        if (hiddenArea(r, taken) > 0)
            return false;
        for (std::size_t other = 0; other < count; ++other)
            if (other != index && !placed[other] && plates[other].last && overlapArea(r, lastRooms[other]) > 0)
                return false;
        return true;
    };
    // First the plates nothing covers where they stood: they keep their places, the others make way.
    for (std::size_t index = 0; index < count; ++index) {
        const MovingPlate& plate = plates[index];
        if (!plate.last || !clearFor(index, placedAt(plate.home, *plate.last)))
            continue;
        // The step back is shortened as far as a quarter where something stands close.
        const PlatePlace last = *plate.last;
        PlatePlace at = last;
        for (float glide = kPlateGlideStep; glide >= kPlateGlideStep / 4 && at == last; glide /= 2) {
            const PlatePlace both{towards(last.shift, glide), towards(last.rise, glide)};
            for (const PlatePlace step : {both, PlatePlace{last.shift, both.rise}, PlatePlace{both.shift, last.rise}})
                if (step != last && clearFor(index, placedAt(plate.home, step))) {
                    at = step;
                    break;
                }
        }
        places[index] = at;
        placed[index] = true;
        taken.push_back(withPlateGap(placedAt(plate.home, at)));
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (placed[index])
            continue;
        places[index] = nearestFreePlace(plates[index], taken);
        placed[index] = true;
        taken.push_back(withPlateGap(placedAt(plates[index].home, places[index])));
    }
    return places;
}
