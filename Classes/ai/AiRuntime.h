#pragma once

#include <cstddef>

// The AI interface's run-time services: what a small C program would take from its run time. Every random
// service draws from the game's one generator in call order, so an AI program's draws replay with a seed.

inline constexpr std::size_t kSortPairBytes = 16;
// Sorts count 16-byte records in place by their first signed 32-bit integer, ascending when the flag is
// non-zero, else descending. Records with equal keys keep their order, so a seeded game replays in any build.
void aiSortPairs(void* records, int count, int ascending);

float aiSqrt(float x);
float aiPow(float base, float exponent);
// The integer part of the distance between two points (squares summed in 32-bit integers, wrapping).
int aiDistance(int x1, int y1, int x2, int y2);

int aiRandomBelow(int n);
int aiRandomRange(int low, int high);
void aiShuffle(int* values, int count);
float aiRandomUnit();
float aiRandomFloatBelow(float x);
float aiRandomFloatRange(float low, float high);
bool aiChance(float p);

int aiMonthsElapsed();
// The native build's debug print: nothing, 0.
int aiLog(const char* format, ...);
