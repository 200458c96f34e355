#pragma once

// What the battle AI asks of the battle units' code that the layer and the units do not answer themselves
// yet: the units' move, attack and special-skill actions, a placed engine's aim, an engine put down, the
// floating text and battle log lines of a unit, the soldiers of a unit's fight work and the corps it came
// from. The layer's answer (CLayerAiActions) is installed by default; tests put a double in its place.

#include "map/IBattleRoundParts.h"

#include <memory>

class CMapLayer;
class CMapSprite;
class CMapTile;

class IBattleAiActions {
public:
    virtual ~IBattleAiActions() = default;
    // Each is stepped with the layer and the frame time until it answers 3; null counts as finished at once.
    virtual std::unique_ptr<IRoundAction> CreateMove(CMapLayer* layer, CMapSprite* unit, CMapTile* tile, int kind) = 0;
    virtual std::unique_ptr<IRoundAction> CreateAttack(CMapLayer* layer, int kind, CMapSprite* unit,
                                                       CMapTile* tile) = 0;
    virtual std::unique_ptr<IRoundAction> CreateSpell(CMapLayer* layer, int kind, CMapSprite* unit, CMapTile* tile) = 0;
    // The unit a placed engine aims at this turn, or null.
    virtual CMapSprite* PickEngineTarget(CMapLayer* layer, CMapSprite* unit) = 0;
    virtual void DeploySiegeEngine(CMapLayer* layer, CMapSprite* unit, CMapTile* tile) = 0;
    virtual void FloatText(CMapSprite& unit, int textId) = 0;
    // The battle log's line of a battle skill's use and of a special skill's use.
    virtual void LogSkillUse(const CMapSprite& unit, int skill) = 0;
    virtual void LogSpecialSkillUse(const CMapSprite& unit, int skill) = 0;
    // The soldiers the unit's fight work started the fight with and holds now; false when it has no work.
    virtual bool WorkSoldiers(const CMapLayer* layer, const CMapSprite& unit, int& origin, int& current) const = 0;
    // The id of the general commanding the corps the unit was deployed from; -1 for none.
    virtual int CorpsNumber(const CMapLayer* layer, const CMapSprite& unit) const = 0;
};
