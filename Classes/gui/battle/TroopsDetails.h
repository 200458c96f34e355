#pragma once

#include <functional>
#include <vector>

class CTroops;

// The troop details the fight screens open for a force, with the forces to browse beside it. The details
// screen installs itself here; until it does, asking opens nothing.
namespace troopsdetails {

using Opener = std::function<void(CTroops* chosen, const std::vector<void*>& rows)>;

void setOpener(Opener opener);
// False when no details screen is installed.
bool open(CTroops* chosen, const std::vector<void*>& rows);

} // namespace troopsdetails
