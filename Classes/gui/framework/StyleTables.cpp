/*
 * Turns six tab-separated text files into in-memory tables of fonts, colours, sizes and styles,
 * held in one shared object. load() empties that object and passes the text of each file to
 * parse(), which cuts it into lines and hands them to readRow(); the small readers above that turn
 * single columns into values. Fields are views into the text being parsed, and readWord() copies
 * out the names that a row keeps. A row is stored only once it has read whole. Because rows are
 * addressed by position, a bad line ends its table: skipping it would shift every later row by
 * one.
 */
#include "gui/framework/StyleTables.h"

#include <charconv>
#include <string_view>

#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

namespace {

using Fields = std::vector<std::string_view>;

// The line feed is not listed because parse() has already cut the text on it.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Gives at least one field, even for an empty line, and keeps empty fields so that column numbers
// hold: "a,,b" gives "a", "" and "b". The views point into the caller's text and must not outlive
// it.
Fields splitFields(std::string_view line, char separator)
{
    Fields out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = line.find(separator, start);
        out.push_back(trim(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos)
            return out;
        start = end + 1;
    }
}

bool readInt(std::string_view field, int& out)
{
    // std::from_chars takes a minus sign but no plus, so one plus is dropped here: "+12" reads as
    // 12.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    if (field.empty())
        return false;
    auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
    // Both tests are needed. The error code catches overflow and text that is no number; the
    // pointer catches trailing characters, as in "12px", where from_chars succeeds after two
    // digits.
    return ec == std::errc() && ptr == field.data() + field.size();
}

// A picture name or font path: one word, not longer than the table allows.
bool readWord(std::string_view field, std::string& out)
{
    if (field.empty() || field.size() > StyleTables::kMaxTextColumn)
        return false;
    // Fields arrive trimmed, so only a blank inside the text can fail here.
    for (char c : field) {
        if (isBlank(c))
            return false;
    }
    out.assign(field);
    return true;
}

// On failure the first elements of out may already be overwritten, so a caller has to drop them
// all, as those here do.
bool readInts(const Fields& f, std::size_t first, int* out, std::size_t count)
{
    if (f.size() < first + count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!readInt(f[first + i], out[i]))
            return false;
    }
    return true;
}

bool readColour(const Fields& f, cocos2d::Color3B& out)
{
    if (f.size() < 2)
        return false;
    Fields rgb = splitFields(f[1], ',');
    int v[3];
    if (rgb.size() != 3 || !readInts(rgb, 0, v, 3))
        return false;
    // Without the range check the casts below would wrap, turning 256 into 0.
    for (int c : v) {
        if (c < 0 || c > 255)
            return false;
    }
    out = cocos2d::Color3B(static_cast<GLubyte>(v[0]), static_cast<GLubyte>(v[1]), static_cast<GLubyte>(v[2]));
    return true;
}

// Needs twelve columns: the id, the language flag, five pictures in columns 2 to 6 and five title
// styles in columns 7 to 11. Further columns are ignored.
bool readButton(const Fields& f, ButtonStyleRow& row)
{
    if (f.size() < 12 || !readInt(f[1], row.languageFlag))
        return false;
    for (int i = 0; i < 5; ++i) {
        if (!readWord(f[2 + i], row.pictures[i]))
            return false;
    }
    return readInts(f, 7, row.titleStyles, 5);
}

