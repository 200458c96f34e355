// The wall-top trees 15 and 16 and the module's tree 19: each decides through a ready decision and takes it
// as its plan.
#include "ai/battle/BehaverTrees.h"

#include <utility>

#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitDeciders.h"

namespace {

ModuleUnitDecider& moduleDecider()
{
    static ModuleUnitDecider decider;
    return decider;
}

// The wall-top trees' opening: the move range and the options, then the decision on a starting record (none
// for a unit off the map).
template <class Decide> void decideOnWorkLists(CBehaverTree& tree, CMapSprite* unit, Decide decide)
{
    if (unit == nullptr || unit->m_tile == nullptr)
        return;
    CollectStandTiles(unit, tree.m_lstMoveRange);
    CollectUnitActionOptions(unit, tree.m_lstMoveRange, tree.m_lstOptions);
    TAIUnitDecision d = StartingDecision(unit);
    decide(d);
}

} // namespace

ModuleUnitDecider setModuleUnitDecider(ModuleUnitDecider decider)
{
    return std::exchange(moduleDecider(), std::move(decider));
}

void CBehaverTree15::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    constexpr TSiegeAttackRule rule{
        .treeWallChoice = true, .ladderTactic = true, .ownFootGoal = true, .logLines = true};
    decideOnWorkLists(*this, unit, [&](TAIUnitDecision& d) {
        DecideSiegeAttacker(unit, m_lstMoveRange, m_lstOptions, d, rule);
        Adopt(d);
    });
}

void CBehaverTree16::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    constexpr TWallHolderRule rule{.approachBetween = true, .standTileRule = true, .logLines = true};
    decideOnWorkLists(*this, unit, [&](TAIUnitDecision& d) {
        DecideWallHolder(unit, m_lstMoveRange, m_lstOptions, d, rule);
        Adopt(d);
    });
}

void CBehaverTree19::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    TModuleUnitDecision record;
    record.actingUnit = unit;
    if (const ModuleUnitDecider& decide = moduleDecider())
        decide(unit, record);
    TAIUnitDecision d;
    d.pTargetUnit = record.target;
    d.pMoveTile = record.moveTile;
    d.nActionKind = record.actionKind;
    d.pUnit = record.actingUnit;
    d.pEngineTile = record.engineTile;
    Adopt(d);
}
