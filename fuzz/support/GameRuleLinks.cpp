// Linked into every fuzz target: the links the game's start-up installs for the records (the work types'
// rules behind a work's cancel, route and load; the camp module's answer to an army unit's attack power), so
// a fuzzed work, save or stage reaches the rules it reaches in the game.
#include "ai/CampAttackPower.h"
#include "game/WorkTypeTable.h"
#include "general/WorkRules.h"

namespace {

const bool installed = [] {
    setWorkRules(&gameWorkRules());
    setCampAttackPower(&moduleCampAttackPower());
    return true;
}();

} // namespace
