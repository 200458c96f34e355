#include "bigmap/BigMapPlatePlaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

namespace {

// Rectangles filed by the squares of a coarse grid they meet, so that asking what lies near one rectangle reads
// only its neighbourhood: a crowded map has hundreds of plates, and each asks several times a frame. A rectangle
// beyond the grid is filed in the squares of its edge, which keeps every overlap findable.
class RectBuckets {
public:
    // Empty, on a grid over `area` of at most 96 squares a side.
    void reset(const BigMapRect& area)
    {
        m_left = area.left;
        m_top = area.top;
        m_square = std::max({64.f, (area.right - area.left) / 96, (area.bottom - area.top) / 96});
        m_columns = static_cast<int>((area.right - area.left) / m_square) + 1;
        m_rows = static_cast<int>((area.bottom - area.top) / m_square) + 1;
        m_heads.assign(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), -1);
        m_entries.clear();
        m_rects.clear();
        m_firsts.clear();
    }

    void add(const BigMapRect& r)
    {
        const int index = static_cast<int>(m_rects.size());
        m_rects.push_back(r);
        const Squares squares = squaresOf(r);
        m_firsts.push_back({squares.left, squares.top});
        for (int y = squares.top; y <= squares.bottom; ++y)
            for (int x = squares.left; x <= squares.right; ++x) {
                int& head = m_heads[square(x, y)];
                m_entries.push_back({index, head});
                head = static_cast<int>(m_entries.size()) - 1;
            }
    }

    // Whether `test` holds for one of the rectangles overlapping `r` (each may be asked more than once).
    template <class Test>
    bool anyOverlapping(const BigMapRect& r, Test&& test) const
    {
        const Squares squares = squaresOf(r);
        for (int y = squares.top; y <= squares.bottom; ++y)
            for (int x = squares.left; x <= squares.right; ++x)
                for (int entry = m_heads[square(x, y)]; entry >= 0; entry = m_entries[static_cast<std::size_t>(entry)].next) {
                    const auto index = static_cast<std::size_t>(m_entries[static_cast<std::size_t>(entry)].rect);
                    if (overlapArea(r, m_rects[index]) > 0 && test(index))
                        return true;
                }
        return false;
    }

    // The rectangles overlapping `r`, in the order they were added, into `found`.
    void overlapping(const BigMapRect& r, std::vector<std::size_t>& scratch, std::vector<BigMapRect>& found) const
    {
        scratch.clear();
        const Squares squares = squaresOf(r);
        for (int y = squares.top; y <= squares.bottom; ++y)
            for (int x = squares.left; x <= squares.right; ++x)
                for (int entry = m_heads[square(x, y)]; entry >= 0; entry = m_entries[static_cast<std::size_t>(entry)].next) {
                    const auto index = static_cast<std::size_t>(m_entries[static_cast<std::size_t>(entry)].rect);
                    // Each is taken in the first square it shares with `r`, not again in the others.
                    const First& first = m_firsts[index];
                    if (x == std::max(first.column, squares.left) && y == std::max(first.row, squares.top) &&
                        overlapArea(r, m_rects[index]) > 0)
                        scratch.push_back(index);
                }
        std::sort(scratch.begin(), scratch.end());
        found.clear();
        for (const std::size_t index : scratch)
            found.push_back(m_rects[index]);
    }

private:
    struct Entry {
        int rect, next;
    };
    // The first square a rectangle is filed in.
    struct First {
        int column, row;
    };
    // The squares a rectangle meets, edges included; none (top past bottom) for an empty one, which overlaps nothing.
    struct Squares {
        int left = 0, top = 0, right = -1, bottom = -1;
    };

    Squares squaresOf(const BigMapRect& r) const
    {
        if (!(r.right > r.left && r.bottom > r.top))
            return {};
        const auto column = [&](float x) {
            return std::clamp(static_cast<int>(std::floor((x - m_left) / m_square)), 0, m_columns - 1);
        };
        const auto row = [&](float y) {
            return std::clamp(static_cast<int>(std::floor((y - m_top) / m_square)), 0, m_rows - 1);
        };
        return {column(r.left), row(r.top), column(r.right), row(r.bottom)};
    }
    std::size_t square(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(x);
    }

    float m_left = 0, m_top = 0, m_square = 64;
    int m_columns = 0, m_rows = 0;
    std::vector<int> m_heads;
    std::vector<Entry> m_entries;
    std::vector<BigMapRect> m_rects;
    std::vector<First> m_firsts;
};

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

// The even steps from `first` to `most`, whole numbers each.
struct EvenSteps {
    int first, most, step;

