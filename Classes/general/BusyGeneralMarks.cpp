#include "general/BusyGeneralMarks.h"


void BusyGeneralMarks::set(int id, bool busy)
{
    if (id < 0 || id >= kIds)
        return;
    const std::uint64_t bit = std::uint64_t{1} << (id % kWordBits);
    std::uint64_t& word = m_words[static_cast<std::size_t>(id / kWordBits)];
    word = busy ? word | bit : word & ~bit;
}

bool BusyGeneralMarks::isSet(int id) const
{
    if (id < 0 || id >= kIds)
        return false;
    return (m_words[static_cast<std::size_t>(id / kWordBits)] >> (id % kWordBits)) & 1u;
}


BusyGeneralMarks& busyGeneralMarks()
{
    static BusyGeneralMarks marks;
    return marks;
}

BusyGeneralMarks& dozingGeneralMarks()
{
    static BusyGeneralMarks marks;
    return marks;
}

QuietDayClock& quietDayClock()
{
    static QuietDayClock clock;
    return clock;
}
