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
