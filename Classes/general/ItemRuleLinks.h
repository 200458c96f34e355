#pragma once

#include "world/RelationRules.h"

class CGameItem;

// What the relation and gift rules read of an item instance.
ItemTraits itemTraitsOf(const CGameItem* item);

// Gives the rule formulas that price, weigh or hand out items the real item instances: the diplomacy price
// lookup, the duel gear reader and the tournament prize giver. The item instance manager installs them with
// the storehouse links when it is created; a test that replaced one installs them again with this.
void installItemRuleLinks();
