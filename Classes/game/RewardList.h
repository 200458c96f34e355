#pragma once

#include "story/MissionRewards.h"

#include <cstddef>

class CCity;
class CGeneral;

// Applies a mission's reward or penalty list to a city (the player's capital when none is given), an optional
// general and the leader of the city's owner, and writes the report in <codelist> markup under the headline
// text headlineId (filled with the general's name when there is one, the city's name and name). Nothing happens
// without a player camp. Entries the city, general or leader needed for are skipped; lines that would not fit
// the buffer are left out whole, and the markup is always closed.
void applyRewardList(CCity* city, CGeneral* general, const char* name, const TRewardList& list, char* out,
                     std::size_t size, int headlineId);
