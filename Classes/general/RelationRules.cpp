/*
 * Computes relation levels, gift effects and item gains from generals' values and an item's class
 * and level, changing nothing itself. The gift and item formulas take the same route: a table maps
 * the item class to an interest index, and interestValue reads the general's value there. A class
 * without an interest ends as 0, so the formulas need no case of their own for it.
 */
#include "general/RelationRules.h"

#include "general/CGeneral.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kClassCount = 15;
constexpr int N = -1; // appeals to no interest

// Item class 0..14 -> interest index, one column per mapping.
constexpr int kGiftInterest[kClassCount] = {N, 1, 0, 0, 2, 5, 4, 6, 3, N, 8, N, N, N, N};
constexpr int kRewardInterest[kClassCount] = {N, N, 0, 0, 2, 5, 4, 6, 3, N, 8, N, N, N, N};
constexpr int kRelationInterest[kClassCount] = {N, 1, 0, 0, 2, 5, 4, 6, 3, N, 8, N, N, N, 0};
constexpr int kLoyaltyInterest[kClassCount] = {N, 1, 0, 0, 2, 5, 4, 6, 3, N, 8, 0, 0, 0, 0};

int lookup(const int (&table)[kClassCount], int itemClass)
{
    // An unknown class gives -1, which interestValue turns into 0, so a bad class never indexes a
    // table or the interest array.
    return itemClass >= 0 && itemClass < kClassCount ? table[itemClass] : N;
}

// The general's interest value at index, 0 for none.
int interestValue(const CGeneral* general, int index)
{
    return general && index >= 0 && index < 9 ? general->interest[index] : 0;
}

} // namespace

int compatibilityDistance(const CGeneral* a, const CGeneral* b)
{
    if (!a || !b)
        return 0;
    // The modulo keeps values outside 0..149 on the circle; inside it changes nothing.
    const int d = std::abs(a->compatibility - b->compatibility) % 150;
    // Takes the shorter way round: 140 and 10 differ by 130, which gives 20. 75 stays 75, and 76
    // becomes 74.
    return d < 76 ? d : 150 - d;
}

int getRelationLevel(const CGeneral* self, const CGeneral* other)
{
    if (!self || !other)
        return 0;
    const int r = self->getRelation(other->getId());
    // The gaps at 250..255, 500 and 750 are the game's own thresholds, kept as they are.
    if (r >= 751)
        return 3;
    if (r >= 501 && r <= 749)
        return 2;
    if (r >= 256 && r <= 499)
        return 1;
    return 0;
}

int clampRelation(int value)
{
    return std::clamp(value, -100, 100);
}

int interestIndexOfItemClass(int itemClass)
{
    return lookup(kGiftInterest, itemClass);
}

int rewardInterestOfItemClass(int itemClass)
{
    return lookup(kRewardInterest, itemClass);
}

int relationInterestOfItemClass(int itemClass)
{
    return lookup(kRelationInterest, itemClass);
}

int loyaltyInterestOfItemClass(int itemClass)
{
    return lookup(kLoyaltyInterest, itemClass);
}

float giftRelationGain(const CGeneral* /*giver*/, const CGeneral* target, const ItemTraits* item)
{
    if (!item || !target)
        return 0.0f;
    int i = interestValue(target, interestIndexOfItemClass(item->itemClass));
    // Class 9 has no interest in the table, so i is 0 until here; an ill target values it as
    // interest 2.
    if (target->getHealthState() != 0 && item->itemClass == 9)
        i = 2;
    const int state = target->getPersonalState();
    const float s = state == CGeneral::kFree ? 1.0f : state == CGeneral::kServing ? 0.7f : 0.5f;
    // Level 3 with interest 2 gives 3 * 2 * 3 + 1 = 19, which is 13.3 for a serving target. The +
    // 1 lets a gift without appeal still gain a little.
    return static_cast<float>(item->level * i * 3 + 1) * s;
}

float giftLoyaltyLoss(const CGeneral* /*giver*/, const CGeneral* target, const ItemTraits* item)
{
    if (!item || !target)
        return 0.0f;
    const int i = interestValue(target, interestIndexOfItemClass(item->itemClass));
    // The division is on integers and cuts: level 3 with interest 1 gives 3 / 2 + 1 = 2.
    return static_cast<float>(item->level * i / 2 + 1);
}

int persuasionLoyaltyLoss(const CGeneral* giver, const CGeneral* target, const ItemTraits* item)
{
    constexpr int kMedicineClass = 9;
    // Missing items and targets also leave here, and giftLoyaltyLoss gives 0 for them; the item is
    // tested first because its class is read next.
    if (!item || item->itemClass != kMedicineClass || !target)
        return static_cast<int>(giftLoyaltyLoss(giver, target, item));
    const int health = target->getHealthState();
    if (health >= 1 && health <= 3)
        return 3;
    if (health >= 4 && health <= 6)
        return 6;
    return health >= 7 && health <= 12 ? 8 : 0;
}

int itemRelationGain(const ItemTraits& item, const CGeneral* receiver)
{
    const int i = interestValue(receiver, relationInterestOfItemClass(item.itemClass));
    // Level 2 with interest 3 gives (2 * 7 + 1) * 1.5 = 22.5, cut to 22; with no interest it gives
    // 4.
    return static_cast<int>(static_cast<float>(item.level * (2 * i + 1) + 1) * 1.5f);
}

int itemLoyaltyGain(const ItemTraits& item, const CGeneral* receiver)
{
    const int i = interestValue(receiver, loyaltyInterestOfItemClass(item.itemClass));
    // The gain is at least 1: level 5 with interest 0 gives 1, level 2 with interest 3 gives 6.
    return item.level * i < 2 ? 1 : i * item.level;
}

bool hasAppealingItem(const CGeneral* general, const ItemTraits* items, int count)
{
    if (!general || !items)
        return false;
    // A count of 0 or less gives false; count must not exceed the array's length.
    for (int n = 0; n < count; ++n)
        if (interestValue(general, rewardInterestOfItemClass(items[n].itemClass)) > 0)
            return true;
    return false;
}

bool isSummonCardItem(int itemId)
{
    return itemId >= 92020 && itemId <= 92043;
}

bool isCardItem(int itemId)
{
    return itemId >= 92201 && itemId <= 92296;
}

bool isHiddenAbilityIndex(int index)
{
    return (index >= 66 && index <= 72) || index == 110 || (index >= 127 && index <= 144);
}
