/*
 * Turns a tree number into a newly made tree owned by the caller, and registers that function as
 * the maker through setBehaverTreeMaker.
 */
#include "ai/battle/BehaverTrees.h"

#include "ai/battle/CBattleAIManager.h"

std::unique_ptr<CBehaverTree> makeGameBehaverTree(int type)
{
    switch (type) {
    case 0:
        return std::make_unique<CBehaverTree0>();
    case 1:
        return std::make_unique<CBehaverTree1>();
    case 2:
    case 3:
    case 4:
    case 5:
    case 13:
    case 14:
        // Several numbers share this class, so the number goes to the constructor to tell them
        // apart; classes made for a single number take none.
        return std::make_unique<CTemperamentTree>(type);
    case 6:
        return std::make_unique<CBehaverTree6>();
    case 7:
        return std::make_unique<CBehaverTree7>();
    case 8:
    case 10:
        return std::make_unique<CExitTree>(type);
    case 9:
    case 11:
        return std::make_unique<CWanderTree>(type);
    case 12:
        return std::make_unique<CBehaverTree12>();
    case 15:
        return std::make_unique<CBehaverTree15>();
    case 16:
        return std::make_unique<CBehaverTree16>();
    case 17:
        return std::make_unique<CBehaverTree17>();
    case 18:
        return std::make_unique<CBehaverTree18>();
    case 19:
        return std::make_unique<CBehaverTree19>();
    case 20:
        return std::make_unique<CBehaverTree20>();
    case 30:
        return std::make_unique<CBehaverTree30>();
    case 31:
        return std::make_unique<CBehaverTree31>();
    case 32:
        return std::make_unique<CBehaverTree32>();
    case 33:
        return std::make_unique<CBehaverTree33>();
    case 34:
    case 37:
    case 38:
        return std::make_unique<CNearestUnitTree>(type);
    case 35:
        return std::make_unique<CBehaverTree35>();
    case 36:
        return std::make_unique<CBehaverTree36>();
    // Reached for negative numbers, 21 to 29 and those above 38. ThinkBeaverTree uses its tree
    // without a null check, and relies on createdType to turn such numbers into 0 first: 25
    // becomes 0, for instance. A new number needs both its case here and a way through
    // createdType.
    default:
        return nullptr;
    }
}

void installBehaverTrees()
{
    setBehaverTreeMaker(makeGameBehaverTree);
}
