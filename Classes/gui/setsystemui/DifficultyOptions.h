#pragma once

// The thirty difficulty options of a new campaign: the campaign setting each one fills, its level for each
// ready preset, the weight of each level in the difficulty score, the numbers shown for the levels and the
// description text.

inline constexpr int kDifficultyOptionCount = 30;
inline constexpr int kDifficultyLevelCount = 6;
inline constexpr int kDifficultyPresetCount = 5;
inline constexpr int kCustomPreset = 6;

struct DifficultyOption {
    const char* campaignKey;
    int presetLevels[kDifficultyPresetCount];
    int weights[kDifficultyLevelCount];
    char valueTable;
    int descriptionText;
};

// Option 1..30; null outside.
const DifficultyOption* difficultyOption(int option);
// The number shown for a level of an option; 0 outside the table.
int difficultyLevelValue(int option, int level);
// The sum of the options' weights for the levels (option k at index k - 1); a level outside 0..5 adds nothing.
int difficultyScoreOf(const int (&levels)[kDifficultyOptionCount]);

// Whether the bytes beside the settings record hold a custom selection that a new game's difficulty page
// brings back; otherwise that page opens at preset 1.
bool storedCustomDifficulty();
// The level an option has when a new game's difficulty page opens: the stored custom selection's, else
// preset 1's. What the camp selection previews, before the player has seen the page.
int newGameOpeningLevel(int option);
