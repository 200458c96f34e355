/*
 * Steers the game generator by running its linear step backwards. A state with the wanted output
 * is chosen and the state before it is installed, so the next draw steps onto it.
 */
#include "ScriptedDraws.h"

#include "common/GameRandom.h"

#include <cstdint>

namespace {

constexpr std::uint32_t kMultiplier = 1103515245u;
constexpr std::uint32_t kIncrement = 12345u;

std::uint32_t inverseOfMultiplier()
{
    // The multiplier is odd, so it has an inverse modulo 2^32 and is its own inverse in the low
    // three bits. The correct bits grow 3, 6, 12, 24, 48, which covers all 32.
    std::uint32_t inverse = kMultiplier; // Newton's iteration doubles the correct low bits each round
    for (int i = 0; i < 5; ++i)
        inverse *= 2u - kMultiplier * inverse;
    return inverse;
}

// The state before the one that holds x.
std::uint32_t previousState(std::uint32_t x)
{
    return (x - kIncrement) * inverseOfMultiplier();
}

int output(std::uint32_t state)
{
    return static_cast<int>((state >> 16) & 0x7FFF);
}

} // namespace

bool scriptDraws(const std::vector<std::function<bool(int)>>& tests)
{
    if (tests.empty())
        return true;
    for (std::uint32_t v = 0; v < 32768; ++v) {
        if (!tests[0](static_cast<int>(v)))
            continue;
        for (std::uint32_t rest = 0; rest < (1u << 17); ++rest) {
            // `v` fills bits 16 to 30, the ones `output` reads. `rest` runs through the other 17
            // bits, which don't change this draw but do change the later ones.
            const std::uint32_t first = ((rest >> 16) << 31) | (v << 16) | (rest & 0xFFFFu);
            std::uint32_t x = first;
            bool all = true;
            for (std::size_t k = 1; k < tests.size() && all; ++k) {
                x = x * kMultiplier + kIncrement;
                all = tests[k](output(x));
            }
            if (all) {
                setRandomState(previousState(first));
                return true;
            }
        }
    }
    return false;
}

void freezeDraws(int v)
{
    // setFixedRandomSeed steps its argument once; the draw is the stepped value / 65536.
    setFixedRandomSeed(static_cast<int>(previousState((static_cast<std::uint32_t>(v) << 16) | 1u)));
}

void releaseDraws()
{
    setFixedRandomSeed(0);
}
