#pragma once

// The battle's round machine as the layer's frame step reaches it: it begins a battle day when deployment is
// over and is stepped every frame after. The round code installs it; without one the battle waits after
// deployment (no rounds are fought).

class CMapLayer;

class IBattleRounds {
public:
    virtual ~IBattleRounds() = default;
    virtual void BeginBattleDay(CMapLayer* layer, int day) = 0;
    virtual void UpdateBattleRound(CMapLayer* layer, float dt) = 0;
};

IBattleRounds* battleRounds();
// Returns the one it replaces.
IBattleRounds* setBattleRounds(IBattleRounds* rounds);
// The layer's own round machine (CMapLayer::BeginBattleDay and UpdateBattleRound), which the programs install.
IBattleRounds* battleRoundMachine();
