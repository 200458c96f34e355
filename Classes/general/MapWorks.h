#pragma once

#include <vector>

class CWork;

// Appends the work of every general on the map whose work has that type, in slot order (the idle ones from
// every slot, the others from the busy marks); the list's size.
int collectWorks(int type, std::vector<CWork*>& list);
