/*
 * Makes the computer's choices from card lists: which hand card to play, which table card to
 * capture, which deck card to draw, and a number for the decision to stop. No card is moved here;
 * the card functions return a pointer out of a list they were given, or null, and the caller acts
 * on it. The searches return their first hit, so list order decides between equal cards.
 */
#include "huapai/FlowerCardAI.h"

#include "common/GameRandom.h"

#include <initializer_list>
#include <utility>

namespace {

CGameCard* firstOfKind(const CardList& list, int kind)
{
    for (CGameCard* c : list)
        if (static_cast<int>(c->kind) == kind)
            return c;
    return nullptr;
}

CGameCard* firstOfSuit(const CardList& list, int suit)
{
    for (CGameCard* c : list)
        if (c->suit == suit)
            return c;
    return nullptr;
}

// The first card of the list with the suit, trying the kinds in order.
CGameCard* suitSearch(const CardList& list, int suit, const int (&kinds)[4])
{
    for (int kind : kinds)
        for (CGameCard* c : list)
            if (c->suit == suit && static_cast<int>(c->kind) == kind)
                return c;
    return nullptr;
}

CGameCard* pickByKinds(const CardList& list, const int (&kinds)[4])
{
    for (int kind : kinds)
        if (CGameCard* c = firstOfKind(list, kind))
            return c;
    return nullptr;
}

CGameCard* randomOf(const CardList& list)
{
    // An empty list gives null, so randomBelow is not called with 0.
    if (list.empty())
        return nullptr;
    return list[static_cast<size_t>(randomBelow(static_cast<int>(list.size())))];
}

// Kinds in order of preference, shared by discard and capture. Both orders name 0 to 3 once each,
// so they differ in priority but not in what they can find.
constexpr int kNormalKinds[4] = {2, 1, 3, 0};
constexpr int kHardKinds[4] = {0, 3, 1, 2};

} // namespace

// At level 2, if the first kind 0 card on the table has suit 7 and the matching hand cards of suit
// 7 have kinds 2 and 3, the kind 3 card is played, since 3 comes before 2 in kHardKinds.
CGameCard* chooseDiscard(int level, const CardList& hand, const CardList& table)
{
    const CardList matching = cardsWithMatch(hand, table);
    if (matching.empty())
        return randomOf(hand);
    if (level <= 0)
        return randomOf(matching);
    const int(&kinds)[4] = level == 1 ? kNormalKinds : kHardKinds;
    for (int kind : kinds) {
        // Only the first table card of each kind is aimed at; the kind's own hand card is the fallback.
        if (CGameCard* target = firstOfKind(table, kind))
            if (CGameCard* found = suitSearch(matching, target->suit, kinds))
                return found;
        if (CGameCard* own = firstOfKind(matching, kind))
            return own;
    }
    // Reached only when no matching card has a kind from 0 to 3.
    return randomOf(matching);
}

// If the matches have kinds 0 and 2, level 1 takes the 2 and level 2 takes the 0. Null means there
// is nothing to capture.
CGameCard* chooseCapture(int level, const CGameCard* played, const CardList& table)
{
    if (played == nullptr)
        return nullptr;
    const CardList same = cardsOfSameSuit(played, table);
    if (same.empty())
        return nullptr;
    if (level <= 0)
        return randomOf(same);
    return pickByKinds(same, level == 1 ? kNormalKinds : kHardKinds);
}

namespace {

bool hasSuit(const CardList& list, int suit)
{
    return firstOfSuit(list, suit) != nullptr;
}

// The first deck card of the first suit in order that both the table and the deck hold.
CGameCard* drawSharedSuit(const CardList& deck, const CardList& table, std::initializer_list<int> suits)
{
    for (int suit : suits)
        if (hasSuit(table, suit))
            if (CGameCard* c = firstOfSuit(deck, suit))
                return c;
    return nullptr;
}

} // namespace

CGameCard* chooseDraw(int level, const CardList& deck, const CardList& table)
{
    if (deck.empty())
        return nullptr;
    CGameCard* front = deck.front();
    if (level <= 0)
        return front;
    if (level == 1) {
        const std::pair<int, float> tries[4] = {{2, 0.5f}, {1, 0.15f}, {3, 0.3f}, {0, 0.05f}};
        for (const auto& [kind, chance] : tries)
            for (const CGameCard* t : table) {
                if (static_cast<int>(t->kind) != kind)
                    continue;
                // The roll is made per table card, and only if the deck holds its suit: two such
                // cards of kind 2 give two rolls at 0.5f before kind 1 is tried.
                CGameCard* c = firstOfSuit(deck, t->suit);
                if (c != nullptr && randomChance(chance))
                    return c;
            }
        return front;
    }
    if (randomChance(0.5f)) {
        // The leaders' suits first, most of the time; then every suit the table shows.
        if (randomChance(0.7f))
            if (CGameCard* c = drawSharedSuit(deck, table, {0, 2, 7, 10, 11}))
                return c;
        // The seven other suits lead this list, so when the 0.7f roll fails they go ahead of the
        // five from the first list.
        if (CGameCard* c = drawSharedSuit(deck, table, {1, 3, 4, 5, 6, 8, 9, 0, 2, 7, 10, 11}))
            return c;
        return front;
    }
    // Looks for a suit the table lacks: with suits 0, 1 and 3 showing, suit 2 is tried first, then
    // 4.
    for (int suit = 0; suit < 12; ++suit)
        if (!hasSuit(table, suit))
            if (CGameCard* c = firstOfSuit(deck, suit))
                return c;
    return front;
}

// The roll gives 0 to 99, so 100 comes only from the fixed cases. At level 2 with 5 cards in hand,
// 2 points lead to a roll and 3 points return 100.
int chooseStop(int level, int handCount, int points)
{
    if (level < 2)
        return 100;
    if (handCount < 3 || points > 2)
        return 100;
    return randomBelow(100);
}
