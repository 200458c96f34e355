#pragma once

// The statuses that take a unit out of its commander's hands or pin it: confusion, being duped, provocation,
// fear, infighting, frenzy, flight, grounding and the binding of two units. What they make the unit do is
// decided where the round machine, the AI and the formulas ask for their types; here they attach, exclude
// each other, follow their carrier and count down. Every Attach answers whether the buff was put on; a
// refused buff is deleted.

#include "map/BattleMapCore.h"

// Confusion (type 9): 2 to 4 rounds by the main general's ability 15.
class CChaosBuff : public CBuffer {
public:
    explicit CChaosBuff(CTileManager* tiles) : CBuffer(kBuffChaos, tiles) {}
    // Refused on a unit already confused, of army type 8 (which shows skill text 52), immune to control or
    // frantic.
    int Attach(CMapSprite* unit);
    static int RoundsFor(int ability15);
    bool OnRoundEnd() override;
    bool Update(float dt) override;
    int IsAbnormal() const override { return 1; }
};

// Flight (type 10): never counted out; the unit leaves the field at an exit tile.
class CEscapeBuff : public CBuffer {
public:
    explicit CEscapeBuff(CTileManager* tiles) : CBuffer(kBuffEscape, tiles) { m_rounds = 999; }
    int Attach(CMapSprite* unit);
    bool Update(float dt) override;
};

// Duped (type 12): 2 to 4 rounds.
class CDupeBuff : public CBuffer {
public:
    explicit CDupeBuff(CTileManager* tiles) : CBuffer(kBuffDupe, tiles) {}
    int Attach(CMapSprite* unit);
    bool OnRoundEnd() override;
    bool Update(float dt) override;
    int IsAbnormal() const override { return 1; }
};

// Provoked (type 13): 3 to 5 rounds; the carrier must turn on its provoker.
class CProvocationBuff : public CBuffer {
public:
    explicit CProvocationBuff(CTileManager* tiles) : CBuffer(kBuffProvocation, tiles) {}
    ~CProvocationBuff() override { m_provoker.Link(nullptr); }
    int Attach(CMapSprite* victim, CMapSprite* provoker);
    // Null once the provoker is gone (the AI then deactivates the buff).
    CMapSprite* GetProvoker() const { return m_provoker.Get(); }
    CMapSprite* Provoker() const override { return GetProvoker(); }
    bool OnRoundEnd() override;
    bool Update(float dt) override;
    int IsAbnormal() const override { return 1; }

private:
    TWeakLink<CMapSprite> m_provoker;
};

// Fear (type 15): 3 to 5 rounds.
class CFearBuff : public CBuffer {
public:
    explicit CFearBuff(CTileManager* tiles) : CBuffer(kBuffFear, tiles) {}
    int Attach(CMapSprite* unit);
    bool OnRoundEnd() override;
    bool Update(float dt) override;
    int IsAbnormal() const override { return 1; }
};

// Grounded (type 16): 2 to 4 rounds on its tile.
class CGroundedBuff : public CBuffer {
public:
    explicit CGroundedBuff(CTileManager* tiles) : CBuffer(kBuffGrounded, tiles) {}
    // Refused on a unit immune to control.
    int Attach(CMapSprite* unit);
    // Grounds the unit whatever protects it from control (skill 46 asks no immunity).
    int AttachDespiteImmunity(CMapSprite* unit);
    bool OnRoundEnd() override;
    bool Update(float dt) override;
};

// Bound to a partner (type 17): 3 rounds; a unit bound to two partners carries two.
class CLinkGroundedBuff : public CBuffer {
public:
    explicit CLinkGroundedBuff(CTileManager* tiles) : CBuffer(kBuffLinkGrounded, tiles) { m_rounds = 3; }
    // Refused when the partner is immune to control.
    int Attach(CMapSprite* unit, const CMapSprite* partner);
    // The picture's sequence toward the partner: 0 right, 2 left, else 3 up (or level) and 1 down.
    static int DirectionToward(const CMapSprite& unit, const CMapSprite& partner);
    bool OnRoundEnd() override;
    bool Update(float) override { return m_active != 0; }
};

// Infighting (type 20): the rounds given, or 1 or 2 when 0 is given.
class CInfightingBuff : public CBuffer {
public:
    explicit CInfightingBuff(CTileManager* tiles) : CBuffer(kBuffInfighting, tiles) {}
    // Refused on a unit already infighting, of army type 8 (skill text 52), immune to control or frantic.
    int Attach(CMapSprite* unit, int rounds);
    // The one-shot picture of the status on the carrier; 0 without one.
    int PlayHitEffect();
    bool OnRoundEnd() override;
    bool Update(float dt) override;
    int IsAbnormal() const override { return 1; }
};

// Frenzy (type 21): clears every other buff of the unit; 2 rounds, each beginning with the loss of a fifth
// of its soldiers.
class CFranticbuff : public CBuffer {
public:
    explicit CFranticbuff(CTileManager* tiles) : CBuffer(kBuffFrantic, tiles) { m_rounds = 2; }
    int Attach(CMapSprite* unit);
    int OnRoundBegin() override;
    void Apply() override;
    bool OnRoundEnd() override;
    bool Update(float dt) override;
    int IsAbnormal() const override { return 1; }
};

// The common countdown of the statuses: a round off, and the buff deactivates itself at 0.
bool CountDownAndEnd(CBuffer& buff);
// The buff's picture follows its carrier (lifted by the pixels given); answers whether the buff is active.
bool FollowOwner(CBuffer& buff, float lift = 0.0f);
// The end of every loss over time: a carrier left defeated is taken off the map.
void RemoveIfDefeated(CMapSprite* unit);
