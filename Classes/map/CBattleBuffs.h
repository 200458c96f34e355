#pragma once

// The buffs the layer itself puts on units. The others, and the steps of all of them, belong to the battle
// units' code.

#include "map/BattleMapCore.h"

class CTileManager;

class CAppointBuff : public CBuffer {
public:
    explicit CAppointBuff(CTileManager* tiles) : CBuffer(kBuffAppoint), m_tiles(tiles) {}
    CTileManager* m_tiles;
};

// The terrain buffs set-up lays on marsh (terrain 5) and miasma (terrain 6) tiles; they last the battle.
class CTileBuff : public CBuffer {
public:
    CTileBuff(int type, int rounds, CMapTile* tile) : CBuffer(type), m_rounds(rounds), m_tile(tile) {}
    int m_rounds;
    CMapTile* m_tile;
};

class CMiasmalplaceTileBuff : public CTileBuff {
public:
    static constexpr int kType = 1;
    explicit CMiasmalplaceTileBuff(CMapTile* tile) : CTileBuff(kType, 99999, tile) {}
};

class CMarshlandTileBuff : public CTileBuff {
public:
    static constexpr int kType = 2;
    explicit CMarshlandTileBuff(CMapTile* tile) : CTileBuff(kType, 9999999, tile) {}
};