    template <class Each> void forEach(Each&& each) const
    {
        for (int value = first; value <= most; value += step)
            each(static_cast<float>(value));
    }
    bool has(float value) const
    {
        if (!(value >= static_cast<float>(first) && value <= static_cast<float>(most)))
            return false;
        const int whole = static_cast<int>(value);
        return static_cast<float>(whole) == value && (whole - first) % step == 0;
    }
};
constexpr EvenSteps kShifts{-static_cast<int>(kMostShift), static_cast<int>(kMostShift), static_cast<int>(kShiftStep)};
constexpr EvenSteps kRises{0, static_cast<int>(kMostRise), static_cast<int>(kRiseStep)};

// Of the places a covered plate may take, the one where it is hidden least, then the nearest to where it stood,
// then the nearest to its own. Besides the even steps it may stand right against each rectangle within its reach
// (beside it or over it): a march walking into a town's plate has its plate held there, still on the map, rather
// than hopping from step to step.
// A rectangle level with a plate at one height: its sides and the height it shares with the plate.
struct LevelRect {
    float left, right, height;
};

// What nearestFreePlace works in, kept from one plate to the next.
struct PlaceScratch {
    std::vector<std::size_t> indices;
    std::vector<BigMapRect> near;
    std::vector<LevelRect> level;
    std::vector<float> shifts, rises;
    // The plate's sides at each shift, and the area hidden there at the height being weighed.
    std::vector<float> lefts, rights, hidden;
};

// The rectangle a covered plate may reach from its own place.
BigMapRect reachOf(const BigMapRect& home)
{
    return {home.left - kMostShift, home.top - kMostRise, home.right + kMostShift, home.bottom};
}

PlatePlace nearestFreePlace(const MovingPlate& plate, const RectBuckets& taken, PlaceScratch& scratch)
{
    const PlatePlace last = plate.last.value_or(PlatePlace{});
    const BigMapRect& home = plate.home;
    std::vector<BigMapRect>& near = scratch.near;
    taken.overlapping(reachOf(home), scratch.indices, near);
    // At one height only the rectangles level with the plate can hide it, each by the height they share, which
    // no shift changes; the others add nothing to a sum.
    std::vector<LevelRect>& level = scratch.level;
    level.resize(near.size());
    std::size_t levelCount = 0;
    const auto levelWith = [&](float rise) {
        const BigMapRect r = placedAt(home, {0, rise});
        levelCount = 0;
        for (const BigMapRect& other : near) {
            const float h = std::min(r.bottom, other.bottom) - std::max(r.top, other.top);
            level[levelCount] = {other.left, other.right, h};
            levelCount += h > 0;
        }
    };
    // The area hidden at a place of the height last asked.
    const auto hiddenAt = [&](PlatePlace at) {
        const BigMapRect r = placedAt(home, at);
        float area = 0;
        for (std::size_t k = 0; k < levelCount; ++k) {
            const LevelRect& other = level[k];
            if (const float w = std::min(r.right, other.right) - std::max(r.left, other.left); w > 0)
                area += w * other.height;
        }
        return area;
    };
    PlatePlace best = last;
    levelWith(best.rise);
    auto bestRank = std::tuple{hiddenAt(best), distance(best, last), distance(best, {})};
    // Clear where it stood (the others' old places are not asked here): no place is nearer.
    if (std::get<0>(bestRank) == 0)
        return best;

    // Each place is tried once, in the order first asked: where it stood, the even steps, then right against
    // each rectangle near. A place asked again ranks as it did the first time and cannot win then.
    std::vector<float>& shifts = scratch.shifts;
    std::vector<float>& rises = scratch.rises;
    const auto firstAsked = [&](std::vector<float>& values, float stood, const EvenSteps& steps) {
        values.assign(1, stood);
        steps.forEach([&](float value) {
            if (value != stood)
                values.push_back(value);
        });
        return values.size();
    };
    const std::size_t evenShifts = firstAsked(shifts, last.shift, kShifts);
    const std::size_t evenRises = firstAsked(rises, last.rise, kRises);
    const auto addOnce = [](std::vector<float>& values, std::size_t even, float stood, const EvenSteps& steps,
                            float value) {
        if (value == stood || steps.has(value) ||
            std::find(values.begin() + static_cast<std::ptrdiff_t>(even), values.end(), value) != values.end())
            return;
        values.push_back(value);
    };
    for (const BigMapRect& other : near) {
        for (float shift : {other.left - home.right, other.right - home.left})
            if (std::fabs(shift) <= kMostShift)
                addOnce(shifts, evenShifts, last.shift, kShifts, shift);
        if (const float rise = home.bottom - other.top; rise >= 0 && rise <= kMostRise)
            addOnce(rises, evenRises, last.rise, kRises, rise);
    }

    // The sides of the plate at each shift are the same at every height.
    const std::size_t count = shifts.size();
    std::vector<float>& lefts = scratch.lefts;
    std::vector<float>& rights = scratch.rights;
    std::vector<float>& hidden = scratch.hidden;
    lefts.resize(count);
    rights.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const BigMapRect r = placedAt(home, {shifts[k], 0});
        lefts[k] = r.left;
        rights[k] = r.right;
    }
    for (float rise : rises) {
        // The areas of all the shifts at this height, summed rectangle by rectangle in the order of a single
        // place's sum, which gives each the same figure. Where a rectangle misses a place it adds a product of
        // nought, which keeps the loop free of branches: the compiler works four shifts at a time.
        levelWith(rise);
        hidden.assign(count, 0.f);
        for (std::size_t j = 0; j < levelCount; ++j) {
            const LevelRect other = level[j];
            const float* left = lefts.data();
            const float* right = rights.data();
            float* sum = hidden.data();
            for (std::size_t k = 0; k < count; ++k) {
                const float w = std::min(right[k], other.right) - std::max(left[k], other.left);
                sum[k] += (w > 0 ? w : 0.f) * other.height;
            }
        }
        // Most heights have no place as little hidden as the best so far.
        unsigned within = 0;
        for (std::size_t k = 0; k < count; ++k)
            within += !(hidden[k] > std::get<0>(bestRank));
        if (within == 0)
            continue;
        for (std::size_t k = 0; k < count; ++k) {
            const PlatePlace at{shifts[k], rise};
            // Once a clear place is found, only a clear place at least as near to where it stood can beat it.
            if (std::get<0>(bestRank) == 0 && distance(at, last) > std::get<1>(bestRank))
                continue;
            if (hidden[k] > std::get<0>(bestRank))
                continue;
            if (const auto r = std::tuple{hidden[k], distance(at, last), distance(at, {})}; r < bestRank) {
                best = at;
                bestRank = r;
            }
        }
    }
    return best;
}

