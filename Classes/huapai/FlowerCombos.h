#pragma once

#include "huapai/FlowerCards.h"

#include <initializer_list>
#include <vector>

// A combination found among a side's captured cards: its id (0..11) and its points.
struct TComboEntry {
    int id;
    int points;
};
using TComboList = std::vector<TComboEntry>;

// What the screen is told after a check of one side's captured cards ("102", "103").
struct TCollectionInfo {
    const TComboList* combos;
    // Captured cards of kinds 0 to 3.
    int kindCounts[4];
};

// What the screen is given when the player has a new combination ("107").
struct TRedComboPrompt {
    const TComboList* combos;
    const TComboList* redCombos;
};

// Appends the combinations present among the captured cards, in id order, to out; the number of entries.
int evaluateCombinations(const CardList& captured, TComboList& out);

// Sum of the points of every entry.
int comboPoints(const TComboList& list);
