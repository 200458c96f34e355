/*
 * Runs one campaign tick through a replaceable set of parts and remembers the turn's answer and
 * the tick count. The state is global to the program, so a reader sees the last tick whoever ran
 * it.
 */
#include "bigmap/WorldClock.h"

#include "bigmap/WorldDesk.h"
#include "game/CTurnBased.h"
#include "story/CMissionManager.h"
#include "story/CNpcTaskManager.h"

namespace {

class RealClockParts final : public IWorldClockParts {
public:
    void stepMainScreen(float dt) override
    {
        // The desk is looked up on each tick because the main screen can come and go; without one,
        // the turn, missions and tasks still step.
        if (worlddesk::IDesk* desk = worlddesk::desk())
            desk->updateFrame(dt);
    }
    int stepTurn(float dt) override { return CTurnBased::getInstance()->update(dt); }
    void stepMissions(float dt) override { CMissionManager::getInstance()->update(dt); }
    void stepNpcTasks(float dt) override { CNpcTaskManager::getInstance()->update(dt); }
};

RealClockParts s_real;
IWorldClockParts* s_parts = &s_real;
int s_lastAnswer = 0;
int s_ticks = 0;

} // namespace

namespace worldclock {

// The pointer is only borrowed, and it is never null, which lets tick use it unchecked.
void setParts(IWorldClockParts* parts)
{
    s_parts = parts ? parts : &s_real;
}

IWorldClockParts* parts()
{
    return s_parts;
}

void tick(float dt)
{
    s_parts->stepMainScreen(dt);
    s_lastAnswer = s_parts->stepTurn(dt);
    s_parts->stepMissions(dt);
    s_parts->stepNpcTasks(dt);
    ++s_ticks;
}

int lastTurnAnswer()
{
    return s_lastAnswer;
}

int ticksSinceReset()
{
    return s_ticks;
}

void resetTickCount()
{
    s_ticks = 0;
    s_lastAnswer = 0;
}

} // namespace worldclock
