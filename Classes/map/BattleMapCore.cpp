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

// The layer's queries as they read before a battle layer is built; every layer overrides them.
int IMapLayerQueries::CurrentWeather() const
{
    return 0;
}

int IMapLayerQueries::SiegeRole(int /*side*/) const
{
    return 0;
}

const std::vector<CMapSprite*>& IMapLayerQueries::UnitSprites() const
{
    static const std::vector<CMapSprite*> noUnits;
    return noUnits;
}

bool IMapLayerQueries::HasBackground() const
{
    return false;
}

void IMapLayerQueries::SetHasBackground(bool /*value*/) {}

CMapTile* IMapLayerQueries::GateTile() const
{
    return nullptr;
}

bool IMapLayerQueries::IsSurrounded() const
{
    return false;
}

CMapSprite* IMapLayerQueries::SelectedUnit() const
{
    return nullptr;
}

bool IMapLayerQueries::IsOnlineBattle() const
{
    return false;
}

float IMapLayerQueries::SettingFactor(int /*kind*/, int /*forPlayer*/) const
{
    return 1.0f;
}

bool IMapLayerQueries::SideHasArmyType45(int /*side*/) const
{
    return false;
}

int IMapLayerQueries::RemovedUnderSkill75(int /*side*/) const
{
    return 0;
}

bool IMapLayerQueries::SideReinforced(int /*side*/) const
{
    return false;
}

bool IMapLayerQueries::HasNoAllyNear(const CMapSprite* /*unit*/) const
{
    return false;
}

int IMapLayerQueries::SpecialBattle(int /*entry*/) const
{
    return 0;
}

CTileManager* IMapLayerQueries::Tiles() const
{
    return nullptr;
}

void IMapLayerQueries::GetRoundWeather(int /*round*/, int& kind, int& wind) const
{
    kind = 0;
    wind = 0;
}

int IMapLayerQueries::GetBattleSpeed() const
{
    return 0;
}

int IMapLayerQueries::TakeUnitId(int /*side*/)
{
    return 0;
}

CMapSprite* IMapLayerQueries::FindUnitById(int /*id*/) const
{
    return nullptr;
}

CMapSprite* IMapLayerQueries::FindUnitByGeneral(int /*generalId*/) const
{
    return nullptr;
}

CMapSprite* IMapLayerQueries::PickRandomUnit(int /*side*/) const
{
    return nullptr;
}

CMapSprite* IMapLayerQueries::FindNearestUnit(const CMapSprite* /*unit*/,
                                              const std::vector<CMapSprite*>& /*list*/) const
{
    return nullptr;
}

void IMapLayerQueries::CollectOpponents(int /*side*/, std::vector<CMapSprite*>& /*out*/) const {}

bool IMapLayerQueries::CanUseTactics(const CMapSprite* /*unit*/) const
{
    return false;
}

void IMapLayerQueries::AddEffectSprite(CMapEffectSprite* /*effect*/, CMapSprite* /*owner*/) {}

void IMapLayerQueries::AddTileBuff(CBuffer* /*buff*/) {}

int IMapLayerQueries::CurrentRound() const
{
    return 0;
}

bool IMapLayerQueries::IsDeploymentOpen() const
{
    return false;
}

void IMapLayerQueries::ReleaseCalledMachine(int /*armyType*/, int /*side*/) {}
