#pragma once

#include <cstddef>
#include <cstdio>

namespace workbuffer {

// A work's texts go into the caller's buffer, cut to its size; a null text writes an empty one.
inline char* writeText(char* buffer, std::size_t size, const char* text)
{
    if (buffer && size > 0)
        std::snprintf(buffer, size, "%s", text ? text : "");
    return buffer;
}

} // namespace workbuffer
