#pragma once

#include <array>
#include <bit>
#include <cstdint>

// One mark per general id 0..9,999, set while the general's own work runs an order. The day loop walks the
// marks upward instead of every slot; a mark may outlive what it stands for (a general taken out of play
// with his order), so the walker still asks the general, but a busy general is never left unmarked.
class BusyGeneralMarks {
public:
    static constexpr int kIds = 10000;

    void set(int id, bool busy);
    bool isSet(int id) const;
    // The first marked id at or above from; kIds when there is none. Inline: the day loop asks it for every
    // busy general of every day.
    int next(int from) const { return nextOutside(from, nullptr); }
    // The first id at or above from marked here and not in except (when given).
    int nextOutside(int from, const BusyGeneralMarks* except) const
    {
        if (from < 0)
            from = 0;
        if (from >= kIds)
            return kIds;
        std::size_t index = static_cast<std::size_t>(from / kWordBits);
        // The bits below from in its word are masked away; the later words are taken whole.
        auto wordAt = [&](std::size_t i) { return except ? m_words[i] & ~except->m_words[i] : m_words[i]; };
        std::uint64_t word = wordAt(index) & (~std::uint64_t{0} << (from % kWordBits));
        for (;;) {
            if (word)
                return static_cast<int>(index) * kWordBits + std::countr_zero(word);
            index = nextMarkedWord(index + 1);
            if (index == m_words.size())
                return kIds;
            word = wordAt(index);
        }
    }
    void clear()
    {
        m_words.fill(0);
        m_markedWords.fill(0);
    }

private:
    static constexpr int kWordBits = 64;
    static constexpr std::size_t kWords = (kIds + kWordBits - 1) / kWordBits;
    // The first word at or above from with a mark; kWords when none has. The marks of a day lie far apart
    // among the ids: most words between two of them are empty, and are passed a row of 64 at a time.
    std::size_t nextMarkedWord(std::size_t from) const
    {
        if (from >= kWords)
            return kWords;
        std::size_t index = from / kWordBits;
        std::uint64_t word = m_markedWords[index] & (~std::uint64_t{0} << (from % kWordBits));
        while (!word) {
            if (++index == m_markedWords.size())
                return kWords;
            word = m_markedWords[index];
        }
        return index * kWordBits + static_cast<std::size_t>(std::countr_zero(word));
    }
    std::array<std::uint64_t, kWords> m_words{};
    // A bit per word of m_words, set while that word holds a mark.
    std::array<std::uint64_t, (kWords + kWordBits - 1) / kWordBits> m_markedWords{};
};

// The marks of the run's generals, kept by the works as their orders start and end. Inline, and made when the
// program starts: the day loop asks for them for every busy general of every day.
inline BusyGeneralMarks& busyGeneralMarks()
{
    static constinit BusyGeneralMarks marks;
    return marks;
}

// The busy generals whose day the walk leaves out until they are next read or changed (CWork's dozing idle
// happening), and how far the walks that leave them out have come: a dozing work adds the days it missed to
// its count when it is read.
inline BusyGeneralMarks& dozingGeneralMarks()
{
    static constinit BusyGeneralMarks marks;
    return marks;
}
struct QuietDayClock {
    // The day walks so far that left the dozing generals out.
    int walks = 0;
    // During such a walk the first id it has not passed yet; kIds outside one.
    int reached = BusyGeneralMarks::kIds;
};
inline QuietDayClock& quietDayClock()
{
    static constinit QuietDayClock clock;
    return clock;
}
