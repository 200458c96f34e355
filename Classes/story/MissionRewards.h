#pragma once

#include "story/TMissionInfo.h"

#include <cstddef>
#include <cstdint>

class CCity;
class CGeneral;

// The text buffers the callers of applyRewardList hold.
inline constexpr std::size_t kRewardTextSize = 4096;

// The position of a hashed value name in the reward and condition key table (0..21), or -1.
int missionValueIndex(std::uint32_t hash);

// How a mission's reward or penalty list is applied and reported (applyRewardList, the mission work's rule):
// the start-up installs it, and an expired mission's punish list goes through it. Without one the list is
// not applied and the report is empty.
using RewardListRule = void (*)(CCity* city, CGeneral* general, const char* name, const TRewardList& list,
                                char* out, std::size_t size, int headlineId);
// Installs the rule; the one it replaces.
RewardListRule setRewardListRule(RewardListRule rule);
void applyMissionRewardList(CCity* city, CGeneral* general, const char* name, const TRewardList& list, char* out,
                            std::size_t size, int headlineId);
