#pragma once

#include "world/RelationRules.h"

class CGameItem;

// What the relation and gift rules read of an item instance.
ItemTraits itemTraitsOf(const CGameItem* item);
