#include "bigmap/BigMapMenuTable.h"

namespace bigmapmenu {
namespace {

using Row = MenuEntry[kMaxEntries];
constexpr bool off = false;

// Menus 6, 25, 27 and 28 stay in the table though no selection picks them, so the indexes stay those of the
// submenu rules.
constexpr Row kRows[kMenuCount] = {
    // 0: the information tables
    {{300, 36},
     {301, 37},
     {302, 38},
     {303, 40},
     {304, 1015},
     {305, 5780},
     {306, 5781},
     {311, 5314},
     {307, 5801},
     {308, 8182},
     {309, 8183},
     {310, 108},
     {312, 25029}},
    // 1: the system menu
    {{12, 198}, {15, 25145}, {16, 8188}, {14, 46}},
    // 2 to 5: the capital and the deputed cities, outside and in the player's turn
    {{28, 678}, {26, 676}, {33, 7002}, {35, 1712}, {34, 7004}, {36, 2138}},
    {{28, 678}, {26, 676}, {33, 7002}, {35, 1712}, {34, 7004}, {36, 2138}, {38, 8707}},
    {{28, 678}, {26, 676}, {33, 7002}, {35, 1712}, {34, 7004}, {36, 2138}},
    {{28, 678}, {26, 676}, {33, 7002}, {35, 1712}, {34, 7004}, {36, 2138}, {38, 8707}},
    // 6
    {{28, 678}, {37, 702}},
    // 7: a city the camp governs without a deputy
    {{28, 678}, {26, 676}, {33, 7002, off}, {35, 1712, off}, {34, 7004}, {36, 2138}, {39, 8773}},
    // 8 to 15: the submenus of the cities
    {{20, 8}, {30, 11}},
    {{22, 17}, {23, 18}, {24, 19}, {25, 194}},
    {{20, 8, off}, {30, 11}},
    {{22, 17}, {23, 18, off}, {24, 19, off}, {25, 194, off}},
    {{21, 12}, {29, 14}},
    {{32, 201}, {31, 35}},
    {{21, 12, off}, {29, 14}},
    {{32, 201}, {31, 35}},
    // 16 to 23: the submenus of the capital
    {{20, 8}, {30, 11}},
    {{22, 17}, {23, 18}, {24, 19}, {25, 194}},
    {{20, 8, off}, {30, 11}},
    {{22, 17}, {23, 18, off}, {24, 19, off}, {25, 194, off}},
    {{21, 12}, {29, 14}},
    {{32, 201}},
    {{21, 12, off}, {29, 14}},
    {{32, 201}},
    // 24
    {{32, 201, off}, {31, 35}},
    // 25 to 28: another camp's city
    {{28, 678}, {26, 676}},
    {{28, 678}, {26, 676}},
    {{28, 678}, {26, 676}, {32, 201}},
    {{28, 678}, {26, 676}},
    // 29 and 30: the player's marches
    {{107, 678}, {105, 676}, {101, 5618}, {100, 768}, {109, 53, off}, {106, 677}, {110, 706, off}},
    {{107, 678}, {105, 676}, {101, 5618, off}, {100, 768, off}, {109, 53, off}, {106, 677, off}},
    // 31 and 32: a general at work
    {{53, 678}, {52, 676}, {51, 677}},
    {{53, 678}, {52, 676}},
    // 33
    {{107, 678}, {105, 676}, {101, 5618}, {108, 816}, {109, 53, off}, {106, 677}},
    // 34
    {{53, 678}},
    // 35 and 36: a march near a city of the player
    {{107, 678}, {105, 676}, {101, 5618}, {100, 768}, {109, 53}, {106, 677}, {110, 706}},
    {{107, 678}, {105, 676}, {101, 5618}, {108, 816}, {109, 53}, {106, 677}, {110, 706}},
    // 37: another camp's march
    {{107, 678}, {105, 676}},
    // 38: a visitor
    {{200, 678}, {201, 676}},
};

// A row shorter than the table's width ends with the entries value-initialised to command -1.
static_assert(MenuEntry{}.command < 0);

} // namespace

const MenuEntry* menuRow(int index)
{
    return index >= 0 && index < kMenuCount ? kRows[index] : nullptr;
}

int countEntries(int index)
{
    const MenuEntry* row = menuRow(index);
    if (row == nullptr)
        return 0;
    int n = 0;
    while (n < kMaxEntries && row[n].command >= 0)
        ++n;
    return n;
}

} // namespace bigmapmenu
