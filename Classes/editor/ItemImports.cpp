/*
 * Collects imported items as give rows, books them to camps as counts per template, and creates
 * the real items at the end. Data moves from setGiveList through setCount and removeGiveRow to
 * giveToCamp, which empties the rows; applyImports then reads the bookings.
 */
#include "editor/ItemImports.h"

#include "editor/NewItemList.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <algorithm>

void CItemImports::setGiveList(std::vector<CGameItem*> give)
{
    _give = std::move(give);
    _giveRows.clear();
    for (CGameItem* item : _give)
        _giveRows.push_back({item, item ? item->modeid : 0, 1});
}

void CItemImports::setCount(int row, int count)
{
    if (row >= 0 && row < static_cast<int>(_giveRows.size()))
        _giveRows[row].count = std::clamp(count, 0, kMaxCount);
}

void CItemImports::removeGiveRow(int row)
{
    if (row >= 0 && row < static_cast<int>(_giveRows.size()))
        _giveRows.erase(_giveRows.begin() + row);
}

void CItemImports::giveToCamp(int campId)
{
    auto found = std::find_if(_allotments.begin(), _allotments.end(),
                              [campId](const TAllotment& a) { return a.campId == campId; });
    if (found == _allotments.end()) {
        // The kind count is taken once, from the first gift; later gifts to the camp only add to the counts.
        _allotments.push_back({campId, static_cast<int>(_giveRows.size()), 0, {}});
        // push_back may move the vector's storage, so found is taken again from the new end.
        found = _allotments.end() - 1;
    }
    for (const TGiveRow& row : _giveRows) {
        found->total += row.count;
        // Rows with the same template add up: 2 and 3 give 5. A template new to the camp starts at
        // 0.
        found->counts[row.templateId] += row.count;
    }
    _giveRows.clear();
    _give.clear();
}

void CItemImports::removeAllotment(int campId)
{
    _allotments.erase(std::remove_if(_allotments.begin(), _allotments.end(),
                                     [campId](const TAllotment& a) { return a.campId == campId; }),
                      _allotments.end());
}

// Camp bookings survive this; reset drops them as well.
void CItemImports::dropCandidates()
{
    _candidates.clear();
    _chosen.clear();
    _give.clear();
    _giveRows.clear();
}

// Bookings whose camp or template is not found are skipped silently. The bookings remain after the
// call, so a second call creates the items again unless removeAllotment or reset has cleared them.
void CItemImports::applyImports(CCampManager& camps, CGameItemManager& items, CNewItemTable& templates) const
{
    for (const TAllotment& allotment : _allotments) {
        CCamp* camp = camps.findCampById(allotment.campId);
        if (!camp)
            continue;
        for (const auto& [templateId, count] : allotment.counts) {
            const TItemTemplate* custom = templates.findNewItem(templateId);
            if (!custom)
                continue;
            for (int k = 0; k < count; ++k)
                camp->addItem(items.createImportedItem(*custom), 1);
        }
    }
}

void CItemImports::reset()
{
    dropCandidates();
    _allotments.clear();
}
