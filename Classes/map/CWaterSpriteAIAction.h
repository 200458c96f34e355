#pragma once

// The water phase of a round: every unit on water may drift with the current of its tile, by its boat and its
// generals' seamanship, and loses soldiers for it; a fire ship drifts too and rams the unit its drift runs
// into. The round machine makes one for the phase, steps it until it answers 3 and deletes it.

#include "map/BattleMapCore.h"
#include "map/IBattleRoundParts.h"

#include <memory>
#include <vector>

class CSpriteMoveAction;

class CWaterSpriteAIAction : public IRoundAction {
public:
    // The tiles a drift covers, drawn in [lower, upper).
    struct TDriftRow {
        int key;
        int lower;
        int upper;
    };
    static const TDriftRow* DriftRow(int key);

    CWaterSpriteAIAction();
    ~CWaterSpriteAIAction() override;
    int Step(CMapLayer* layer, float dt) override;

    // The tiles the unit drifts over, at most n: along the current from its water tile, turning where a tile's
    // own current turns, up to a missing, blocked or dry tile or one that holds a unit (a fire ship keeps that
    // last tile: it is what it rams).
    static std::vector<CMapTile*> DriftPath(const CMapSprite& unit, int n);

private:
    int PickNext(CMapLayer& layer);
    int Drift(CMapLayer& layer, CMapSprite& unit);
    int Moving(CMapLayer& layer, float dt);
    int Ram(CMapLayer& layer, CMapSprite& ship, CMapTile* tile);
    int BoatFlying();
    int VictimHurt();
    int AwaitDeath(CMapLayer& layer, CUnitLink& unit);

    int m_step = 0;
    CUnitLink m_unit;
    CMapTile* m_tile = nullptr; // the destination, or the tile rammed
    std::unique_ptr<CSpriteMoveAction> m_move;
    int m_length = 0;
    std::vector<CMapTile*> m_path;
    TDriftRow m_row{0, 0, 0};
    int m_ram = 0;
    // The ram under way: the unit struck, the damage waiting for it and the fire boat on its way.
    CUnitLink m_victim;
    int m_damage = 0;
    TWeakLink<CMapEffectSprite> m_boat;
};
