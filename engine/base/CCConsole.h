#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace cocos2d {

// The engine's debug log, for a developer: one line per call, to the sink when one is set (tests capture the
// log through it), to the log file when one is open, and to stderr only when that is switched on.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A line that a player or a packager needs (a data file missing, a folder that cannot be written): to stderr
// always, and like log() to the sink and the log file.
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(const std::string& line)>;
// Replaces the sink; returns the previous one.
LogSink setLogSink(LogSink sink);
// Switches the debug log's copy on stderr (off at start); returns the previous state. Warnings always go there.
bool setLogToStderr(bool enabled);
// Writes every line to the file (the log keeps it open and closes the previous one); nullptr closes it.
void setLogFile(std::FILE* file);
// True when a line of the debug log goes anywhere: stderr, the log file or a sink.
bool isLogRead();

// Called by CCASSERT in debug builds; aborts.
[[noreturn]] void assertFailed();

} // namespace cocos2d
