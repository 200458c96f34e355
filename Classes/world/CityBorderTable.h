#pragma once

// The border segments of each city on the world map: a segment between two cities is listed by both, one on
// the edge of the land by its one city. The camps' territories and the outlines of groups of cities are drawn
// from them.
namespace cityborders {

constexpr int kMaxSegmentsPerCity = 10;
constexpr int kSegmentCount = 136;

// The city's segments, ended by -1; an empty row (just -1) for a city without segments or outside the table.
const int* segmentsOf(int cityId);

} // namespace cityborders
