/*
 * Works out and carries out the release of soldiers from one garrison unit. The preview does the
 * checks and limits the numbers; the dismissal applies its result as it stands, so both agree on
 * who leaves. The prestige loss is only calculated, and neither of them charges it.
 */
#include "game/GarrisonDismissal.h"

#include "general/CArmyUnit.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 31;

const CArmyUnit* unitOf(const CCity* city, int armyType)
{
    // Only types 1 to 31 lead to a unit; index 0 is refused like a null city.
    if (city == nullptr || armyType < kFirstSlot || armyType > kLastSlot)
        return nullptr;
    return &const_cast<CCity*>(city)->getArmySlots()[armyType];
}

} // namespace

GarrisonDismissal previewGarrisonDismissal(const CCity* city, int armyType, int n)
{
    GarrisonDismissal out;
    const CArmyUnit* unit = unitOf(city, armyType);
    if (unit == nullptr || n <= 0)
        return out;
    out.wounded = std::min(unit->getWounded(), n);
    // The fit men cover what the wounded could not: with 30 wounded, 100 fit and n = 50, 30
    // wounded and 20 fit men leave.
    out.soldiers = std::min(unit->getSoldiers(), n - out.wounded);
    // The second test keeps a unit that was already empty from being reported as dismissed whole.
    out.wholeUnit = out.wounded + out.soldiers >= unit->getTotalSoldiers() && unit->getTotalSoldiers() > 0;
    return out;
}

GarrisonDismissal dismissGarrisonSoldiers(int armyType, CCity* city, int n, int addPeople)
{
    const GarrisonDismissal out = previewGarrisonDismissal(city, armyType, n);
    // Also catches a null city and a type out of range, for which the preview returns zeros, so
    // the slot access below needs no check.
    if (out.wounded + out.soldiers == 0)
        return out;
    CArmyUnit& unit = city->getArmySlots()[armyType];
    unit.setWounded(unit.getWounded() - out.wounded);
    unit.setSoldiers(unit.getSoldiers() - out.soldiers);
    // Only the men who really left go home: a number above the unit's strength adds no one from nowhere.
    if (addPeople)
        city->addPeople(out.wounded + out.soldiers);
    return out;
}

int dismissalPrestigeLoss(int n)
{
    // Whole division drops the rest: 499 men cost nothing, 1250 cost 2 points.
    return n > 0 ? n / 500 : 0;
}
