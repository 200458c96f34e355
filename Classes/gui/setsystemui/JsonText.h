#pragma once

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include "base/CCConsole.h"

#include <cstddef>
#include <string_view>

// Parses a settings or game-info text no longer than maxBytes into doc; false when it is longer or does not
// parse, logging the file (source) and why.
// Iterative parsing keeps a deeply nested file from exhausting the stack.
inline bool parseJsonText(rapidjson::Document& doc, std::string_view text, std::size_t maxBytes, const char* source)
{
    if (text.size() > maxBytes) {
        cocos2d::log("%s is larger than %zu bytes; it is not read and the defaults stand", source, maxBytes);
        return false;
    }
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        cocos2d::log("%s is not JSON: %s at byte %zu; it is not read and the defaults stand", source,
                     rapidjson::GetParseError_En(doc.GetParseError()), doc.GetErrorOffset());
        return false;
    }
    return true;
}
