#pragma once

#include "common/LanguageManager.h"

#include <cstdint>

// The running language's text of an id (kNoText for an id without one), for the many files that show texts
// by number.
inline const char* textById(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}
