#pragma once

class CGeneral;

// What the relation and gift rules need to know of an item: its class (0..14) and level. Callers holding an
// item instance pass these two fields.
struct ItemTraits {
    int itemClass = 0;
    int level = 0;
};

// Distance 0..75 of two generals' compatibility values on a circle of 150; 0 when either is missing.
int compatibilityDistance(const CGeneral* a, const CGeneral* b);

// 0..3 from self's relation value toward other: 1 for 256..499, 2 for 501..749, 3 from 751; 0 otherwise.
int getRelationLevel(const CGeneral* self, const CGeneral* other);

// A camp relation value kept within -100..100.
int clampRelation(int value);

// The interest an item class appeals to, -1 for none. Four mappings exist and differ at the edges: gifts and
// screens, the automatic rewards, the relation gain and the loyalty gain of a received item.
int interestIndexOfItemClass(int itemClass);
int rewardInterestOfItemClass(int itemClass);
int relationInterestOfItemClass(int itemClass);
int loyaltyInterestOfItemClass(int itemClass);

// The relation toward the giver that a gift adds (0 without an item).
float giftRelationGain(const CGeneral* giver, const CGeneral* target, const ItemTraits* item);
// The loyalty a gift takes from the target (0 without an item).
float giftLoyaltyLoss(const CGeneral* giver, const CGeneral* target, const ItemTraits* item);
// The loyalty a persuasion's accepted gift takes: a medicine by how ill the target is (3, 6 or 8 for health
// 1..3, 4..6, 7..12, else 0), any other gift by giftLoyaltyLoss, truncated.
int persuasionLoyaltyLoss(const CGeneral* giver, const CGeneral* target, const ItemTraits* item);
// The change of a receiver's relation with his camp leader when he receives or gives back an item.
int itemRelationGain(const ItemTraits& item, const CGeneral* receiver);
// The loyalty a received item gives.
int itemLoyaltyGain(const ItemTraits& item, const CGeneral* receiver);
// True when some item's class appeals (automatic-reward mapping) to an interest the general holds above 0.
bool hasAppealingItem(const CGeneral* general, const ItemTraits* items, int count);

bool isSummonCardItem(int itemId);
bool isCardItem(int itemId);
// Ability indices the editors and the main screen skip.
bool isHiddenAbilityIndex(int index);
