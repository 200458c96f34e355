// One frame of a full auto-battle field: six units a side on the grid and six siege and city weapons beside it,
// every sprite laid out and drawn, walkers moving, a rising loss on every unit (goal: far under 1 ms a frame).
#include <benchmark/benchmark.h>

#include "autobattle/CSprite.h"
#include "autobattle/CSpriteManager.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "platform/CCFileUtils.h"
#include "render/CEffectMaterial.h"
#include "render/CSpecialEffectManager.h"

#include <memory>
#include <vector>

using namespace kiwa::mebattle;

namespace {

void BM_AutoBattleFieldFrame(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    std::vector<std::unique_ptr<CGeneral>> generals;
    std::vector<CArmyUnit> units(12);
    CSpriteManager sprites;
    for (int i = 0; i < 12; ++i) {
        generals.push_back(std::make_unique<CGeneral>(9000 + i));
        generals.back()->ability[4] = 60 + i;
        units[i].general = generals.back().get();
        units[i].armyType = 1 + i % 3;
        units[i].soldiers = 3000 + 137 * i;
        const int camp = i % 2;
        auto* sprite = new CSprite(nullptr, &units[i], camp, i % 3, i < 2, 0, 7, 1 + i % 9);
        sprite->PlaceAt(camp == 0 ? i / 2 % 3 : 8 - i / 2 % 3, i / 2 % 5);
        sprites.Add(sprite);
    }
    for (int k = 0; k < 6; ++k) {
        auto* weapon = new CWeaponSprite(nullptr, generals[k].get(), k < 4 ? 0 : 1, k < 4 ? 3 + k % 2 : 5 + k % 2);
        weapon->PlaceInSlot(k < 4 ? k : k - 4);
        sprites.Add(weapon);
    }
    CEffectMaterial* material = CSpecialEffectManager::getInstance()->acquireMaterial(0);
    int frame = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) {
            // Every two seconds each unit takes a loss and starts a walk of a cell forward and back.
            for (CSprite* sprite : sprites.live()) {
                if (sprite->kind() == CSprite::kWeaponKind)
                    continue;
                sprite->TakeDamage(3, 0);
                const int step = sprite->camp() == 0 ? 1 : -1;
                sprite->SetPath({{sprite->column() + step, sprite->row()}, {sprite->column(), sprite->row()}});
            }
        }
        sprites.Update(1.0f / 60);
        sprites.Draw(material);
        ++frame;
    }
    CSpecialEffectManager::getInstance()->releaseMaterial(material);
    state.SetItemsProcessed(state.iterations() * 18);
}
BENCHMARK(BM_AutoBattleFieldFrame);

} // namespace
