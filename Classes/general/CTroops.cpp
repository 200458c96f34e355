/*
 * Manages a fixed array of army units of which the first count are in use. The totals share one
 * helper that sums a value over those units.
 */
#include "general/CTroops.h"

#include "general/CGeneral.h"

namespace {

// Stops at count or at the array's end, whichever comes first, so a negative count gives 0.
template <class Test> int countUnits(const CTroops& troops, Test test)
{
    int total = 0;
    for (int i = 0; i < troops.count && i < CTroops::kMaxArmies; ++i)
        total += test(troops.units[i]);
    return total;
}

} // namespace

// Forgets the leader and adviser without deleting them.
void CTroops::reset()
{
    for (CArmyUnit& unit : units)
        unit = CArmyUnit{};
    count = 0;
    leader = nullptr;
    adviser = nullptr;
}

// Stores a copy in the next slot; a full array or a negative count changes nothing and returns
// false.
bool CTroops::addArmy(const CArmyUnit& unit)
{
    if (count < 0 || count >= kMaxArmies)
        return false;
    units[count++] = unit;
    return true;
}

int CTroops::usedCount() const
{
    return count < 0 ? 0 : (count > kMaxArmies ? kMaxArmies : count);
}

// A unit with both a general and a vice general adds 2.
int CTroops::countGenerals() const
{
    return countUnits(*this, [](const CArmyUnit& u) { return (u.general ? 1 : 0) + (u.viceGeneral ? 1 : 0); });
}

int CTroops::getSoldierTotal() const
{
    return countUnits(*this, [](const CArmyUnit& u) { return u.soldiers; });
}

int CTroops::getWoundedTotal() const
{
    return countUnits(*this, [](const CArmyUnit& u) { return u.wounded; });
}

int CTroops::countUnitsWithWeapon(int weaponType) const
{
    return countUnits(*this, [weaponType](const CArmyUnit& u) { return u.weaponType == weaponType ? 1 : 0; });
}

int CTroops::countUnitsWithBoat(int boatType) const
{
    return countUnits(*this, [boatType](const CArmyUnit& u) { return u.boatType == boatType ? 1 : 0; });
}

// Prisoners are read from the leader's work record, so troops without a leader have none.
int CTroops::getPrisonerCount() const
{
    return leader ? static_cast<int>(leader->getWork()->prisoners.size()) : 0;
}
