#pragma once

#include "game/orders/CampaignEdits.h"

#include <vector>

// What the camp edit page keeps to take its relation edits back: the relation value and alliance months of
// each pair of camps as they were when the page first touched the pair since it opened. A pair belongs to both
// its camps, so it is kept once whichever of the two was being edited; a later camp selection adds pairs and
// never replaces one already kept, so a discard brings back every camp edited since the page opened.
class CRelationBackups {
public:
    using Entry = orders::TCampRelationRecord;

    // Keeps the pair's values unless the pair (in either order) is kept already; returns whether it was added.
    bool keep(int campA, int campB, int value, int months);
    // Keeps each of the records not kept yet.
    void keepAll(const std::vector<Entry>& records);
    bool has(int campA, int campB) const;
    const std::vector<Entry>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }

private:
    std::vector<Entry> m_entries;
};
