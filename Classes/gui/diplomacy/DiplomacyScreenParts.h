#pragma once

#include <string>

class CCamp;

// What the diplomacy screen's files share: the screen's frame and its pages (CDiplomacyUI.cpp), the
// technology exchange (CDiplomacyTechExchange.cpp) and the joint attack (CDiplomacyJointAttack.cpp).
namespace diplomacyscreen {

inline constexpr int kNoItemText = 8299;
// The first of the alliance states' texts, one a state.
inline constexpr int kAllianceStateText = 8448;

// The camp's name; "---" for none.
std::string campName(const CCamp* camp);

} // namespace diplomacyscreen
