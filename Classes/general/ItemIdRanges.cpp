/*
 * Sorts item ids by range. The load and campaign groups overlap: 85,000 belongs to both.
 */
#include "general/ItemIdRanges.h"

namespace {

bool within(unsigned id, unsigned first, unsigned last)
{
    return id >= first && id <= last;
}

} // namespace

bool isFixedItemId(int id)
{
    // As unsigned, -1 becomes 4,294,967,295, which lies above all the ranges.
    const auto u = static_cast<unsigned>(id);
    return u < 80000 || within(u, 90138, 90140) || within(u, 90146, 91002) || within(u, 91007, 92200) ||
           within(u, 92297, 99999);
}

bool isMadeAtLoadItemId(int id)
{
    return isFixedItemId(id) || within(static_cast<unsigned>(id), 85000, 89999);
}

bool isCampaignItemId(int id)
{
    return id >= 80000 && !isFixedItemId(id);
}
