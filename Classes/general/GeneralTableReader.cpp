/*
 * Loads row tables from JSON text and splits comma-separated numbers. loadRowTable reads the
 * resource, lets parseRowTable parse it and classify its root, and passes a broken result to
 * fatalFileError with the parser's message.
 */
#include "general/GeneralTableReader.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/TextConvert.h"

#include <string>

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A document that parsed is an object exactly when its first non-blank character opens one.
bool startsWithObject(std::string_view text)
{
    for (char c : text)
        if (!isJsonSpace(c))
            return c == '{';
    return false;
}

} // namespace

TableShape parseRowTable(std::string_view text, CConfigTable& table)
{
    // The parse has to succeed first, because startsWithObject looks no further than the first
    // non-blank character.
    if (!table.parse(text))
        return TableShape::kBroken;
    return startsWithObject(text) ? TableShape::kObject : TableShape::kNotObject;
}

TableShape loadRowTable(const char* path, CConfigTable& table)
{
    std::string text = readResourceText(path);
    TableShape shape = parseRowTable(text, table);
    fatalFileError(shape == TableShape::kBroken, path, table.error());
    return shape;
}

std::vector<int> splitIntList(const char* text)
{
    std::vector<int> values;
    if (!text || !*text)
        return values;
    std::string token;
    for (const char* p = text;; ++p) {
        // The terminating zero closes a token just as a comma does, so the last number is kept:
        // "3,,5" gives 3, 0, 5.
        if (*p == ',' || *p == '\0') {
            values.push_back(textToInt(token.c_str()));
            token.clear();
            if (*p == '\0')
                break;
        } else {
            token += *p;
        }
    }
    return values;
}

float readNumberCell(const CConfigRow& row, const char* column)
{
    return row.getFloat(column);
}
