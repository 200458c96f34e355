#pragma once

// The random draws of the duel rules. An online duel is replayed on both machines from one seed, so every draw
// of the rules goes through this interface in a fixed order; the game's implementation forwards each draw to the
// one game generator, and a test double can log or script them.
class DuelDraws {
public:
    virtual ~DuelDraws() = default;
    virtual int randomRange(int a, int b) = 0;            // [a, b), a when a == b
    virtual int randomBelow(int n) = 0;                   // [0, n), 0 when n == 0
    virtual float randomUnit() = 0;                       // [0, 1)
    virtual float randomFloatRange(float a, float b) = 0; // [a, b)
};

// The draws of the game generator (common/GameRandom).
DuelDraws& gameDuelDraws();
