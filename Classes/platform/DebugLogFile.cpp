#include "platform/Platform.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* kLogPrefix = "varkelm-";
constexpr const char* kLogSuffix = ".log";
constexpr const char* kFlag = "--debug-output";
constexpr const char* kVariable = "VARKELM_DEBUG_OUTPUT";

bool isRunLog(const std::string& name)
{
    const std::size_t prefix = std::strlen(kLogPrefix), suffix = std::strlen(kLogSuffix);
    return name.size() > prefix + suffix && name.compare(0, prefix, kLogPrefix) == 0 &&
           name.compare(name.size() - suffix, suffix, kLogSuffix) == 0;
}

// The names sort as the runs came: the local time, then a counter for runs within the same second.
std::string freeLogName(const fs::path& folder)
{
    const LocalTime t = localTime();
    char name[96];
    std::error_code error;
    for (int n = 1; n < 100; ++n) {
        std::snprintf(name, sizeof name, "%s%04d%02d%02d-%02d%02d%02d-%02d%s", kLogPrefix, t.year, t.month, t.day,
                      t.hour, t.minute, t.second, n, kLogSuffix);
        if (!fs::exists(folder / name, error))
            break;
    }
    return name;
}

void removeOldLogs(const fs::path& folder)
{
    std::error_code error;
    std::vector<std::string> logs;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && isRunLog(entry.path().filename().string()))
            logs.push_back(entry.path().filename().string());
    std::sort(logs.begin(), logs.end());
    const std::size_t kept = static_cast<std::size_t>(kKeptDebugLogs);
    for (std::size_t i = 0; logs.size() > kept && i < logs.size() - kept; ++i)
        fs::remove(folder / logs[i], error);
}

} // namespace

bool debugOutputAskedFor(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], kFlag) == 0)
            return true;
    const char* value = std::getenv(kVariable);
    return value && *value && std::strcmp(value, "0") != 0;
}

void setDebugOutputToStandardError(bool enabled)
{
    cocos2d::setLogToStderr(enabled);
}

std::string openDebugLogFile(const std::string& folder)
{
    const fs::path dir(folder);
    std::error_code error;
    fs::create_directories(dir, error);
    const fs::path path = dir / freeLogName(dir);
    std::FILE* file = error ? nullptr : std::fopen(path.c_str(), "w");
    if (!file) {
        cocos2d::logWarning("log: cannot write the log file in %s; the debugger output is not kept", folder.c_str());
        return std::string();
    }
    cocos2d::setLogFile(file);
    removeOldLogs(dir);
    return path.string();
}

void closeDebugLogFile()
{
    cocos2d::setLogFile(nullptr);
}

} // namespace platform
