#include "ai/CampTroopChoice.h"

#include "game/CWork.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCity.h"
#include "world/TroopBuilding.h"

#include <algorithm>
#include <cstdint>

namespace {

// A unit is only worth building from an army with this many soldiers left.
constexpr int kMinArmySoldiers = 1000;

struct Reserve {
    int generals = 0;
    int soldiers = 0;
};

// What the city keeps at home, so that no force strips it bare.
Reserve reserveFor(int mode)
{
    switch (mode) {
    case 0:
        return {6, 30000};
    case 1:
        return {2, 10000};
    case 2:
    case 3:
        return {0, 0};
    default:
        return {6, 50000};
    }
}

// The soldiers the force measures itself against.
int enemyStrength(const CCity* target, const CWork* work, int mode)
{
    if (mode == 1 && target)
        return target->getTotalTroops();
    return work ? work->troops.getSoldierTotal() : 0;
}

// Whether the force already suffices: an interception brings 1.3 times the march, an attack five times the
// city's troops; a reinforcement takes all it can.
bool enough(int mode, std::int64_t chosen, int strength)
{
    if (mode == 0)
        return static_cast<double>(chosen) > 1.3 * strength;
    if (mode == 1)
        return chosen > 5LL * strength;
    return false;
}

int armyClassOf(int type)
{
    const CArmyType* t = CArmyTypeManager::getInstance()->getArmyType(type);
    return t ? t->Class : 0;
}

struct Army {
    int type;
    int soldiers;
};

} // namespace

namespace camptroops {

int chooseTroops(CCity* city, CCity* target, CWork* work, int mode, int maxUnits, std::vector<TArmyChoice>& out)
{
    if (!city)
        return 0;
    const Reserve reserve = reserveFor(mode);
    std::vector<CGeneral*> generals;
    for (CGeneral* g : city->officers)
        if (g && !g->isAwayOnWork())
            generals.push_back(g);
    std::stable_sort(generals.begin(), generals.end(), [](const CGeneral* a, const CGeneral* b) {
        return a->getMilitaryAptitude() > b->getMilitaryAptitude();
    });
    std::vector<Army> armies;
    std::int64_t total = 0;
    for (int slot = 1; slot < CCity::kSlotCount; ++slot)
        if (city->armies[slot].soldiers > 0) {
            armies.push_back({slot, city->armies[slot].soldiers});
            total += city->armies[slot].soldiers;
        }
    if (total <= reserve.soldiers)
        return 0;
    for (Army& a : armies)
        a.soldiers = static_cast<int>(a.soldiers * (total - reserve.soldiers) / total);
    const int units = std::min<int>(maxUnits, static_cast<int>(generals.size()) - reserve.generals);
    if (units <= 0)
        return 0;
    generals.erase(generals.begin(), generals.begin() + reserve.generals);
    const int strength = enemyStrength(target, work, mode);
    const int weightMode = mode == 1 ? 1 : 0;
    std::int64_t chosen = 0;
    const std::size_t first = out.size();
    while (static_cast<int>(out.size() - first) < units && !enough(mode, chosen, strength)) {
        std::int64_t best = 0;
        std::size_t bestGeneral = 0, bestArmy = 0;
        for (std::size_t gi = 0; gi < generals.size(); ++gi)
            for (std::size_t ai = 0; ai < armies.size(); ++ai) {
                const int led = std::min(armies[ai].soldiers, generals[gi]->getMaxSoldiers());
                const auto score = static_cast<std::int64_t>(
                    getArmyTypeWeight(armies[ai].type, weightMode) *
                    armyClassFitness(generals[gi], armyClassOf(armies[ai].type)) * static_cast<float>(led));
                if (score > best) {
                    best = score;
                    bestGeneral = gi;
                    bestArmy = ai;
                }
            }
        if (best <= 0 || armies[bestArmy].soldiers < kMinArmySoldiers)
            break;
        TArmyChoice choice;
        choice.general = generals[bestGeneral];
        choice.armyType = armies[bestArmy].type;
        choice.soldiers = std::min(armies[bestArmy].soldiers, choice.general->getMaxSoldiers());
        out.push_back(choice);
        chosen += choice.soldiers;
        armies[bestArmy].soldiers -= choice.soldiers;
        generals.erase(generals.begin() + static_cast<std::ptrdiff_t>(bestGeneral));
    }
    // The camp leader, when he marches, leads the force.
    const auto leader = std::find_if(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                                     [](const TArmyChoice& c) { return c.general->isCampLeader(); });
    if (leader != out.end())
        std::rotate(out.begin() + static_cast<std::ptrdiff_t>(first), leader, leader + 1);
    return static_cast<int>(out.size() - first);
}

} // namespace camptroops
