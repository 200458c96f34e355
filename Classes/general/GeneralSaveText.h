#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CGeneral;
class CXMLNode;

// Pieces of the general element's text.

// The text escaped for the save (escapeXmlText), so any name or description survives it.
std::string escapeSaveText(const std::string& text);
// The comma-separated numbers of an element's text (none for a null or empty text).
std::vector<int> splitSaveNumbers(const char* text);
// A fixed-width text field of the record: at most 31 bytes, cut at a character boundary with a log line
// naming the field; "" for a null text.
std::string fieldText(const char* text, const char* field);

// An int field of the record and the attribute that carries it.
struct TIntAttribute {
    const char* name;
    int CGeneral::*field;
};
// Reads each attribute into its field (0 when absent).
void readIntAttributes(CGeneral& general, const CXMLNode& element, const TIntAttribute* fields, std::size_t count);
// desc0, desc1 and desc2 from the child elements that are present.
void readDescriptions(CGeneral& general, const CXMLNode& element);

// Appends attributes with no blank between them, the way the element has always been written.
class SaveLine {
public:
    SaveLine(std::string& out, const char* opening) : _out(out) { _out += opening; }
    SaveLine& num(const char* name, int value);
    // name = "value": the two attributes that carry blanks around their equals sign.
    SaveLine& spacedNum(const char* name, int value);
    SaveLine& text(const char* name, const std::string& value);
    void close(const char* ending) { _out += ending; }

private:
    std::string& _out;
};
