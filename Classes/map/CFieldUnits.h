#pragma once

// The units that appear on the field besides the corps: the siege weapons a unit calls, the barricades and
// the gate cart the deployment buys, and the four-tile beast a special force brings. Their animation and
// actions belong to the battle units' code, which grows these classes.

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
