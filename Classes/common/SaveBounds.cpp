/*
 * Forces out-of-range numbers to the nearer limit, in place, and logs the old and new values; a
 * number within the limits, both included, passes silently.
 */
#include "common/SaveBounds.h"

#include "base/CCConsole.h"

#include <cmath>

void boundRead(const char* source, const char* element, int id, const char* attribute, int& value, int low, int high)
{
    if (value >= low && value <= high)
        return;
    // With limits 0..100, 120 becomes 100 and -5 becomes 0.
    const int bounded = value < low ? low : high;
    cocos2d::log("%s: %s %d: %s %d is outside %d..%d; read as %d", source, element, id, attribute, value, low, high,
                 bounded);
    value = bounded;
}

void boundSaved(const char* element, int id, const char* attribute, int& value, int low, int high)
{
    boundRead("save", element, id, attribute, value, low, high);
}

void boundSaved(const char* element, int id, const char* attribute, float& value, float low, float high, float fallback)
{
    if (value >= low && value <= high)
        return;
    // NaN fails every comparison, so it is tested first; otherwise it would end up as high.
    const float bounded = std::isnan(value) ? fallback : (value < low ? low : high);
    cocos2d::log("save: %s %d: %s %g is outside %g..%g; read as %g", element, id, attribute, static_cast<double>(value),
                 static_cast<double>(low), static_cast<double>(high), static_cast<double>(bounded));
    value = bounded;
}
