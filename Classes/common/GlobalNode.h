#pragma once

#include <cstdint>

#include "2d/CCNode.h"

// The game clock's arithmetic: frame times summed as a 32-bit float within the current second (so short runs
// truncate exactly as a float total would: 60 frames of 1/60 s give 999 ms), whole seconds carried in a 64-bit
// count so the clock neither stops advancing nor overflows on a long run.
class CGameClock {
public:
    void advance(float dt);
    int64_t milliseconds() const { return m_milliseconds; }

private:
    float m_secondFraction = 0.f;
    int64_t m_wholeSeconds = 0;
    int64_t m_milliseconds = 0;
};

// The persistent node that advances the game clock with the scheduler's per-frame update. It belongs to no
// scene; one exists for the whole run.
class CGlobalNode : public cocos2d::Node {
public:
    // Creates the node on the first call and starts its update.
    static CGlobalNode* getInstance();

    bool init() override;
    void update(float dt) override;

private:
    CGlobalNode() = default;
};

// Whole milliseconds of game clock since the global node was created.
int64_t elapsedMilliseconds();
