#pragma once

// The battle AI's unit actions as the battle layer answers them: the units' move, attack and special-skill
// actions are the round parts' ones (the same the player's units use), an engine is put down by calling the
// unit's weapon, a fight work's soldiers come from the general's work and the fight's combat statistics.
// The floating text waits for the unit drawing and shows nothing yet.

#include "ai/battle/IBattleAiActions.h"

class CLayerAiActions : public IBattleAiActions {
public:
    std::unique_ptr<IRoundAction> CreateMove(CMapLayer* layer, CMapSprite* unit, CMapTile* tile, int kind) override;
    std::unique_ptr<IRoundAction> CreateAttack(CMapLayer* layer, int kind, CMapSprite* unit, CMapTile* tile) override;
    std::unique_ptr<IRoundAction> CreateSpell(CMapLayer* layer, int kind, CMapSprite* unit, CMapTile* tile) override;
    // The first candidate of army type 40 (taken once a draw falls below 0.66), else a random one.
    CMapSprite* PickEngineTarget(CMapLayer* layer, CMapSprite* unit) override;
    void DeploySiegeEngine(CMapLayer* layer, CMapSprite* unit, CMapTile* tile) override;
    void FloatText(CMapSprite& unit, int textId) override;
    void LogSkillUse(const CMapSprite& unit, int skill) override;
    void LogSpecialSkillUse(const CMapSprite& unit, int skill) override;
    bool WorkSoldiers(const CMapLayer* layer, const CMapSprite& unit, int& origin, int& current) const override;
    int CorpsNumber(const CMapLayer* layer, const CMapSprite& unit) const override;
};
