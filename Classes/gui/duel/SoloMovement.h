#pragma once

#include <vector>

// Where a duelling general walks in each round: one path per round outcome (0 nothing, 1 down, 2 fled, 3 the
// opponent fled, 4 captured), each for the two ends of the stage (table side 0 starts at the left start point,
// table side 1 at the right one). Frames count in the animation's 26 a second.
struct SoloKeyframe {
    int x = 0;
    int y = 0;
    int frame = 0;
};

struct SoloPathPoint {
    int frame;
    float x;
    float y;
};

// The path of outcome k from table side t; empty for an outcome outside 0..4 or a side other than 0 and 1.
const std::vector<SoloPathPoint>& soloPath(int outcome, int tableSide);

// The keyframes of a whole duel from the round outcomes, starting on table side startSide: positions truncated
// toward zero, frames running on from path to path (the last keyframe of a path and the first of the next share
// a frame); the side switches after every round, as the general then stands at the other end. Returns the total.
int buildSoloMovement(const std::vector<int>& outcomes, int startSide, std::vector<SoloKeyframe>& out);
