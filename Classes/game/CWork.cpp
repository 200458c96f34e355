/*
 * Binds a work record to its owner and puts it back to idle, dropping its captured generals while
 * the owner binding stays.
 */
#include "game/CWork.h"

#include "common/GameRandom.h"

#include "general/CGeneral.h"

void CWork::init(CGeneral* owner)
{
    general = owner;
    generalId = owner ? owner->id : 0;
    type = kIdle;
    state = 0;
    phase = 0;
    randomValue = randomBelow(10);
    facing = randomBelow(8);
}

void CWork::reset()
{
    capturedGenerals.clear();
    type = kIdle;
    state = 0;
    phase = 0;
}

void CWork::destroy()
{
    reset();
}
