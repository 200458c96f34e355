#pragma once

#include "bigmap/BigMapQuads.h"

#include <optional>
#include <vector>

// Where the plate of a general on the move stands from its own place over him: `shift` map units to the right,
// `rise` upwards.
struct PlatePlace {
    float shift = 0, rise = 0;
    bool operator==(const PlatePlace&) const = default;
};

// The area of `r` the others cover, counted once for each.
inline float hiddenArea(const BigMapRect& r, const std::vector<BigMapRect>& others)
{
    float area = 0;
    for (const BigMapRect& other : others)
        area += overlapArea(r, other);
    return area;
}

// The rectangle `home` moved to the place.
inline BigMapRect placedAt(const BigMapRect& home, PlatePlace at)
{
    return {home.left + at.shift, home.top - at.rise, home.right + at.shift, home.bottom - at.rise};
}

// A plate to place this frame: what it takes at its own place, and where it stood the frame before (nothing for one
// just come into view, which makes way for those already shown).
struct MovingPlate {
    BigMapRect home;
    std::optional<PlatePlace> last;
};

// The least room kept between two plates, so that they read as two.
constexpr float kMovingPlateGap = 4.f;

inline BigMapRect withPlateGap(const BigMapRect& r)
{
    return {r.left - kMovingPlateGap, r.top - kMovingPlateGap, r.right + kMovingPlateGap, r.bottom + kMovingPlateGap};
}

// How far a plate goes in one frame on its way back to its own place once nothing holds it aside.
constexpr float kPlateGlideStep = 4.f;

// Where each plate stands this frame, a little apart from the fixed rectangles (the towns' plates) and from each
// other. A plate that can stay where it stood stays there, or goes a glide step back towards its own place when
// that is clear too: a march passing a town keeps its plate steady instead of leaping back as soon as the town is
// behind. Only a plate that something now covers moves at once, to the clear place nearest the one it had (above
// or to either side), or where it is hidden least.
std::vector<PlatePlace> placeMovingPlates(const std::vector<BigMapRect>& fixed, const std::vector<MovingPlate>& plates);
