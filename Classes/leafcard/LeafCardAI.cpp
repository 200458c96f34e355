/*
 * Chooses the computer's answer from a snapshot of where the cards lie, the card just played and
 * the computer's previous one. leafChoosingWeights gives each strategy level its mix of rules,
 * leafPickRule turns one random number into a rule, and leafChooseByRule runs it. The rules only
 * read the snapshot and return a card number, or -1 for an empty hand. What they share is the
 * game's random generator, so adding or removing a draw changes the choices that follow.
 */
#include "leafcard/LeafCardAI.h"

#include "common/GameRandom.h"

#include <initializer_list>
#include <vector>

namespace {

// The hand meant here is the computer's. The range test comes first, so a previous card of -1 can
// be passed in.
bool inHand(const TLeafChoiceView& v, int k) { return k >= 0 && k < kLeafCardCount && v.place[k] == PLACE_OPPONENT_HAND; }

bool playerHolds(const TLeafChoiceView& v, int k)
{
    return v.place[k] == PLACE_PLAYER_HAND || v.place[k] == PLACE_BATTLE;
}

// The first hand card of a list; -1 when none of them is in the hand.
int firstInHand(const TLeafChoiceView& v, std::initializer_list<int> order)
{
    for (int k : order)
        if (inHand(v, k))
            return k;
    return -1;
}

int highestInHand(const TLeafChoiceView& v)
{
    for (int k = kLeafCardCount - 1; k >= 0; --k)
        if (inHand(v, k))
            return k;
    return -1;
}

// 4..14 first, then the special cards: the plain cards are the cheap ones to give.
int firstPlainThenSpecial(const TLeafChoiceView& v, bool mustBeatPlayed)
{
    for (int i = 0; i < kLeafCardCount; ++i) {
        // The shift turns 0..14 into 4..14 and then 0..3: i = 10 gives 14 and i = 11 gives 0.
        const int k = (i + 4) % kLeafCardCount;
        if (inHand(v, k) && (!mustBeatPlayed || leafBeats(k, v.played)))
            return k;
    }
    return -1;
}

// How many of the player's cards each hand card beats; the previous card counts -1, the others -2 (unused).
void beatCounts(const TLeafChoiceView& v, int counts[kLeafCardCount])
{
    for (int k = 0; k < kLeafCardCount; ++k) {
        counts[k] = -2;
        if (!inHand(v, k))
            continue;
        int n = 0;
        for (int p = 0; p < kLeafCardCount; ++p)
            if (playerHolds(v, p) && leafBeats(k, p))
                ++n;
        counts[k] = n;
    }
    // Written last so that it replaces a real count. As -1 lies below the zero of a card that
    // beats nothing, the previous card would be taken by count only if it were alone in the hand.
    if (v.previous >= 0 && v.previous < kLeafCardCount)
        counts[v.previous] = -1;
}

int uniformAmong(const std::vector<int>& cards)
{
    if (cards.empty())
        return -1;
    // A list of one card still draws a number, so the generator moves on even without a real
    // choice.
    return cards[static_cast<std::size_t>(randomBelow(static_cast<int>(cards.size())))];
}

std::vector<int> handCardsWithCount(const TLeafChoiceView& v, const int counts[kLeafCardCount], int count)
{
    std::vector<int> out;
    for (int k = 0; k < kLeafCardCount; ++k)
        if (inHand(v, k) && counts[k] == count)
            out.push_back(k);
    return out;
}

int highestCount(const TLeafChoiceView& v, const int counts[kLeafCardCount])
{
    // An empty hand leaves this value, which no card's count equals; the list built from it is
    // then empty and the answer -1.
    int best = -1000;
    for (int k = 0; k < kLeafCardCount; ++k)
        if (inHand(v, k) && counts[k] > best)
            best = counts[k];
    return best;
}

} // namespace

TLeafChoosingWeights leafChoosingWeights(int level)
{
    // The shares of each level listed add up to 1. Higher levels move weight from yielding and
    // dominant to the other rules, and an unlisted level keeps the defaults of the structure.
    TLeafChoosingWeights w;
    switch (level) {
    case 0: w.yielding = 0.2f; w.dominant = 0.8f; break;
    case 1: w.yielding = 0.2f; w.dominant = 0.5f; w.mostBeaten = 0.1f; w.handRules = 0.1f; w.mostOrLeast = 0.1f; break;
    case 2: w.yielding = 0.1f; w.dominant = 0.3f; w.mostBeaten = 0.2f; w.handRules = 0.2f; w.mostOrLeast = 0.2f; break;
    case 3:
        w.yielding = 0.05f; w.dominant = 0.15f; w.mostBeaten = 0.25f; w.handRules = 0.25f; w.mostOrLeast = 0.25f;
        w.cheapestWin = 0.05f;
        break;
    case 4:
        w.dominant = 0.05f; w.mostBeaten = 0.25f; w.handRules = 0.3f; w.mostOrLeast = 0.3f; w.cheapestWin = 0.1f;
        break;
    case 5: w.mostBeaten = 0.25f; w.handRules = 0.25f; w.mostOrLeast = 0.25f; w.cheapestWin = 0.25f; break;
    default: break;
    }
    return w;
}

