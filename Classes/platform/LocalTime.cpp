#include "platform/Platform.h"

#include <ctime>

namespace platform {

namespace {

LocalTimeSource& source()
{
    static LocalTimeSource value;
    return value;
}

LocalTime systemLocalTime()
{
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    LocalTime t;
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec;
    t.weekday = parts.tm_wday;
    return t;
}

} // namespace

LocalTime localTime()
{
    return source() ? source()() : systemLocalTime();
}

LocalTimeSource setLocalTimeSource(LocalTimeSource replacement)
{
    std::swap(source(), replacement);
    return replacement;
}

} // namespace platform
