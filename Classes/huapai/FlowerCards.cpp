/*
 * Holds the fixed table of the cards, moves single cards over the canvas and searches card lists
 * by suit. moveTo stores a target and a unit direction, and repeated calls of step then carry the
 * card there. The list searches return new lists that point to the same cards, leaving the
 * searched list as it was.
 */
#include "huapai/FlowerCards.h"

#include <cmath>

namespace {

// Suit and kinds of each run of four ids.
struct SuitRow {
    int suit;
    int kinds[4];
};

constexpr SuitRow kRows[12] = {
    {2, {0, 3, 2, 3}}, {7, {0, 1, 3, 3}}, {0, {0, 2, 3, 3}}, {11, {0, 3, 3, 3}}, {10, {0, 1, 2, 3}}, {5, {1, 2, 3, 3}},
    {8, {1, 2, 3, 3}}, {6, {1, 2, 3, 3}}, {9, {1, 2, 3, 3}}, {1, {1, 2, 3, 3}},  {3, {1, 2, 3, 3}},  {4, {1, 2, 3, 3}},
};

struct DefTable {
    TCardDef defs[kFlowerCardCount];
    DefTable()
    {
        // The row is id / 4 and the column id % 4: card 13 is in row 3, column 1, which gives suit
        // 11 and kind 3.
        for (int id = 0; id < kFlowerCardCount; ++id)
            defs[id] = {kRows[id / 4].suit, kRows[id / 4].kinds[id % 4]};
    }
};

const DefTable& defTable()
{
    static const DefTable table;
    return table;
}

constexpr float kCardSpeed = 2100.f;

} // namespace

const TCardDef& getCardDef(int id)
{
    if (id < 0 || id >= kFlowerCardCount)
        id = 0;
    return defTable().defs[id];
}

CGameCard::CGameCard(int cardId, int cardSuit, int cardKind)
    : id(static_cast<unsigned>(cardId)), suit(cardSuit), kind(static_cast<unsigned>(cardKind))
{
}

void CGameCard::moveTo(float tx, float ty)
{
    targetX = tx;
    targetY = ty;
    const float dx = tx - x;
    const float dy = ty - y;
    remaining = dx * dx + dy * dy;
    // remaining is a squared distance, so 0.01 stands for 0.1 px. Returning here also keeps the
    // division below away from a zero length.
    if (remaining < 0.01f)
        return;
    moving = 1;
    const float length = std::sqrt(remaining);
    dirX = dx / length;
    dirY = dy / length;
}

void CGameCard::step(float dt)
{
    if (moving == 0)
        return;
    const float dx = targetX - x;
    const float dy = targetY - y;
    const float left = dx * dx + dy * dy;
    const float stepX = dirX * kCardSpeed * dt;
    const float stepY = dirY * kCardSpeed * dt;
    // The distance before this step, so it is not reset to 0 on arrival.
    remaining = left;
    // Both sides are squared, which spares a root. At dt 0.1 the step is 210 px; with 200 px left,
    // 40000 <= 44100 puts the card exactly on its target.
    if (left <= stepX * stepX + stepY * stepY) {
        x = targetX;
        y = targetY;
        moving = 0;
    } else {
        x += stepX;
        y += stepY;
    }
    ++pictureVersion;
}

void CGameCard::placeAt(float px, float py, int stop)
{
    x = px;
    y = py;
    if (stop != 0)
        moving = 0;
    ++pictureVersion;
}

bool CGameCard::contains(float px, float py) const
{
    // Both edges count: a card at x = 100 covers 100 to 268.
    return x <= px && px <= x + kCardWidth && y <= py && py <= y + kCardHeight;
}

CardList cardsOfSameSuit(const CGameCard* card, const CardList& list)
{
    CardList out;
    // The card itself is returned too if it is in the list.
    for (CGameCard* c : list)
        if (c->suit == card->suit)
            out.push_back(c);
    return out;
}

CardList cardsOfOtherSuits(const CGameCard* card, const CardList& list)
{
    CardList out;
    for (CGameCard* c : list)
        if (c->suit != card->suit)
            out.push_back(c);
    return out;
}

namespace {
bool suitIn(int suit, const CardList& list)
{
    for (const CGameCard* c : list)
        if (c->suit == suit)
            return true;
    return false;
}
} // namespace

CardList cardsWithoutMatch(const CardList& a, const CardList& b)
{
    CardList out;
    for (CGameCard* c : a)
        if (!suitIn(c->suit, b))
            out.push_back(c);
    return out;
}

CardList cardsWithMatch(const CardList& a, const CardList& b)
{
    CardList out;
    for (CGameCard* c : a)
        if (suitIn(c->suit, b))
            out.push_back(c);
    return out;
}