int leafPickRule(const TLeafChoosingWeights& w, float x)
{
    // The test for zero matters at x = 0, which would otherwise pick this rule at levels that give
    // it no share.
    if (w.yielding != 0.f && x <= w.yielding)
        return LEAF_RULE_YIELDING;
    float s = w.yielding;
    const struct {
        float weight;
        int rule;
    } rest[] = {{w.dominant, LEAF_RULE_DOMINANT},
                {w.mostBeaten, LEAF_RULE_MOST_BEATEN},
                {w.handRules, LEAF_RULE_HAND_RULES},
                {w.mostOrLeast, LEAF_RULE_MOST_OR_LEAST}};
    // Each rule owns the stretch from s to s plus its weight, upper end included. At level 2
    // yielding ends at 0.1, dominant at 0.4 and most beaten at 0.6, so x = 0.55 picks most beaten.
    // What lies above the last stretch goes to the cheapest win.
    for (const auto& r : rest) {
        if (r.weight != 0.f && s < x && x <= s + r.weight)
            return r.rule;
        s += r.weight;
    }
    return LEAF_RULE_CHEAPEST_WIN;
}

int leafChooseYielding(const TLeafChoiceView& v)
{
    // Looks for a card that loses to the played one, trying 3 to 0 before 14 down to 4. If no hand
    // card loses, the highest goes.
    for (int k : {3, 2, 1, 0, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4})
        if (inHand(v, k) && leafBeats(v.played, k))
            return k;
    return highestInHand(v);
}

int leafChooseDominant(const TLeafChoiceView& v)
{
    int counts[kLeafCardCount];
    beatCounts(v, counts);
    int playerCards = 0;
    for (int p = 0; p < kLeafCardCount; ++p)
        if (playerHolds(v, p))
            ++playerCards;
    // Only a card that beats all the player's cards will do: if he holds six, the one in the
    // battle included, the count must be 6. The lowest such number wins.
    for (int k = 0; k < kLeafCardCount; ++k)
        if (inHand(v, k) && counts[k] == playerCards)
            return k;
    // If the player has a card that nothing in the hand beats, the first plain card is given,
    // whatever was played.
    for (int p = 0; p < kLeafCardCount; ++p) {
        if (!playerHolds(v, p))
            continue;
        bool beaten = false;
        for (int k = 0; k < kLeafCardCount && !beaten; ++k)
            beaten = inHand(v, k) && leafBeats(k, p);
        if (!beaten)
            return firstPlainThenSpecial(v, false);
    }
    // The loop below draws until it hits a hand card and would not end with an empty hand.
    if (highestInHand(v) < 0)
        return -1;
    for (;;) {
        const int k = randomBelow(kLeafCardCount);
        if (inHand(v, k))
            return k;
    }
}

int leafChooseMostBeaten(const TLeafChoiceView& v)
{
    int counts[kLeafCardCount];
    beatCounts(v, counts);
    return uniformAmong(handCardsWithCount(v, counts, highestCount(v, counts)));
}

int leafChooseMostOrLeast(const TLeafChoiceView& v)
{
    int counts[kLeafCardCount];
    beatCounts(v, counts);
    const int d = highestCount(v, counts);
    // Cards that beat nothing are left out, so the least is the smallest count above zero.
    int e = 10;
    for (int k = 0; k < kLeafCardCount; ++k)
        if (inHand(v, k) && counts[k] > 0 && counts[k] < e)
            e = counts[k];
    const float y = randomUnit();
    // With counts 0, 2 and 5, a draw above 0.3 takes the card counting 5, any other draw the one
    // counting 2.
    std::vector<int> chosen = handCardsWithCount(v, counts, y > 0.3f ? d : e);
    // When no hand card beats anything the least set is empty; the best set then holds every card worth playing.
    if (chosen.empty())
        chosen = handCardsWithCount(v, counts, d);
    return uniformAmong(chosen);
}

