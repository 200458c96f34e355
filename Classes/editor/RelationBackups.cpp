/*
 * Stores camp pairs in a flat list that has searches from the front and keep consults before each
 * insert, so the first values recorded for a pair stay until the list is cleared.
 */
#include "editor/RelationBackups.h"

namespace {

bool samePair(const CRelationBackups::Entry& entry, int a, int b)
{
    return (entry.campA == a && entry.campB == b) || (entry.campA == b && entry.campB == a);
}

} // namespace

bool CRelationBackups::keep(int campA, int campB, int value, int months)
{
    // A camp paired with itself is refused as well.
    if (campA == campB || has(campA, campB))
        return false;
    m_entries.push_back(Entry{campA, campB, value, months});
    return true;
}

void CRelationBackups::keepAll(const std::vector<Entry>& records)
{
    for (const Entry& entry : records)
        keep(entry.campA, entry.campB, entry.value, entry.months);
}

bool CRelationBackups::has(int campA, int campB) const
{
    for (const Entry& entry : m_entries)
        if (samePair(entry, campA, campB))
            return true;
    return false;
}
