#pragma once

#include <array>
#include <cstdint>

// One mark per general id 0..9,999, set while the general's own work runs an order. The day loop walks the
// marks upward instead of every slot; a mark may outlive what it stands for (a general taken out of play
// with his order), so the walker still asks the general, but a busy general is never left unmarked.
class BusyGeneralMarks {
public:
    static constexpr int kIds = 10000;

    void set(int id, bool busy);
    bool isSet(int id) const;
    // The first marked id at or above from; kIds when there is none.
    int next(int from) const;
    void clear() { m_words.fill(0); }

private:
    static constexpr int kWordBits = 64;
    std::array<std::uint64_t, (kIds + kWordBits - 1) / kWordBits> m_words{};
};

// The marks of the run's generals, kept by the works as their orders start and end.
BusyGeneralMarks& busyGeneralMarks();
