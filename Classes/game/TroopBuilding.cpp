// A city as the source of marching forces, and the strength estimates the camp AI compares before a march.
#include "game/TroopBuilding.h"

#include "ai/CampAiAnswers.h"
#include "game/CTurnBased.h"
#include "game/CampEvents.h"
#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kFirstSpecialCity = 108;
// A choice's armyType below this names a slot of the city's armies; from here up it is a type
// raised afresh.
constexpr int kFreshUnitTypes = 32;
constexpr int kMaxUnits = CTroops::kMaxArmies;
constexpr int kReinforceMode = 2;
constexpr int kSpecialCityFood = 2400000;
constexpr int kFoodMonths = 240;
constexpr int kSystemState = 7;
constexpr int kTrainingWork = 16;
constexpr int kEstimatedGenerals = 15;
constexpr int kKeptAtHome = 10000;
constexpr int kMinUnitSoldiers = 1000;

struct Weight {
    int type;
    float attack;
    float defence;
};

// Types not listed weigh 1.0. Types 2 to 9 and 31 weigh the same both ways, the others more in
// defence.
constexpr Weight kWeights[] = {
    {2, 1.2f, 1.2f},    {3, 2.6f, 2.6f},    {4, 1.6f, 1.6f},      {5, 1.8f, 1.8f},    {6, 1.5f, 1.5f},
    {7, 2.0f, 2.0f},    {8, 2.2f, 2.2f},    {9, 3.0f, 3.0f},      {13, 1.12f, 1.4f},  {14, 1.44f, 1.8f},
    {15, 2.0f, 2.5f},   {16, 1.6f, 2.0f},   {17, 1.6f, 2.0f},     {18, 2.8f, 3.5f},   {19, 5.6f, 7.0f},
    {25, 0.88f, 1.32f}, {26, 1.32f, 1.98f}, {27, 2.024f, 3.036f}, {28, 1.76f, 2.64f}, {29, 1.32f, 1.98f},
    {31, 1.3f, 1.3f},
};

const CArmyType* armyType(int type)
{
    return CArmyTypeManager::getInstance()->getArmyType(type);
}

// An unknown type gives class 0, for which armyClassFitness returns 0.
int armyClassOf(int type)
{
    const CArmyType* t = armyType(type);
    return t ? t->Class : 0;
}

// The officers who are free to lead, system units behind all others.
void chooseSpecialCityTroops(const CCity& city, std::vector<TArmyChoice>& out)
{
    // Every unit gets this full number, whatever the city's slots hold; the slots only supply the
    // types.
    const int soldiers = getSpecialCitySoldierCap(city.id);
    std::vector<CGeneral*> generals, behind;
    for (CGeneral* g : city.officers) {
        if (g->isBusy())
            continue;
        // Free officers are put in at the front and so come out in reverse of the city's list;
        // system units keep their order.
        if (g->getPersonalState() == kSystemState)
            behind.push_back(g);
        else
            generals.insert(generals.begin(), g);
    }
    generals.insert(generals.end(), behind.begin(), behind.end());
    std::vector<int> types;
    for (int slot = 1; slot <= 30; ++slot)
        if (city.armies[slot].soldiers > 1000)
            types.push_back(city.armies[slot].armyType);
    // These four cities field one fixed type, whatever stands in their slots.
    static constexpr std::pair<int, int> kSacredTypes[] = {{127, 57}, {128, 54}, {129, 52}, {130, 56}};
    for (const auto& [id, type] : kSacredTypes)
        if (city.id == id)
            types = {type};
    if (types.empty())
        return;
    for (CGeneral* g : generals) {
        if (static_cast<int>(out.size()) >= kMaxUnits)
            break;
        // Only with exactly two types are they shared out: the camp leader takes the first and the
        // others the second. With one type, or three and more, all take the first.
        const bool second = types.size() == 2 && !g->isCampLeader();
        TArmyChoice choice;
        choice.general = g;
        choice.armyType = types[second ? 1 : 0];
        choice.soldiers = soldiers;
        out.push_back(choice);
    }
}

