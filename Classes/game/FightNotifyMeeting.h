#pragma once

#include "game/FightNotifyReply.h"

class CWork;

// Asks both camps how to fight when a march meets another force: automatically (11) or on the battle map
// (12); an asking side without a camp fights a fast fight (16).
class CFightWorkNotify1 {
public:
    void create(CWork* work, CWork* other, int cityFlag);
    // The combined answer, 1 while either side has not answered.
    int poll();

    int getThisAnswer() const { return *m_this; }
    int getOtherAnswer() const { return *m_other; }

private:
    fightnotify::Slot m_this = fightnotify::newSlot();
    fightnotify::Slot m_other = fightnotify::newSlot();
    int m_result = FWQ_PENDING;
};
