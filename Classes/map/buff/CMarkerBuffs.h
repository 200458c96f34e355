#pragma once

// Buffs that mark a unit's state for the rules that ask for them: the hold-ground stance, poisoning, a
// burning boat, the appointment to computer command, a structure and high morale. Poisoning and the burning
// boat cost soldiers each round (through Apply); the others are read where their types are asked for.

#include "map/BattleMapCore.h"

// Hold ground (type 3): 3 rounds in the keep animation; when it ends the unit stands again.
class CDefendBuffer : public CBuffer {
public:
    explicit CDefendBuffer(CTileManager* tiles) : CBuffer(kBuffDefend, tiles) { m_rounds = 3; }
    int Attach(CMapSprite* unit);
    // At 0 it removes itself at once, so the unit stands in the same round end.
    bool OnRoundEnd() override;
    bool Update(float dt) override;

protected:
    void Undo(int atBattleEnd) override;
};

// A burning boat (type 7): 3 to 9 rounds; each round end it burns and may spread to the boats beside it.
class CBoatFireBuff : public CBuffer {
public:
    explicit CBoatFireBuff(CTileManager* tiles);
    // The carrier is the unit on the tile; the picture is the boat type's.
    int Attach(CMapTile* tile, int boatType);
    void Apply() override;
    bool OnRoundEnd() override;
    bool Update(float dt) override;
    // The fire file of a boat type; null for a type without one.
    static const char* FireFile(int boatType);
};

// Appointed to computer command (type 11): the unit acts under the battle AI until it is taken back.
class CAppointBuff : public CBuffer {
public:
    explicit CAppointBuff(CTileManager* tiles) : CBuffer(kBuffAppoint, tiles) {}
    int Attach(CMapSprite* unit);
    bool Update(float) override { return m_active != 0; }
};

// Poisoned (type 14): 2 to 4 rounds, losing soldiers at once and at every round's start; a second poisoning
// replaces the first.
class CPoisoningBuff : public CBuffer {
public:
    explicit CPoisoningBuff(CTileManager* tiles) : CBuffer(kBuffPoisoning, tiles) {}
    int Attach(CMapSprite* unit);
    int OnRoundBegin() override;
    void Apply() override;
    bool OnRoundEnd() override;
    bool Update(float dt) override;
};

// A structure that acts by itself (type 18): placed works and machines carry it while they stand.
class CBuildingBuff : public CBuffer {
public:
    static constexpr int kType = kBuffBuilding;
    explicit CBuildingBuff(CTileManager* tiles = nullptr) : CBuffer(kType, tiles) {}
    int Attach(CMapSprite* unit);
    bool Update(float) override { return m_active != 0; }
};

// High morale (type 19): the unit's own update puts it on at morale 120 and takes it off below.
class CValuableBuff : public CBuffer {
public:
    explicit CValuableBuff(CTileManager* tiles) : CBuffer(kBuffValuable, tiles) { m_rounds = 999; }
    int Attach(CMapSprite* unit);
    bool OnRoundEnd() override;
    bool Update(float dt) override;
};
