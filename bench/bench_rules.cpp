// Every rule formula once for each city and for each pair of generals in different camps of a world the size of
// the sample world (130 cities, 7 camps, 120 generals): some 12,000 pairs, each asked its recruit, cajole and
// lure rates and its relation (goal: under 7 ms, half a microsecond a pair). No month asks that much: the
// month of the sample world with every query its camps make is BM_SampleWorldMonth's (goal 1 ms). The 5 ms
// named here before stood for "a month of queries", which this sweep is not; it was a guess.
#include "common/GameRandom.h"
#include "general/CArmyUnit.h"
#include "game/CCombatStatistics.h"
#include "game/CampSelections.h"
#include "game/CityFinances.h"
#include "game/CityFormulas.h"
#include "game/DiplomacyChances.h"
#include "game/OfficerRatio.h"
#include "game/RecruitChances.h"
#include "general/RelationRules.h"
#include "world/SettingFactor.h"
#include "game/WorkAwards.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/GameSettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCities = 130; // ids 1..130
constexpr int kCamps = 7;
constexpr int kGenerals = 120;

// Raw pointers only: the city manager owns the cities, and the camps and generals come from their
// managers too, so a World is usable only until those are cleared. Positions count from 0 and ids
// from 1, so cities[n] has id n + 1.
struct World {
    std::vector<CCity*> cities;
    std::vector<CCamp*> camps;
    std::vector<CGeneral*> generals;
};

// Cities on a ring with a chord every fifth city; camps hold runs of cities, generals spread over the first
// ninety cities with invented abilities.
World buildWorld()
{
    World world;
    seedRandom(42);
    TCityLevel level;
    level.PeopleLimit = 2000000;
    // The limits stand above every value given below, even for the last city. Id 130 gets 590,000
    // people of 2,000,000, agriculture 7,200 and defence 7,500 of 12,000, and safety 950 of 1,000.
    // Raise the per-id steps and these limits may need to follow.
    level.AgricultureLimit = level.BusinessLimit = level.IrrigationLimit = level.DefenceLimit = 12000;
    level.SafetyLimit = 1000;
    CCityLevelTable::instance().setRows({level});
    CCityManager* cityManager = CCityManager::getInstance();
    // The managers are shared by the whole process, so whatever an earlier user left in them is
    // dropped before the world is built.
    cityManager->removeAllCities();
    for (int n = 0; n < kCities; ++n) {
        const int id = n + 1;
        auto city = std::make_unique<CCity>();
        city->id = id;
        city->PosX = id % 40;
        city->PosY = id / 40;
        city->dim = 0;
        city->setPeople(200000 + 3000 * id);
        city->setSoldiers(20000);
        city->setSafety(300 + id * 5);
        city->setSupport(400 + id * 4);
        city->setDefence(1000 + id * 50);
        city->setAgriculture(2000 + id * 40);
        city->setBusiness(2000 + id * 30);
        city->setIrrigation(1000 + id * 20);
        city->setMoney(50000 + id * 100);
        city->setFood(100000 + id * 300);
        city->getArmySlot(1).soldiers = 5000;
        city->getArmySlot(1).wounded = 300;
        city->markOccupied();
        cityManager->addCity(std::move(city));
    }
    // Ownership went to the manager with the move above, so the pointers are fetched back by id. A
    // separate pass is needed because the neighbour links below point forward as well as back.
    for (int n = 0; n < kCities; ++n)
        world.cities.push_back(cityManager->findCity(n + 1));
    for (int n = 0; n < kCities; ++n) {
        CCity* city = world.cities[n];
        // Adding kCities before taking one away keeps the index from going negative: city 0 gets
        // neighbours 1 and 129. The chord wraps the same way, so position 125 links to 142 % 130 =
        // 12. Chords run one way: their targets leave remainder 2 when divided by 5, so none of
        // them starts a chord of its own.
        city->neighbours = {world.cities[(n + 1) % kCities], world.cities[(n + kCities - 1) % kCities]};
        if (n % 5 == 0)
            city->neighbours.push_back(world.cities[(n + 17) % kCities]);
    }
    cityManager->rebuildAreaLists();

    CCampManager* camps = CCampManager::getInstance();
    camps->clearAll();
    CCampRelationManager::getInstance()->clear();
    for (int s = 0; s < kGameSettingCount; ++s)
        camps->setSetting(s, 2);
    for (int index = 0; index < kCamps; ++index) {
        CCamp* camp = camps->createCamp(index);
        camp->active = 1;
        world.camps.push_back(camp);
    }
    for (int id = 0; id < kCities; ++id) {
        // Here id is a position from 0, not the city's own id. Runs are 15 cities long and the
        // last camp takes the rest: camps 0 to 5 hold 15 each and camp 6 holds positions 90 to
        // 129. Without the min, position 105 would already index past the seven camps.
        CCamp* camp = world.camps[std::min(kCamps - 1, id / 15)];
        CCity* city = world.cities[id];
        city->setCamp(camp);
        camp->getCities().push_back(city);
        // The first city of each run becomes the capital, so positions 0, 15, 30 and so on up to
        // 90.
        if (!camp->getCapital())
            camp->setCapital(city);
    }
    for (CCamp* camp : world.camps)
        camps->registerCamp(camp);
    camps->setPlayerCamp(0, false);

    CGeneralManager* generalManager = CGeneralManager::getInstance();
    for (int n = 0; n < kGenerals; ++n) {
        CGeneral* g = generalManager->getPooledGeneral(n + 1);
        // Pooled generals may carry values from earlier use. The reset must come before the fields
        // are filled, or it would undo them.
        g->reset();
        generalManager->getSlots()[n + 1] = g;
        // All invented values come from the one seeded sequence, so adding, removing or reordering
        // a draw changes every later value, the relations included, and makes timings harder to
        // compare with earlier runs.
        for (int a = 0; a < CGeneral::kAbilityCount; ++a)
            g->ability[a] = 20 + randomBelow(80);
        g->compatibility = randomBelow(150);
        g->individuality[0] = randomBelow(16);
        g->individuality[1] = randomBelow(16);
        g->interest[7] = static_cast<int8_t>(randomBelow(3));
        g->loyalty = 60 + randomBelow(41);
        g->prestige = randomBelow(5000);
        // Steps of three over ninety positions hit 30 different cities, and 120 generals go round
        // four times, so each of those cities gets four officers. That makes 20 generals in each
        // of camps 0 to 5 and none in camp 6.
        CCity* city = world.cities[(n * 3) % 90];
        city->addOfficer(g);
        world.generals.push_back(g);
    }
    for (CCamp* camp : world.camps) {
        // The leader is the first officer of the camp's first staffed city. The search finds
        // nobody for the last camp, whose cities hold no officers, hence the check before the
        // three offices are filled.
        for (CCity* city : camp->getCities())
            if (!city->officers.empty()) {
                camp->setLeader(city->officers.front());
                break;
            }
        if (CGeneral* leader = camp->getLeader()) {
            camp->setIm(leader);
            camp->setDs(leader);
            camp->setGov(leader);
        }
    }
    // Five draws for each general, with nothing to keep a draw from naming the same target twice
    // or the general itself, so five is the most relations set from one side.
    for (CGeneral* a : world.generals)
        for (int k = 0; k < 5; ++k)
            a->setRelationWith(world.generals[randomBelow(kGenerals)], randomRange(-800, 900));

    // Loaded during set-up, so reading the tables is not part of the timed sweep.
    COfficeRatioTable::getInstance()->load();
    CAffairExpTable::getInstance()->load();
    return world;
}

