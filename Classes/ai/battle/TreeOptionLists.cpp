/*
 * Filters, searches and draws from the option lists that the trees collect, and turns a chosen
 * option into a tree's plan. An option names its target by tile, so the unit is looked up on that
 * tile at the moment of asking. The filters and the random draw change the caller's list in place.
 */
#include "ai/battle/TreeOptionLists.h"

#include "ai/battle/CBattleGlobal.h"
#include "ai/battle/CBehaverTree.h"
#include "common/GameRandom.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"

#include <algorithm>

TAICanAttackInfo PickRandomOption(TOptionList& options)
{
    TAICanAttackInfo taken;
    taken.nActionKind = -1;
    std::size_t left = options.size();
    for (const TAICanAttackInfo& option : options) {
        // With three options the first is taken with 1/3, the second with 2/3 x 1/2 = 1/3, and the
        // last, tried with chance 1, gets the remaining 1/3.
        if (randomChance(1.0f / static_cast<float>(left))) {
            taken = option;
            break;
        }
        --left;
    }
    // The result is a copy, so it outlives the clearing; pointers into the list do not.
    options.clear();
    return taken;
}

void KeepOptionsOnTarget(const CMapTile* tile, TOptionList& options)
{
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [tile](const TAICanAttackInfo& o) { return o.pTargetTile != tile; }),
                  options.end());
}

void DropOptionsOfKind(int kind, TOptionList& options)
{
    options.erase(std::remove_if(options.begin(), options.end(),
                                 [kind](const TAICanAttackInfo& o) { return o.nActionKind == kind; }),
                  options.end());
}

bool HasOptionOfKind(int kind, const TOptionList& options)
{
    return FirstOptionOfKind(kind, options) != nullptr;
}

const TAICanAttackInfo* FirstOptionOfKind(int kind, const TOptionList& options)
{
    for (const TAICanAttackInfo& option : options)
        if (option.nActionKind == kind)
            return &option;
    // The pointer returned above points into the caller's list and is good only until that list
    // changes.
    return nullptr;
}

CMapSprite* OptionTarget(const TAICanAttackInfo& option)
{
    return option.pTargetTile ? option.pTargetTile->unit : nullptr;
}

void TakeOption(CBehaverTree& tree, const TAICanAttackInfo& option)
{
    tree.SetTarget(OptionTarget(option));
    tree.m_pMoveTargetTitle = option.pStandTile;
    tree.m_nActionKind = option.nActionKind;
}

int IsSkillRound(const CMapSprite& unit)
{
    if (unit.m_skillLabelSet == 0)
        return 1;
    const CMapLayer* layer = CBattleGlobal::getInstance()->m_layer;
    // Without a layer the round counts as 0, which passes the test below. Round 20 gives 1, round
    // 21 gives 0.
    const int round = layer ? layer->m_round : 0;
    return round % 10 == 0 ? 1 : 0;
}
