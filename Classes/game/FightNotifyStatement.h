#pragma once

#include "game/FightNotifyReply.h"

class CWork;

// After a fight, asks both camps what the march does next: garrison (7), retreat (8), go on (9), hold (14)
// or nothing (10). When the player's camp is one of the two, his answer decides for both works.
class CFightWorkNotify2 {
public:
    // Which side belongs to the player's camp.
    enum PlayerSide : int { kNone = -1, kOther = 0, kThis = 1 };

    void create(CWork* work, CWork* other, int cityFlag, int fightResult);
    // The answer that decides, 1 while it is pending. A player's retreat or hold answer given for the other
    // side also turns that work home or halts it, once.
    int poll();

    int getPlayerSide() const { return m_playerSide; }

private:
    fightnotify::Slot m_other = fightnotify::newSlot();
    fightnotify::Slot m_this = fightnotify::newSlot();
    int m_result = FWQ_PENDING;
    int m_playerSide = kNone;
    CWork* m_otherWork = nullptr;
    bool m_applied = false;
};
