#pragma once

#include "common/LanguageManager.h"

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

// The language text of an id; an id below 1 writes an empty text.
inline char* writeTextId(char* buffer, std::size_t size, int id)
{
    return writeText(buffer, size, id > 0 ? CLanguageManager::getInstance()->getText(id) : "");
}

} // namespace workbuffer
