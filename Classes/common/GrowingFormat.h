#pragma once

#include "common/FormatText.h"

#include <string>

// Formats into a text that grows until the whole output fits, so a long value never cuts it (or markup
// around it) short.
template <class... Args> std::string formatString(const char* format, const Args&... args)
{
    std::string out(256, '\0');
    for (;;) {
        const int n = format_detail::formatPacked(out.data(), out.size() + 1, format, args...);
        if (n >= 0) {
            out.resize(static_cast<std::size_t>(n));
            return out;
        }
        out.resize(out.size() * 2);
    }
}
