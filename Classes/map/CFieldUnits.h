#pragma once

// The units that appear on the field besides the corps: the siege weapons a unit calls, the barricades and
// the gate cart the deployment buys, and the four-tile beast a special force brings; with the trap a side
// lays on a tile. Their animation and actions belong to the battle units' code, which grows these classes.

#include "map/CBattleBuffs.h"
#include "map/CBattleUnit.h"

#include <vector>

// A unit that stands on several tiles: it is the unit of each of them.
class CMultiTileUnit : public CBattleUnit {
public:
    using CBattleUnit::CBattleUnit;
    // The unit keeps the tiles and becomes the unit of each; null tiles are skipped.
    void OccupyTiles(const std::vector<CMapTile*>& tiles);
    std::vector<CMapTile*> m_occupied;
};

#define VARKELM_FIELD_UNIT(Name, Base)                                                                                 \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    };

VARKELM_FIELD_UNIT(CGongChengChe, CBattleUnit)    // battering ram, called onto one tile
VARKELM_FIELD_UNIT(CJinNan, CBattleUnit)          // bolt thrower, called onto one tile
VARKELM_FIELD_UNIT(CTouShiJi, CMultiTileUnit)     // stone thrower on a 2 x 2 block
VARKELM_FIELD_UNIT(CLuJiaoJuMa, CBattleUnit)      // barricade, a neutral obstacle
VARKELM_FIELD_UNIT(CSaiMenDaoChe, CMultiTileUnit) // gate cart, two tiles of the gate way

#undef VARKELM_FIELD_UNIT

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
