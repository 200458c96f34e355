/*
 * Holds the fixed table of option settings and turns an option number and a level into a table
 * row, a displayed number or a score weight. Options count from 1 while the table counts from 0,
 * so lookups by option number go through difficultyOption, which converts the one into the other.
 * Two further functions read the difficulty bytes through CSetSystemUI to decide whether a saved
 * custom selection or the first preset supplies the opening levels. Nothing here writes those
 * bytes.
 */
#include "gui/setsystemui/DifficultyOptions.h"

#include "gui/setsystemui/CSetSystemUI.h"

namespace {

// Description texts: TEXTID(71105) TEXTID(71106) TEXTID(71107) TEXTID(71108) TEXTID(71109) TEXTID(71110)
// TEXTID(71111) TEXTID(71112) TEXTID(71113) TEXTID(71114) TEXTID(71115) TEXTID(71116) TEXTID(71117) TEXTID(71118)
// TEXTID(71119) TEXTID(71120) TEXTID(71127) TEXTID(71128) TEXTID(71121) TEXTID(71122) TEXTID(71123) TEXTID(71124)
// TEXTID(71125) TEXTID(71126) TEXTID(71129) TEXTID(71130) TEXTID(71137) TEXTID(71138) TEXTID(71139) TEXTID(71625)
const DifficultyOption kOptions[kDifficultyOptionCount] = {
    {"aiinitialfoodmoney", {0, 2, 3, 4, 5}, {1, 2, 4, 6, 7, 14}, 'A', 71105},
    {"playerinitialfoodmoney", {5, 3, 2, 1, 0}, {14, 9, 7, 5, 4, 1}, 'A', 71106},
    {"aiinitialsoldiernum", {0, 2, 3, 4, 5}, {1, 2, 4, 6, 7, 14}, 'A', 71107},
    {"playerinitialsoldiernum", {5, 3, 2, 1, 0}, {14, 9, 7, 5, 4, 1}, 'A', 71108},
    {"aifoodmoneyincome", {0, 2, 3, 4, 5}, {1, 2, 4, 6, 7, 14}, 'A', 71109},
    {"playerfoodmoneyincome", {5, 3, 2, 1, 0}, {14, 9, 7, 5, 4, 1}, 'A', 71110},
    {"aiemployrate", {0, 2, 3, 4, 5}, {2, 4, 8, 12, 14, 28}, 'A', 71111},
    {"playeremployrate", {5, 3, 2, 1, 0}, {28, 18, 14, 10, 8, 2}, 'A', 71112},
    {"aizhanfarate", {0, 2, 3, 4, 5}, {2, 4, 8, 12, 14, 28}, 'A', 71113},
    {"playerzhanfarate", {5, 3, 2, 1, 0}, {28, 18, 14, 10, 8, 2}, 'A', 71114},
    {"aicarriagerate", {0, 2, 3, 4, 5}, {1, 2, 4, 6, 7, 14}, 'A', 71115},
    {"playercarriagerate", {5, 3, 2, 1, 0}, {14, 9, 7, 5, 4, 1}, 'A', 71116},
    {"aimoulverate", {0, 2, 3, 4, 5}, {1, 2, 4, 6, 7, 14}, 'A', 71117},
    {"playermoulverate", {5, 3, 2, 1, 0}, {14, 9, 7, 5, 4, 1}, 'A', 71118},
    {"aisoldierrecover", {0, 2, 3, 4, 5}, {2, 4, 8, 12, 14, 28}, 'A', 71119},
    {"playersoldierrecover", {5, 3, 2, 1, 0}, {28, 18, 14, 10, 8, 2}, 'A', 71120},
    {"initialpeacetime", {5, 3, 2, 1, 1}, {13, 7, 6, 5, 3, 1}, 'B', 71127},
    {"chuzhengprotacttime", {0, 3, 4, 5, 5}, {2, 4, 6, 10, 14, 18}, 'C', 71128},
    {"aichuzhengrate", {0, 2, 3, 4, 4}, {1, 2, 4, 6, 8, 9}, 'D', 71121},
    {"aifightintensity", {0, 2, 3, 4, 5}, {3, 6, 12, 18, 21, 42}, 'A', 71122},
    {"aidefenceintensity", {5, 3, 2, 1, 0}, {42, 27, 21, 15, 12, 3}, 'A', 71123},
    {"aiemployprotecttime", {5, 3, 2, 1, 1}, {23, 14, 12, 10, 6, 2}, 'B', 71124},
    {"playergetinformation", {5, 3, 2, 1, 0}, {14, 9, 7, 5, 4, 1}, 'E', 71125},
    {"playergetcollegeexp", {5, 3, 2, 1, 0}, {14, 9, 7, 5, 4, 1}, 'E', 71126},
    {"disasterprotecttime", {5, 3, 2, 1, 1}, {13, 7, 6, 5, 3, 1}, 'B', 71129},
    {"longluosize", {0, 2, 3, 4, 4}, {2, 4, 6, 8, 10, 12}, 'F', 71130},
    {"aimarryrate", {0, 1, 3, 4, 5}, {1, 2, 4, 6, 8, 16}, 'G', 71137},
    {"soldierhurtpercent", {5, 4, 3, 1, 1}, {10, 7, 6, 4, 2, 1}, 'H', 71138},
    {"soldierconsume", {0, 1, 3, 4, 4}, {1, 2, 4, 6, 7, 14}, 'A', 71139},
    {"disaterrate", {0, 1, 2, 3, 4}, {1, 2, 4, 6, 7, 14}, 'A', 71625},
};

// The numbers shown beside the sliders, by value table A..H and level.
const int kValueTables[8][kDifficultyLevelCount] = {
    {30, 70, 100, 130, 150, 280}, {1, 6, 9, 12, 18, 24},    {1, 2, 3, 5, 7, 9},   {50, 60, 70, 80, 90, 100},
    {30, 70, 100, 130, 150, 200}, {75, 80, 85, 90, 95, 99}, {0, 1, 3, 5, 10, 30}, {10, 20, 30, 50, 70, 80},
};

// Guards the six-entry weight and value rows: 0 to 5 pass, -1 and 6 do not.
bool validLevel(int level)
{
    return level >= 0 && level < kDifficultyLevelCount;
}

} // namespace

