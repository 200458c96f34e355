#pragma once

#include "common/AnchoredAnimation.h"

#include <string>
#include <vector>

namespace cocos2d {
class Animation;
class FiniteTimeAction;
class Sprite;
} // namespace cocos2d

// Race pictures play at 26 frames a second.
inline constexpr float kRaceFrameDelay = 1.0f / 26.0f;

// The number of entries of the "frames" dictionary of a property list; 0 when the file or the key is missing.
int countPlistFrames(const std::string& plistPath);

// The frame names pattern % (name, i) for i from 0 to count - 1, every one anchored at anchor. The pattern is
// one of the game's own, with one %s and one integer conversion.
std::vector<AnchoredFrame> numberedFrames(const char* pattern, const std::string& name, int count,
                                          const cocos2d::Vec2& anchor);

// Runs the animation on the sprite: without end when loop is set, else once and then done (may be null). An
// animation without frames shows nothing new and runs done alone.
void runRaceAnimation(cocos2d::Sprite* sprite, cocos2d::Animation* animation, bool loop,
                      cocos2d::FiniteTimeAction* done);
