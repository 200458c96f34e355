#include "base/CCConsole.h"

#include <cstdarg>
#include <cstdlib>
#include <vector>

namespace cocos2d {

namespace {

LogSink& sink()
{
    static LogSink s;
    return s;
}
bool s_toStderr = false;
std::FILE* s_file = nullptr;

std::string formatLine(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    return line;
}

void emit(const std::string& line, bool toStderr)
{
    if (toStderr) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s_file) {
        std::fprintf(s_file, "%s\n", line.c_str());
        // A crash must not take the last lines with it: they are what the log is read for.
        std::fflush(s_file);
    }
    if (sink()) {
        sink()(line);
    }
}

} // namespace

void log(const char* format, ...)
{
    // Quiet runs (the fuzz targets, the headless campaign) log millions of lines: skip the formatting nobody
    // reads.
    if (!isLogRead()) {
        return;
    }
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    emit(line, s_toStderr);
}

void logWarning(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    emit(line, true);
}

LogSink setLogSink(LogSink s)
{
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

bool setLogToStderr(bool enabled)
{
    const bool was = s_toStderr;
    s_toStderr = enabled;
    return was;
}

void setLogFile(std::FILE* file)
{
    if (s_file && s_file != file) {
        std::fclose(s_file);
    }
    s_file = file;
}

bool isLogRead()
{
    return s_toStderr || s_file || sink();
}

void assertFailed()
{
    std::abort();
}

} // namespace cocos2d
