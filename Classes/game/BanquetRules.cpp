/*
 * Turns guest count and item level into a grade, and the grade into promised ranges and actual
 * gains. Interest selects a table entry, and compatibility with the leader shifts the gains.
 */
#include "game/BanquetRules.h"

#include "general/RelationRules.h"
#include "general/CGeneral.h"

#include <algorithm>
#include <cmath>

namespace banquet {

namespace {

constexpr float kDrunkChance[4] = {0.7f, 0.5f, 0.3f, 0.2f};
constexpr float kGainFactor[4] = {0.5f, 0.7f, 0.8f, 1.0f};

} // namespace

int grade(int guests, int itemLevel)
{
    const auto c = static_cast<float>(10 - guests);
    const float low = c * 0.2857143f + 1.f;
    const float top = c * 1.4285715f + 20.f;
    // Interpolates over the six steps between levels 1 and 7 and drops the fraction: 6 guests at
    // level 4 give 13.93, so grade 13.
    return static_cast<int>((top - low) / 6.f * static_cast<float>(itemLevel - 1) + low);
}

int sceneCount(int guests)
{
    if (guests >= 5 && guests <= 7)
        return 2;
    if (guests >= 8 && guests <= 10)
        return 3;
    return 1;
}

Preview preview(int g)
{
    const double fifth = g / 5.0;
    const int m = fifth > 0 ? static_cast<int>(fifth) : 1;
    Preview p;
    // Lower bounds never fall below 1: grade 13 promises relation 7 to 19 and, with m = 2, loyalty
    // 1 to 4.
    p.relationLow = g - 6 > 0 ? g - 6 : 1;
    p.relationHigh = g + 6;
    p.loyaltyLow = m - 2 > 0 ? m - 2 : 1;
    p.loyaltyHigh = m + 2;
    return p;
}

int interestIndex(const CGeneral& guest)
{
    return std::clamp(static_cast<int>(guest.interest[8]), 0, 3);
}

float drunkChance(int interest)
{
    return kDrunkChance[std::clamp(interest, 0, 3)];
}

float gainFactor(int interest)
{
    return kGainFactor[std::clamp(interest, 0, 3)];
}

Gains gains(const CGeneral& guest, const CGeneral* leader, int g)
{
    const float factor = gainFactor(interestIndex(guest));
    const int distance = compatibilityDistance(leader, &guest);
    // Close natures add to the gains, distant ones take away: +1 up to 10 apart, -2 from 70.
    const auto d = static_cast<int>((30 - distance) / 20.0);
    Gains out;
    // Grade 13, interest 1 and distance 10 give d = 1, so relation is 0.7 x 16 = 11.2, rounded up
    // to 12. Loyalty truncates 3.6 to 3, then rounds 2.1 up to 3.
    out.relation = std::max(1, static_cast<int>(std::ceil(factor * static_cast<float>(g + 3 * d))));
    const auto base = static_cast<int>(g / 5.0 + d);
    out.loyalty = std::max(1, static_cast<int>(std::ceil(static_cast<float>(base) * factor)));
    return out;
}

} // namespace banquet
