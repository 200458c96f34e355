/*
 * Turns .fnt text into lookup tables for glyphs and kerning pairs. cached calls loadFile, which
 * calls parse, which hands each line to parseLine; there splitFields cuts the line into key=value
 * pairs and number checks each value against a range. Rules that depend on several lines, such as
 * a glyph naming a page that was given, wait until the whole text is read. A text that fails
 * leaves the configuration empty, never half filled. Error messages gain detail on the way up, and
 * cached logs them with the path.
 */
#include "2d/CCFontFNT.h"

#include <charconv>
#include <map>
#include <mutex>

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

namespace cocos2d {

namespace {

using Fields = std::map<std::string, std::string>;

// Quoted values may hold spaces: file="a b.png" gives the value a b.png without its quotes. An
// unquoted value ends at the next space or tab and may be empty. When a key occurs twice on a
// line, the later value wins.
bool splitFields(const std::string& rest, Fields& fields, std::string& error)
{
    size_t i = 0;
    while (i < rest.size()) {
        if (rest[i] == ' ' || rest[i] == '\t') {
            ++i;
            continue;
        }
        size_t eq = rest.find('=', i);
        size_t space = rest.find_first_of(" \t", i);
        // A blank before the next equals sign means a bare word: in "foo bar=1" the blank at 3
        // comes before the sign at 7, so foo is reported.
        if (eq == std::string::npos || (space != std::string::npos && space < eq)) {
            // Built by appending: g++ 12 reports a false overlap for "\"" + text + "...".
            error.assign(1, '"');
            error.append(rest, i, space == std::string::npos ? std::string::npos : space - i);
            error.append("\" is not key=value");
            return false;
        }
        std::string key = rest.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < rest.size() && rest[i] == '"') {
            size_t close = rest.find('"', i + 1);
            if (close == std::string::npos) {
                error = "the value of " + key + " has no closing quote";
                return false;
            }
            value = rest.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            size_t end = rest.find_first_of(" \t", i);
            value = rest.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? rest.size() : end;
        }
        fields[key] = value;
    }
    return true;
}

// A whole decimal integer within [low, high]; absent fields take `fallback` unless `required`.
bool number(const Fields& fields, const char* key, long low, long high, long fallback, bool required, long& out,
            std::string& error)
{
    auto it = fields.find(key);
    if (it == fields.end()) {
        if (required) error = std::string("no ") + key;
        out = fallback;
        return !required;
    }
    const std::string& text = it->second;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" is caught by the end check.
    // It takes no leading blank or plus sign, and a value too large for long also ends up here
    // through ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) {
        error = std::string(key) + " \"" + text + "\" is not a whole number";
        return false;
    }
    if (value < low || value > high) {
        error = std::string(key) + " " + text + " is out of range";
        return false;
    }
    out = value;
    return true;
}

