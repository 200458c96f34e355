#pragma once

#include <functional>
#include <string>

namespace cocos2d {

// The engine's debug log: one line per call, to stderr, and to the sink when one is set
// (tests capture the log through it).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Replaces the sink; returns the previous one.
LogSink setLogSink(LogSink sink);
// Silences stderr output (the sink still receives every line).
void setLogToStderr(bool enabled);
// Whether a line logged now reaches anyone: stderr is on or a sink is set.
bool isLogRead();

// Called by CCASSERT in debug builds; aborts.
[[noreturn]] void assertFailed();

} // namespace cocos2d
