/*
 * Allows training by need: each garrison unit still short of full experience or morale makes room
 * for three officers.
 */
#include "game/works/TrainingCheck.h"

#include "general/CArmyUnit.h"
#include "world/CCity.h"

namespace {

constexpr int kTrainersPerUnit = 3;

bool needsTraining(const CArmyUnit& unit)
{
    return unit.soldiers > 0 && (unit.exp < 100 || unit.morale < 100);
}

} // namespace

bool canStartTrainingWork(CCity* city)
{
    if (!city)
        return false;
    const CArmyUnit* garrison = city->getArmySlots();
    int unfinished = 0;
    for (int n = 1; n < CCity::kSlotCount; ++n)
        if (needsTraining(garrison[n]))
            ++unfinished;
    // With two such units, five training officers leave room for one more.
    return city->countOfficersWithWork(16) < kTrainersPerUnit * unfinished;
}