// Fills unit from a choice, false when the chosen slot is empty. The city's own slot is not
// reduced here.
bool buildUnit(CCity& city, const TArmyChoice& choice, CArmyUnit& unit)
{
    if (choice.armyType < kFreshUnitTypes) {
        if (choice.armyType < 0 || city.armies[choice.armyType].soldiers < 1)
            return false;
        // Copying the slot keeps the experience, morale and energy of the men; the number comes
        // from the choice and the wounded are not taken along.
        unit = city.armies[choice.armyType];
        unit.soldiers = choice.soldiers;
        unit.wounded = 0;
        if (city.id >= kFirstSpecialCity)
            unit.exp = unit.morale = unit.energy = 100;
        return true;
    }
    unit = CArmyUnit{};
    unit.armyType = choice.armyType;
    unit.soldiers = choice.soldiers;
    unit.exp = unit.morale = unit.energy = 100;
    return true;
}

struct EstimateUnit {
    int type;
    int soldiers;
    float value;
};

void estimateGenerals(const CCity& city, std::vector<CGeneral*>& generals)
{
    // Each aptitude is worked out once, not at every comparison of the sort: the AI asks this many times a
    // month.
    static std::vector<std::pair<int, CGeneral*>> ranked;
    ranked.clear();
    // Busy officers count as well, unlike in chooseSpecialCityTroops: this is an estimate, not a
    // list of who can march today.
    for (CGeneral* g : city.officers)
        if (g->getAge() > 16)
            ranked.emplace_back(g->getMilitaryAptitude(), g);
    // Stable, so equal aptitudes keep the city's order and the same city gives the same estimate.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (ranked.size() > kEstimatedGenerals)
        ranked.resize(kEstimatedGenerals);
    generals.clear();
    for (const auto& entry : ranked)
        generals.push_back(entry.second);
}

void estimateUnits(const CCity& city, int mode, std::vector<EstimateUnit>& units)
{
    units.clear();
    for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
        const CArmyUnit& a = city.armies[slot];
        const float value = a.soldiers * getArmyTypeWeight(a.armyType, mode);
        // Drops empty slots.
        if (value > 1)
            units.push_back({a.armyType, a.soldiers, value});
    }
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a.value < b.value; });
    if (mode == 0) {
        // For an attack 10000 men stay at home, taken from the least valuable slots first. Slots
        // of 4000, 8000 and 20000 in that order leave 0, 2000 and 20000.
        int missing = kKeptAtHome;
        for (EstimateUnit& u : units) {
            const int taken = std::min(missing, u.soldiers);
            u.soldiers -= taken;
            missing -= taken;
            if (missing == 0)
                break;
        }
    }
    // Comes after the home share is taken, so a slot reduced to a small rest is dropped too.
    std::erase_if(units, [](const EstimateUnit& u) { return u.soldiers < kMinUnitSoldiers; });
}

} // namespace

float getArmyTypeWeight(int type, int mode)
{
    for (const Weight& w : kWeights)
        if (w.type == type)
            return mode == 1 ? w.defence : w.attack;
    return 1.0f;
}

int getSpecialCitySoldierCap(int cityId)
{
    switch (cityId) {
    case 127:
    case 129:
    case 130:
        return 300000;
    case 128:
        return 200000;
    default:
        break;
    }
    const CTurnBased* clock = CTurnBased::getInstance();
    // Without a clock the campaign counts as being in its first year.
    const int y = clock ? campaignInPlay().year - campaignInPlay().campaignStartYear : 0;
    // Cities 115 to 126 grow by 200 a year: 5000 after 10 years, and the limit of 10000 after 35.
    // The remaining ones reach their 40000 after 148 years.
    if (cityId >= 115 && cityId <= 126)
        return std::min(10000, 3000 + 200 * y);
    return std::min(40000, 3000 + 250 * y);
}

float armyClassFitness(const CGeneral* general, int armyClass)
{
    // One pair of abilities for each class, 1 to 3; their sum goes into the formula below.
    static constexpr int kAbilities[3][2] = {{0, 8}, {1, 10}, {2, 11}};
    if (!general || armyClass < 1 || armyClass > 3)
        return 0.0f;
    const auto& pair = kAbilities[armyClass - 1];
    const float x = static_cast<float>(general->getAbility(pair[0]) + general->getAbility(pair[1]));
    // A sum of 160 gives about 0.96, and a sum of 0 still gives 0.43.
    return (0.0179f * x * x + 0.4375f * x + 431.33f) / 1000;
}

