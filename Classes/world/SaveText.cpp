/*
 * Turns integer lists into separated text and back for the save blocks, and reads or escapes XML
 * text. splitInts passes each piece through toInt, so numbers out of range are clamped there too.
 */
#include "world/SaveText.h"

#include "common/XMLDocment.h"
#include "common/XmlEscape.h"

#include <climits>
#include <cstdlib>

namespace savetext {

int toInt(const char* text)
{
    // Parsing in the wider type lets the clamp see the overflow: "3000000000" becomes 2147483647.
    // Text without a leading number gives 0.
    const long long value = std::strtoll(text, nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

std::string join(const int* values, int count, const char* sep)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += sep;
        text += std::to_string(values[i]);
    }
    return text;
}

std::string join(const std::vector<int>& values, const char* sep)
{
    return join(values.data(), static_cast<int>(values.size()), sep);
}

std::vector<int> splitInts(std::string_view text, char sep)
{
    std::vector<int> values;
    if (text.empty())
        return values;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(sep, start);
        const std::string piece(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        // An empty piece still counts, as 0, so later values keep their positions: "5,,7" gives 5,
        // 0, 7.
        values.push_back(toInt(piece.c_str()));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return values;
}

std::string childText(const CXMLNode& node, const char* name)
{
    if (!node)
        return {};
    const CXMLNode child = node.firstChild(name);
    const char* text = child ? child.text() : nullptr;
    return text ? text : "";
}

std::string escape(std::string_view text)
{
    return escapeXmlText(text);
}

} // namespace savetext
