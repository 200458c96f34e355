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
    // A grid over `area` of at most 96 squares a side.
    explicit RectBuckets(const BigMapRect& area)
        : m_left(area.left), m_top(area.top),
          m_square(std::max({64.f, (area.right - area.left) / 96, (area.bottom - area.top) / 96})),
          m_columns(static_cast<int>((area.right - area.left) / m_square) + 1),
          m_rows(static_cast<int>((area.bottom - area.top) / m_square) + 1),
          m_heads(static_cast<std::size_t>(m_columns) * static_cast<std::size_t>(m_rows), -1)
    {
    }

    void add(const BigMapRect& r)
    {
        const int index = static_cast<int>(m_rects.size());
        m_rects.push_back(r);
        const Squares squares = squaresOf(r);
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
        anyOverlapping(r, [&](std::size_t index) {
            scratch.push_back(index);
            return false;
        });
        std::sort(scratch.begin(), scratch.end());
        scratch.erase(std::unique(scratch.begin(), scratch.end()), scratch.end());
        found.clear();
        for (const std::size_t index : scratch)
            found.push_back(m_rects[index]);
    }

private:
    struct Entry {
        int rect, next;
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

    float m_left, m_top, m_square;
    int m_columns, m_rows;
    std::vector<int> m_heads;
    std::vector<Entry> m_entries;
    std::vector<BigMapRect> m_rects;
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
    std::vector<std::pair<float, std::size_t>> order;
    std::vector<bool> again;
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
    const auto levelWith = [&](float rise) {
        const BigMapRect r = placedAt(home, {0, rise});
        level.clear();
        for (const BigMapRect& other : near)
            if (const float h = std::min(r.bottom, other.bottom) - std::max(r.top, other.top); h > 0)
                level.push_back({other.left, other.right, h});
    };
    // The area hidden at a place of the height last asked, given up (and more than `most` then) once over it.
    const auto hiddenAt = [&](PlatePlace at, float most) {
        const BigMapRect r = placedAt(home, at);
        float area = 0;
        for (const LevelRect& other : level)
            if (const float w = std::min(r.right, other.right) - std::max(r.left, other.left); w > 0)
                if ((area += w * other.height) > most)
                    return area;
        return area;
    };
    constexpr float kWhole = std::numeric_limits<float>::infinity();
    const auto rank = [&](PlatePlace at) {
        return std::tuple{hiddenAt(at, kWhole), distance(at, last), distance(at, {})};
    };
    PlatePlace best = last;
    levelWith(best.rise);
    auto bestRank = rank(best);
    // Clear where it stood (the others' old places are not asked here): no place is nearer.
    if (std::get<0>(bestRank) == 0)
        return best;

    std::vector<float>& shifts = scratch.shifts;
    std::vector<float>& rises = scratch.rises;
    shifts.assign(1, last.shift);
    rises.assign(1, last.rise);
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
    // A place asked again ranks as it did the first time and cannot win then: each is asked once.
    std::vector<std::pair<float, std::size_t>>& order = scratch.order;
    std::vector<bool>& again = scratch.again;
    const auto firstOfEach = [&](std::vector<float>& values) {
        order.clear();
        for (std::size_t k = 0; k < values.size(); ++k)
            order.emplace_back(values[k], k);
        std::sort(order.begin(), order.end());
        // Of each run of equal values the first asked stays: mark the others, then close the gaps in order.
        again.assign(values.size(), false);
        for (std::size_t k = 1; k < order.size(); ++k)
            if (order[k].first == order[k - 1].first)
                again[order[k].second] = true;
        std::size_t kept = 0;
        for (std::size_t k = 0; k < values.size(); ++k)
            if (!again[k])
                values[kept++] = values[k];
        values.resize(kept);
    };
    firstOfEach(shifts);
    firstOfEach(rises);

    // A place already hidden more than the best one cannot rank better: its sum is given up as soon as it is
    // over (adding areas never makes a sum smaller), which is most places once a clear one is found.
    for (float rise : rises) {
        levelWith(rise);
        for (float shift : shifts) {
            const PlatePlace at{shift, rise};
            // Once a clear place is found, only a clear place at least as near to where it stood can beat it.
            if (std::get<0>(bestRank) == 0 && distance(at, last) > std::get<1>(bestRank))
                continue;
            if (hiddenAt(at, std::get<0>(bestRank)) > std::get<0>(bestRank))
                continue;
            if (const auto r = rank(at); r < bestRank) {
                best = at;
                bestRank = r;
            }
        }
    }
    return best;
}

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
    // Where the others stood, the gap around them included.
    RectBuckets lastRooms(area);
    for (const MovingPlate& plate : plates)
        lastRooms.add(plate.last ? withPlateGap(placedAt(plate.home, *plate.last)) : BigMapRect{});
    std::vector<PlatePlace> places(count);
    std::vector<bool> placed(count, false);
    RectBuckets taken(area);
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
    PlaceScratch scratch;
    for (std::size_t index = 0; index < count; ++index) {
        if (placed[index])
            continue;
        places[index] = nearestFreePlace(plates[index], taken, scratch);
        placed[index] = true;
        taken.add(withPlateGap(placedAt(plates[index].home, places[index])));
    }
    return places;
}
