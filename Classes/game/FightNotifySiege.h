#pragma once

#include "game/FightNotifyReply.h"

class CCity;
class CWork;

// Asks the camp of a city a march has reached whether it resists (5) or not (4).
class CFightWorkNotify0 {
public:
    void create(CWork* work, CCity* city, int cityFlag);
    // The answer, 1 while the camp has not given it.
    int poll() const { return *m_code; }

private:
    fightnotify::Slot m_code = fightnotify::newSlot();
};
