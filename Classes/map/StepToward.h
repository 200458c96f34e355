#pragma once

// The straight leg from a point toward another, as the walks and flights on the battle map move along it:
// the squared distance left (the leg is over once it no longer shrinks) and the unit direction.

#include <cmath>

struct TStepToward {
    float distSq = 0;
    float dirX = 0;
    float dirY = 0;
};

inline TStepToward StepToward(float fromX, float fromY, float toX, float toY)
{
    const float dx = toX - fromX;
    const float dy = toY - fromY;
    TStepToward leg;
    leg.distSq = dx * dx + dy * dy;
    const float length = std::sqrt(leg.distSq);
    leg.dirX = length > 0 ? dx / length : 0.0f;
    leg.dirY = length > 0 ? dy / length : 0.0f;
    return leg;
}
