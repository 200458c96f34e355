/*
 * Does the arithmetic of one body of soldiers: bounded additions, merging, healing, copying to and
 * from its battle twin, and its strength. Merging in the field and at a city share one helper,
 * which takes its weights before it changes the counts. Strength depends on the army type record
 * and, when there is one, the main general.
 */
#include "general/CArmyUnit.h"

#include "general/CWork.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The weights are long long because 1000 experience times 99,999,999 soldiers is about 10^11, far
// past an int. The total must not be 0, and the fraction is dropped.
int weighted(int a, long long weightA, int b, long long weightB, long long total)
{
    return static_cast<int>((a * weightA + b * weightB) / total);
}

// A unit's count after adding: within 0..kMaxSoldiers, whatever the two held.
int heldCount(int count, long long added)
{
    return static_cast<int>(std::clamp<long long>(count + added, 0, CArmyUnit::kMaxSoldiers));
}

// Adds the other unit's numbers, then averages experience and morale over the old weights and the new total.
void mergeNumbers(CArmyUnit& unit, const CArmyUnit& other, int addSoldiers, int addWounded)
{
    // Both weights are read before the counts change below; read later, the unit's own weight
    // would already include the newcomers.
    const long long mine = unit.getTotalSoldiers();
    const long long theirs = other.getTotalSoldiers();
    unit.soldiers = heldCount(unit.soldiers, addSoldiers);
    unit.wounded = heldCount(unit.wounded, addWounded);
    const long long total = unit.getTotalSoldiers();
    // Two empty units have nothing to average, and the division would be by zero.
    if (total <= 0) {
        unit.exp = 0;
        unit.morale = 0;
        return;
    }
    // 300 men of experience 100 joined by 100 men of 500 come to 80000 / 400 = 200. The clamp is
    // needed because the count may be cut at its top: two full units of experience 600 would
    // otherwise give 1200.
    unit.exp = std::clamp(weighted(unit.exp, mine, other.exp, theirs, total), 0, CArmyUnit::kMaxExp);
    unit.morale = std::clamp(weighted(unit.morale, mine, other.morale, theirs, total), 0, CArmyUnit::kMaxTrainedMorale);
}

// Copies just what a fight changes. Type, generals and the link itself stay each record's own.
void copyNumbers(const CArmyUnit& from, CArmyUnit& to)
{
    to.state = from.state;
    to.soldiers = from.soldiers;
    to.wounded = from.wounded;
    to.exp = from.exp;
    to.morale = from.morale;
    to.energy = from.energy;
}

} // namespace

void CArmyUnit::addEnergy(int d)
{
    energy = std::clamp(energy + d, 0, kMaxEnergy);
}

void CArmyUnit::addExp(int d)
{
    exp = std::clamp(exp + d, 0, kMaxExp);
}

void CArmyUnit::addMorale(int d)
{
    morale = std::clamp(morale + d, 0, kMaxMorale);
}

// This also pulls down a unit that stood above 100: from 115 with d = 5 it comes to 100, where
// addMorale would give 120.
void CArmyUnit::addTrainedMorale(int d)
{
    morale = std::clamp(morale + d, 0, kMaxTrainedMorale);
}

void CArmyUnit::addSoldiers(int d)
{
    soldiers = heldCount(soldiers, d);
}

void CArmyUnit::addWounded(int d)
{
    wounded = heldCount(wounded, d);
}

void CArmyUnit::clear()
{
    soldiers = 0;
    wounded = 0;
    exp = 0;
    morale = 0;
    // Energy drops to 0 here, not to the 50 a new unit starts with.
    energy = 0;
}

const CArmyType* CArmyUnit::getArmyType() const
{
    return CArmyTypeManager::getInstance()->getArmyType(armyType);
}

void CArmyUnit::merge(const CArmyUnit& other)
{
    if (other.armyType != armyType)
        return;
    mergeNumbers(*this, other, other.soldiers, other.wounded);
}

void CArmyUnit::mergeAtCity(CArmyUnit& slot, const CArmyUnit& unit, bool intoPlayerCity)
{
    if (unit.armyType != slot.armyType)
        return;
    // The half is rounded down: of 5 wounded 2 join the soldiers and 3 stay wounded. The sum is
    // unchanged, so the averages come out as in a plain merge. The entering unit itself is not
    // emptied.
    const int healedOnEntry = !intoPlayerCity && unit.wounded > 0 ? unit.wounded / 2 : 0;
    mergeNumbers(slot, unit, unit.soldiers + healedOnEntry, unit.wounded - healedOnEntry);
}

void CArmyUnit::healWounded(float fraction)
{
    const int n = static_cast<int>(static_cast<float>(wounded) * fraction);
    soldiers += n;
    wounded -= n;
    // Holds this call's number alone, replacing the one before.
    healed = n;
}

void CArmyUnit::refreshFromLink()
{
    if (link)
        copyNumbers(*link, *this);
}

// The last copy wins: it overwrites all six numbers on the linked unit, including changes made
// there since the last refresh.
void CArmyUnit::writeBack()
{
    if (link)
        copyNumbers(*this, *link);
}

int CArmyUnit::getStrength() const
{
    const CArmyType* type = getArmyType();
    if (!type)
        return 0;
    double attack = 0, defence = 0;
    // Classes other than 1, 2 and 3 keep both values at 0, so their strength is 0 whoever leads
    // them.
    if (type->Class == 1 || type->Class == 2) {
        attack = type->ShortAttack;
        defence = type->ShortDefense;
    } else if (type->Class == 3) {
        attack = type->LongAttack;
        defence = type->LongDefense;
    }
    // In double: a general of ability 100 leads at exactly 1, which single precision misses by one soldier.
    double factor = 1.0;
    if (general) {
        const int ability = type->Class >= 1 && type->Class <= 3 ? type->Class - 1 : 0;
        const double g = std::max(0, general->getAbility(ability));
        // Ability 25 gives 1.3 x 0.5 - 0.3 = 0.35, and ability 0 would give -0.3, which the floor
        // lifts to 0.1 so that a weak general does not turn strength negative.
        factor = std::max(0.1, 1.3 * std::sqrt(g / 100.0) - 0.3);
    }
    // Held to an int's range: a slot at the top its reader admits, under a strong general, goes past it.
    return static_cast<int>(std::min((attack * attack + defence * defence) * soldiers / 10000.0 * factor,
                                     static_cast<double>(INT_MAX)));
}
