// A man who leaves his camp takes his household along: the wives who serve the same camp and are free to go.
#include "game/MonthRules.h"

#include "general/CWork.h"
#include "general/CGeneral.h"

#include <vector>

namespace monthrules {
namespace {

constexpr int kHouseholdSearchWork = 13;

} // namespace

bool mayLeaveCamp(const CGeneral* g)
{
    if (g->isCampLeader() || g->isCitySatrap())
        return false;
    // A searcher is out among the people anyway; any other work away keeps him bound to his orders.
    return !g->isAwayOnWork() || g->getWork()->getType() == kHouseholdSearchWork;
}

std::vector<CGeneral*> householdOf(const CGeneral* defector)
{
    std::vector<CGeneral*> household;
    // Only a husband heads a household; a wife who defects goes alone.
    if (!defector || defector->sex != 1)
        return household;
    for (CGeneral* member : defector->wife) {
        if (!member || member == defector || member->sex == 1 || !mayLeaveCamp(member))
            continue;
        if (member->getCamp() != defector->getCamp() || member->getPersonalState() != CGeneral::kServing)
            continue;
        household.push_back(member);
    }
    return household;
}

} // namespace monthrules
