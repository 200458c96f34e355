#include "game/CArmyUnit.h"

#include "world/CCity.h"

#include <algorithm>

namespace {

constexpr int kMaxMorale = 1000;

int weighted(int a, long long weightA, int b, long long weightB)
{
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
    const long long mine = std::max(0, getTotalSoldiers());
    const long long theirs = std::max(0, other.getTotalSoldiers());
    experience = std::max(0, weighted(experience, mine, other.experience, theirs));
    morale = std::clamp(weighted(morale, mine, other.morale, theirs), 0, kMaxMorale);
    soldiers += other.soldiers;
    wounded += other.wounded;
}

void CArmyUnit::mergeAtCity(CArmyUnit& slot, const CArmyUnit& unit, const CCity* city)
{
    CArmyUnit incoming = unit;
    if (!city || !city->isPlayerCity()) {
        const int healed = incoming.wounded / 2;
        incoming.soldiers += healed;
        incoming.wounded -= healed;
    }
    slot.merge(incoming);
}
