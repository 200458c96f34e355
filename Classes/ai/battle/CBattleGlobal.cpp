/*
 * Holds the battle AI's shared state, which Bind renews for each battle.
 */
#include "ai/battle/CBattleGlobal.h"

#include "ai/battle/CLayerAiActions.h"
#include "map/CMapLayer.h"

namespace {
CLayerAiActions s_layerActions;
}

CBattleGlobal* CBattleGlobal::getInstance()
{
    static CBattleGlobal instance;
    return &instance;
}

void CBattleGlobal::Bind(CMapLayer* layer)
{
    m_layer = layer;
    m_tileManager = layer ? layer->GetTileManager() : nullptr;
    m_skillFlags = TSkillChainFlags{};
    m_bonusAttack = 0;
    m_rightBound.clear();
    m_leftBound.clear();
}

// Bind leaves m_actions alone, so an installed replacement outlasts the battle until SetActions is
// called again with null or another one.
IBattleAiActions* CBattleGlobal::Actions() const
{
    return m_actions ? m_actions : &s_layerActions;
}

IBattleAiActions* CBattleGlobal::SetActions(IBattleAiActions* actions)
{
    IBattleAiActions* previous = m_actions;
    m_actions = actions;
    return previous;
}
