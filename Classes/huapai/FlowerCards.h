#pragma once

#include <vector>

// The 48 cards of the flower-card game: twelve suits of four, each card with a kind. Two cards match when their
// suits are equal. Positions are in the canvas's 1920 x 1080 design space, origin top left, y downwards; a
// position is the top-left corner of the card's picture.

enum ECardKind { CK_LEADER = 0, CK_FAMOUS = 1, CK_GOOD = 2, CK_COMMON = 3 };

enum ECardAreaKind {
    AREA_DECK = 0,
    AREA_TABLE = 1,
    AREA_MATCH = 2,
    AREA_BLUE_HAND = 3,
    AREA_BLUE_TAKEN = 4,
    AREA_RED_HAND = 5,
    AREA_RED_TAKEN = 6,
    AREA_NONE = 7,
};

constexpr int kFlowerCardCount = 48;
constexpr int kFlowerAreaCount = 7;
constexpr float kCardWidth = 168.f;
constexpr float kCardHeight = 254.f;

struct TCardDef {
    int suit;
    int kind;
};

// The definition of card id 0..47; card 0's for an id out of range.
const TCardDef& getCardDef(int id);

class CGameCard {
public:
    CGameCard(int id, int suit, int kind);

    // Sends the card towards (tx, ty) at 2100 px a second; a target less than 0.1 px away changes nothing.
    void moveTo(float tx, float ty);
    // Moves a moving card on by dt seconds, never past its target.
    void step(float dt);
    void placeAt(float x, float y, int stop);
    void setDim(int value) { dim = static_cast<float>(value); }
    // True when the point lies on the card's picture at its current position.
    bool contains(float px, float py) const;

    unsigned id;
    int suit;
    unsigned kind;
    unsigned area = AREA_NONE;
    float x = 0.f, y = 0.f;
    float targetX = 0.f, targetY = 0.f;
    float dirX = 0.f, dirY = 0.f;
    float remaining = 0.f;
    unsigned moving = 0;
    // 1 shows the face even in the computer's hand; the game never sets it.
    unsigned showFace = 0;
    float dim = 0.f;
    // Times the picture was rebuilt; the canvas rebuilds the card's quad when this moves on.
    unsigned pictureVersion = 0;
};

using CardList = std::vector<CGameCard*>;

// The rules' list searches; each keeps the order of the list searched.
CardList cardsOfSameSuit(const CGameCard* card, const CardList& list);
CardList cardsOfOtherSuits(const CGameCard* card, const CardList& list);
// Cards of a whose suit occurs nowhere in b (all of a when b is empty).
CardList cardsWithoutMatch(const CardList& a, const CardList& b);
// Cards of a whose suit occurs in b.
CardList cardsWithMatch(const CardList& a, const CardList& b);
