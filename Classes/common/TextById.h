#pragma once

#include "common/LanguageManager.h"

#include <cstdint>

// The running language's text of the id; kNoText when it has none.
inline const char* textById(int id)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
}
