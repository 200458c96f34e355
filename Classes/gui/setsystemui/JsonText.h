#pragma once

#include <rapidjson/document.h>

#include "base/CCConsole.h"

#include <cstddef>
#include <string_view>

// Parses a settings or game-info text no longer than maxBytes into doc; false, with the file's own log text,
// when it is longer or does not parse. Iterative parsing keeps a deeply nested file from exhausting the stack.
inline bool parseJsonText(rapidjson::Document& doc, std::string_view text, std::size_t maxBytes, const char* errorText)
{
    if (text.size() <= maxBytes)
        doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (text.size() > maxBytes || doc.HasParseError()) {
        cocos2d::log("%s", errorText);
        return false;
    }
    return true;
}
