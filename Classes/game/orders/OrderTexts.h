#pragma once

#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "general/CGeneral.h"

#include <cstdint>
#include <string>

// The pieces the orders' report lines are made of.
namespace orders::texts {

// The general's full name; "---" for none.
inline std::string nameOf(const CGeneral* general)
{
    if (general == nullptr)
        return "---";
    char name[256] = "";
    return general->getFullName(name, sizeof name);
}

// A language text filled in; the texts are the language table's, so they go through the checked formatter.
template <class... Args> std::string line(int textId, const Args&... args)
{
    const char* format = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(textId));
    char words[1024] = "";
    formatText(words, sizeof words, format ? format : "", args...);
    return words;
}

} // namespace orders::texts