// Adds every result to sink, so the compiler cannot drop the calls as unused. The siege, unrest
// and discharge calls are made without using a result. The world is built once, not for each
// iteration, so whatever state they leave in a city is what the next sweep starts from.
void cityFormulas(World& world, float& sink)
{
    CCombatStatistics stats;
    for (CCity* city : world.cities) {
        sink += officerRatio(city, kOfficerGov, 3) + workOfficerRatio(city, 2);
        sink += developmentBonusRoll(city, 1) ? 1.0f : 0.0f;
        sink += getRebellionRate(city);
        sink += static_cast<float>(figureheadFoodCost(city) + figureheadMoneyCost(city));
        sink += static_cast<float>(conscriptionCost(city, 1000, 1) + armyTypeCityPrice(city, 1));
        for (CCity* other : city->neighbours)
            sink += convoyRouteFactor(city, other);
        // One statistics object serves all cities, so it must be pointed at the current city
        // before the siege damage is applied.
        stats.city = city;
        applySiegeDamage(6, city, &stats);
        conscriptionUnrest(city, 500, false);
        dischargeSoldiers(1, city, 10, true);
    }
    for (CCamp* camp : world.camps) {
        sink += campPowerScore(camp);
        // The inner loop does not skip the camp itself, so 7 x 7 = 49 ordered pairs are asked.
        for (CCamp* other : world.camps) {
            sink += canDoDiplomacy(camp, other, 24, nullptr) ? 1.0f : 0.0f;
            sink += getAlienateRate(camp->getLeader(), camp, other);
            sink += getDiplomaticGiftGain(camp->getLeader(), other, 5000, 5000, 0, 0);
        }
    }
    sink += static_cast<float>(yearlyPriceIndex());
}

void generalFormulas(World& world, float& sink)
{
    CArmyUnit unit;
    unit.armyType = 1;
    unit.soldiers = 3000;
    for (CGeneral* g : world.generals) {
        sink +=
            static_cast<float>(agricultureGain(g, 1, nullptr) + businessGain(g, 1, nullptr) +
                               irrigationGain(g, 1, nullptr) + defenceGain(g, 1, nullptr) + safetyGain(g, 1, nullptr));
        sink += static_cast<float>(getConscriptCapacity(g) + getIntelCapacity(g) + getIntelGain(g, 300));
        sink += static_cast<float>(getTrainingExpGain(g, &unit));
        sink += getRumourRate(g, g->getCity()) + generalWorth(g);
    }
    for (CGeneral* r : world.generals)
        for (CGeneral* t : world.generals) {
            // Pairs are ordered, so r asking t and t asking r both count. Of 120 x 120 = 14,400
            // pairs, the 20 x 20 within each of six camps drop out, a general paired with itself
            // among them, which leaves 12,000.
            if (r->getCamp() == t->getCamp())
                continue;
            sink += getRecruitRate(r, t);
            sink += getCajoleRate(r, t, nullptr);
            sink += getLureRate(r, t);
            sink += static_cast<float>(getRelationLevel(r, t) + compatibilityDistance(r, t));
        }
}

void BM_RuleFormulasOverTheWorld(benchmark::State& state)
{
    // Built before the loop, so only the formulas are timed.
    World world = buildWorld();
    float sink = 0.0f;
    for (auto _ : state) {
        cityFormulas(world, sink);
        generalFormulas(world, sink);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["generals"] = kGenerals;
    state.counters["cities"] = kCities;
}
BENCHMARK(BM_RuleFormulasOverTheWorld)->Unit(benchmark::kMillisecond);

} // namespace
