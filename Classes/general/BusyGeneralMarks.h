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
    int next(int from) const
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
    void clear() { m_words.fill(0); }

private:
    static constexpr int kWordBits = 64;
    std::array<std::uint64_t, (kIds + kWordBits - 1) / kWordBits> m_words{};
};

// The marks of the run's generals, kept by the works as their orders start and end.
BusyGeneralMarks& busyGeneralMarks();
