/*
 * Answers the battlefield commands through one shared instance. Only the unit decision does real
 * work, by handing the unit to the battlefield routines; the other hooks return fixed values.
 */
#include "vm/CBattleFieldVMManager.h"

#include "ai/AiBattleQueries.h"
#include "ai/AiRuntime.h"
#include "ai/BattlefieldModule.h"

CBattleFieldVMManager* CBattleFieldVMManager::getInstance()
{
    static CBattleFieldVMManager instance;
    return &instance;
}

int CBattleFieldVMManager::test(int a, int b, int c, int d)
{
    aiLog(" BattleFiled Test: %d %d %d %d", a, b, c, d);
    return 1;
}

int CBattleFieldVMManager::onBattleInit()
{
    return 0;
}

int CBattleFieldVMManager::onUpdate()
{
    return 0;
}

int CBattleFieldVMManager::decideUnit(CMapSprite* unit, TModuleUnitDecision& decision)
{
    if (!unit)
        return 0;
    // The starting record has to come first: battleTargetByMode works on the same decision, and a
    // later assignment would overwrite its answer.
    decision = battlefield::startingDecision(unit);
    UnitInfo info;
    aiGetUnitInfo(unit, &info);
    battlefield::battleTargetByMode(info, decision);
    return 1;
}

int CBattleFieldVMManager::onRoundStart(int)
{
    m_state = 0;
    return 0;
}

int CBattleFieldVMManager::onRound(int)
{
    return 0;
}

int CBattleFieldVMManager::nextTalkDelay()
{
    return 0;
}
