// The effective ability is read by every rule, battle step and screen, and never cached: one general's
// thirty abilities with an office, two active special attributes and healthy; and one save element of a
// created general with a full relation block. Goals: the thirty abilities under 1.5 us (50 ns each), read
// afresh by every question of the rules (a pair of the rules' sweep takes half a microsecond,
// BM_RuleFormulasOverTheWorld); the element under 20 us, so the 1,000 generals a long campaign may hold add
// under 20 ms to a save.
#include <benchmark/benchmark.h>

#include "common/OfficialManager.h"
#include "common/TextBuffer.h"
#include "general/CGeneral.h"
#include "general/CSpecialAttributeManager.h"

namespace {

void BM_EffectiveAbilities(benchmark::State& state)
{
    CSpecialAttributeManager::getInstance()->loadFromText(
        R"({"rows": [{"ID": 3, "ABILITYNAME0": 4, "ABILITYVALUE0": 3}, {"ID": 4, "ABILITYNAME1": 8,
        "ABILITYVALUE1": 2}]})");
    COfficial office;
    office.Ability0 = 4;
    office.Ability0Value = 2;
    CGeneral g(3000);
    g.official = &office;
    g.specialattr[0] = 3;
    g.specialattr[1] = 4;
    for (int i = 0; i < CGeneral::kAbilityCount; ++i)
        g.ability[i] = 40 + i;
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < CGeneral::kAbilityCount; ++i)
            sum += g.getAbility(i);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * CGeneral::kAbilityCount);
}
BENCHMARK(BM_EffectiveAbilities);

void BM_SaveElement(benchmark::State& state)
{
    CGeneral g(3001);
    g.strsurname = "Tarn";
    g.desc0 = std::string(300, 'd');
    for (int id = 1; id <= 40; ++id)
        g.cof[id] = id * 7;
    for (auto _ : state) {
        CTextBuffer out;
        g.save(out);
        benchmark::DoNotOptimize(out.size());
    }
}
BENCHMARK(BM_SaveElement);

} // namespace
