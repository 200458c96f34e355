#pragma once

// What the field holds besides the corps: the machines and works (map/mapsprite/CWeapon.h), the building buff
// of the works and the trap a side lays on a tile.

#include "map/CBattleBuffs.h"
#include "map/CBattleUnit.h"
#include "map/mapsprite/CWeapon.h"

#include <vector>

// The buff a gate cart carries while it stands.
class CBuildingBuff : public CBuffer {
public:
    static constexpr int kType = 30;
    CBuildingBuff() : CBuffer(kType) {}
};

// A trap laid on a tile by a side: kind 0..4, sprung by a unit of the other side.
class CTrapBuff : public CTileBuff {
public:
    static constexpr int kType = 6;
    CTrapBuff(CMapTile* tile, int ownerSide, int kind)
        : CTileBuff(kType, 9999999, tile), m_ownerSide(ownerSide), m_kind(kind)
    {
    }
    int m_ownerSide;
    int m_kind;
    int m_value = 0;
    CMapSprite* m_owner = nullptr; // the unit whose trap it is; not owned
    // A spotted fire trap burns only its own tile.
    int m_noFireSpread = 0;
    void SetNoFireSpread(int value) { m_noFireSpread = value; }
    // Springs on the unit that walked into it: the trap's loss (no attacker), its message, and the trap is
    // spent. The statuses a sprung trap adds belong to the trap rules.
    void TriggerTrap(CMapSprite* unit);
};

// A burning tile, laid by a fire attack or by the battle AI.
class CTileFireBuff : public CTileBuff {
public:
    static constexpr int kType = kBuffFire;
    CTileFireBuff(CMapTile* tile, int value) : CTileBuff(kType, 3, tile), m_value(value) {}
    int m_value;
};
