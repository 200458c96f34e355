#pragma once

#include <vector>

class CGameItem;

// The turn loop's commission step: every filled commission slot of the player's side waits one count more; on
// its 24th count the item is made, reported and put into the player's storehouse, and the slot is emptied.
// Returns the items made this time.
std::vector<CGameItem*> stepCommissions();
