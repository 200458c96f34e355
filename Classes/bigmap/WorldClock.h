#pragma once

// The campaign clock that the world screen runs every 0.1 s on the engine's scheduler: each tick steps the main
// screen, the turn, the missions and the NPC tasks, in that order and with the same time. The parts are an
// interface so that a test can record the order; the real ones are installed by default.
class IWorldClockParts {
public:
    virtual ~IWorldClockParts() = default;
    virtual void stepMainScreen(float dt) = 0;
    // Returns the turn's answer (CTurnBased::update).
    virtual int stepTurn(float dt) = 0;
    virtual void stepMissions(float dt) = 0;
    virtual void stepNpcTasks(float dt) = 0;
};

namespace worldclock {

// Null puts the real parts back. The caller keeps ownership and resets before the object goes away.
void setParts(IWorldClockParts* parts);
IWorldClockParts* parts();
// One tick of the clock.
void tick(float dt);
// The turn's answer of the last tick, and the number of ticks since the last reset (the headless run waits
// for a month's end with them).
int lastTurnAnswer();
int ticksSinceReset();
void resetTickCount();

} // namespace worldclock