struct PlacingWork {
    RectBuckets lastRooms, taken;
    std::vector<bool> placed;
    PlaceScratch scratch;
};

} // namespace

std::vector<PlatePlace> placeMovingPlates(const std::vector<BigMapRect>& fixed, const std::vector<MovingPlate>& plates)
{
    const std::size_t count = plates.size();
    // A frame with no plate to place asks nothing of the heap.
    if (count == 0)
        return {};
    // Every rectangle this asks about lies in the towns' plates or within a plate's reach of its own place.
    BigMapRect area{0, 0, 0, 0};
    bool first = true;
    const auto cover = [&](const BigMapRect& r) {
        area = first ? r
                     : BigMapRect{std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
                                  std::max(area.bottom, r.bottom)};
        first = false;
    };
    for (const BigMapRect& r : fixed)
        cover(withPlateGap(r));
    for (const MovingPlate& plate : plates)
        cover(withPlateGap(reachOf(plate.home)));
    // What the placing works in keeps its room from one frame to the next: the big map places its plates every frame.
    thread_local PlacingWork work;
    // Where the others stood, the gap around them included.
    RectBuckets& lastRooms = work.lastRooms;
    lastRooms.reset(area);
    for (const MovingPlate& plate : plates)
        lastRooms.add(plate.last ? withPlateGap(placedAt(plate.home, *plate.last)) : BigMapRect{});
    std::vector<PlatePlace> places(count);
    std::vector<bool>& placed = work.placed;
    placed.assign(count, false);
    RectBuckets& taken = work.taken;
    taken.reset(area);
    for (const BigMapRect& r : fixed)
        taken.add(withPlateGap(r));
    // Clear of the towns, of the plates placed and of where the others still to place stood.
    const auto clearFor = [&](std::size_t index, const BigMapRect& r) {
        if (taken.anyOverlapping(r, [](std::size_t) { return true; }))
            return false;
        return !lastRooms.anyOverlapping(r, [&](std::size_t other) {
            return other != index && !placed[other] && plates[other].last;
        });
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
        taken.add(withPlateGap(placedAt(plate.home, at)));
    }
    for (std::size_t index = 0; index < count; ++index) {
        if (placed[index])
            continue;
        places[index] = nearestFreePlace(plates[index], taken, work.scratch);
        placed[index] = true;
        taken.add(withPlateGap(placedAt(plates[index].home, places[index])));
    }
    return places;
}
