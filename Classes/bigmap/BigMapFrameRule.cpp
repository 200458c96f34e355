#include "bigmap/BigMapFrameRule.h"

#include "common/SpriteRes.h"
#include "game/CWork.h"

#include <cmath>

void bigMapFacingAction(int facing, int& action, int& row)
{
    static const int kAction[8] = {11, 10, 11, 10, 11, 10, 11, 10};
    static const int kRow[8] = {3, 0, 0, 1, 1, 2, 2, 3};
    const int f = ((facing % 8) + 8) % 8;
    action = kAction[f];
    row = kRow[f];
}

int bigMapSpeedFactor(int speedStep)
{
    return speedStep >= 3 ? 3 : speedStep == 2 ? 2 : 1;
}

BigMapFrameQuad buildBigMapFrameQuad(const CSpriteRes& list, int facing, int state, float& clock, float x, float y,
                                     float dt, int speedFactor, bool inCityBody)
{
    BigMapFrameQuad quad;
    bigMapFacingAction(facing, quad.action, quad.row);
    if (list.fightPoses && state == 2)
        quad.action += 2;
    const SpriteAction* action = list.action(quad.action);
    const SpriteSequence* seq = list.sequence(quad.action, quad.row);
    if (!action || !seq || seq->frames.empty())
        return quad;
    const int n = static_cast<int>(seq->frames.size());
    // The wrap is before the last frame, so a sequence of n frames shows n - 1 of them; with one frame
    // there is nothing to wrap by and the clock stays at 0.
    if (n < 2) {
        clock = 0;
    } else {
        const float next =
            std::fmod(static_cast<float>(speedFactor) * action->speed * dt + clock, static_cast<float>(n - 1));
        clock = std::isfinite(next) && next >= 0 ? next : 0;
    }
    quad.frame = static_cast<int>(clock);
    if (quad.frame < 0 || quad.frame >= n)
        quad.frame = 0;
    const SpriteFrame& f = seq->frames[static_cast<std::size_t>(quad.frame)];
    const float ix = std::trunc(x), iy = std::trunc(y);
    if (list.version > 3)
        quad.at = {ix - f.x, iy - f.y, ix + f.w, iy + f.h};
    else
        quad.at = {ix - seq->anchorx, iy - seq->anchory, ix + seq->width - seq->anchorx,
                   iy + seq->height - seq->anchory};
    quad.tex = {f.l, f.t, f.r, f.b};
    quad.alpha = inCityBody ? 0.7f : 1.f;
    quad.texture = f.texture;
    quad.drawn = true;
    return quad;
}

BigMapFrameQuad buildBigMapFrameQuad(const CSpriteRes& list, CWork& work, float dt, int speedFactor, bool inCityBody)
{
    return buildBigMapFrameQuad(list, work.facing, work.state, work.animFrame, work.curposx, work.curposy, dt,
                                speedFactor, inCityBody);
}