// Gathers choices, turns each into a unit and adds it to troops, then sets the provisions; returns
// the number of units added. Leader and adviser are filled only where they are null, so troops has
// to be reset beforehand unless the caller wants to keep its own.
int autoCreateTroops(CCity& city, CTroops& troops, CCity* target, CWork* work, int mode, int maxUnits, int flag1,
                     int flag2)
{
    std::vector<TArmyChoice> choices;
    if (city.id < kFirstSpecialCity)
        campAiAnswers().chooseTroops(&city, target, work, mode, city.getEffectiveMoney(), flag1, flag2, maxUnits,
                                     choices);
    else
        chooseSpecialCityTroops(city, choices);
    // The loop below uses the general without a check, so choices without one must go first.
    std::erase_if(choices, [](const TArmyChoice& c) { return !c.general || c.armyType == 0 || c.soldiers <= 0; });
    if (choices.size() > kMaxUnits)
        choices.resize(kMaxUnits);
    int built = 0;
    int foodNeed = 0;
    for (const TArmyChoice& choice : choices) {
        CArmyUnit unit;
        if (!buildUnit(city, choice, unit))
            continue;
        // Cancelled only once the unit is built, so an officer whose slot turned out empty keeps
        // his work.
        choice.general->getWork()->cancel();
        if (choice.viceGeneral)
            choice.viceGeneral->getWork()->cancel();
        unit.general = choice.general;
        unit.viceGeneral = choice.viceGeneral;
        if (!troops.leader)
            troops.leader = choice.general;
        if (!troops.adviser)
            troops.adviser = choice.general;
        unit.weaponType = choice.weaponType;
        unit.boatType = choice.boatType;
        // A refused unit ends the building; those already added still march.
        if (!troops.addArmy(unit))
            break;
        ++built;
        const CArmyType* type = armyType(unit.armyType);
        // Reinforcements add no food need, so those of an ordinary city leave with no food of
        // their own.
        if (mode != kReinforceMode && type)
            foodNeed = static_cast<int>(foodNeed + unit.soldiers * type->FightCost);
    }
    troops.money = 0;
    // An ordinary city gives at most what it has: 1000 soldiers at a FightCost of 0.5 need 500,
    // times 240 makes 120000, cut down to the city's food if that is less.
    troops.food =
        city.id >= kFirstSpecialCity ? kSpecialCityFood : std::min(foodNeed * kFoodMonths, city.getEffectiveFood());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The player's camp is left out. When there is no player camp, every city with a camp
    // qualifies.
    if (city.camp && (!player || city.camp != player))
        returnExtraItems(city.camp);
    return built;
}

int sendReinforcements(CCity& city, CWork* work)
{
    CTroops force;
    force.reset();
    if (autoCreateTroops(city, force, nullptr, work, kReinforceMode, kMaxUnits, 0, 0) == 0)
        return 0;
    // At least one unit was added, so the leader is set; with none he would still be null, hence
    // the return above.
    force.leader->startReinforceWork(work, force);
    return 1;
}

int sendAttackTroops(CCity& city, CWork* work)
{
    CTroops force;
    force.reset();
    if (autoCreateTroops(city, force, nullptr, work, 0, kMaxUnits, 0, 1) == 0)
        return 0;
    force.leader->startAttackTroopsWork(work, force);
    return 1;
}

