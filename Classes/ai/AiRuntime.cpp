/*
 * Gives AI programs plain C-style services. The sort works on a typed copy of the caller's
 * records, the maths goes to the standard library, and the draws and the month count are passed on
 * to the game generator and the campaign in play. No state is kept here.
 */
#include "ai/AiRuntime.h"

#include "common/GameRandom.h"
#include "world/CampaignInPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Pair {
    unsigned char bytes[kSortPairBytes];
    std::int32_t key() const
    {
        // The record is raw bytes, so the key is copied out with memcpy rather than read through a
        // cast pointer. The other 12 bytes move with it unread.
        std::int32_t k = 0;
        std::memcpy(&k, bytes, sizeof k);
        return k;
    }
};

} // namespace

void aiSortPairs(void* records, int count, int ascending)
{
    if (!records || count <= 1)
        return;
    std::vector<Pair> pairs(static_cast<std::size_t>(count));
    std::memcpy(pairs.data(), records, pairs.size() * sizeof(Pair));
    // Both comparisons are strict, as std::stable_sort requires: with >= two equal keys would each
    // have to come before the other.
    if (ascending)
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.key() < b.key(); });
    else
        std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.key() > b.key(); });
    std::memcpy(records, pairs.data(), pairs.size() * sizeof(Pair));
}

float aiSqrt(float x)
{
    return std::sqrt(x);
}

float aiPow(float base, float exponent)
{
    return std::pow(base, exponent);
}

int aiDistance(int x1, int y1, int x2, int y2)
{
    const auto dy = static_cast<std::uint32_t>(y1) - static_cast<std::uint32_t>(y2);
    const auto dx = static_cast<std::uint32_t>(x1) - static_cast<std::uint32_t>(x2);
    // Unsigned arithmetic may wrap without undefined behaviour, and a sum that comes out negative
    // as a signed value counts as 0. From (0, 0) to (2, 3) the sum is 13 and the result 3.
    const auto sum = static_cast<std::int32_t>(dy * dy + dx * dx);
    return static_cast<int>(std::sqrt(static_cast<double>(sum < 0 ? 0 : sum)));
}

int aiRandomBelow(int n)
{
    return randomBelow(n);
}

int aiRandomRange(int low, int high)
{
    return randomRange(low, high);
}

void aiShuffle(int* values, int count)
{
    if (values && count > 0)
        shuffleInts(values, count);
}

float aiRandomUnit()
{
    return randomUnit();
}

float aiRandomFloatBelow(float x)
{
    return randomFloatBelow(x);
}

float aiRandomFloatRange(float low, float high)
{
    return randomFloatRange(low, high);
}

bool aiChance(float p)
{
    return randomChance(p);
}

int aiMonthsElapsed()
{
    return campaignInPlay().getMonthsElapsed();
}

int aiLog(const char*, ...)
{
    return 0;
}
