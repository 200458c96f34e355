#include "map/BattleMapCore.h"
#include "map/IBattleLayer.h"

// The current layer's two faces sit with the shared vocabulary, under every rule that asks them: the formulas,
// the effects, the units, their skills and buffs reach the layer that holds the battle without linking to the
// layer's own files.
namespace {

IMapLayerQueries* g_layerQueries = nullptr;
IBattleLayer* g_battleLayer = nullptr;
IRunningAttack* g_runningAttack = nullptr;

} // namespace

IMapLayerQueries* CurrentMapLayer()
{
    return g_layerQueries;
}

void SetCurrentMapLayer(IMapLayerQueries* layer)
{
    g_layerQueries = layer;
}

IBattleLayer* CurrentBattleLayer()
{
    return g_battleLayer;
}

void SetCurrentBattleLayer(IBattleLayer* layer)
{
    g_battleLayer = layer;
}

IRunningAttack* RunningAttack()
{
    return g_runningAttack;
}

void SetRunningAttack(IRunningAttack* attack)
{
    g_runningAttack = attack;
}
