#pragma once

#include <string>
#include <string_view>
#include <vector>

class CXMLNode;

// Small pieces the save blocks of camps, cities and the player's configuration share. Lists are built
// without a fixed length, so no list is ever cut.
namespace savetext {

// The text read as atoi does, with values beyond the int range held at its ends.
int toInt(const char* text);
// The values joined by sep ("" for none).
std::string join(const int* values, int count, const char* sep = ",");
std::string join(const std::vector<int>& values, const char* sep = ",");
// The text split at sep, each piece read as atoi does; an empty text gives no pieces.
std::vector<int> splitInts(std::string_view text, char sep = ',');
// The text of a child element, or "" when the child or its text is missing.
std::string childText(const CXMLNode& node, const char* name);
// The text escaped for a save attribute (escapeXmlText).
std::string escape(std::string_view text);

} // namespace savetext
