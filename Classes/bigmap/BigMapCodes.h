#pragma once

// Codes several big-map files read off the works they draw and order, and the size of the map's road cells.
namespace bigmapcode {

// A work's type: a transport of goods.
inline constexpr int kTransportWork = 11;
// A work's state: fighting where it stands; on its way home.
inline constexpr int kEngaged = 2;
inline constexpr int kReturning = 3;
// Map points per road cell, on both axes.
inline constexpr int kCellSize = 36;

} // namespace bigmapcode
