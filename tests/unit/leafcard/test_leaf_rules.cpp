/*
 * Compares the free rule functions with tables worked out by hand: who beats whom, how many cards
 * each side gets, how a seeded deal falls, which hand strip a point hits and where a card of each
 * place lies. No table object is involved; each test passes plain numbers in and checks what comes
 * back. Only the deal test touches shared state, the random generator, which it saves first and
 * puts back at its end.
 */
#include "common/GameRandom.h"
#include "leafcard/LeafCardRules.h"

#include <gtest/gtest.h>

namespace {

TEST(LeafCardRules, TheBeatsTableIsATournament)
{
    for (int a = 0; a < kLeafCardCount; ++a) {
        EXPECT_FALSE(leafBeats(a, a)) << a;
        for (int b = 0; b < kLeafCardCount; ++b)
            if (a != b) {
                // Exactly one of the two orders must be true, so a pair of different cards can
                // neither draw nor beat each other both ways.
                EXPECT_NE(leafBeats(a, b), leafBeats(b, a)) << a << " vs " << b;
            }
    }
    // Numbers just outside the valid 0 to 14 are answered with false, on either side of the
    // comparison.
    EXPECT_FALSE(leafBeats(-1, 0));
    EXPECT_FALSE(leafBeats(0, 15));
}

TEST(LeafCardRules, WhatEachSpecialAndPlainCardBeats)
{
    struct Case {
        int card;
        std::initializer_list<int> beats;
    };
    const Case cases[] = {
        {0, {3, 11, 14}},
        {1, {0, 3, 4, 6, 7, 8, 11, 13}},
        {2, {0, 1, 4, 6, 7, 8, 11, 13, 14}},
        {3, {2, 5, 11, 12, 14}},
        {4, {0, 3}},
        {5, {0, 1, 2, 4}},
        {11, {4, 5, 6, 7, 8, 9, 10}},
        {12, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}},
        {14, {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        // Starting from all false makes each list assert the losses too: card 4 lists 0 and 3, so
        // it must fail against the other thirteen numbers, itself included.
        bool expected[kLeafCardCount] = {};
        for (int b : c.beats)
            expected[b] = true;
        for (int b = 0; b < kLeafCardCount; ++b)
            EXPECT_EQ(leafBeats(c.card, b), expected[b]) << c.card << " vs " << b;
    }
    // Card 14 loses to 0, 2 and 3 only.
    for (int a = 0; a < kLeafCardCount; ++a)
        EXPECT_EQ(leafBeats(a, 14), a == 0 || a == 2 || a == 3) << a;
    // Among the plain cards the higher number wins.
    for (int a = 4; a < kLeafCardCount; ++a)
        for (int b = 4; b < a; ++b)
            EXPECT_TRUE(leafBeats(a, b)) << a << " vs " << b;
}

TEST(LeafCardRules, TheSplitFollowsTheAbilityGap)
{
    struct Case {
        int player;
        int opponent;
        int cards;
    };
    // The steps are not symmetric. A lead of 1 already brings an eighth card, while a deficit
    // costs nothing until it reaches 40: gaps of -39 to 0 give 7, 1 to 39 give 8, 40 to 79 give 9
    // and 80 or more give 10. Downwards, -40 to -79 give 6 and -80 or less give 5.
    const Case cases[] = {
        {200, 200, 7}, {200, 239, 7}, {201, 200, 8}, {239, 200, 8}, {240, 200, 9}, {279, 200, 9},
        {280, 200, 10}, {500, 0, 10}, {200, 240, 6}, {200, 279, 6}, {200, 280, 5}, {0, 500, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leafPlayerCardCount(c.player, c.opponent), c.cards) << c.player << " - " << c.opponent;
    }
}

TEST(LeafCardRules, SeededDealsGiveEachSideItsCountAndSplitTwoAndThree)
{
    const std::uint32_t saved = randomState();
    for (int n = 5; n <= 10; ++n) {
        for (int seed = 1; seed <= 40; ++seed) {
            // The six values of n fit inside the stride of 7, so no two rounds of these loops
            // share a seed: n 5 and seed 1 give 12, n 10 and seed 1 give 17, n 5 and seed 2 give
            // 19.
            seedRandom(seed * 7 + n);
            int places[kLeafCardCount];
            leafDeal(n, places);
            int player = 0;
            for (int k = 0; k < kLeafCardCount; ++k) {
                ASSERT_TRUE(places[k] == PLACE_PLAYER_HAND || places[k] == PLACE_OPPONENT_HAND) << k;
                player += places[k] == PLACE_PLAYER_HAND ? 1 : 0;
            }
            EXPECT_EQ(player, n) << "seed " << seed;
            // Cards 2 and 3 must land on opposite sides, whatever the split.
            EXPECT_NE(places[2], places[3]) << "seed " << seed;
        }
    }
    // The same seed deals the same hands.
    int first[kLeafCardCount];
    int second[kLeafCardCount];
    seedRandom(99);
    leafDeal(7, first);
    seedRandom(99);
    leafDeal(7, second);
    for (int k = 0; k < kLeafCardCount; ++k)
        EXPECT_EQ(first[k], second[k]) << k;
    setRandomState(saved);
}

TEST(LeafCardRules, TheHandStripsAndTheirBoundaries)
{
    struct Case {
        float x;
        float y;
        int strip;
        int band;
    };
    // Strip 0 spans x 1435 to 1635 and strip h from 1 on spans 1435 - 100h to 1535 - 100h, so
    // strip 14 runs from 35 to 135. A point exactly on a side edge, or on the outer heights 700
    // and 1070, hits nothing. The inner heights 760 and 1010 belong to the middle band.
    const Case cases[] = {
        {1435.f, 900.f, -1, LEAF_BAND_MIDDLE},  {1335.f, 900.f, -1, LEAF_BAND_MIDDLE},
        {1500.f, 700.f, -1, LEAF_BAND_MIDDLE},  {1500.f, 1070.f, -1, LEAF_BAND_MIDDLE},
        {1635.f, 900.f, -1, LEAF_BAND_MIDDLE},  {1435.5f, 900.f, 0, LEAF_BAND_MIDDLE},
        {1634.5f, 900.f, 0, LEAF_BAND_MIDDLE},  {1434.5f, 900.f, 1, LEAF_BAND_MIDDLE},
        {1335.5f, 900.f, 1, LEAF_BAND_MIDDLE},  {1334.5f, 900.f, 2, LEAF_BAND_MIDDLE},
        {1500.f, 700.5f, 0, LEAF_BAND_UPPER},   {1500.f, 759.5f, 0, LEAF_BAND_UPPER},
        {1500.f, 760.f, 0, LEAF_BAND_MIDDLE},   {1500.f, 1010.f, 0, LEAF_BAND_MIDDLE},
        {1400.f, 1010.5f, 1, LEAF_BAND_LOWER},  {1400.f, 1069.5f, 1, LEAF_BAND_LOWER},
        {134.5f, 900.f, 14, LEAF_BAND_MIDDLE}, {35.f, 900.f, -1, LEAF_BAND_MIDDLE},
        {35.5f, 900.f, 14, LEAF_BAND_MIDDLE},  {20.f, 900.f, -1, LEAF_BAND_MIDDLE},
    };
    for (const Case& c : cases) {
        const TLeafHandHit hit = leafHandHitTest(c.x, c.y, false);
        EXPECT_EQ(hit.strip, c.strip) << c.x << ", " << c.y;
        // A miss has no meaningful band, so the band given in those rows is only a filler.
        if (c.strip >= 0) {
            EXPECT_EQ(hit.band, c.band) << c.x << ", " << c.y;
        }
    }
}

TEST(LeafCardRules, PlacePositionsOfBothLayouts)
{
    struct Case {
        int place;
        int slot;
        bool wide;
        float x;
        float y;
    };
    // Hand slots are 100 units apart and stop spreading after slot 9: player slots 9 and 12 both
    // lie at 1430 - 900 = 530. A battle slot above 1, a won slot above 4 and the unknown place 7
    // yield the point 0, 0.
    const Case cases[] = {
        {PLACE_PLAYER_HAND, 0, false, 1430.f, 750.f},   {PLACE_PLAYER_HAND, 9, false, 530.f, 750.f},
        {PLACE_PLAYER_HAND, 12, false, 530.f, 750.f},   {PLACE_OPPONENT_HAND, 3, false, 580.f, 20.f},
        {PLACE_OPPONENT_HAND, 11, false, 1180.f, 20.f}, {PLACE_DECK, 7, false, 855.f, 385.f},
        {PLACE_SELECTED, 2, false, 1230.f, 690.f},      {PLACE_BATTLE, 0, false, 600.f, 385.f},
        {PLACE_BATTLE, 1, false, 1090.f, 385.f},        {PLACE_BATTLE, 2, false, 0.f, 0.f},
        {PLACE_PLAYER_WON, 4, false, 300.f, 750.f},     {PLACE_OPPONENT_WON, 4, false, 1410.f, 20.f},
        {PLACE_PLAYER_WON, 5, false, 0.f, 0.f},         {7, 0, false, 0.f, 0.f},
        {PLACE_PLAYER_HAND, 1, true, 1666.f, 795.f},    {PLACE_PLAYER_HAND, 10, true, 866.f, 795.f},
        {PLACE_OPPONENT_HAND, 1, true, 560.f, 20.f},    {PLACE_DECK, 0, true, 1113.f, 407.f},
        {PLACE_SELECTED, 0, true, 1766.f, 735.f},       {PLACE_BATTLE, 1, true, 1363.f, 407.f},
        {PLACE_PLAYER_WON, 1, true, 210.f, 795.f},      {PLACE_OPPONENT_WON, 1, true, 2016.f, 20.f},
    };
    for (const Case& c : cases) {
        const TLeafPoint p = leafPlacePosition(c.place, c.slot, c.wide);
        EXPECT_EQ(p.x, c.x) << c.place << "/" << c.slot << (c.wide ? " wide" : "");
        EXPECT_EQ(p.y, c.y) << c.place << "/" << c.slot << (c.wide ? " wide" : "");
    }
}

} // namespace
