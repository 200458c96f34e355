#pragma once

// The statuses that take a unit out of its commander's hands or pin it: confusion, flight, fear, frenzy and
// the binding of two units. What they make the unit do is decided where the round machine, the AI and the
// formulas ask for their types; here they attach, exclude each other and count down.

#include "map/BattleMapCore.h"

// Confusion (type 9): 2 to 4 rounds by the main general's ability 15.
class CChaosBuff : public CBuffer {
public:
    explicit CChaosBuff(CTileManager* tiles) : CBuffer(kBuffChaos, tiles) {}
    // Refused (and deleted) on a unit already confused, of army type 8, immune to control or frantic. Answers
    // whether it was put on.
    int Attach(CMapSprite* unit);
    static int RoundsFor(int ability15);
    bool OnRoundEnd() override;
    int IsAbnormal() const override { return 1; }
};

// Flight (type 10): never counted out; the unit leaves the field at an exit tile.
class CEscapeBuff : public CBuffer {
public:
    explicit CEscapeBuff(CTileManager* tiles) : CBuffer(kBuffEscape, tiles) { m_rounds = 999; }
    int Attach(CMapSprite* unit);
};

// Fear (type 15): 3 to 5 rounds.
class CFearBuff : public CBuffer {
public:
    explicit CFearBuff(CTileManager* tiles) : CBuffer(kBuffFear, tiles) {}
    int Attach(CMapSprite* unit);
    bool OnRoundEnd() override;
    int IsAbnormal() const override { return 1; }
};

// Frenzy (type 21): clears every other buff of the unit; 2 rounds. The fifth of its soldiers it costs each
// round is dealt by the damage rules.
class CFranticbuff : public CBuffer {
public:
    explicit CFranticbuff(CTileManager* tiles) : CBuffer(kBuffFrantic, tiles) { m_rounds = 2; }
    int Attach(CMapSprite* unit);
    bool OnRoundEnd() override;
    int IsAbnormal() const override { return 1; }
};

// Bound to a partner (type 17): 3 rounds; a unit bound to two partners carries two.
class CLinkGroundedBuff : public CBuffer {
public:
    explicit CLinkGroundedBuff(CTileManager* tiles) : CBuffer(kBuffLinkGrounded, tiles) { m_rounds = 3; }
    // Refused when the partner is immune to control.
    int Attach(CMapSprite* unit, const CMapSprite* partner);
    bool OnRoundEnd() override;
    bool Update(float) override { return m_active != 0; }
};

// The common countdown of the statuses: a round off, and the buff deactivates itself at 0.
bool CountDownAndEnd(CBuffer& buff);