// Rejects absolute names, drive or scheme prefixes, embedded zero characters and a ".." between
// separators of either kind. "a/../b.png" fails, while "a..b.png" passes because only a whole
// component is compared. An empty name is rejected too, which lets parse treat an empty entry in
// _pages as a page not given.
bool safePageName(const std::string& name)
{
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\0') != std::string::npos) return false;
    if (name.find(':') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// The first character fills the upper 32 bits, so order matters: 0x41 then 0x56 gives
// 0x0000004100000056, and the reverse pair has a key of its own.
uint64_t pairKey(char32_t first, char32_t second)
{
    return (uint64_t(first) << 32) | uint64_t(second);
}

constexpr long kMaxPixels = 65535;
constexpr long kMaxOffset = 32767;
// Also bounds the size of _pages, which grows to the highest page id read.
constexpr long kMaxPages = 1024;
constexpr long kMaxCode = 0x10FFFF;

} // namespace

bool BMFontConfiguration::parseLine(const std::string& tag, const std::string& rest, std::string& error)
{
    // Other tags, and blank lines with their empty tag, are skipped before their fields are split,
    // so their content cannot cause an error.
    if (tag != "common" && tag != "page" && tag != "char" && tag != "kerning") return true;
    Fields f;
    if (!splitFields(rest, f, error)) return false;
    long a = 0, b = 0, c = 0, d = 0;
    if (tag == "common") {
        if (!number(f, "lineHeight", 1, kMaxPixels, 0, true, a, error) ||
            !number(f, "base", -kMaxOffset, kMaxOffset, 0, false, b, error) ||
            !number(f, "scaleW", 0, kMaxPixels, 0, false, c, error) ||
            !number(f, "scaleH", 0, kMaxPixels, 0, false, d, error))
            return false;
        long pages = 0;
        // The fallback of -1 lies outside the accepted range on purpose: it marks a count that was
        // not declared, and the checks against _pageCount then do nothing.
        if (!number(f, "pages", 1, kMaxPages, -1, false, pages, error)) return false;
        _commonHeight = int(a);
        _base = int(b);
        _scaleW = int(c);
        _scaleH = int(d);
        _pageCount = int(pages);
        _haveCommon = true;
        return true;
    }
    if (tag == "page") {
        if (!number(f, "id", 0, kMaxPages - 1, 0, true, a, error)) return false;
        if (_pageCount >= 0 && a >= _pageCount) {
            error = "page " + std::to_string(a) + " beyond the " + std::to_string(_pageCount) + " pages declared";
            return false;
        }
        auto file = f.find("file");
        if (file == f.end() || !safePageName(file->second)) {
            error = "page " + std::to_string(a) + " needs a file name inside the font's folder";
            return false;
        }
        // Page lines may come in any order. If id 2 arrives first, entries 0 and 1 are empty until
        // their own lines fill them, and parse reports those still empty.
        if (size_t(a) >= _pages.size()) _pages.resize(size_t(a) + 1);
        _pages[size_t(a)] = file->second;
        return true;
    }
    if (tag == "char") {
        long id = 0, page = 0, xo = 0, yo = 0, adv = 0;
        if (!number(f, "id", 0, kMaxCode, 0, true, id, error) ||
            !number(f, "x", 0, kMaxPixels, 0, false, a, error) || !number(f, "y", 0, kMaxPixels, 0, false, b, error) ||
            !number(f, "width", 0, kMaxPixels, 0, false, c, error) ||
            !number(f, "height", 0, kMaxPixels, 0, false, d, error) ||
            !number(f, "xoffset", -kMaxOffset, kMaxOffset, 0, false, xo, error) ||
            !number(f, "yoffset", -kMaxOffset, kMaxOffset, 0, false, yo, error) ||
            !number(f, "xadvance", -kMaxOffset, kMaxOffset, 0, false, adv, error) ||
            !number(f, "page", 0, kMaxPages - 1, 0, false, page, error))
            return false;
        // A scale of 0, the value when the field is absent, turns the check off for that
        // direction. Touching the edge is allowed: x 500 and width 12 fit a scaleW of 512.
        if ((_scaleW > 0 && a + c > _scaleW) || (_scaleH > 0 && b + d > _scaleH)) {
            error = "char " + std::to_string(id) + " lies outside its page";
            return false;
        }
        Glyph g;
        g.rect = Rect(float(a), float(b), float(c), float(d));
        g.xOffset = float(xo);
        g.yOffset = float(yo);
        g.xAdvance = float(adv);
        g.page = int(page);
        // A repeated id replaces the earlier glyph.
        _glyphs[char32_t(id)] = g;
        return true;
    }
    long first = 0, second = 0, amount = 0;
    if (!number(f, "first", 0, kMaxCode, 0, true, first, error) ||
        !number(f, "second", 0, kMaxCode, 0, true, second, error) ||
        !number(f, "amount", -kMaxOffset, kMaxOffset, 0, true, amount, error))
        return false;
    _kerning[pairKey(char32_t(first), char32_t(second))] = float(amount);
    return true;
}

bool BMFontConfiguration::parse(const std::string& text, std::string& error)
{
    *this = BMFontConfiguration();
    if (text.compare(0, 3, "BMF") == 0) {
        error = "binary .fnt files are not read; use the text form";
        return false;
    }
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Files with CRLF line ends would otherwise carry the carriage return into the last value
        // of the line and make a number there unreadable.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t tagEnd = line.find_first_of(" \t");
        std::string tag = line.substr(0, tagEnd);
        std::string rest = tagEnd == std::string::npos ? std::string() : line.substr(tagEnd + 1);
        std::string what;
        if (!parseLine(tag, rest, what)) {
            error = "line " + std::to_string(lineNumber) + ": " + what;
            *this = BMFontConfiguration();
            return false;
        }
    }
    std::string what;
    if (!_haveCommon) what = "no common line with the line height";
    if (what.empty() && _pages.empty()) what = "no page";
    for (size_t i = 0; what.empty() && i < _pages.size(); ++i)
        if (_pages[i].empty()) what = "page " + std::to_string(i) + " is missing";
    // Catches what parseLine could not see, such as too few pages, or page lines that came before
    // the common line.
    if (what.empty() && _pageCount > 0 && int(_pages.size()) != _pageCount)
        what = std::to_string(_pageCount) + " pages declared, " + std::to_string(_pages.size()) + " given";
    // Checked only now because char lines may precede the page lines. The map has no fixed order,
    // so with several bad glyphs any one of them may be the one named.
    for (const auto& [code, g] : _glyphs) {
        if (!what.empty()) break;
        if (size_t(g.page) >= _pages.size()) what = "char " + std::to_string(code) + " is on a page not given";
    }
    if (!what.empty()) {
        error = what;
        *this = BMFontConfiguration();
        return false;
    }
    return true;
}

