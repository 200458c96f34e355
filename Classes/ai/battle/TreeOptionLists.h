#pragma once

// The small operations the trees run over their option lists (keep the options on one target tile, take one
// at random) and the round rule for a unit's special-skill cast.

#include "ai/battle/AiAttackOptions.h"

class CBehaverTree;
class CMapSprite;

using TOptionList = TAiOptionList;

// Each option in turn with chance 1 / (options left), so every option has the same chance; an all-null
// record for an empty list. The list is emptied.
TAICanAttackInfo PickRandomOption(TOptionList& options);
// Removes every option whose target tile is not the tile.
void KeepOptionsOnTarget(const CMapTile* tile, TOptionList& options);
// Removes every option of the kind.
void DropOptionsOfKind(int kind, TOptionList& options);
bool HasOptionOfKind(int kind, const TOptionList& options);
// The first option of the kind; null when there is none.
const TAICanAttackInfo* FirstOptionOfKind(int kind, const TOptionList& options);
// The unit standing on the option's target tile, or null.
CMapSprite* OptionTarget(const TAICanAttackInfo& option);
// The tree aims at the option: its target unit, the tile to stand on and the action kind.
void TakeOption(CBehaverTree& tree, const TAICanAttackInfo& option);
// Whether the unit may cast its special skill this round: always, unless it still holds the skill it cast
// last (its skill number is showing), which it casts again only in rounds that are a multiple of 10.
int IsSkillRound(const CMapSprite& unit);