// Pairs generals and units greedily: each round takes the pair with the highest score, adds the
// men led and removes the general. The result is a number of soldiers; weight and fitness only
// decide the pairing. An answer of 1 stands for a city with no force to send. The static lists are
// shared by all calls, so calls must not overlap.
int estimateArmyStrength(const CCity& city, int mode)
{
    // Weighed for many cities a month: the lists keep their room from one estimate to the next.
    static std::vector<CGeneral*> generals;
    estimateGenerals(city, generals);
    if (mode == 0) {
        // For an attack the two generals of highest aptitude are left out, so at least three are
        // needed.
        if (generals.size() < 3)
            return 1;
        generals.erase(generals.begin(), generals.begin() + 2);
    }
    if (generals.empty())
        return 1;
    static std::vector<EstimateUnit> units;
    estimateUnits(city, mode, units);
    if (units.empty())
        return 1;
    // Nothing changes a general or a type while the pairs are weighed: each general's limit and fitness for
    // each class, and each unit's weight and class, are worked out once instead of in every round.
    struct Leader {
        const CGeneral* general;
        int maxSoldiers;
        float fitness[4];
        unsigned known; // a bit per class whose fitness is worked out
    };
    static std::vector<Leader> leaders;
    leaders.clear();
    for (const CGeneral* g : generals)
        leaders.push_back({g, g->getMaxSoldiers(), {}, 0});
    static std::vector<float> weights;
    static std::vector<int> classes;
    weights.clear();
    classes.clear();
    for (const EstimateUnit& u : units) {
        weights.push_back(getArmyTypeWeight(u.type, mode));
        classes.push_back(armyClassOf(u.type));
    }
    auto fitness = [](Leader& leader, int armyClass) {
        // Classes outside 1 to 3 go round the cache, since the class is used as an index into it.
        if (armyClass < 1 || armyClass > 3)
            return armyClassFitness(leader.general, armyClass);
        if (!(leader.known & (1u << armyClass))) {
            leader.fitness[armyClass] = armyClassFitness(leader.general, armyClass);
            leader.known |= 1u << armyClass;
        }
        return leader.fitness[armyClass];
    };
    int total = 0;
    for (int round = 0; round < kMaxUnits && !leaders.empty(); ++round) {
        // Below any score of 0, so a pair is chosen even when its fitness is 0.
        int bestScore = -1;
        std::size_t bestGeneral = 0, bestUnit = 0;
        for (std::size_t gi = 0; gi < leaders.size(); ++gi)
            for (std::size_t ui = 0; ui < units.size(); ++ui) {
                const int led = std::min(units[ui].soldiers, leaders[gi].maxSoldiers);
                const int score = static_cast<int>(weights[ui] * fitness(leaders[gi], classes[ui]) * led);
                // Strictly greater, so among equal scores the general of higher aptitude and then
                // the unit of lower value comes first.
                if (score > bestScore) {
                    bestScore = score;
                    bestGeneral = gi;
                    bestUnit = ui;
                }
            }
        // With one unit of 10000 and two equally fit generals who may lead 8000 and 5000, the
        // first round takes 8000 and the second the remaining 2000, 10000 in all.
        const int led = std::min(units[bestUnit].soldiers, leaders[bestGeneral].maxSoldiers);
        total += led;
        const int type = units[bestUnit].type;
        leaders.erase(leaders.begin() + static_cast<std::ptrdiff_t>(bestGeneral));
        for (EstimateUnit& u : units)
            if (u.type == type)
                u.soldiers -= led;
    }
    return total;
}

float getGarrisonValue(const CCity& city)
{
    float sum = 0;
    for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
        const CArmyType* type = armyType(city.armies[slot].armyType);
        if (type)
            sum += city.armies[slot].soldiers * type->Ncoef / 10000;
    }
    // The officers multiply the sum, and a city without any counts as having one. Slots that sum
    // to 20 give 10 with five officers and 2 with none.
    return sum * std::max(1, static_cast<int>(city.officers.size())) / 10;
}

// Finds the slot with the lowest morale that fewer than three officers are training; -1 when there
// is none.
int findTrainingSlot(const CCity& city)
{
    int best = -1;
    int bestMorale = 99999;
    for (int slot = 1; slot < CCity::kSlotCount; ++slot) {
        const CArmyUnit& unit = city.armies[slot];
        // Checked before the officers are counted, which spares the count for slots that cannot
        // win. Of equal morales the lower slot stays.
        if (unit.soldiers <= 0 || unit.morale >= bestMorale)
            continue;
        const int trainers =
            static_cast<int>(std::count_if(city.officers.begin(), city.officers.end(), [&](CGeneral* g) {
                const CWork* w = g->getWork();
                // The work's data is read as training data only after its type has been checked.
                const TTrainingData* data = w->getType() == kTrainingWork ? w->data<TTrainingData>() : nullptr;
                // Compared by address: the training work points at the city's own slot, so a copy
                // of the unit would never match.
                return data && data->unit == &unit;
            }));
        if (trainers > 2)
            continue;
        best = slot;
        bestMorale = unit.morale;
    }
    return best;
}
