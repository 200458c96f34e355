#pragma once

#include "game/orders/CampaignEdits.h"

#include <vector>

// What the city edit page keeps to take its edits back: each city's values and garrison as they were when the
// page first showed the city since it opened. Selecting a city again keeps the first record, so a discard
// brings back every city shown since opening, also those edited before the current one.
class CCityBackups {
public:
    using Entry = orders::TCityEditRecord;

    // Keeps the city's record unless one of that city is kept already; returns whether it was added.
    bool keep(CCity& city);
    bool has(int cityId) const;
    // Sets every kept city back, in the order they were kept.
    void restoreAll() const;
    const std::vector<Entry>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};
