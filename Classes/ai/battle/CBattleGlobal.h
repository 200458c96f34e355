#pragma once

// The battle-wide state of the battle AI: the current battle layer and its tile manager, set at the battle's
// set-up, the unit code the AI's actions go through, and what lives for one battle only: the once-only
// flags of the special-skill chains, the bonus-attack value of the skill-56 attacks and the wall defenders'
// reinforcement lists.

#include "ai/battle/SpecialSkillTiming.h"
#include "map/BattleMapCore.h"

#include <vector>

class CMapLayer;
class CTileManager;
class IBattleAiActions;

class CBattleGlobal {
public:
    static CBattleGlobal* getInstance();
    virtual ~CBattleGlobal() = default;

    // Stores the layer and its tile manager and clears the per-battle state.
    void Bind(CMapLayer* layer);
    // Never null: the layer's own answers when none is installed.
    IBattleAiActions* Actions() const;
    // Returns the one it replaces (null for the layer's own); null puts the layer's back.
    IBattleAiActions* SetActions(IBattleAiActions* actions);

    CTileManager* m_tileManager = nullptr;
    CMapLayer* m_layer = nullptr;
    TSkillChainFlags m_skillFlags;
    int m_bonusAttack = 0;
    // The wall defenders on their way to the other half of the wall, in the order they were sent: right-bound
    // (from the left half) and left-bound. Weak links: a unit that leaves the battle reads null and is dropped
    // at the next walk of its list.
    std::vector<CUnitLink> m_rightBound;
    std::vector<CUnitLink> m_leftBound;

private:
    IBattleAiActions* m_actions = nullptr;
};
