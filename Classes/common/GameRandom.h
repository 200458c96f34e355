#pragma once

#include <cstdint>

// The game's one random generator: a process-wide linear congruential generator (x 1103515245 + 12345) with a
// 15-bit output. Every draw that can change the game goes through it, so a game seeded with the same value
// replays the same decisions. A fixed seed, while set, freezes the output (the battle code advances it
// explicitly for its deterministic steps).

// state = seed x 1103515245 + 12345.
void seedRandom(int seed);
// Fixed seed = 0 (off) when v is 0, else v x 1103515245 + 12345.
void setFixedRandomSeed(int v);
// Steps the fixed seed once when it is set (it may reach 0 and so turn itself off).
void advanceFixedRandomSeed();

// The generator state (1 before any seeding) and the fixed seed, for replays and checks.
std::uint32_t randomState();
void setRandomState(std::uint32_t state);
int fixedRandomSeed();

int randomRaw();                          // 0..32767
// Moves the generator on as n draws would, their values unused (no move while a fixed seed is set).
void skipRandomDraws(int n);
int randomBelow(int n);                   // 0 when n is 0 (no draw); else v mod |n|
int randomRange(int a, int b);            // a when a == b (no draw); else a + v mod (b - a)
int randomBelow10000();                   // v mod 10000
bool randomPercent(int p);                // v mod 100 <= p
bool randomChance(float p);               // p > v / 32768
float randomUnit();                       // v / 32768, in [0, 1)
float randomFloatBelow(float x);          // v / 32768 x x
float randomFloatRange(float a, float b); // (b - a) x v / 32768 + a
void shuffleInts(int* values, int n);
// An index drawn by the integer weights: the first whose running sum exceeds a draw below their total (one
// draw, randomRange from 0), else the last index; 0 without weights.
int weightedRandomIndex(const int* weights, int count);
// The same shuffle as shuffleInts for any element type, so every order that decides something replays.
template <class T> void shuffleWithGameRandom(T* values, int n)
{
    for (int k = 0; k < n; ++k) {
        const int j = randomBelow(k + 1);
        if (j != k) {
            T held = values[j];
            values[j] = values[k];
            values[k] = held;
        }
    }
}

// Cosmetic draws (weather, effects) that must never change the game: the separate runtime generator.
int crtRandomBelow(int n);
float crtRandomFloatRange(float a, float b);
