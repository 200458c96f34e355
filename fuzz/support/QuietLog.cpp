// Linked into every fuzz target. Fuzzed input is malformed by design, so nearly every run logs a refusal:
// written to stderr, that is gigabytes of text per target and most of the fuzzing time. Set
// VARKELM_FUZZ_LOG=1 to see the log again when reproducing a crash.
#include "base/CCConsole.h"

#include <cstdlib>
#include <cstring>

namespace {

const bool quiet = [] {
    const char* wanted = std::getenv("VARKELM_FUZZ_LOG");
    const bool keep = wanted != nullptr && std::strcmp(wanted, "1") == 0;
    cocos2d::setLogToStderr(keep);
    return !keep;
}();

} // namespace
