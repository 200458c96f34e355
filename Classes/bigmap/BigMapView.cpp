/*
 * Derives the land's size from the road grid and holds the one view rectangle that the overlap
 * test reads.
 */
#include "bigmap/BigMapView.h"

#include "world/CWorldRoad.h"

#include <algorithm>
#include <cmath>

namespace {

float landExtent(int cells, float full)
{
    // 100 cells give 3600 pixels; 400 across would give 14400 and are held to 11520.
    return cells > 0 ? std::min(full, static_cast<float>(cells) * kBigMapCell) : full;
}

} // namespace

float bigMapLandWidth()
{
    return landExtent(CWorldRoad::getInstance()->width(), kBigMapWidth);
}

float bigMapLandHeight()
{
    return landExtent(CWorldRoad::getInstance()->height(), kBigMapHeight);
}

BigMapViewRect& bigMapViewRect()
{
    static BigMapViewRect rect;
    return rect;
}

bool isRectInBigMapView(float x0, float y0, float x1, float y1)
{
    // Centres closer than the half extents together, compared doubled so that nothing is divided.
    const BigMapViewRect& v = bigMapViewRect();
    // With a view of 0..100, a span of 90..120 passes as 110 <= 130, and 100..120 just touches as
    // 120 <= 120.
    return std::fabs(x0 + x1 - v.x0 - v.x1) <= std::fabs(v.x0 - v.x1) + std::fabs(x0 - x1) &&
           std::fabs(y0 + y1 - v.y0 - v.y1) <= std::fabs(v.y0 - v.y1) + std::fabs(y0 - y1);
}
