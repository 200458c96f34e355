/*
 * Formats debug trace and load-error text, and ends the process when a load has failed. The two
 * fatal checks do nothing on success; on failure they build a message and give it to fatalStop,
 * which shows it and then leaves through the installed exit handler.
 */
#include "common/DebugLog.h"

#include "platform/GuardedHook.h"
#include "platform/Platform.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* kLoadErrorFormats[] = {
    // Two literals, so that the hex escape of the comma stops before "error"; the parentheses mark it as meant.
    ("loading file \"%s\"\xEF\xBC\x8C"
     "error\xEF\xBC\x81"), // full-width comma and exclamation mark
    "not find attribute \"%s\"",
    "data error \"%s\"",
    "unkown error",
    "\"%s\"",
};
constexpr int kUnknownErrorKind = 3;
constexpr std::size_t kFatalMessageSize = 256;

GuardedHook<FatalExitHandler>& exitHandler()
{
    static GuardedHook<FatalExitHandler> h;
    return h;
}

} // namespace

void debugTraceLine(const char* file, int line)
{
    char text[512];
    formatText(text, sizeof text, "1debug: %s: %d\n", file ? file : "", line);
    platform::debugOutput(text);
}

void traceStub() {}

void traceTextStub(const char*) {}

std::string loadErrorMessage(int kind, const char* subject)
{
    constexpr int kinds = static_cast<int>(sizeof kLoadErrorFormats / sizeof kLoadErrorFormats[0]);
    // Keeps the index inside the format array: kind 7 becomes 3, whose text names no subject.
    if (kind < 0 || kind >= kinds) {
        kind = kUnknownErrorKind;
    }
    char message[kFatalMessageSize];
    formatText(message, sizeof message, kLoadErrorFormats[kind], subject ? subject : "");
    return message;
}

namespace {

[[noreturn]] void fatalStop(const std::string& message)
{
    platform::showMessageBox(message.c_str(), "error");
    FatalExitHandler h = exitHandler().get();
    // A handler may leave by throwing; if it returns, or none is set, std::exit below still keeps
    // the noreturn promise.
    if (h) {
        h(kFatalExitStatus);
    }
    std::exit(kFatalExitStatus);
}

} // namespace

void fatalLoadError(bool failed, int kind, const char* subject)
{
    if (failed) {
        fatalStop(loadErrorMessage(kind, subject));
    }
}

void fatalFileError(bool failed, const char* file, const std::string& why)
{
    if (failed) {
        // The reason is joined on after the fixed buffer was formatted, so a long path may be cut
        // but never pushes the reason out.
        fatalStop(loadErrorMessage(0, file) + " " + why);
    }
}

FatalExitHandler setFatalExitHandler(FatalExitHandler handler)
{
    return exitHandler().replace(std::move(handler));
}
