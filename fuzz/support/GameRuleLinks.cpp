// Linked into every fuzz target: the links the game's start-up installs for the records (the work types'
// rules behind a work's cancel, route and load; the camp module's answer to an army unit's attack power), so
// a fuzzed work, save or stage reaches the rules it reaches in the game.
#include "launch/RecordRuleLinks.h"

namespace {

const bool installed = [] {
    installRecordRuleLinks();
    return true;
}();

} // namespace