int leafChooseByHandRules(const TLeafChoiceView& v)
{
    auto H = [&](int k) { return inHand(v, k); };
    // Also accepts the card played last round, so a rule asking whether a card is absent treats
    // that one as still there.
    auto Hs = [&](int k) { return inHand(v, k) || k == v.previous; };
    // True for cards out of the player's reach: in the computer's hand or in either won pile. The
    // three tests that follow return at once and in order, so 12 goes before 14 and 14 before 13.
    auto S = [&](int k) {
        const int p = v.place[k];
        return p == PLACE_OPPONENT_HAND || p == PLACE_PLAYER_WON || p == PLACE_OPPONENT_WON;
    };
    // A card none of whose beaters the player can still hold wins for sure.
    if (H(12) && S(14) && S(13) && S(3))
        return 12;
    if (H(14) && S(0) && S(2) && S(3))
        return 14;
    if (H(13) && S(14) && S(2) && S(1))
        return 13;

    // From here on the rules vote: each one that applies gives a point to a card, and the points
    // add up across rules.
    int points[kLeafCardCount] = {};
    const int highest = highestInHand(v);
    auto pointHighest = [&] {
        if (highest >= 0)
            ++points[highest];
    };
    auto pointFirst = [&](std::initializer_list<int> order) {
        const int k = firstInHand(v, order);
        if (k >= 0)
            ++points[k];
    };
    // Unlike pointFirst, this does not let the vote lapse: with no listed card in the hand the
    // highest one gets the point.
    auto pointFirstOrHighest = [&](std::initializer_list<int> order) {
        const int k = firstInHand(v, order);
        if (k >= 0)
            ++points[k];
        else
            pointHighest();
    };
    auto count = [&](std::initializer_list<int> cards) {
        int n = 0;
        for (int k : cards)
            n += H(k) ? 1 : 0;
        return n;
    };
    const int c1 = count({1, 2, 4, 6, 7, 8, 11, 13});
    const int c2 = count({3, 5, 12});
    const int c3 = count({0, 1, 2, 3});
    const int c4 = count({2, 13, 14});

    if (c2 > 0)
        pointFirst({2, 1});
    if (c1 >= 5)
        pointFirst({3, 1, 0});
    else
        pointFirst({2, 1, 3, 0});
    // The tests inside are not exclusive. With at most two of 0..3 in the hand and both 3 and 2
    // among them, three points are given; with 2 alone beside 9, 11 and 13, the point goes to 13,
    // which is listed before 11.
    if (c3 <= 2) {
        if (H(3))
            pointFirstOrHighest({12, 10, 9});
        if (H(2))
            pointFirstOrHighest({13, 11});
        if (H(3) && H(2))
            pointHighest();
        if (!H(3) && !H(2))
            pointFirstOrHighest({10, 9});
    } else {
        if (!H(3))
            pointFirstOrHighest({13});
        if (H(3) && H(2))
            pointHighest();
        if (H(3) && !H(2))
            pointFirstOrHighest({12, 10, 9});
    }
    if (!Hs(12) && !Hs(13) && !Hs(14))
        pointFirst({3, 2, 1, 0});
    if (!Hs(1) && !Hs(2) && !Hs(3))
        pointFirstOrHighest({10, 9});
    if (H(0) && !Hs(14) && !Hs(11) && !(Hs(3) && Hs(2)))
        ++points[0];
    if (c4 >= 2)
        pointFirstOrHighest({13});
    if (H(14) && H(3))
        ++points[14];
    bool any = false;
    for (int k = 0; k < kLeafCardCount; ++k)
        any = any || points[k] != 0;
    if (!any)
        pointHighest();

    // Taken off after the voting. It can leave a card at -1, so the search for the best starts far
    // below zero.
    if (v.previous >= 0 && v.previous < kLeafCardCount)
        points[v.previous] -= 1;
    int best = -1000;
    for (int k = 0; k < kLeafCardCount; ++k)
        if (H(k) && points[k] > best)
            best = points[k];
    // Cards with equal points are drawn by lot: with 2, 2 and 1 the choice is between the first
    // two.
    std::vector<int> top;
    for (int k = 0; k < kLeafCardCount; ++k)
        if (H(k) && points[k] == best)
            top.push_back(k);
    return uniformAmong(top);
}

int leafChooseCheapestWin(const TLeafChoiceView& v)
{
    // If both 5 and 1 beat the played card, 5 goes, as plain cards are tried first. When nothing
    // wins, the same order picks the card to lose.
    const int win = firstPlainThenSpecial(v, true);
    return win >= 0 ? win : firstPlainThenSpecial(v, false);
}

int leafChooseByRule(int rule, const TLeafChoiceView& v)
{
    switch (rule) {
    case LEAF_RULE_YIELDING: return leafChooseYielding(v);
    case LEAF_RULE_DOMINANT: return leafChooseDominant(v);
    case LEAF_RULE_MOST_BEATEN: return leafChooseMostBeaten(v);
    case LEAF_RULE_HAND_RULES: return leafChooseByHandRules(v);
    case LEAF_RULE_MOST_OR_LEAST: return leafChooseMostOrLeast(v);
    // The cheapest win has no case of its own; an unknown rule number ends here too.
    default: return leafChooseCheapestWin(v);
    }
}
