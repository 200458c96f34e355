// The attack action: 1,000 melee attacks between two foot units on an open 24 x 24 map on the null renderer,
// each run from its begin to its end with the game clock jumping 200 ms a frame (the waits of the blow pass
// in a few frames). The target's soldiers are restored after every attack; the formulas' trace lines are off.
// Reports the time of one attack. Goal: under 0.1 ms an attack: a 2 x 20 battle decided by the battle AI
// deals some 350 blows (BM_BattleFormulaHit's count), so its attacks cost under 35 ms of the 500 ms the whole
// battle may take (BM_WholeBattleDecidedByTheBattleAi).

#include <benchmark/benchmark.h>

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "map/ArmySetupFile.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapLayer.h"
#include "map/CReinforcementMember.h"
#include "map/CSpriteAttackAction.h"
#include "map/CTileManager.h"
#include "map/formulacalc1/FormulaLog.h"
#include "platform/CCFileUtils.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int kAttacks = 1000;

std::string openMapText()
{
    std::string text = "<Map width=\"24\" height=\"24\"><BK offsetX=\"0\" offsetY=\"0\"/><Tiles>";
    for (int r = 0; r <= 24; ++r)
        for (int c = 0; c <= 24; ++c)
            text += "<Tile x=\"" + std::to_string(c * 100) + "\" y=\"" + std::to_string(r * 100) + "\"/>";
    return text + "</Tiles></Map>";
}

struct Duel {
    std::unique_ptr<CReinforcementMember> attackerMember;
    std::unique_ptr<CReinforcementMember> defenderMember;
    CMapSprite* attacker = nullptr;
    CMapSprite* defender = nullptr;
    CMapLayer* layer = nullptr;
    CTileManager* grid = nullptr;

    CMapSprite* place(std::unique_ptr<CReinforcementMember>& member, int id, int side, int column)
    {
        battleArmy army;
        army.id = id;
        army.armyType = 1;
        army.number = 100000;
        member = std::make_unique<CReinforcementMember>(army);
        auto* unit = new CQingBu(grid);
        unit->m_side = side;
        unit->InitFromMember(member.get(), 1, column, 10);
        layer->AddUnitSprite(unit);
        return unit;
    }
    bool SetUp()
    {
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        CArmyTypeManager::getInstance()->load();
        CBattleSkillTable::getInstance()->load();
        layer = new CMapLayer;
        grid = new CTileManager(layer);
        if (!grid->LoadMapFromText(openMapText(), "open", nullptr))
            return false;
        layer->SetTileManager(grid);
        attacker = place(attackerMember, 1, kSideFirst, 10);
        defender = place(defenderMember, 2, kSideSecond, 11);
        return true;
    }
    ~Duel() { CMapLayer::DestroyInstance(); }
};

void BM_MeleeAttack(benchmark::State& state)
{
    Duel duel;
    if (!duel.SetUp()) {
        state.SkipWithError("the open map did not load");
        return;
    }
    // The damage steps' trace lines are debug output: the attack is timed without them.
    SetBattleFormulaTrace(false);
    std::int64_t attacks = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        seedRandom(11);
        for (int n = 0; n < kAttacks; ++n) {
            CSpriteAttackAction action;
            action.Setup(0, duel.attacker, duel.defender->m_tile);
            for (int frame = 0; frame < 200; ++frame, ++frames) {
                if (action.Step(duel.layer, 0.2f) == IRoundAction::kDone)
                    break;
                duel.attacker->Update(0.2f);
                duel.defender->Update(0.2f);
                CGlobalNode::getInstance()->update(0.2f);
            }
            duel.attacker->m_member->addSoldiers(100000 - duel.attacker->Soldiers());
            duel.defender->m_member->addSoldiers(100000 - duel.defender->Soldiers());
            ++attacks;
        }
    }
    SetBattleFormulaTrace(true);
    state.counters["us_per_attack"] = benchmark::Counter(static_cast<double>(attacks) * 1e-6,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["frames_per_attack"] = static_cast<double>(frames) / static_cast<double>(attacks);
}
BENCHMARK(BM_MeleeAttack)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
