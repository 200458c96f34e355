/*
 * Keeps one busy bit per general id, plus a second level with one bit for each word that has
 * marks.
 */
#include "general/BusyGeneralMarks.h"


void BusyGeneralMarks::set(int id, bool busy)
{
    if (id < 0 || id >= kIds)
        return;
    const std::uint64_t bit = std::uint64_t{1} << (id % kWordBits);
    const auto index = static_cast<std::size_t>(id / kWordBits);
    std::uint64_t& word = m_words[index];
    word = busy ? word | bit : word & ~bit;
    const std::uint64_t wordBit = std::uint64_t{1} << (index % kWordBits);
    std::uint64_t& marked = m_markedWords[index / kWordBits];
    // The upper bit goes out only when the word's last mark is cleared, so both levels must change
    // together.
    marked = word != 0 ? marked | wordBit : marked & ~wordBit;
}

bool BusyGeneralMarks::isSet(int id) const
{
    if (id < 0 || id >= kIds)
        return false;
    return (m_words[static_cast<std::size_t>(id / kWordBits)] >> (id % kWordBits)) & 1u;
}
