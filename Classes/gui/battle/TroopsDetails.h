#pragma once

#include <vector>

class CTroops;

// The troop details the fight screens open for a force, with the forces to browse beside it. The details
// screen belongs to another screen family: it opens through the command pages by name, as the desk's and the
// big map's force tables open it.
namespace troopsdetails {

// The page's name in the command pages.
constexpr const char* kPage = "CTroopsDetailinfoUI::showTroops";

// False, with nothing opened, without a force.
bool open(CTroops* chosen, const std::vector<void*>& rows);

} // namespace troopsdetails
