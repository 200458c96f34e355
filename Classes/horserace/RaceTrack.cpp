/*
 * Holds the end points of the five lanes and the direction they share. The values depend on each
 * other: each finish is its start plus 20,000 times the direction, as in lane 0, where 574.67 +
 * 20,000 * 0.8715755 = 18006.18. Moving a start, a finish or the direction alone would break
 * distances measured back from the finish.
 */
#include "horserace/RaceTrack.h"

namespace racetrack {
namespace {

const cocos2d::Vec2 kStarts[kLaneCount] = {
    {574.67f, 270.82f}, {500.68f, 358.83f}, {648.68f, 182.82f}, {426.68f, 446.82f}, {722.68f, 94.82f}};
const cocos2d::Vec2 kFinishes[kLaneCount] = {{18006.18f, 10076.04f},
                                             {17932.19f, 10164.05f},
                                             {18080.19f, 9988.04f},
                                             {17858.19f, 10252.04f},
                                             {18154.19f, 9900.04f}};

int checkedLane(int lane)
{
    return lane >= 0 && lane < kLaneCount ? lane : 0;
}

} // namespace

cocos2d::Vec2 laneStart(int lane)
{
    return kStarts[checkedLane(lane)];
}

cocos2d::Vec2 laneFinish(int lane)
{
    return kFinishes[checkedLane(lane)];
}

cocos2d::Vec2 direction()
{
    return {0.8715755f, 0.4902612f};
}

} // namespace racetrack
