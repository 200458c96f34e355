#include "common/XMLDocment.h"

#include "common/DebugLog.h"
#include "common/TextConvert.h"

#include "base/CCConsole.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <string>

CXMLDocment::CXMLDocment(const char* text, int mode, const char* source) : _mode(mode)
{
    _document = new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE);
    std::size_t n = text ? std::strlen(text) : 0;
    if (n > 0) {
        _text = static_cast<char*>(std::malloc(n + 2));
        std::memcpy(_text, text, n + 1);
    }
    if (_document->Parse(_text ? _text : "") == tinyxml2::XML_SUCCESS) {
        _loaded = 1;
    } else {
        // The log, never standard output: a headless run prints its own lines there.
        const char* why = _document->ErrorStr();
        cocos2d::log("XML: cannot read %s: %s", source && *source ? source : "a text", why ? why : "not XML");
    }
}

int CXMLDocment::errorLine() const
{
    return _loaded ? 0 : _document->ErrorLineNum();
}

std::string CXMLDocment::errorReason() const
{
    const char* why = _loaded ? nullptr : _document->ErrorStr();
    return why ? why : "";
}

CXMLDocment::~CXMLDocment()
{
    delete _document;
    std::free(_text);
}

CXMLNode CXMLDocment::firstElement(const char* name) const
{
    return CXMLNode(_loaded ? _document->FirstChildElement(name) : nullptr, _mode);
}

CXMLNode CXMLDocment::rootElement() const
{
    return firstElement(nullptr);
}

CXMLNode CXMLNode::firstChild(const char* name) const
{
    return CXMLNode(_element ? _element->FirstChildElement(name) : nullptr, _mode);
}

CXMLNode CXMLNode::firstChildAny() const
{
    return firstChild(nullptr);
}

CXMLNode CXMLNode::nextSibling() const
{
    return nextSiblingNamed(nullptr);
}

CXMLNode CXMLNode::nextSiblingNamed(const char* name) const
{
    return CXMLNode(_element ? _element->NextSiblingElement(name) : nullptr, _mode);
}

int CXMLNode::childCount() const
{
    return childCountNamed(nullptr);
}

int CXMLNode::childCountNamed(const char* name) const
{
    int n = 0;
    for (auto* e = _element ? _element->FirstChildElement(name) : nullptr; e; e = e->NextSiblingElement(name)) {
        ++n;
    }
    return n;
}

const char* CXMLNode::name() const
{
    return _element->Name();
}

const char* CXMLNode::text() const
{
    return _element->GetText();
}

int CXMLNode::textLength() const
{
    const char* t = text();
    return t ? static_cast<int>(std::strlen(t)) : 0;
}

const char* CXMLNode::attribute(const char* name) const
{
    // The readers ask for a record's attributes mostly in the order they are written (a general's ninety): the
    // search starts after the one found last and wraps around, so the next is found in a step or two, not in a
    // walk from the first name. Names are unique within an element (the parser refuses a repeated one), so
    // where the search starts does not change what it finds.
    const tinyxml2::XMLAttribute* const start = _lastFound ? _lastFound->Next() : nullptr;
    for (const tinyxml2::XMLAttribute* a = start; a; a = a->Next())
        if (std::strcmp(a->Name(), name) == 0)
            return (_lastFound = a)->Value();
    for (const tinyxml2::XMLAttribute* a = _element->FirstAttribute(); a != start; a = a->Next())
        if (std::strcmp(a->Name(), name) == 0)
            return (_lastFound = a)->Value();
    return nullptr;
}

namespace {

// A whole number of a save, a stage or a data file, read with its checks. What is past the range or no number
// at all is told with the element and the attribute (or child) it stands in, and read as the checked reader
// gives it: the nearest end of the range, which the record's own range check then refuses, or 0.
template <class Number>
Number checkedNumber(const char* element, const char* name, const char* text, NumberRead (*read)(const char*, Number&))
{
    Number value{};
    const NumberRead found = read(text, value);
    if (found == NumberRead::kPastRange)
        cocos2d::log("XML: <%s> %s=\"%.40s\" is past the range of its number; read as %s", element, name, text,
                     std::to_string(value).c_str());
    else if (found == NumberRead::kNotANumber)
        cocos2d::log("XML: <%s> %s=\"%.40s\" is not a whole number; read as 0", element, name, text);
    return value;
}

} // namespace

int CXMLNode::line() const
{
    return _element->GetLineNum();
}

int CXMLNode::attributeInt(const char* name, int defaultValue) const
{
    const char* v = attribute(name);
    return v ? checkedNumber(_element->Name(), name, v, &readCheckedInt) : defaultValue;
}

float CXMLNode::attributeFloat(const char* name, float defaultValue) const
{
    const char* v = attribute(name);
    return v ? textToFloat(v) : defaultValue;
}

std::uint64_t CXMLNode::attributeUInt64(const char* name, std::uint64_t defaultValue) const
{
    const char* v = attribute(name);
    return v ? checkedNumber(_element->Name(), name, v, &readCheckedUInt64) : defaultValue;
}

const char* CXMLNode::childText(const char* name) const
{
    auto* child = _element->FirstChildElement(name);
    return child ? child->GetText() : nullptr;
}

int CXMLNode::childInt(const char* name, int defaultValue) const
{
    const char* t = childText(name);
    return t ? checkedNumber(_element->Name(), name, t, &readCheckedInt) : defaultValue;
}

void requireShippedXml(const char* path, const std::string& text)
{
    if (text.empty())
        fatalFileError(true, path, "the file is missing or empty");
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        const char* why = document.ErrorStr();
        fatalFileError(true, path, std::string("not XML: ") + (why ? why : "it does not parse"));
    }
}
