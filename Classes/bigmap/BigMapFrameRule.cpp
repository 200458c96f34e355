/*
 * Picks the sprite frame for a general or a mark on the big map and lays its box around a map
 * point. Both builders look up a sequence, advance the caller's clock in place, turn it into a
 * frame index and fill the quad, so building a quad twice advances its animation twice. A missing
 * sequence leaves the clock untouched.
 */
#include "bigmap/BigMapFrameRule.h"

#include "common/SpriteRes.h"
#include "general/CWork.h"

#include <algorithm>
#include <cmath>

void bigMapFacingAction(int facing, int& action, int& row)
{
    static const int kAction[8] = {11, 10, 11, 10, 11, 10, 11, 10};
    static const int kRow[8] = {3, 0, 0, 1, 1, 2, 2, 3};
    // The remainder keeps its sign in C++, hence the added 8: facing -3 becomes 5, which gives
    // action 10 and row 2.
    const int f = ((facing % 8) + 8) % 8;
    action = kAction[f];
    row = kRow[f];
}

int bigMapSpeedFactor(int speedStep)
{
    return speedStep >= 3 ? 3 : speedStep == 2 ? 2 : 1;
}

float bigMapWrapClock(float clock, float advance, int frames)
{
    if (frames < 2)
        return 0;
    // With 5 frames the divisor is 4, so a clock of 3.8 advanced by 0.5 wraps to 0.3. A single
    // frame would make the divisor 0.
    const float next = std::fmod(advance + clock, static_cast<float>(frames - 1));
    return std::isfinite(next) && next >= 0 ? next : 0;
}

BigMapFrameQuad buildBigMapMarkQuad(const CSpriteRes& list, int actionId, float& clock, float x, float y, float dt)
{
    BigMapFrameQuad quad;
    quad.action = actionId;
    const CSpriteAction* action = list.action(actionId);
    const CSpriteSequenceRes* seq = list.sequence(actionId, 0);
    if (!action || !seq || seq->frames.empty())
        return quad;
    const int n = static_cast<int>(seq->frames.size());
    clock = bigMapWrapClock(clock, action->speed * dt, n);
    quad.frame = std::min(n - 1, std::max(0, static_cast<int>(clock)));
    const SpriteFrame& f = seq->frames[static_cast<std::size_t>(quad.frame)];
    quad.at = {x - seq->anchorX, y - seq->anchorY, x + seq->width - seq->anchorX, y + seq->height - seq->anchorY};
    quad.tex = {f.l, f.t, f.r, f.b};
    quad.texture = f.texture;
    quad.drawn = true;
    return quad;
}

BigMapFrameQuad buildBigMapFrameQuad(const CSpriteRes& list, int facing, int state, float& clock, float x, float y,
                                     float dt, int speedFactor, bool inCityBody)
{
    BigMapFrameQuad quad;
    bigMapFacingAction(facing, quad.action, quad.row);
    // Fight poses lie two actions above the walking ones: 10 and 11 become 12 and 13, in the same
    // row.
    if (list.fightPoses && state == 2)
        quad.action += 2;
    const CSpriteAction* action = list.action(quad.action);
    const CSpriteSequenceRes* seq = list.sequence(quad.action, quad.row);
    if (!action || !seq || seq->frames.empty())
        return quad;
    const int n = static_cast<int>(seq->frames.size());
    clock = bigMapWrapClock(clock, static_cast<float>(speedFactor) * action->speed * dt, n);
    quad.frame = static_cast<int>(clock);
    if (quad.frame < 0 || quad.frame >= n)
        quad.frame = 0;
    const SpriteFrame& f = seq->frames[static_cast<std::size_t>(quad.frame)];
    const float ix = std::trunc(x), iy = std::trunc(y);
    // Above version 3 each frame has its own box, with w and h measured from the point: x 100, f.x
    // 20 and f.w 30 span 80 to 130.
    if (list.version > 3)
        quad.at = {ix - f.x, iy - f.y, ix + f.w, iy + f.h};
    else
        quad.at = {ix - seq->anchorX, iy - seq->anchorY, ix + seq->width - seq->anchorX,
                   iy + seq->height - seq->anchorY};
    quad.tex = {f.l, f.t, f.r, f.b};
    quad.alpha = inCityBody ? 0.7f : 1.f;
    quad.texture = f.texture;
    quad.drawn = true;
    return quad;
}

BigMapFrameQuad buildBigMapFrameQuad(const CSpriteRes& list, CWork& work, float dt, int speedFactor, bool inCityBody)
{
    return buildBigMapFrameQuad(list, work.getFacing(), work.state, work.animFrame, work.curposx, work.curposy, dt,
                                speedFactor, inCityBody);
}
