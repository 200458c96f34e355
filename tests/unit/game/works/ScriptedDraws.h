#pragma once

#include <functional>
#include <vector>

// Puts the game generator into a state whose next raw draws (0..32767) pass the given tests in order, so a test
// can make a rule's roll land on a chosen value; false when no state among those tried does.
bool scriptDraws(const std::vector<std::function<bool(int)>>& tests);
// Freezes every draw at the raw value v (0..32767) until releaseDraws.
void freezeDraws(int v);
void releaseDraws();
