#pragma once

#include <algorithm>
#include <climits>

// A total of ints that cannot wrap: summed in 64 bits by the caller, held here to an int's range. Stores and
// garrisons at the tops their readers admit (a city's money, a slot's soldiers) add up to more than an int over a
// city's slots or a camp's cities.
inline int saturatedInt(long long total)
{
    return static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
}

// A sum of two ints held to the limits a rule keeps its number in (a counter that a save may give at its top).
inline int boundedSum(long long value, long long delta, int low, int high)
{
    return static_cast<int>(std::clamp<long long>(value + delta, low, high));
}
