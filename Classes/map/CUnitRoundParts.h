#pragma once

// The battle units' code as the rounds reach it: a unit moves through the move action, acts through the
// attack action (the special skill through the spell action), calls its machine, drifts in the water phase,
// and every loss the rounds deal goes through the unit's own damage rule. The other long steps stay the
// scripted stand-ins until their actions are built.

#include "map/ScriptedRoundParts.h"

class CUnitRoundParts : public CScriptedRoundParts {
public:
    std::unique_ptr<IRoundAction> CreateAction(ERoundAction kind, CMapLayer* layer,
                                               const TRoundActionArgs& args) override;
    void TakeDamage(CMapSprite& unit, CMapSprite* attacker, int amount, int flag) override;
    // A fire ship sets the boats beside it alight.
    void FireShipRound(CMapSprite& unit) override;
    int MoveState(const CMapSprite& unit) const override;
    void StopMoveSounds(const CMapSprite& unit) override;
    // The unit's own targets of the kind from the tile (kind 20 by its general's special skill).
    void CollectActionTargets(const CMapSprite& unit, int kind, const CMapTile* from,
                              const std::vector<CMapTile*>& range, std::vector<CMapTile*>& out) const override;
    // What the action menu and the ranges read of a real unit: its army type's range and the farthest of its
    // actions, the names and costs of its battle skills, its generals' abilities, skills and energy.
    void RangeValues(const CMapSprite& unit, int& first, int& second) const override;
    std::string ActionName(const CMapSprite& unit, int kind) const override;
    int ActionCost(const CMapSprite& unit, int kind) const override;
    bool HasStrongAbility(const CMapSprite& unit, int kind) const override;
    int Energy(const CMapSprite& unit) const override;
    int BestSkillLevel(const CMapSprite& unit, int skill) const override;
};