bool BMFontConfiguration::loadFile(const std::string& path, std::string& error)
{
    FileUtils* files = FileUtils::getInstance();
    if (path.empty() || !files->isFileExist(path)) {
        error = "no such file";
        return false;
    }
    if (!parse(files->getStringFromFile(path), error)) return false;
    std::string full = files->fullPathForFilename(path);
    size_t slash = full.find_last_of('/');
    // Keeps the slash: "/res/fonts/a.fnt" gives "/res/fonts/", and the page "a.png" becomes
    // "/res/fonts/a.png". The names are joined only after parse has accepted them as relative.
    std::string folder = slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
    for (std::string& page : _pages) page = folder + page;
    return true;
}

std::shared_ptr<const BMFontConfiguration> BMFontConfiguration::cached(const std::string& path)
{
    static std::mutex lock;
    static std::map<std::string, std::shared_ptr<const BMFontConfiguration>> cache;
    // Held while the file is read and parsed, so threads asking for the same path at once parse it
    // a single time. The key is the path as passed in, so two spellings of one file give two
    // entries. Failures are not stored and are tried again, and logged again, on the next call.
    std::lock_guard<std::mutex> guard(lock);
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    auto config = std::make_shared<BMFontConfiguration>();
    std::string error;
    if (!config->loadFile(path, error)) {
        log("bitmap font \"%s\": %s", path.c_str(), error.c_str());
        return nullptr;
    }
    cache[path] = config;
    return config;
}

// The pointer leads into the table and holds as long as this configuration lives and is not parsed
// again; null means the font has no such glyph.
const BMFontConfiguration::Glyph* BMFontConfiguration::glyph(char32_t code) const
{
    auto it = _glyphs.find(code);
    return it == _glyphs.end() ? nullptr : &it->second;
}

float BMFontConfiguration::kerning(char32_t first, char32_t second) const
{
    auto it = _kerning.find(pairKey(first, second));
    return it == _kerning.end() ? 0.f : it->second;
}

} // namespace cocos2d