// Reads one line into its table; false when the line does not read whole.
bool readRow(StyleTables& t, StyleTableKind kind, std::string_view line)
{
    Fields f = splitFields(line, '\t');
    int id = 0;
    // The id must be a number but is neither stored nor compared: a first line with id 7 still
    // becomes row 0.
    if (f.empty() || !readInt(f[0], id))
        return false;
    switch (kind) {
    case StyleTableKind::kFonts: {
        std::string path;
        if (f.size() < 2 || !readWord(f[1], path))
            return false;
        t.fonts.push_back(std::move(path));
        return true;
    }
    case StyleTableKind::kColours: {
        cocos2d::Color3B c;
        if (!readColour(f, c))
            return false;
        t.colours.push_back(c);
        return true;
    }
    case StyleTableKind::kFontSizes: {
        int size = 0;
        if (!readInts(f, 1, &size, 1))
            return false;
        t.fontSizes.push_back(size);
        return true;
    }
    case StyleTableKind::kTextStyles: {
        int v[3];
        if (!readInts(f, 1, v, 3))
            return false;
        t.textStyles.push_back(TextStyleRow{v[0], v[1], v[2]});
        return true;
    }
    case StyleTableKind::kPictureStyles: {
        PictureStyleRow row;
        if (f.size() < 4 || !readInt(f[1], row.languageFlag) || !readWord(f[2], row.picture) ||
            !readInt(f[3], row.extra))
            return false;
        t.pictureStyles.push_back(std::move(row));
        return true;
    }
    case StyleTableKind::kButtonStyles: {
        ButtonStyleRow row;
        if (!readButton(f, row))
            return false;
        t.buttonStyles.push_back(std::move(row));
        return true;
    }
    }
    return false;
}

} // namespace

StyleTables& StyleTables::get()
{
    static StyleTables tables;
    return tables;
}

void StyleTables::clear()
{
    fonts.clear();
    colours.clear();
    fontSizes.clear();
    textStyles.clear();
    pictureStyles.clear();
    buttonStyles.clear();
}

std::size_t StyleTables::parse(StyleTableKind kind, const std::string& text, const char* fileName)
{
    std::string_view rest(text);
    std::size_t rows = 0;
    int lineNo = 0;
    while (!rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        ++lineNo;
        // This test runs before the carriage return is removed. "\n\n" is therefore passed over,
        // while "\r\n\r\n" leaves a lone "\r" that becomes empty below and ends the table.
        if (line.empty())
            continue; // a run of line feeds counts as one
        if (line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            break; // the table ends at its first empty line
        // Tested only when another line is waiting, so a table of exactly 4096 rows ends without
        // the message. The count covers this call, not rows that were in the table before.
        if (rows == kMaxRows) {
            cocos2d::log("StyleTables: %s: more than %zu rows; the rest is not read", fileName, kMaxRows);
            break;
        }
        if (!readRow(*this, kind, line)) {
            cocos2d::log("StyleTables: %s line %d: the row does not read; the table ends before it", fileName, lineNo);
            break;
        }
        ++rows;
    }
    return rows;
}

void StyleTables::load()
{
    // parse() appends, so without this a second load would put every row in again behind the old
    // ones.
    clear();
    const StyleTableKind kinds[] = {StyleTableKind::kFonts,         StyleTableKind::kColours,
                                    StyleTableKind::kFontSizes,     StyleTableKind::kTextStyles,
                                    StyleTableKind::kPictureStyles, StyleTableKind::kButtonStyles};
    auto* files = cocos2d::FileUtils::getInstance();
    for (StyleTableKind kind : kinds) {
        const char* name = styleTableFile(kind);
        if (!files->isFileExist(name))
            continue;
        std::string path = files->fullPathForFilename(name);
        // The limit is 1048576 bytes; a file of exactly that size is still read.
        if (files->getFileSize(path) > static_cast<long>(kMaxFileBytes)) {
            cocos2d::log("StyleTables: %s is larger than %zu bytes; not read", name, kMaxFileBytes);
            continue;
        }
        parse(kind, files->getStringFromFile(path), name);
    }
}

void loadStyleTables()
{
    StyleTables::get().load();
}

const char* styleTableFile(StyleTableKind kind)
{
    switch (kind) {
    case StyleTableKind::kFonts:
        return "res/fontconfig.txt";
    case StyleTableKind::kColours:
        return "res/colorconfig.txt";
    case StyleTableKind::kFontSizes:
        return "res/fontsizeconfig.txt";
    case StyleTableKind::kTextStyles:
        return "res/textstyleconfig.txt";
    case StyleTableKind::kPictureStyles:
        return "res/picturestyleconfig.txt";
    case StyleTableKind::kButtonStyles:
        return "res/buttonstyleconfig.txt";
    }
    return "";
}
