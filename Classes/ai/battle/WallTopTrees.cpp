// The wall-top trees 15 and 16 and the module's tree 19: each decides through a ready decision and takes it
// as its plan.
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitDeciders.h"

namespace {

ModuleUnitDecider& moduleDecider()
{
    static ModuleUnitDecider decider;
    return decider;
}

} // namespace

ModuleUnitDecider setModuleUnitDecider(ModuleUnitDecider decider)
{
    ModuleUnitDecider previous = std::move(moduleDecider());
    moduleDecider() = std::move(decider);
    return previous;
}

void CBehaverTree15::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr || unit->m_tile == nullptr)
        return;
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitActionOptions(unit, m_lstMoveRange, m_lstOptions);
    TAIUnitDecision d = StartingDecision(unit);
    TSiegeAttackRule rule;
    rule.treeWallChoice = true;
    rule.ladderTactic = true;
    rule.ownFootGoal = true;
    rule.logLines = true;
    DecideSiegeAttacker(unit, m_lstMoveRange, m_lstOptions, d, rule);
    Adopt(d);
}

void CBehaverTree16::Think(CMapSprite* unit)
{
    CBehaverTree::Think(unit);
    if (unit == nullptr || unit->m_tile == nullptr)
        return;
    CollectStandTiles(unit, m_lstMoveRange);
    CollectUnitActionOptions(unit, m_lstMoveRange, m_lstOptions);
    TAIUnitDecision d = StartingDecision(unit);
    TWallHolderRule rule;
    rule.approachBetween = true;
    rule.standTileRule = true;
    rule.logLines = true;
    DecideWallHolder(unit, m_lstMoveRange, m_lstOptions, d, rule);
    Adopt(d);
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
