/*
 * Reduces one side's captured cards to presence flags by id and counts by kind, then tests fixed
 * rules against them. Entries that hold are appended in id order to the caller's list, which
 * comboPoints can total.
 */
#include "huapai/FlowerCombos.h"

namespace {

bool allOf(const bool* present, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (!present[id])
            return false;
    return true;
}

} // namespace

int evaluateCombinations(const CardList& captured, TComboList& out)
{
    bool present[kFlowerCardCount] = {};
    int kinds[4] = {};
    for (const CGameCard* c : captured) {
        // The two range checks are independent, so an id outside the table can still count by
        // kind. A repeated id sets its flag again but still raises the count.
        if (c->id < static_cast<unsigned>(kFlowerCardCount))
            present[c->id] = true;
        if (c->kind < 4u)
            ++kinds[c->kind];
    }
    const int before = static_cast<int>(out.size());
    // Card 16 stays out of this count and chooses between branches: 0, 4 and 8 with 16 append {2,
    // 8}, without it {3, 6}.
    const int fourLeaders = (present[0] ? 1 : 0) + (present[4] ? 1 : 0) + (present[8] ? 1 : 0) + (present[12] ? 1 : 0);
    // One leader combination at most: the largest that holds. Three leaders with card 16 count nothing.
    if (fourLeaders == 4 && present[16])
        out.push_back({0, 16});
    else if (fourLeaders == 4)
        out.push_back({1, 10});
    else if (fourLeaders == 3 && present[16])
        out.push_back({2, 8});
    else if (fourLeaders == 3)
        out.push_back({3, 6});
    if (allOf(present, {20, 28, 32}))
        out.push_back({4, 6});
    if (allOf(present, {4, 24}))
        out.push_back({5, 3});
    if (allOf(present, {0, 24}))
        out.push_back({6, 3});
    if (allOf(present, {2, 9, 37}))
        out.push_back({7, 6});
    if (allOf(present, {21, 25, 33}))
        out.push_back({8, 6});
    // The fifth card gives the first point: 7 cards give 7 - 4 = 3.
    if (kinds[CK_FAMOUS] >= 5)
        out.push_back({9, kinds[CK_FAMOUS] - 4});
    if (kinds[CK_GOOD] >= 5)
        out.push_back({10, kinds[CK_GOOD] - 4});
    if (kinds[CK_COMMON] >= 10)
        out.push_back({11, kinds[CK_COMMON] - 9});
    return static_cast<int>(out.size()) - before;
}

int comboPoints(const TComboList& list)
{
    int sum = 0;
    for (const TComboEntry& e : list)
        sum += e.points;
    return sum;
}
