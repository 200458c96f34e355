// One computer phase of 30 units decided by the battle AI's trees: on the sample field (tree 30 for every
// unit) and on a sample siege map (the attackers' tree 31 and the wall's tree 32). What is timed is the
// deciding of every unit's turn; the units' actions play out over the frames that follow. The goal is under
// 20 ms a phase, so that twenty rounds decided by the computer on both sides stay under half a second.
#include <benchmark/benchmark.h>

#include "ai/battle/BehaverTrees.h"
#include "ai/battle/CBattleAIManager.h"
#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CReinforcementMember.h"
#include "map/CTileManager.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

constexpr int kBattleUnits = 30;

// Fifteen units a side on free tiles: the first side in rows from the bottom, the second from the top (on the
// siege map the second side holds the wall).
CMapLayer* setUpBattle(const char* mapFile, bool siege, std::vector<std::unique_ptr<CReinforcementMember>>& members)
{
    auto* layer = new CMapLayer;
    auto* tiles = new CTileManager(layer);
    if (!tiles->LoadMap(mapFile, nullptr)) {
        delete tiles;
        return layer;
    }
    layer->SetTileManager(tiles);
    layer->ResetUnitIdPools(0);
    if (siege)
        layer->m_siegeRole = {1, 2};
    for (int side = 0; side < 2; ++side) {
        int placed = 0;
        for (int r = 0; r < kBattleMapSide && placed < kBattleUnits / 2; ++r) {
            const int row = side == 0 ? kBattleMapSide - 1 - r : (siege ? 4 + r : r);
            for (int c = 2; c < kBattleMapSide && placed < kBattleUnits / 2; c += 3) {
                CMapTile* tile = tiles->GetTile(c, row);
                if (tile == nullptr || tile->block || tile->unit)
                    continue;
                battleArmy army;
                army.id = 100 * side + placed;
                army.armyType = placed % 3 == 0 ? 23 : (placed % 3 == 1 ? 1 : 11);
                army.number = 3000 + 100 * placed;
                members.push_back(std::make_unique<CReinforcementMember>(army));
                auto* unit = new CBattleUnit(tiles);
                unit->m_side = side;
                unit->InitFromMember(members.back().get(), 0, -1, -1);
                layer->AddUnitSprite(unit, c, row);
                ++placed;
            }
        }
    }
    return layer;
}

void phase(benchmark::State& state, const char* mapFile, bool siege)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CArmyTypeManager::getInstance()->load();
    BehaverTreeMaker previous = setBehaverTreeMaker(makeGameBehaverTree);
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    seedRandom(77);
    CMapLayer* layer = setUpBattle(mapFile, siege, members);
    if (layer->GetTileManager() == nullptr) {
        state.SkipWithError("the sample map did not load");
        CMapLayer::DestroyInstance();
        return;
    }
    CBattleAIManager* manager = CBattleAIManager::getInstance();
    manager->BindLayer(layer);
    const std::vector<CMapSprite*> units = layer->UnitSprites();
    for (auto _ : state) {
        for (CMapSprite* unit : units) {
            std::unique_ptr<CBehaverTree> tree = manager->ThinkBeaverTree(unit, kCommandNormal);
            benchmark::DoNotOptimize(tree->m_pMoveTargetTitle);
        }
    }
    state.counters["units"] = static_cast<double>(units.size());
    manager->Reset();
    CBattleGlobal::getInstance()->Bind(nullptr);
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    setBehaverTreeMaker(previous);
}

void BM_ComputerPhaseOfThirtyUnitsOnTheSampleField(benchmark::State& state)
{
    phase(state, "battlefiled1.sgm", false);
}
BENCHMARK(BM_ComputerPhaseOfThirtyUnitsOnTheSampleField)->Unit(benchmark::kMillisecond);

void BM_ComputerPhaseOfThirtyUnitsOnASampleSiegeMap(benchmark::State& state)
{
    phase(state, "bfmap_010.sgm", true);
}
BENCHMARK(BM_ComputerPhaseOfThirtyUnitsOnASampleSiegeMap)->Unit(benchmark::kMillisecond);

} // namespace
