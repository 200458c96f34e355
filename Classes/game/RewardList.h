#pragma once

#include "story/TMissionInfo.h"

#include <cstddef>
#include <cstdint>

class CCity;
class CGeneral;

// The text buffers the callers of applyRewardList hold.
inline constexpr std::size_t kRewardTextSize = 4096;

// Applies a mission's reward or penalty list to a city (the player's capital when none is given), an optional
// general and the leader of the city's owner, and writes the report in <codelist> markup under the headline
// text headlineId (filled with the general's name when there is one, the city's name and name). Nothing happens
// without a player camp. Entries the city, general or leader needed for are skipped; lines that would not fit
// the buffer are left out whole, and the markup is always closed.
void applyRewardList(CCity* city, CGeneral* general, const char* name, const TRewardList& list, char* out,
                     std::size_t size, int headlineId);

// The position of a hashed value name in the reward and condition key table (0..21), or -1.
int missionValueIndex(std::uint32_t hash);
