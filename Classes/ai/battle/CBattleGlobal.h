#pragma once

// The battle-wide state of the battle AI: the current battle layer and its tile manager, set at the battle's
// set-up, the unit code the AI's actions go through, and what lives for one battle only: the once-only
// flags of the special-skill chains and the bonus-attack value of the skill-56 attacks.

#include "ai/battle/SpecialSkillTiming.h"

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

private:
    IBattleAiActions* m_actions = nullptr;
};
