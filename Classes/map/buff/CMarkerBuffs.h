#pragma once

// Buffs that mark a unit's state for the rules that ask for them: the hold-ground stance, poisoning and high
// morale. Poisoning's loss of soldiers each round is dealt by the damage rules through Apply.

#include "map/BattleMapCore.h"

// Hold ground (type 3): 3 rounds in the keep animation; when it ends the unit stands again.
class CDefendBuffer : public CBuffer {
public:
    explicit CDefendBuffer(CTileManager* tiles) : CBuffer(kBuffDefend, tiles) { m_rounds = 3; }
    int Attach(CMapSprite* unit);
    // At 0 it removes itself at once, so the unit stands in the same round end.
    bool OnRoundEnd() override;

protected:
    void Undo(int atBattleEnd) override;
};

// Poisoned (type 14): 2 to 4 rounds; a second poisoning replaces the first.
class CPoisoningBuff : public CBuffer {
public:
    explicit CPoisoningBuff(CTileManager* tiles) : CBuffer(kBuffPoisoning, tiles) {}
    int Attach(CMapSprite* unit);
    int OnRoundBegin() override;
    bool OnRoundEnd() override;
};

// High morale (type 19): the unit's own update puts it on at morale 120 and takes it off below.
class CValuableBuff : public CBuffer {
public:
    explicit CValuableBuff(CTileManager* tiles) : CBuffer(kBuffValuable, tiles) { m_rounds = 999; }
    int Attach(CMapSprite* unit);
    bool OnRoundEnd() override;
};
