#pragma once

#include "huapai/FlowerCards.h"

#include <cstdint>

// The game's one generator lent to a flower-card game: seeded for the game when it begins and given back in the
// state it had when the game ends, so a game played during a campaign leaves the campaign's draws as they were.
class CFlowerGameRandom {
public:
    // Saves the generator's state and seeds it for the game (the caller picks the seed; tests inject theirs).
    void begin(int seed);
    // Restores the saved state; nothing when no game has begun.
    void end();
    bool active() const { return m_active; }

private:
    std::uint32_t m_saved = 0;
    bool m_active = false;
};

// The ids 0..47 shuffled with the game's generator: the order the table puts the cards into the deck.
void shuffledDeckOrder(int order[kFlowerCardCount]);
