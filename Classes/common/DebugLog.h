#pragma once

#include "common/FormatText.h"

#include <functional>
#include <string>
#include <type_traits>

namespace platform {
void debugOutput(const char* text);
}

inline constexpr std::size_t kDebugLogSize = 2048;

// One formatted line to the debug output (cut to 2047 bytes). Formats are checked as in formatText.
template <class... Args> void debugLog(const char* format, const Args&... args)
{
    char line[kDebugLogSize];
    formatText(line, sizeof line, format, args...);
    platform::debugOutput(line);
}

// "1debug: <file>: <line>" to the debug output.
void debugTraceLine(const char* file, int line);

// Checkpoint hooks with no effect.
void traceStub();
void traceTextStub(const char* text);

// Exit status of the fatal stop: a broken shipped table is a failure, not a normal end.
inline constexpr int kFatalExitStatus = 1;

// When failed is true: shows load-error message kind (0 "loading file ..., error!", 1..4 rarer forms; an
// unknown kind shows the "unkown error" text) with the subject under the title "error", then ends the process
// with kFatalExitStatus through the exit handler. Does nothing when failed is false.
void fatalLoadError(bool failed, int kind, const char* subject);

// The same stop for a shipped file that cannot be used, the message naming the file and then what is wrong
// with it ("loading file ..., error! not JSON: ... at byte 12").
void fatalFileError(bool failed, const char* file, const std::string& why);
// The same with the reason worked out only for a file that failed: finding it may read the whole text again
// (tableTextProblem), which a good file's every start paid for nothing.
template <class Why, class = std::enable_if_t<std::is_invocable_r_v<std::string, Why&>>>
void fatalFileError(bool failed, const char* file, Why&& why)
{
    if (failed)
        fatalFileError(true, file, std::string(why()));
}

// The message fatalLoadError shows for a kind and subject (at most 255 bytes).
std::string loadErrorMessage(int kind, const char* subject);

// The process exit taken by the fatal stop; tests install one that throws instead. If the handler returns,
// the process still ends.
using FatalExitHandler = std::function<void(int status)>;
FatalExitHandler setFatalExitHandler(FatalExitHandler handler);
