#pragma once

#include "math/Vec2.h"

#include <string>
#include <vector>

namespace cocos2d {
class Animation;
}

// One frame of an action picture sequence: the frame-cache name and the anchor point the sprite takes on
// while the frame shows (unit coordinates of the frame).
struct AnchoredFrame {
    std::string name;
    cocos2d::Vec2 anchor;
};

// An animation of the cache's frames, delay seconds apart. Each is a copy carrying its anchor, so the cached
// frame (or the shared stand-by frame that answers for a missing picture) stays as it is. A name the cache
// cannot answer at all is left out.
cocos2d::Animation* makeAnchoredAnimation(const std::vector<AnchoredFrame>& frames, float delay);
