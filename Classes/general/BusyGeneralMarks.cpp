#include "general/BusyGeneralMarks.h"

#include <bit>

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

int BusyGeneralMarks::next(int from) const
{
    if (from < 0)
        from = 0;
    if (from >= kIds)
        return kIds;
    std::size_t index = static_cast<std::size_t>(from / kWordBits);
    // The bits below from in its word are masked away; the later words are taken whole.
    std::uint64_t word = m_words[index] & (~std::uint64_t{0} << (from % kWordBits));
    for (;;) {
        if (word)
            return static_cast<int>(index) * kWordBits + std::countr_zero(word);
        if (++index == m_words.size())
            return kIds;
        word = m_words[index];
    }
}

BusyGeneralMarks& busyGeneralMarks()
{
    static BusyGeneralMarks marks;
    return marks;
}
