// Fight days of a full auto-battle field resolved at once, as the player's unwatched automatic fights are: six
// units a side, a siege weapon and the city's four weapons, one round a day. A field whose commander fell is set
// up again, so every day counted is fought. Reports days per second (goal: far above the days a month holds).
#include <benchmark/benchmark.h>

#include "autobattle/CAnimatedAutoBattleFiled.h"
#include "autobattle/CSpriteManager.h"
#include "common/GameRandom.h"
#include "general/CArmyUnit.h"
#include "game/CCombatStatistics.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "platform/CCFileUtils.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <memory>
#include <vector>

using namespace kiwa::mebattle;

namespace {

constexpr int kDays = 1000;

// The generals and units are handed to the field by address, so both must outlive it. As the last
// member, the field is destroyed first, and the unit vector must not be resized while a field
// exists.
struct FullField {
    std::vector<std::unique_ptr<CGeneral>> generals;
    std::vector<CArmyUnit> units = std::vector<CArmyUnit>(12);
    CCombatStatistics statistics;
    std::unique_ptr<CAnimatedAutoBattleFiled> field;

    FullField()
    {
        for (int i = 0; i < 12; ++i) {
            generals.push_back(std::make_unique<CGeneral>(9100 + i));
            for (int a = 0; a < 12; ++a)
                generals.back()->ability[a] = 70 + (i * 7 + a * 3) % 30;
        }
        setUp();
    }
    void setUp()
    {
        TABUnitEntry sides[2][CAutoBattleFiled::kSlots] = {};
        static const int kCells[6][2] = {{1, 2}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 0}};
        // Even indices go to the first side and odd ones to the second, two to a slot. For i = 7
        // that is side 1, slot 3, cell (0, 3), army type 2 and 7477 soldiers.
        for (int i = 0; i < 12; ++i) {
            CArmyUnit& unit = units[static_cast<std::size_t>(i)];
            // Clears whatever the last field left in the unit; the generals are reused as they
            // are.
            unit = CArmyUnit();
            unit.general = generals[static_cast<std::size_t>(i)].get();
            unit.armyType = 1 + i % 3;
            unit.soldiers = 6000 + 211 * i;
            unit.morale = 100;
            unit.exp = 300;
            TABUnitEntry& e = sides[i % 2][i / 2];
            e.unit = &unit;
            e.type = i % 3;
            e.column = kCells[i / 2][0];
            e.row = kCells[i / 2][1];
            e.weapon = i == 2 ? 3 : 7;
            e.formation = 1 + i % 9;
        }
        field = std::make_unique<CAnimatedAutoBattleFiled>();
        field->Setup(sides[0], sides[1], 1, 2500, 1);
        // The same statistics object serves every field and is not reset here.
        field->linkStatistics(&statistics);
    }
};

void BM_AutoBattleFightDays(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    // Defines just the army types 1 to 3 that setUp hands out, plus a bare row 0.
    CArmyTypeManager::getInstance()->loadFromText(
        R"({"rows": [{"Type": 0}, {"Type": 1, "Class": 1, "ShortAttack": 100, "LongAttack": 60, "ShortDefense": 90,)"
        R"( "LongDefense": 80}, {"Type": 2, "Class": 2, "ShortAttack": 110, "LongAttack": 40, "ShortDefense": 80,)"
        R"( "LongDefense": 70}, {"Type": 3, "Class": 3, "ShortAttack": 60, "LongAttack": 110, "ShortDefense": 60,)"
        R"( "LongDefense": 70}]})");
    CCampManager::getInstance()->setSetting(kAiFightIntensity, 2);
    CCampManager::getInstance()->setSetting(kAiDefenceIntensity, 2);
    seedRandom(11);
    FullField full;
    std::int64_t days = 0, setUps = 0;
    for (auto _ : state) {
        for (int day = 0; day < kDays; ++day) {
            // Checked before each day, so Resolve starts with at least eight live sprites on a
            // field that is not over. The set-up runs inside the timed loop, so its cost lowers
            // the reported rate.
            if (full.field->isOver() || full.field->sprites().live().size() < 8) {
                full.setUp();
                ++setUps;
            }
            full.field->Resolve();
        }
        days += kDays;
    }
    state.counters["days_per_second"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kIsRate);
    // A total over the whole run, not per iteration.
    state.counters["set_ups"] = static_cast<double>(setUps);
}

} // namespace

BENCHMARK(BM_AutoBattleFightDays)->Unit(benchmark::kMillisecond)->MinTime(1.0);
