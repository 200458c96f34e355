#pragma once

namespace cocos2d {
class Node;
} // namespace cocos2d

// A box that closes by itself leaves a see-through catch over the window where it stood, in its place among the
// layer's children, for a moment: a press given then was aimed at the box and does nothing, instead of acting on
// what the box covered.
void catchLatePresses(cocos2d::Node* box);

// How long the catch stays: a hand already moving to press cannot hold back sooner.
inline constexpr float kLatePressSeconds = 0.4f;
// The catch's name among the layer's children.
inline constexpr const char* kLatePressCatchName = "latePressCatch";
