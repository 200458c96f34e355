#pragma once

// The buffs a move lays: hiding in ambush, the scaling ladder a unit climbs a wall on, and the dust under a
// walking unit. Each lasts until it is removed; what they mean is asked where the rules read their types.

#include "map/BattleMapCore.h"

// Hidden in ambush (type 4): a computer-side carrier hides its attachments; the player's shows the ambush.
class CHideBuff : public CBuffer {
public:
    explicit CHideBuff(CTileManager* tiles) : CBuffer(kBuffHidden, tiles) {}
    int Attach(CMapSprite* unit);
    bool Update(float dt) override;

protected:
    void Undo(int atBattleEnd) override;
};

// On a scaling ladder (type 5): never counted out; towardUpperRows picks the ladder's picture.
class CLadderBuff : public CBuffer {
public:
    explicit CLadderBuff(CTileManager* tiles) : CBuffer(kBuffLadder, tiles) {}
    int Attach(CMapSprite* unit, int towardUpperRows);
    bool OnRoundEnd() override { return true; }
    bool Update(float) override { return m_active != 0; }
    int m_sideFlag = 0;

protected:
    void Undo(int atBattleEnd) override;
};

// The dust of a walking land unit (type 8): only a picture, bound to the unit's tile.
class CMoveDustBuff : public CBuffer {
public:
    explicit CMoveDustBuff(CTileManager* tiles) : CBuffer(kBuffMoveDust, tiles) {}
    // Binds the tile: the unit standing there carries it. Answers whether it was put on.
    int AttachToTile(CMapTile* tile);
    bool Update(float dt) override;
};
