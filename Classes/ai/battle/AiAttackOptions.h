#pragma once

// A computer unit's attack options and the ways the trees choose among them. An option is one action kind on
// one target tile from one stand tile; the collector lists them all, the choosers return a pointer into the
// caller's list (or a tile) and the caller copies what it needs. Every draw goes through the game generator.

#include "ai/battle/TAICanAttackInfo.h"

#include <functional>
#include <vector>

class CMapSprite;
class CMapTile;

using TAiOptionList = std::vector<TAICanAttackInfo>;
// A test on one option; the preference chooser tries them in order.
using TAiOptionTest = std::function<bool(const TAICanAttackInfo&)>;

// The general skill that unlocks an action kind 0..20: 100 always there, 99 never through the table.
int ActionKindUnlockSkill(int kind);
// The kinds the unit may use, in the order its options are collected; none for army types 36 and 42..45.
std::vector<int> UnitActionKinds(const CMapSprite& unit);
// Empties out, then lists every option of the unit from the free, not pass-marked stand tiles.
void CollectUnitActionOptions(CMapSprite* unit, const std::vector<CMapTile*>& standTiles, TAiOptionList& out);

// The layered chooser: options go to the first test they pass, in three buckets by their action's
// SkillType1 (1, 0, other); the first test with options of type 1 or 0 draws a bucket 50 : 30 : 20 (of what
// is there) and returns the weakest target of it. Null when no test has such options.
TAICanAttackInfo* ChooseOptionByPreference(CMapSprite* unit, const std::vector<TAiOptionTest>& tests,
                                           TAiOptionList& options);
// The weakest target by soldiers, the nearest stand tile on a tie, the later on a full tie; an army-type-40
// unit never aims at a larger row than its own.
TAICanAttackInfo* PickWeakestOptionInBucket(CMapSprite* unit, const std::vector<TAICanAttackInfo*>& bucket);

// The preset tests on the target.
TAICanAttackInfo* ChooseOptionExceptGate(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionType45(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionGate(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionCommanderFirst(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionEngineThenGate(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionEngineThenCommander(CMapSprite* unit, TAiOptionList& options);

// An option against the nearest target; a frantic unit's options on non-fighting or wall-top targets are
// removed from the list first.
TAICanAttackInfo* ChooseNearestOption(CMapSprite* unit, TAiOptionList& options);
// A random option against the target with the most or fewest soldiers, the highest or lowest morale (the
// first such target in list order).
TAICanAttackInfo* ChooseOptionMostSoldiers(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionFewestSoldiers(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionHighestMorale(CMapSprite* unit, TAiOptionList& options);
TAICanAttackInfo* ChooseOptionLowestMorale(CMapSprite* unit, TAiOptionList& options);
// A random option against a commander, else ChooseNearestOption.
TAICanAttackInfo* ChooseCommanderOption(CMapSprite* unit, TAiOptionList& options);
// The target tile of the weakest target (an engine counts 499); null when none.
CMapTile* ChooseWeakestTargetTile(CMapSprite* unit, TAiOptionList options);

// Removes every option whose stand tile is not the tile.
void KeepOptionsFromTile(const CMapTile* tile, TAiOptionList& options);
