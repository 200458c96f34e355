#pragma once

// The part of the big map in view, in map pixels (y downwards): x0 left, y0 the upper edge (the smaller y),
// x1 right, y1 the lower edge. The drawer recomputes it at the start of every map update; every layer culls
// against it.
struct BigMapViewRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

BigMapViewRect& bigMapViewRect();

// Whether the rectangle overlaps the view; touching edges count.
bool isRectInBigMapView(float x0, float y0, float x1, float y1);

// The map's size in pixels and its grid: a world cell is 36 pixels and cell (c, r) is centred at (36 c, 36 r).
inline constexpr float kBigMapWidth = 11520.f;
inline constexpr float kBigMapHeight = 6480.f;
inline constexpr float kBigMapCell = 36.f;

// The part of the map the world's land takes: its road grid, a cell each 36 pixels, within the full map. A
// world smaller than the full map is shown, scrolled and overviewed on the minimap over its own land only,
// not over the empty sea around it; without a grid the full map.
float bigMapLandWidth();
float bigMapLandHeight();
