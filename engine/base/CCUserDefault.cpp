/*
 * Holds small settings as text in a map and mirrors the whole map to an XML file with one child
 * element per key. The first getInstance() fixes the path and parses the file into _values; from
 * then on the typed getters read memory only, converting the text at each call. The setters turn
 * their value into text and hand it to store(), which checks the key, changes the map and rewrites
 * the file at once. No lock guards the instance or the map, so calls must not overlap between
 * threads.
 */
#include "base/CCUserDefault.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

namespace cocos2d {

namespace {

const char* const kRoot = "userDefaultRoot";
const char* const kFileName = "UserDefault.xml";

UserDefault* s_instance = nullptr;
std::string s_filePath;

// Bytes from 0x80 up pass, so UTF-8 letters can be used in keys. The parameter is unsigned because
// a plain char may be negative there and would fail the comparison.
bool isNameStart(unsigned char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }

bool isNameChar(unsigned char c) { return isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// The key becomes an element name, so it must be one.
bool isValidKey(const char* key)
{
    // An empty key is refused here too: its first byte is the terminator, which cannot start a
    // name.
    if (!key || !isNameStart(static_cast<unsigned char>(key[0]))) {
        return false;
    }
    for (const char* p = key; *p; ++p) {
        if (!isNameChar(static_cast<unsigned char>(*p))) {
            return false;
        }
    }
    return true;
}

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64Encode(const unsigned char* bytes, size_t size)
{
    std::string out;
    // Three bytes become four characters and a partial group is rounded up: 4 bytes give (4 + 2) /
    // 3 * 4 = 8.
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        // Up to three bytes are packed into 24 bits and cut into four 6-bit indexes. The single
        // byte 0x41 gives v = 0x410000, indexes 16 and 16, and so "QQ==".
        unsigned v = unsigned(bytes[i]) << 16;
        if (i + 1 < size) {
            v |= unsigned(bytes[i + 1]) << 8;
        }
        if (i + 2 < size) {
            v |= bytes[i + 2];
        }
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < size ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < size ? kAlphabet[v & 63] : '=';
    }
    return out;
}

int base64Value(char c)
{
    // Stops at 64 so the array's terminator never matches. '=' is not found either, which makes
    // misplaced padding fail in base64Decode().
    for (int i = 0; i < 64; ++i) {
        if (kAlphabet[i] == c) {
            return i;
        }
    }
    return -1;
}

// False for anything but whole groups of the standard alphabet, padded at the end only.
bool base64Decode(const std::string& text, std::string& out)
{
    if (text.size() % 4 != 0) {
        return false;
    }
    // Empty text is valid and gives zero bytes. After a false return, out may hold the groups
    // decoded so far.
    out.clear();
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // "xx==" counts 2 and "xxx=" counts 1. A '=' in third place without one in fourth counts 0
        // and is then rejected as a digit.
        int pad = (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=');
        if (pad && !last) {
            return false;
        }
        unsigned v = 0;
        for (int k = 0; k < 4 - pad; ++k) {
            int d = base64Value(text[i + k]);
            if (d < 0) {
                return false;
            }
            v = v << 6 | unsigned(d);
        }
        // Moves the digits to where a full group would have them: "QQ==" gives 0x410, shifted by
        // 12 to 0x410000, whose top byte is 0x41.
        v <<= 6 * pad;
        out += char((v >> 16) & 0xFF);
        if (pad < 2) {
            out += char((v >> 8) & 0xFF);
        }
        if (pad < 1) {
            out += char(v & 0xFF);
        }
    }
    return true;
}

std::string formatNumber(const char* format, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    if (!s_instance) {
        s_instance = new UserDefault();
    }
    return s_instance;
}

void UserDefault::destroyInstance()
{
    // Nothing is written here, since each change tries to save itself when made. Pointers from
    // getInstance() dangle afterwards; the next call builds a new instance from the file.
    delete s_instance;
    s_instance = nullptr;
}

const std::string& UserDefault::getXMLFilePath()
{
    // While an instance exists, the path it was loaded from is returned, even if the writable
    // folder has changed since.
    if (!s_instance) {
        s_filePath = FileUtils::getInstance()->getWritablePath() + kFileName;
    }
    return s_filePath;
}

bool UserDefault::isXMLFileExist() { return FileUtils::getInstance()->isFileExist(getXMLFilePath()); }

UserDefault::UserDefault()
{
    // The path has to be set before load(), which reads it, as does each later save().
    s_filePath = FileUtils::getInstance()->getWritablePath() + kFileName;
    load();
}

void UserDefault::load()
{
    FileUtils* files = FileUtils::getInstance();
    // No file yet is the normal first run: the map stays empty and nothing is logged.
    if (!files->isFileExist(s_filePath)) {
        return;
    }
    std::string text = files->getStringFromFile(s_filePath);
    tinyxml2::XMLDocument doc;
    const tinyxml2::XMLElement* root = nullptr;
    if (doc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS) {
        root = doc.RootElement();
    }
    // The null test comes first because a failed parse leaves no root to ask for its name.
    if (!root || std::string(root->Name()) != kRoot) {
        // Keep the damaged file for whoever wants to recover it; the next change would
        // otherwise overwrite the only copy.
        std::string aside = s_filePath + ".bad";
        // Clears the name for the rename, so just the latest damaged file is kept.
        if (files->isFileExist(aside)) {
            files->removeFile(aside);
        }
        bool kept = files->renameFile(s_filePath, aside);
        log("UserDefault: %s is not a readable store (%s); starting empty%s%s", s_filePath.c_str(),
            root ? "wrong root element" : doc.ErrorStr(), kept ? ", the file is kept as " : "",
            kept ? aside.c_str() : "");
        return;
    }
    for (const tinyxml2::XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        // GetText() is null for an empty element. Storing "" keeps the key present, so its getter
        // returns an empty string and not the default. If a name occurs twice, the later element
        // wins.
        const char* value = e->GetText();
        _values[e->Name()] = value ? value : "";
    }
}

bool UserDefault::save() const
{
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration());
    tinyxml2::XMLElement* root = doc.NewElement(kRoot);
    doc.InsertEndChild(root);
    // The map is sorted, so the same settings give the elements in the same order.
    for (const auto& [key, value] : _values) {
        tinyxml2::XMLElement* e = doc.NewElement(key.c_str());
        e->SetText(value.c_str());
        root->InsertEndChild(e);
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    // CStrSize() counts the terminator, which must not reach the file; the test keeps a size of 0
    // from wrapping.
    std::string text(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
    if (!FileUtils::getInstance()->writeStringToFile(text, s_filePath)) {
        logWarning("UserDefault: cannot write %s; the change is kept for this run only", s_filePath.c_str());
        return false;
    }
    return true;
}

const std::string* UserDefault::find(const char* key) const
{
    if (!key) {
        return nullptr;
    }
    // The null check above is needed because a std::string cannot be built from null. The returned
    // pointer stays valid through later insertions, but not once the entry is erased.
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void UserDefault::store(const char* key, const std::string& text)
{
    if (!isValidKey(key)) {
        log("UserDefault: \"%s\" is not a usable key; the value is not stored", key ? key : "(null)");
        return;
    }
    // The map changes before the write, so the new value is readable even when save() fails.
    _values[key] = text;
    save();
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue)
{
    const std::string* v = find(key);
    // Only the exact text "true" counts as true; "1" or "TRUE" gives false. The default is for a
    // missing key, not for unexpected text.
    return v ? *v == "true" : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue)
{
    const std::string* v = find(key);
    // Reading stops at the first character that is not a digit: "12abc" gives 12, and "abc" gives
    // 0 rather than the default.
    return v ? static_cast<int>(std::strtol(v->c_str(), nullptr, 10)) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue)
{
    const std::string* v = find(key);
    return v ? std::strtof(v->c_str(), nullptr) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue)
{
    const std::string* v = find(key);
    return v ? std::strtod(v->c_str(), nullptr) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue)
{
    const std::string* v = find(key);
    return v ? *v : defaultValue;
}

Data UserDefault::getDataForKey(const char* key, const Data& defaultValue)
{
    const std::string* v = find(key);
    std::string bytes;
    // Text that is not valid base64, such as one set through setStringForKey(), falls back to the
    // default like a missing key.
    if (!v || !base64Decode(*v, bytes)) {
        return defaultValue;
    }
    Data out;
    out.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<ssize_t>(bytes.size()));
    return out;
}

void UserDefault::setBoolForKey(const char* key, bool value) { store(key, value ? "true" : "false"); }

void UserDefault::setIntegerForKey(const char* key, int value) { store(key, std::to_string(value)); }

// Enough digits that the value reads back exactly.
void UserDefault::setFloatForKey(const char* key, float value) { store(key, formatNumber("%.9g", value)); }

void UserDefault::setDoubleForKey(const char* key, double value) { store(key, formatNumber("%.17g", value)); }

void UserDefault::setStringForKey(const char* key, const std::string& value) { store(key, value); }

void UserDefault::setDataForKey(const char* key, const Data& value)
{
    // Null data is stored as an empty string, so the key exists and later decodes to zero bytes
    // instead of giving the default.
    store(key, base64Encode(value.getBytes(), value.isNull() ? 0 : static_cast<size_t>(value.getSize())));
}

void UserDefault::deleteValueForKey(const char* key)
{
    // The file is rewritten only if an entry was really removed.
    if (key && _values.erase(key) > 0) {
        save();
    }
}

} // namespace cocos2d
