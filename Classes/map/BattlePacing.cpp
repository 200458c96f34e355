/*
 * Asks the installed round world at each call, so a change of watching affects only pauses
 * computed afterwards.
 */
#include "map/BattlePacing.h"

#include "common/GlobalNode.h"
#include "map/IBattleRoundParts.h"

bool BattleWatched()
{
    return battleRoundWorld()->Watched();
}

std::int64_t BattlePauseEnd(std::int64_t milliseconds)
{
    return elapsedMilliseconds() + (BattleWatched() ? milliseconds : 0);
}

double BattleWaitSeconds(double seconds)
{
    return BattleWatched() ? seconds : 0.0;
}
