#pragma once

#include <cstdint>

// The platform user id the title menu keeps for the save headers of the run (0 before the first title menu).
std::uint64_t titleUserId();
void setTitleUserId(std::uint64_t id);
