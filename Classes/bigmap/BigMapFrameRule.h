#pragma once

#include "bigmap/BigMapQuads.h"

class CEffectTexture;
class CSpriteRes;
class CWork;

// The frame of a general's animation on the big map, as the quad to draw.
struct BigMapFrameQuad {
    bool drawn = false; // false when the sequence has no frames
    int action = 0, row = 0, frame = 0;
    BigMapRect at;  // map pixels
    BigMapRect tex; // texture coordinates
    float alpha = 1;
    CEffectTexture* texture = nullptr;
};

// The walking action (10 or 11) and row of a facing, 0..7, taken modulo 8.
void bigMapFacingAction(int facing, int& action, int& row);
// The animation speed factor of the speed step 0..3.
int bigMapSpeedFactor(int speedStep);

// One general's frame: the facing picks action and row, an engaged work (state 2) with a list of fight poses
// fights instead, the clock advances by speed factor x the action's speed x dt and wraps before the
// sequence's last frame (a sequence of one frame keeps the clock at 0), and the quad stands on (x, y). The
// quad is half transparent when the point lies in a city's body area.
BigMapFrameQuad buildBigMapFrameQuad(const CSpriteRes& list, int facing, int state, float& clock, float x, float y,
                                     float dt, int speedFactor, bool inCityBody);
// The clock of a sequence of n frames after an advance: the wrap is before the last frame, so n frames show
// n - 1 of them; one frame (or none) keeps the clock at 0, and a result that is not a number becomes 0.
float bigMapWrapClock(float clock, float advance, int frames);
// An animated mark (a fight, a disaster): row 0 of the action, the clock advanced by the action's speed x dt
// with no game-speed factor, the sequence's box around (x, y); not drawn when the sequence has no frames.
BigMapFrameQuad buildBigMapMarkQuad(const CSpriteRes& list, int actionId, float& clock, float x, float y, float dt);
// The same for a work: its facing, state, clock and position.
BigMapFrameQuad buildBigMapFrameQuad(const CSpriteRes& list, CWork& work, float dt, int speedFactor, bool inCityBody);
