#include "base/CCConsole.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace cocos2d {

namespace {
LogSink& sink()
{
    static LogSink s;
    return s;
}
bool s_toStderr = true;
} // namespace

void log(const char* format, ...)
{
    // Quiet runs (the fuzz targets) log millions of lines: skip the formatting nobody reads.
    if (!s_toStderr && !sink()) {
        return;
    }
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(args);
    if (s_toStderr) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (sink()) {
        sink()(line);
    }
}

LogSink setLogSink(LogSink s)
{
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setLogToStderr(bool enabled) { s_toStderr = enabled; }

bool isLogRead()
{
    return s_toStderr || static_cast<bool>(sink());
}

void assertFailed() { std::abort(); }

} // namespace cocos2d
