#include "common/GameRandom.h"

#include "platform/Platform.h"

#include <cstdlib>
#include <iterator>
#include <utility>

namespace {

constexpr std::uint32_t kMultiplier = 1103515245u;
constexpr std::uint32_t kIncrement = 12345u;

std::uint32_t s_state = 1;
std::int32_t s_fixedSeed = 0;

std::uint32_t nextState(std::uint32_t x)
{
    return x * kMultiplier + kIncrement;
}

// The 15-bit value behind every draw.
int draw()
{
    if (s_fixedSeed != 0) {
        return (s_fixedSeed / 65536) & 0x7FFF;
    }
    s_state = nextState(s_state);
    return static_cast<int>((s_state >> 16) & 0x7FFF);
}

// v mod n for a non-negative v, with a negative n acting like |n|; 64-bit so that INT_MIN stays defined.
int modulo(int v, long long n)
{
    if (n < 0) {
        n = -n;
    }
    return static_cast<int>(v % n);
}

// v mod places for a draw v (0..32767) and places from 1 up. A division is slow on the short lists the rules
// shuffle all the time (six army slots), so for up to eight places the quotient comes of a multiplication by
// m = floor(2^32 / places) + 1 instead: m x places - 2^32 is at most places and v is below 2^15, so v x m / 2^32
// exceeds v / places by less than 1 / places and keeps its whole part; the remainder is exact.
int placeOf(int v, int places)
{
    static constexpr std::uint64_t kReciprocals[] = {
        0,
        (1ull << 32) / 1 + 1,
        (1ull << 32) / 2 + 1,
        (1ull << 32) / 3 + 1,
        (1ull << 32) / 4 + 1,
        (1ull << 32) / 5 + 1,
        (1ull << 32) / 6 + 1,
        (1ull << 32) / 7 + 1,
        (1ull << 32) / 8 + 1,
    };
    if (places >= static_cast<int>(std::size(kReciprocals)))
        return v % places;
    const auto quotient = static_cast<int>((static_cast<std::uint64_t>(v) * kReciprocals[places]) >> 32);
    return v - quotient * places;
}

} // namespace

void seedRandom(int seed)
{
    s_state = nextState(static_cast<std::uint32_t>(seed));
}

void setFixedRandomSeed(int v)
{
    s_fixedSeed = v == 0 ? 0 : static_cast<std::int32_t>(nextState(static_cast<std::uint32_t>(v)));
}

void advanceFixedRandomSeed()
{
    if (s_fixedSeed != 0) {
        s_fixedSeed = static_cast<std::int32_t>(nextState(static_cast<std::uint32_t>(s_fixedSeed)));
    }
}

std::uint32_t randomState()
{
    return s_state;
}

void setRandomState(std::uint32_t state)
{
    s_state = state;
}

int fixedRandomSeed()
{
    return s_fixedSeed;
}

int randomRaw()
{
    return draw();
}

void skipRandomDraws(int n)
{
    for (int k = 0; k < n; ++k)
        draw();
}

int randomBelow(int n)
{
    if (n == 0) {
        return 0;
    }
    return modulo(draw(), n);
}

int randomRange(int a, int b)
{
    if (a == b) {
        return a;
    }
    // Computed wide so that a range near the int limits wraps instead of overflowing.
    return static_cast<int>(static_cast<long long>(a) + modulo(draw(), static_cast<long long>(b) - a));
}

int randomBelow10000()
{
    return draw() % 10000;
}

bool randomPercent(int p)
{
    return draw() % 100 <= p;
}

bool randomChance(float p)
{
    return p > static_cast<float>(draw()) / 32768.0f;
}

float randomUnit()
{
    return static_cast<float>(draw()) / 32768.0f;
}

float randomFloatBelow(float x)
{
    return static_cast<float>(draw()) / 32768.0f * x;
}

float randomFloatRange(float a, float b)
{
    return (b - a) * (static_cast<float>(draw()) / 32768.0f) + a;
}

void shuffleInts(int* values, int n)
{
    // A place swapped with itself stays as it is: no test of j against k, which the draws make a coin toss
    // for the processor to guess.
    for (int k = 0; k < n; ++k) {
        const int j = placeOf(draw(), k + 1);
        const int held = values[j];
        values[j] = values[k];
        values[k] = held;
    }
}

int crtRandomBelow(int n)
{
    if (n == 0) {
        return 0;
    }
    return modulo(platform::crtRand(), n);
}

float crtRandomFloatRange(float a, float b)
{
    return static_cast<float>(platform::crtRand()) / 32768.0f * (b - a) + a;
}

int weightedRandomIndex(const int* weights, int count)
{
    if (weights == nullptr || count <= 0)
        return 0;
    int total = 0;
    for (int k = 0; k < count; ++k)
        total += weights[k];
    const int drawn = randomRange(0, total);
    int sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += weights[k];
        if (sum > drawn)
            return k;
    }
    return count - 1;
}
