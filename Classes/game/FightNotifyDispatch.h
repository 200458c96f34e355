#pragma once

#include "game/FightNotifyReply.h"

class CCity;
class CWork;

// Tells the camp of the city a march sets out against; the camp acknowledges it (15).
class CTroopsDispatchNotify {
public:
    void create(CWork* work, CCity* city);
    // The answer, 1 while the camp has not given it.
    int poll() const { return *m_code; }

private:
    fightnotify::Slot m_code = fightnotify::newSlot();
};
