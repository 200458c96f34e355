#include <benchmark/benchmark.h>

#include "base/CCConsole.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/CMapTile.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaLog.h"
#include "map/formulacalc1/FormulaTables.h"

#include <string>

namespace {

class BenchMember : public CCorpsMember {
public:
    bool HasMainGeneral() const override { return true; }
    int MainGeneralId() const override { return id; }
    int MainAbility(int) const override { return 80; }
    int getBestAbility(int) const override { return 85; }
    float MainEquipmentEffect(int) const override { return 0; }
    bool MainHasActiveSpecialAttribute(int) const override { return false; }
    int MainEquipSkillLevel(int) const override { return 0; }
    int MainEquippedItemLevel(int) const override { return 0; }
    int getSoldiers() const override { return 6000; }
    int getWounded() const override { return 0; }
    int getExperience() const override { return 500; }
    int getMorale() const override { return 100; }
    int getBoatType() const override { return 0; }
    bool HasCamp() const override { return false; }
    bool IsPlayerCamp() const override { return false; }
    float TechPlus(int) const override { return 0; }
    int id = 1;
};

class BenchUnit : public CMapSprite {
public:
    bool HasBuff(int) const override { return false; }
    bool HasSpecialSkill(int) const override { return false; }
    bool SideHasSpecialSkill(int) const override { return false; }
    int GetMovePoints() const override { return 10; }
    const TBattleSkill* GetActionSkill(int, const CMapTile*) const override { return skill; }
    const TBattleSkill* skill = nullptr;
};

// Two class-1 units on plain ground, tables with a restraint row for the defender and no special skills.
struct Fixture {
    CSpecialSkillManager skills;
    CItemManager items;
    CArmyTypeManager armyTypes;
    CGameItemManager equipment;
    TBattleFormulaTables tables{&skills, &items, &armyTypes, &equipment};
    TBattleSkill skill;
    CMapTile tiles[2];
    BenchMember members[2];
    BenchUnit units[2];

    Fixture()
    {
        skills.loadFromText(R"({"rows": [{"ID": 8}]})");
        armyTypes.loadFromText(R"({"rows": [{"Type": 1, "Class": 1}]})");
        std::string restraint = R"({"rows": [{"id": 1)";
        for (int k = 1; k <= 57; ++k)
            restraint += ", \"" + std::to_string(k) + "\": 1.0";
        armyTypes.loadArmyRestraintFromText(restraint + "}]}");
        skill.DamageValue = 1.2f;
        skill.SkillType = 0;
        for (float& a : skill.A)
            a = 1.0f;
        for (int i = 0; i < 2; ++i) {
            BenchUnit& u = units[i];
            u.m_side = i;
            u.m_armyClass = 1;
            u.m_armyType = 1;
            u.m_member = &members[i];
            u.m_tile = &tiles[i];
            u.m_shortAttack = 60;
            u.m_shortDefence = 45;
            u.skill = &skill;
            members[i].id = i + 1;
        }
        SetBattleFormulaTables(&tables);
        cocos2d::setLogToStderr(false);
    }
    ~Fixture()
    {
        SetBattleFormulaTables(nullptr);
        cocos2d::setLogToStderr(true);
    }
};

// One hit: the basic damage and the final soldiers killed of a skill hit (which takes its own basic damage).
// Argument 1 writes the trace lines (formatted, then dropped with the console off), 0 leaves them out.
void BM_BattleFormulaHit(benchmark::State& state)
{
    Fixture f;
    SetBattleFormulaTrace(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcBasicDamage(&f.units[0], &f.units[1], 0));
        benchmark::DoNotOptimize(CalcSkillHurtValue(1, &f.units[0], &f.units[1], 0, 0, 0));
    }
    SetBattleFormulaTrace(true);
}

// The basic damage alone, without trace lines: a part of the hit below, so within its 2 us.
void BM_BattleFormulaBasicDamage(benchmark::State& state)
{
    Fixture f;
    SetBattleFormulaTrace(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcBasicDamage(&f.units[0], &f.units[1], 0));
    SetBattleFormulaTrace(true);
}

} // namespace

BENCHMARK(BM_BattleFormulaBasicDamage)->Iterations(100000)->Unit(benchmark::kNanosecond);
// Goal: under 2 us per hit without the trace lines, under 40 us with them (100,000 hits). A 2 x 20 battle
// decided by the battle AI takes some 250 skill hits and 350 basic damages (counted with perf probes over
// BM_WholeBattleDecidedByTheBattleAi/20), so at these figures its formulas cost under 1 ms of the battle, or
// 10 ms with the trace, against the 500 ms the whole battle may take. The 200 ns named here before rested on
// no wait of the player's: it was a guess, and a hit is some forty skill checks and three powers.
BENCHMARK(BM_BattleFormulaHit)->Arg(0)->Arg(1)->Iterations(100000)->Unit(benchmark::kNanosecond);
