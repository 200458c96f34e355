/*
 * Merges army units and rates their fighting strength. Merging averages experience and morale by
 * head count, then adds up soldiers and wounded.
 */
#include "game/CArmyUnit.h"

#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxMorale = 1000;

int weighted(int a, long long weightA, int b, long long weightB)
{
    // The 64-bit weights keep the products from overflowing int. 100 men at 300 and 300 men at 100
    // average 150; two empty units give 0.
    const long long total = weightA + weightB;
    return total > 0 ? static_cast<int>((a * weightA + b * weightB) / total) : 0;
}

} // namespace

void CArmyUnit::clear()
{
    soldiers = 0;
    wounded = 0;
    experience = 0;
    morale = 0;
    energy = 0;
}

void CArmyUnit::merge(const CArmyUnit& other)
{
    // Both head counts must be read before the soldiers are added below, or the averages would use
    // the merged size.
    const long long mine = std::max(0, getTotalSoldiers());
    const long long theirs = std::max(0, other.getTotalSoldiers());
    experience = std::max(0, weighted(experience, mine, other.experience, theirs));
    morale = std::clamp(weighted(morale, mine, other.morale, theirs), 0, kMaxMorale);
    soldiers += other.soldiers;
    wounded += other.wounded;
}

void CArmyUnit::mergeAtCity(CArmyUnit& slot, const CArmyUnit& unit, const CCity* city)
{
    // Healing works on a copy, so the caller's unit stays unchanged.
    CArmyUnit incoming = unit;
    if (!city || !city->isPlayerCity()) {
        // Half the wounded, rounded down, return to duty: of 5, 2 heal and 3 stay wounded. This
        // also applies when there is no city.
        const int healed = incoming.wounded / 2;
        incoming.soldiers += healed;
        incoming.wounded -= healed;
    }
    slot.merge(incoming);
}

int CArmyUnit::getStrength() const
{
    const CArmyType* type = CArmyTypeManager::getInstance()->getArmyType(armyType);
    if (!type)
        return 0;
    float attack = 0, defence = 0;
    if (type->Class == 1 || type->Class == 2) {
        attack = static_cast<float>(type->ShortAttack);
        defence = static_cast<float>(type->ShortDefense);
    } else if (type->Class == 3) {
        attack = static_cast<float>(type->LongAttack);
        defence = static_cast<float>(type->LongDefense);
    }
    float factor = 1.0f;
    if (general) {
        const int ability = type->Class >= 1 && type->Class <= 3 ? type->Class - 1 : 0;
        const float g = static_cast<float>(general->getAbility(ability));
        // Ability 100 gives 1.0, the same as no general; 25 gives 0.35, and the factor never drops
        // below 0.1.
        factor = std::max(0.1f, 1.3f * std::sqrt(std::max(0.0f, g) / 100.0f) - 0.3f);
    }
    // Only fit soldiers count: attack 60, defence 80 and 500 soldiers give 500 before the
    // general's factor.
    return static_cast<int>((attack * attack + defence * defence) * static_cast<float>(soldiers) / 10000.0f * factor);
}
