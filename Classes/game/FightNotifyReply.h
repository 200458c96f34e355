#pragma once

#include "game/CAffairs.h"

#include <memory>

class CCamp;
class CCity;

// The answer slot a fight work's notice shares with the reply delegate it leaves with a camp's affairs. The
// slot outlives whichever of the two goes first, so a player who answers after the notice was dropped writes
// into a slot nobody reads instead of into a freed notice.
namespace fightnotify {

using Slot = std::shared_ptr<int>;

// A fresh slot holding "not answered yet".
Slot newSlot();
// The reply for the slot replaces (and deletes) the delegate left in the affairs' member for that question.
void install(CAffairs& affairs, CAffairs::QuerySlot CAffairs::*member, const Slot& slot);

} // namespace fightnotify
