#pragma once

#include "math/Vec2.h"

// The race track: five parallel lanes of 20,000 track units in the track node's coordinates. Lane 0, the
// player's, is the middle one; lanes 1 and 3 lie above-left of it, 2 and 4 below-right.
namespace racetrack {

inline constexpr int kLaneCount = 5;
// 10,000 speed points move a rider this many track units per second.
inline constexpr float kUnitsPerSpeedPoint = 20.0f / 10000.0f;

// Lanes outside 0..4 read as lane 0.
cocos2d::Vec2 laneStart(int lane);
cocos2d::Vec2 laneFinish(int lane);
// The unit vector from every start point toward its finish point.
cocos2d::Vec2 direction();

} // namespace racetrack
