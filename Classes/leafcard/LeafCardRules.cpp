/*
 * Answers the game's rule questions from fixed numbers: which card wins, where a card lies, how
 * many cards a side gets and which strip of the hand a point hits. The functions keep no state;
 * leafDeal() alone draws random numbers, and it writes into the caller's array. leafHandHitTest()
 * repeats the 100-pixel step of the hand in leafPlacePosition(), so the two must change together.
 */
#include "leafcard/LeafCardRules.h"

#include "common/GameRandom.h"

#include <algorithm>


// Among 4..14 the higher beats the lower; 0..3 are the special cards, each beating a few strong ones.
const int leafCardBeats[kLeafCardCount][kLeafCardCount] = {
    //        0  1  2  3  4  5  6  7  8  9 10 11 12 13 14
    /*  0 */ {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1},
    /*  1 */ {1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 0},
    /*  2 */ {1, 1, 0, 0, 1, 0, 1, 1, 1, 0, 0, 1, 0, 1, 1},
    /*  3 */ {0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 0, 1},
    /*  4 */ {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /*  5 */ {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /*  6 */ {1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    /*  7 */ {1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    /*  8 */ {1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    /*  9 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    /* 10 */ {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
    /* 11 */ {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
    /* 12 */ {1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    /* 13 */ {1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    /* 14 */ {0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
};

// For two different cards exactly one order gives true, so they cannot tie, and no card beats
// itself. The special cards make cycles: 3 beats 14, 14 beats 1 and 1 beats 3.
bool leafBeats(int a, int b)
{
    if (a < 0 || a >= kLeafCardCount || b < 0 || b >= kLeafCardCount)
        return false;
    return leafCardBeats[a][b] != 0;
}

TLeafPoint leafPlacePosition(int place, int slot, bool wide)
{
    if (slot < 0 || slot >= kLeafCardCount)
        return {};
    const float k = static_cast<float>(slot);
    switch (place) {
    case PLACE_PLAYER_HAND:
        // Slot 0 is the rightmost and slot 9 lies at 1766 - 900 = 866 in the wide layout; slots 10
        // to 14 share that spot.
        if (slot < 10)
            return wide ? TLeafPoint{1766.f - 100.f * k, 795.f} : TLeafPoint{1430.f - 100.f * k, 750.f};
        return wide ? TLeafPoint{866.f, 795.f} : TLeafPoint{530.f, 750.f};
    case PLACE_OPPONENT_HAND:
        if (slot < 10)
            return wide ? TLeafPoint{460.f + 100.f * k, 20.f} : TLeafPoint{280.f + 100.f * k, 20.f};
        return wide ? TLeafPoint{1360.f, 20.f} : TLeafPoint{1180.f, 20.f};
    case PLACE_DECK:
        return wide ? TLeafPoint{1113.f, 407.f} : TLeafPoint{855.f, 385.f};
    case PLACE_SELECTED:
        // Raised 60 pixels above the hand row in both layouts.
        return wide ? TLeafPoint{1766.f - 100.f * k, 735.f} : TLeafPoint{1430.f - 100.f * k, 690.f};
    case PLACE_BATTLE:
        if (slot == 0)
            return wide ? TLeafPoint{863.f, 407.f} : TLeafPoint{600.f, 385.f};
        if (slot == 1)
            return wide ? TLeafPoint{1363.f, 407.f} : TLeafPoint{1090.f, 385.f};
        return {};
    case PLACE_PLAYER_WON:
        // The player's won pile grows to the right from the left edge, the opponent's to the left
        // from the right edge.
        if (slot < 5)
            return wide ? TLeafPoint{150.f + 60.f * k, 795.f} : TLeafPoint{60.f + 60.f * k, 750.f};
        return {};
    case PLACE_OPPONENT_WON:
        if (slot < 5)
            return wide ? TLeafPoint{2076.f - 60.f * k, 20.f} : TLeafPoint{1650.f - 60.f * k, 20.f};
        return {};
    default:
        return {};
    }
}

int leafPlayerCardCount(int playerAbilitySum, int opponentAbilitySum)
{
    const int a = playerAbilitySum;
    const int c = opponentAbilitySum;
    // Equal sums give 15 - 320 / 40 = 7 cards, a lead of 1 gives 321 / 40 = 8 and a lead of 40
    // gives 9. A lead of 80 reaches the limit of 10, or of 5 when the opponent leads.
    const int n = a > c ? (a - c + 320) / 40 : 15 - (c - a + 320) / 40;
    return std::clamp(n, 5, 10);
}

void leafDeal(int playerCards, int places[kLeafCardCount])
{
    const int n = std::clamp(playerCards, 5, 10);
    // This draw comes before the shuffle's thirteen; another order would deal other hands from the
    // same seed.
    const bool twoToPlayer = randomBelow(2) == 0;
    places[2] = twoToPlayer ? PLACE_PLAYER_HAND : PLACE_OPPONENT_HAND;
    places[3] = twoToPlayer ? PLACE_OPPONENT_HAND : PLACE_PLAYER_HAND;
    int rest[13] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // Each position swaps with any of the thirteen, not with a later one: the game's own shuffle, kept so a seed
    // deals the same hands.
    for (int i = 0; i < 13; ++i)
        std::swap(rest[i], rest[randomBelow(13)]);
    // Card 2 or 3 is already the player's, hence n - 1: with n = 7 six of the rest go to the
    // player and seven to the opponent, who then holds eight.
    for (int i = 0; i < 13; ++i)
        places[rest[i]] = i < n - 1 ? PLACE_PLAYER_HAND : PLACE_OPPONENT_HAND;
}

TLeafHandHit leafHandHitTest(float x, float y, bool wide)
{
    const float handX = wide ? 1871.f : 1565.f;
    const float handY = wide ? 950.f : 915.f;
    constexpr float half = 155.f;
    constexpr float step = 100.f;
    TLeafHandHit hit;
    // In the wide layout y must lie between 735, the top of a raised card, and 1105.
    if (!(handY - half - 60.f < y && y < handY + half))
        return hit;
    int strip = -1;
    // Strip 0 is 200 pixels wide, 1741 to 1941 in the wide layout; the others are 100 wide, strip
    // 1 from 1641 to 1741. The comparisons are strict, so x = 1741 hits none.
    if (handX - step - 30.f < x && x < handX + step - 30.f) {
        strip = 0;
    } else {
        for (int k = 1; k < kLeafCardCount; ++k) {
            const float left = handX - static_cast<float>(k + 1) * step - 30.f;
            const float right = handX - static_cast<float>(k) * step - 30.f;
            if (left < x && x < right) {
                strip = k;
                break;
            }
        }
    }
    if (strip < 0)
        return hit;
    hit.strip = strip;
    // In the wide layout y above 1045 is the lower band and y under 795 the upper one; both limits
    // belong to the middle.
    if (handY + half - 60.f < y)
        hit.band = LEAF_BAND_LOWER;
    else if (y < handY - half)
        hit.band = LEAF_BAND_UPPER;
    return hit;
}
