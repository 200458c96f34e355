#pragma once

#include "general/RelationRules.h"

class CGameItem;

// What the relation and gift rules read of an item instance.
ItemTraits itemTraitsOf(const CGameItem* item);
