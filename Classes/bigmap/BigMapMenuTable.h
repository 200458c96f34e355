#pragma once

// The rows of the big map's popup menus: the commands a map object or the menu bar offers, each with its
// caption and whether it can be pressed.
namespace bigmapmenu {

constexpr int kMenuCount = 39;
constexpr int kMaxEntries = 15;

struct MenuEntry {
    int command = -1; // negative ends the row
    int textId = 0;
    bool enabled = true;
};

// The row of menu index (0..38); null for another index.
const MenuEntry* menuRow(int index);
// The entries before the row's end mark, at most kMaxEntries; 0 for an unknown row.
int countEntries(int index);

// The menus named by what they are for.
enum Menu : int {
    kInformationMenu = 0,
    kSystemMenu = 1,
    kCapitalOutsideTurn = 2,
    kCityOutsideTurn = 3,
    kCapitalInTurn = 4,
    kCityInTurn = 5,
    kCityOnItsOwn = 7, // neither the capital nor deputed
    kForeignCity = 26,
    kMarchNoCity = 29,
    kMarchEngaged = 30,
    kWorkOfPlayer = 31,
    kWorkOther = 32,
    kMarchHaltedNoCity = 33,
    kConvoyOfOther = 34,
    kMarchNearCity = 35,
    kMarchHaltedNearCity = 36,
    kMarchOfOther = 37,
    kVisitor = 38,
};

} // namespace bigmapmenu
