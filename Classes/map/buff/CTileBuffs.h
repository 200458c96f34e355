#pragma once

// The buffs that lie on a tile rather than on a unit: a fire, miasma, marsh and a hidden trap. Each holds the
// tile's one buff slot while it lasts and acts each round on whatever unit stands there at that moment.

#include "map/BattleMapCore.h"

// The common part: the tile slot is taken when the buff is bound and given back when it is removed.
class CTileBuff : public CBuffer {
public:
    CTileBuff(int type, int rounds, CMapTile* tile) : CBuffer(type), m_tile(tile) { m_rounds = rounds; }
    // The base binding (the unit standing there becomes the owner), then the tile's slot.
    void BindTile(CMapTile* tile) override;
    CMapTile* m_tile;

protected:
    void Undo(int atBattleEnd) override;
};

// Whether a fire may be set on the tile in the current weather: enterable, holding no other tile buff than a
// trap, of a burnable terrain or tile kind, and not the gate way of a city whose gate stands.
bool CanTileBurn(const CMapTile* tile);
// The chance that fire spreading downwind catches on the tile (terrain and tile kind).
double FireSpreadChance(const CMapTile& tile);

// A burning tile (type 0): burns the unit on it at once and each round, spreads downwind in dry weather, and
// goes out in a rainstorm. Sound 33 plays while any tile burns.
class CTileFireBuff : public CTileBuff {
public:
    static constexpr int kType = kBuffFire;
    // rounds 0: 3 to 9, drawn.
    explicit CTileFireBuff(CMapTile* tile, int rounds = 0, int spreads = 1);
    // A new spreading fire bound to the tile and given to the current layer; null for a null tile.
    static CTileFireBuff* Ignite(CMapTile* tile);
    void BindTile(CMapTile* tile) override;
    void Apply() override;
    int OnRoundBegin() override;
    bool OnRoundEnd() override;
    int m_spreads;

protected:
    void Undo(int atBattleEnd) override;

private:
    bool m_burning = false; // counted among the burning tiles
};

// Miasma (type 1): poisons the unit on it every round; never counted out.
class CMiasmalplaceTileBuff : public CTileBuff {
public:
    static constexpr int kType = kBuffMiasma;
    explicit CMiasmalplaceTileBuff(CMapTile* tile, int rounds = 99999) : CTileBuff(kType, rounds, tile) {}
    int OnRoundBegin() override;
    bool OnRoundEnd() override { return true; }
};

// Marsh (type 2): grounds the unit on it in one round of five; never counted out.
class CMarshlandTileBuff : public CTileBuff {
public:
    static constexpr int kType = kBuffMarsh;
    explicit CMarshlandTileBuff(CMapTile* tile, int rounds = 9999999) : CTileBuff(kType, rounds, tile) {}
    int OnRoundBegin() override;
    bool OnRoundEnd() override { return true; }
};

// A trap laid on a tile by a side: kind 0 poison, 1 fire, 2 water, 3 falling stones, 4 snow slide. The
// player's traps show their marker; the others are hidden.
class CTrapBuff : public CTileBuff {
public:
    static constexpr int kType = kBuffTrap;
    CTrapBuff(CMapTile* tile, int ownerSide, int kind)
        : CTileBuff(kType, 9999999, tile), m_ownerSide(ownerSide), m_kind(kind)
    {
    }
    void BindTile(CMapTile* tile) override;
    bool OnRoundEnd() override { return true; }
    void SetTrap(int side, int kind)
    {
        m_ownerSide = side;
        m_kind = kind;
    }
    void SetNoFireSpread(int value) { m_noFireSpread = value; }
    // The unit's speech on springing (spotted 0) or spotting the trap.
    void ShowTrapText(CMapSprite* unit, int spotted) const;
    // Springs on the unit that walked into it: the log line, the loss, 5 morale, the sound and the kind's
    // status by its roll. The picture (and a fire trap's fire) follows when the layer removes it.
    void TriggerTrap(CMapSprite* unit);
    // Burnt by a fire that reaches its tile: it goes without being sprung and shows nothing.
    void Destroy();

    int m_ownerSide;
    int m_kind;
    int m_value = 0;
    CMapSprite* m_owner = nullptr; // the unit whose trap it is; not owned
    // A spotted fire trap burns only its own tile.
    int m_noFireSpread = 0;

protected:
    void Undo(int atBattleEnd) override;

private:
    bool m_destroyed = false;
};
