/*
 * Replaces a listed lucky-draw item by a random existing item of its id range and passes other
 * items through. isLuckyDrawId and the draw share findLuckyRange, so they agree on what counts as
 * a draw. The two-argument drawLuckyItem only supplies the campaign's item lookup to the
 * three-argument one.
 */
#include "general/LuckyDraw.h"

#include "common/DebugLog.h"
#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"

#include <vector>

namespace {

// The range's ids are first + step * k for k in 0..count-1; for 642 the last one is 582 + 2 * 29 =
// 640.
struct TLuckyRange {
    int listedId;
    int first;
    int step;
    int count;
    bool caravan;
};

// 642 gives an even id 582..640, 643 an odd one 583..641, 663 one of 644..662, 692 one of 680..691.
constexpr TLuckyRange kLuckyRanges[] = {
    {642, 582, 2, 30, true},
    {643, 583, 2, 30, true},
    {663, 644, 1, 19, true},
    {692, 680, 1, 12, false},
};

const TLuckyRange* findLuckyRange(int listedId, LuckyDrawTable table)
{
    for (const TLuckyRange& r : kLuckyRanges)
        if (r.listedId == listedId && (table == LuckyDrawTable::Shop || r.caravan))
            return &r;
    return nullptr;
}

} // namespace

bool isLuckyDrawId(int listedId, LuckyDrawTable table)
{
    return findLuckyRange(listedId, table) != nullptr;
}

CGameItem* drawLuckyItem(CGameItem* listed, LuckyDrawTable table, const std::function<CGameItem*(int)>& findItem)
{
    if (!listed)
        return nullptr;
    const TLuckyRange* range = findLuckyRange(listed->id, table);
    if (!range)
        return listed;
    std::vector<CGameItem*> present;
    present.reserve(static_cast<std::size_t>(range->count));
    for (int k = 0; k < range->count; ++k)
        if (CGameItem* item = findItem(range->first + range->step * k))
            present.push_back(item);
    // Must come before the draw, which needs at least one entry to index.
    if (present.empty()) {
        debugLog("lucky draw %d: no item of its range exists, the listed item is given", listed->id);
        return listed;
    }
    // The index is drawn over the items found, so gaps in the range cost no second draw.
    return present[static_cast<std::size_t>(randomBelow(static_cast<int>(present.size())))];
}

CGameItem* drawLuckyItem(CGameItem* listed, LuckyDrawTable table)
{
    const CGameItemManager* items = CGameItemManager::getInstance();
    return drawLuckyItem(listed, table, [items](int id) { return items->findItem(id); });
}
