/*
 * Fixes the arithmetic of relations between generals and between camps, mostly as tables of edge
 * values. The item tests share one chain: an item's class is mapped to an interest index, the
 * general's value at that index is multiplied with the item's level, and the result becomes a
 * relation or loyalty change. Relation and loyalty use separate mappings, so one item can count
 * for one and not for the other. Generals are reused from row to row, so a row must set each field
 * that differs between rows.
 */
#include "RulesFixture.h"

#include "general/RelationRules.h"
#include "general/CGeneral.h"

namespace {

using RelationRulesTest = RulesFixture;

TEST_F(RelationRulesTest, CompatibilityDistanceIsMeasuredOnACircleOf150)
{
    CGeneral* a = fresh(40);
    CGeneral* b = fresh(41);
    struct Case {
        int a, b, distance;
    };
    // The distance is the shorter way round: 0 and 76 are 76 apart one way and 150 - 76 = 74 the
    // other, so 75 is the largest possible result.
    const Case cases[] = {{0, 149, 1}, {0, 75, 75}, {0, 76, 74}, {10, 10, 0}, {149, 0, 1}, {30, 100, 70}};
    for (const Case& c : cases) {
        a->compatibility = c.a;
        b->compatibility = c.b;
        EXPECT_EQ(compatibilityDistance(a, b), c.distance) << c.a << "/" << c.b;
        EXPECT_EQ(compatibilityDistance(b, a), c.distance) << c.a << "/" << c.b;
    }
    // A missing general gives 0, the same answer as a perfect match, so a caller who needs the
    // difference must check for null first.
    EXPECT_EQ(compatibilityDistance(a, nullptr), 0);
    EXPECT_EQ(compatibilityDistance(nullptr, b), 0);
}

TEST_F(RelationRulesTest, RelationLevelKeepsTheGapsAt250To255And500And750)
{
    CGeneral* a = fresh(40);
    CGeneral* b = fresh(41);
    struct Case {
        int relation, level;
    };
    // Both ends of each band are open: 500 and 750 belong to no band and fall to level 0. A
    // relation climbing from 499 to 501 goes through levels 1, 0 and 2.
    const Case cases[] = {{-2000, 0}, {0, 0},   {250, 0}, {255, 0}, {256, 1}, {499, 1},
                          {500, 0},   {501, 2}, {749, 2}, {750, 0}, {751, 3}, {9999, 3}};
    for (const Case& c : cases) {
        a->setRelationWith(b, c.relation);
        EXPECT_EQ(getRelationLevel(a, b), c.level) << c.relation;
    }
    EXPECT_EQ(getRelationLevel(a, nullptr), 0);
}

TEST_F(RelationRulesTest, CampRelationClamp)
{
    EXPECT_EQ(clampRelation(-250), -100);
    EXPECT_EQ(clampRelation(42), 42);
    EXPECT_EQ(clampRelation(101), 100);
}

TEST_F(RelationRulesTest, TheFourInterestMappingsDifferAtTheEdges)
{
    struct Case {
        int itemClass;
        int gift, reward, relation, loyalty;
    };
    // An index of -1 means no interest. Class 1 has one everywhere but in rewards, classes 11 and
    // 13 only for loyalty, and class 14 for relation and loyalty, so the four functions can't be
    // merged into one.
    const Case cases[] = {
        {0, -1, -1, -1, -1}, {1, 1, -1, 1, 1},     {2, 0, 0, 0, 0},      {4, 2, 2, 2, 2},
        {9, -1, -1, -1, -1}, {10, 8, 8, 8, 8},     {11, -1, -1, -1, 0},  {13, -1, -1, -1, 0},
        {14, -1, -1, 0, 0},  {15, -1, -1, -1, -1}, {-1, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(interestIndexOfItemClass(c.itemClass), c.gift) << c.itemClass;
        EXPECT_EQ(rewardInterestOfItemClass(c.itemClass), c.reward) << c.itemClass;
        EXPECT_EQ(relationInterestOfItemClass(c.itemClass), c.relation) << c.itemClass;
        EXPECT_EQ(loyaltyInterestOfItemClass(c.itemClass), c.loyalty) << c.itemClass;
    }
}

TEST_F(RelationRulesTest, GiftEffects)
{
    CGeneral* giver = fresh(40);
    CGeneral* target = fresh(41);
    // Class 4 maps to interest 2, so this 3 is the factor in its rows; class 0 has no interest and
    // keeps the base gain of 1.
    target->interest[2] = 3;
    struct Case {
        int itemClass, level, personalState, health;
        float relation, loyalty;
    };
    // The personal state scales only the relation: 19 becomes 13.3 when serving and 9.5 when
    // captive, while the loyalty loss stays 4. In the unwell row 13 is 2 x 3 x 2 + 1, and its
    // loyalty loss stays at 1.
    const Case cases[] = {
        {4, 2, CGeneral::kFree, 0, 19.0f, 4.0f}, // (2 x 3 x 3 + 1) x 1.0; 2 x 3 / 2 + 1
        {4, 2, CGeneral::kServing, 0, 19.0f * 0.7f, 4.0f},
        {4, 2, CGeneral::kCaptiveInCity, 0, 19.0f * 0.5f, 4.0f},
        {4, 3, CGeneral::kFree, 0, 28.0f, 5.0f}, // 3 x 3 / 2 = 4 in integers
        {9, 2, CGeneral::kFree, 5, 13.0f, 1.0f}, // class 9 to an unwell target counts interest 2
        {9, 2, CGeneral::kFree, 0, 1.0f, 1.0f},
        {0, 7, CGeneral::kFree, 0, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        target->personalstate = c.personalState;
        // Set for each row, since a health of 5 left over would turn the next class 9 result from
        // 1 into 13.
        target->health = c.health;
        const ItemTraits item{c.itemClass, c.level};
        EXPECT_FLOAT_EQ(giftRelationGain(giver, target, &item), c.relation) << c.itemClass << "/" << c.level;
        EXPECT_FLOAT_EQ(giftLoyaltyLoss(giver, target, &item), c.loyalty) << c.itemClass << "/" << c.level;
    }
    // No item gives exactly 0, below the 1 that even an item of no interest brings.
    EXPECT_EQ(giftRelationGain(giver, target, nullptr), 0.0f);
    EXPECT_EQ(giftLoyaltyLoss(giver, target, nullptr), 0.0f);
}

TEST_F(RelationRulesTest, ReceivedItemGains)
{
    CGeneral* g = fresh(40);
    g->interest[0] = 4;
    struct Case {
        int itemClass, level, relation, loyalty;
    };
    // The relation gain is cut to a whole number: level 4 without interest gives 5 x 1.5 = 7.5, so
    // 7. The loyalty gain never falls below 1 here: level 0 would give 0 x 4 = 0, and the result
    // is 1.
    const Case cases[] = {
        {2, 3, 42, 12}, // int((3 x 9 + 1) x 1.5); 4 x 3
        {11, 5, 9, 20}, // no relation interest: int((5 + 1) x 1.5); loyalty by interest 0
        {14, 1, 15, 4}, // both mappings read interest 0 for class 14
        {9, 4, 7, 1},   // no interest at all: loyalty 1
        {2, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const ItemTraits item{c.itemClass, c.level};
        EXPECT_EQ(itemRelationGain(item, g), c.relation) << c.itemClass;
        EXPECT_EQ(itemLoyaltyGain(item, g), c.loyalty) << c.itemClass;
    }
    g->interest[0] = 0;
    EXPECT_EQ(itemLoyaltyGain(ItemTraits{11, 5}, g), 1); // class 11 with no interest: a gain of 1
}

TEST_F(RelationRulesTest, AppealingItemsAndIdRanges)
{
    CGeneral* g = fresh(40);
    g->interest[6] = 1;
    const ItemTraits plain[] = {{1, 5}, {9, 5}};
    const ItemTraits appealing[] = {{1, 5}, {7, 1}};
    EXPECT_FALSE(hasAppealingItem(g, plain, 2)); // class 1 appeals to nothing in the automatic rewards
    EXPECT_TRUE(hasAppealingItem(g, appealing, 2));
    // The count limits the search, so 0 finds nothing although the array holds an appealing item.
    EXPECT_FALSE(hasAppealingItem(g, appealing, 0));

    // Both ends of each id range belong to it; the ids just outside are tested to catch an
    // off-by-one.
    for (int id : {92020, 92043})
        EXPECT_TRUE(isSummonCardItem(id));
    for (int id : {92019, 92044})
        EXPECT_FALSE(isSummonCardItem(id));
    for (int id : {92201, 92296})
        EXPECT_TRUE(isCardItem(id));
    for (int id : {92200, 92297})
        EXPECT_FALSE(isCardItem(id));
    // The indexes lie in separate runs, not one range: 73, 109, 111 and 126 are inside the outer
    // limits and still don't count.
    for (int index : {66, 72, 110, 127, 144})
        EXPECT_TRUE(isHiddenAbilityIndex(index));
    for (int index : {65, 73, 109, 111, 126, 145})
        EXPECT_FALSE(isHiddenAbilityIndex(index));
}

} // namespace
