/*
 * Converts between CGeneral fields and the text of a general's XML element. SaveLine appends to a
 * string its caller owns and returns itself so that calls chain, while the read functions fill the
 * record from a parsed element. Only SaveLine::text escapes its value; attribute names go out as
 * given.
 */
#include "general/GeneralSaveText.h"

#include "base/CCConsole.h"
#include "common/XMLDocment.h"
#include "common/XmlEscape.h"
#include "general/CGeneral.h"
#include "general/GeneralTableReader.h"

#include <cstring>

namespace {

constexpr size_t kFieldBytes = 31;

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string escapeSaveText(const std::string& text)
{
    return escapeXmlText(text);
}

std::vector<int> splitSaveNumbers(const char* text)
{
    std::vector<int> values = splitIntList(text);
    // The relation map is written with a comma after its last pair.
    size_t n = text ? std::strlen(text) : 0;
    // splitIntList turns the empty piece after a final comma into a 0, so "4,7," arrives as 4, 7,
    // 0 and the last entry is dropped here.
    if (n > 0 && text[n - 1] == ',')
        values.pop_back();
    return values;
}

std::string fieldText(const char* text, const char* field)
{
    if (!text)
        return {};
    size_t n = std::strlen(text);
    if (n <= kFieldBytes)
        return text;
    size_t cut = kFieldBytes;
    // text[cut] is the first byte left out; while it continues a character, the cut moves back
    // towards that character's start. With eleven three-byte characters (33 bytes), byte 31 is a
    // continuation and byte 30 a lead byte, so 30 bytes are kept.
    while (cut > 0 && isContinuationByte(text[cut]))
        --cut;
    cocos2d::log("General %s longer than %zu bytes is cut: %s", field, kFieldBytes, text);
    return std::string(text, cut);
}

SaveLine& SaveLine::num(const char* name, int value)
{
    _out += name;
    _out += "=\"";
    _out += std::to_string(value);
    _out += '"';
    return *this;
}

SaveLine& SaveLine::spacedNum(const char* name, int value)
{
    _out += name;
    _out += " = \"";
    _out += std::to_string(value);
    _out += '"';
    return *this;
}

SaveLine& SaveLine::text(const char* name, const std::string& value)
{
    _out += name;
    _out += "=\"";
    _out += escapeSaveText(value);
    _out += '"';
    return *this;
}

void readIntAttributes(CGeneral& general, const CXMLNode& element, const TIntAttribute* fields, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        general.*fields[i].field = element.attributeInt(fields[i].name, 0);
}

void readDescriptions(CGeneral& general, const CXMLNode& element)
{
    for (auto [tag, field] :
         {std::pair{"desc0", &general.desc0}, std::pair{"desc1", &general.desc1}, std::pair{"desc2", &general.desc2}}) {
        CXMLNode child = element.firstChild(tag);
        // An absent child leaves the field as it was, while a present but empty one clears it.
        if (!child.isNull())
            *field = child.text() ? child.text() : "";
    }
}
