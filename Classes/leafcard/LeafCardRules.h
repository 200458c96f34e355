#pragma once

// The leaf-card game's fixed rules: fifteen numbered cards, the places they lie in, which card beats which, the
// split of the deck between two generals, the deal and the hand strips a click lands on. Nothing here draws;
// every random draw goes through the game's generator.

constexpr int kLeafCardCount = 15;
constexpr int kLeafRounds = 5;

enum ELeafCardPlace {
    PLACE_PLAYER_HAND = 0,
    PLACE_OPPONENT_HAND = 1,
    PLACE_DECK = 2,
    PLACE_SELECTED = 3,
    PLACE_BATTLE = 4,
    PLACE_PLAYER_WON = 5,
    PLACE_OPPONENT_WON = 6,
    kLeafPlaceCount = 7
};

enum ELeafTableState {
    TABLE_IDLE = 0,
    TABLE_OPENING = 1,
    TABLE_REPLY = 2,
    TABLE_DEALING = 3,
    TABLE_CHOOSING = 4,
    TABLE_SHOWDOWN = 5,
    TABLE_RESULT = 6,
    TABLE_ROUND_END = 7,
    TABLE_GAME_OVER = 8
};

// Entry [a][b] is 1 when card a beats card b.
extern const int leafCardBeats[kLeafCardCount][kLeafCardCount];
// leafCardBeats for any two numbers; false when either lies outside 0..14.
bool leafBeats(int a, int b);

struct TLeafPoint {
    float x = 0.f;
    float y = 0.f;
};
// The top-left corner of a card in a place and slot, in the 1920 x 1080 layout or the wide 2436 x 1125 one;
// (0, 0) for a slot the place does not use or a place or slot out of range.
TLeafPoint leafPlacePosition(int place, int slot, bool wide);

// How many of the fifteen cards the player's side gets, 5..10, from the two sides' sums of abilities 27 and 26.
int leafPlayerCardCount(int playerAbilitySum, int opponentAbilitySum);

// Deals all fifteen cards: the player's side gets playerCards (clamped to 5..10) of them, the other side the
// rest, cards 2 and 3 always to different sides. places[k] becomes PLACE_PLAYER_HAND or PLACE_OPPONENT_HAND.
void leafDeal(int playerCards, int places[kLeafCardCount]);

// The band of the hand strip a point lies in.
enum ELeafHandBand { LEAF_BAND_MIDDLE = 0, LEAF_BAND_LOWER = 1, LEAF_BAND_UPPER = 2 };
struct TLeafHandHit {
    int strip = -1; // -1: the point is outside every strip, on a boundary included
    int band = LEAF_BAND_MIDDLE;
};
TLeafHandHit leafHandHitTest(float x, float y, bool wide);
