/*
 * Packs the ordering of generals into single numbers that can be sorted by plain comparison.
 */
#include "gui/pages/PageSortKeys.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"

namespace {

constexpr int kFree = 2;
constexpr int kCaptive = 4;

} // namespace

long long abilityRankKey(const CGeneral* general, int abilityIndex)
{
    if (!general)
        return 0;
    // Ability 80 and id 123 give 800123; the cast comes first so that the product is computed as
    // long long.
    return static_cast<long long>(general->getAbility(abilityIndex)) * 10000 + general->getId();
}

long long officerTargetKey(const CGeneral* general)
{
    if (!general)
        return 0;
    const bool inCamp = CCamp::isValid(general->getCamp());
    // Without a camp, a free general ends at -110000000, a captive at -101000000 and others at
    // -100000000, all below any camp officer's loyalty.
    long long key = inCamp ? general->getLoyalty() : -100000000LL;
    if (general->getPersonalState() == kFree)
        key -= 10000000;
    else if (!inCamp && general->getPersonalState() == kCaptive)
        key -= 1000000;
    return key;
}

bool officerTargetBefore(const CGeneral* a, const CGeneral* b)
{
    const long long ka = officerTargetKey(a);
    const long long kb = officerTargetKey(b);
    if (ka != kb)
        return ka < kb;
    return (a ? a->getId() : 0) < (b ? b->getId() : 0);
}