// Option 17 is kOptions[16], "initialpeacetime"; 0 and 31 give null, which callers have to test
// before using the row.
const DifficultyOption* difficultyOption(int option)
{
    return option >= 1 && option <= kDifficultyOptionCount ? &kOptions[option - 1] : nullptr;
}

int difficultyLevelValue(int option, int level)
{
    const DifficultyOption* o = difficultyOption(option);
    if (o == nullptr || !validLevel(level))
        return 0;
    // The table letter picks the row and the level the column. Option 17 has 'B', so at level 5
    // this reads kValueTables[1][5], which is 24. A new letter needs a row of its own in the
    // table.
    return kValueTables[o->valueTable - 'A'][level];
}

// The levels of preset 1 are 0 or 5 throughout; each option then adds 1, 2 or 3 and the sum is 43.
int difficultyScoreOf(const int (&levels)[kDifficultyOptionCount])
{
    int sum = 0;
    for (int k = 0; k < kDifficultyOptionCount; ++k)
        if (validLevel(levels[k]))
            sum += kOptions[k].weights[levels[k]];
    return sum;
}

namespace {

// Bytes 1 to 30 hold the option levels, 31 the preset and 32 the recording mark. This has to match
// what updateDifficultyScore writes.
constexpr int kStoredPresetByte = 31;
constexpr int kStoredBytes = 32;

} // namespace

bool storedCustomDifficulty()
{
    bool any = false;
    for (int n = 1; n <= kStoredBytes; ++n)
        any = any || CSetSystemUI::getDifficultyItem(n) != 0;
    // A byte 31 of 6 means custom. A 3 gives false even when the option bytes are filled, and the
    // opening levels then come from the table.
    return any && CSetSystemUI::getDifficultyItem(kStoredPresetByte) >= kCustomPreset;
}

int newGameOpeningLevel(int option)
{
    const DifficultyOption* o = difficultyOption(option);
    // Without this test option 31 or 32 could return the preset or the recording mark as if it
    // were a level.
    if (o == nullptr)
        return 0;
    return storedCustomDifficulty() ? CSetSystemUI::getDifficultyItem(option) : o->presetLevels[0];
}
