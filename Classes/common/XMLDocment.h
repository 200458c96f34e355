#pragma once

#include <cstdint>
#include <string>

namespace tinyxml2 {
class XMLAttribute;
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// A copyable handle to one element of a CXMLDocment; the null node points at none. Lookups return the null
// node or a default instead of failing. Value operations need a non-null node (callers test it first).
class CXMLNode {
public:
    CXMLNode() = default;
    explicit CXMLNode(tinyxml2::XMLElement* element, int mode = 0) : _element(element), _mode(mode) {}

    bool isNull() const { return _element == nullptr; }
    explicit operator bool() const { return _element != nullptr; }

    CXMLNode firstChild(const char* name) const; // any name when null
    CXMLNode firstChildAny() const;
    CXMLNode nextSibling() const;
    CXMLNode nextSiblingNamed(const char* name) const; // any name when null
    int childCount() const;
    int childCountNamed(const char* name) const; // all children when null

    const char* name() const;
    // The text of the first child when that child is text, else null.
    const char* text() const;
    int textLength() const;
    const char* attribute(const char* name) const; // null when missing
    // A missing attribute gives the default. The value is read with the checks of readCheckedInt: an empty or
    // non-numeric one (text after the digits too) gives 0, one past the type's range its nearest end, and
    // either leaves a log line naming the element and the attribute.
    int attributeInt(const char* name, int defaultValue) const;
    float attributeFloat(const char* name, float defaultValue) const;
    std::uint64_t attributeUInt64(const char* name, std::uint64_t defaultValue) const; // no sign but a plus
    const char* childText(const char* name) const;
    int childInt(const char* name, int defaultValue) const; // checked as attributeInt
    int line() const; // the element's line in its text, counted from 1

private:
    tinyxml2::XMLElement* _element = nullptr;
    int _mode = 0;
    // The attribute attribute() found last: the next search starts after it (see there). A node is read on one
    // thread at a time.
    mutable const tinyxml2::XMLAttribute* _lastFound = nullptr;
};

// A shipped file's text must be one XML document: a missing, empty or broken one is a broken installation,
// which stops the program with the file's name and the parser's reason (fatalFileError).
void requireShippedXml(const char* path, const std::string& text);

// A parsed XML text. A parse failure never throws: loaded() is false, one error line naming the source (the
// file the text came from, when the caller gives it) goes to the engine log and every lookup gives the null
// node.
class CXMLDocment {
public:
    explicit CXMLDocment(const char* text, int mode = 0, const char* source = nullptr);
    virtual ~CXMLDocment();
    CXMLDocment(const CXMLDocment&) = delete;
    CXMLDocment& operator=(const CXMLDocment&) = delete;

    bool loaded() const { return _loaded != 0; }
    // Where and why a text failed to parse (line 0 and an empty reason after a good parse).
    int errorLine() const;
    std::string errorReason() const;
    CXMLNode firstElement(const char* name) const; // any name when null
    CXMLNode rootElement() const;

private:
    tinyxml2::XMLDocument* _document = nullptr;
    char* _text = nullptr;
    int _loaded = 0;
    int _mode = 0;
};
