/*
 * Splits comma-separated text inside the caller's buffer, so cells are pointers into that text and
 * no copies are made. open sizes the cell list from the header line; readLine then takes the
 * text's start and, after that, the pointer it last returned, and the getters read the line it cut
 * last. The buffer must be writable and outlive those reads.
 */
#include "common/CsvReader.h"

#include "common/TextConvert.h"

#include <cstdlib>
#include <cstring>

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Cuts one quoted cell in place: the content up to the next lone quote ("" stands for one quote), then any
// text up to the next comma. Returns where the cell ends (the comma or the terminator).
char* cutQuotedCell(char* p)
{
    // Dropping the opening quote keeps out behind in, so no unread character is overwritten and
    // the terminator never lands on the comma at end. The cell "a""b"x becomes a"bx.
    char* out = p;
    char* in = p + 1;
    while (*in) {
        if (*in == '"') {
            if (in[1] == '"') {
                *out++ = '"';
                in += 2;
                continue;
            }
            ++in;
            break;
        }
        *out++ = *in++;
    }
    while (*in && *in != ',') {
        *out++ = *in++;
    }
    char* end = in;
    *out = '\0';
    return end;
}

} // namespace

void CCsvReader::clear()
{
    _columnCount = 0;
    _lineCount = 0;
    _cells.clear();
}

char* CCsvReader::open(char* text)
{
    clear();
    if (!text) {
        return nullptr;
    }
    int commas = 0;
    char* p = text;
    while (*p && !isLineEnd(*p)) {
        commas += *p == ',';
        ++p;
    }
    _columnCount = *p ? commas + 1 : commas;
    for (char* q = text; *q; ++q) {
        // A CR followed by LF is passed over here and counted at its LF, so the pair makes one
        // line.
        if (*q == '\n' || (*q == '\r' && q[1] != '\n')) {
            ++_lineCount;
        }
    }
    _cells.assign(static_cast<std::size_t>(_columnCount), nullptr);
    return text;
}

char* CCsvReader::readLine(char* lineStart)
{
    if (!lineStart || !*lineStart) {
        return nullptr;
    }
    char* end = lineStart;
    while (*end && !isLineEnd(*end)) {
        ++end;
    }
    if (!*end) {
        return nullptr; // a last line without a line end is not read
    }
    char* next = end + ((end[0] == '\r' && end[1] == '\n') ? 2 : 1);
    *end = '\0';
    // end[0] is already overwritten, so the two-byte step to next is what still tells a CR LF
    // pair.
    if (end[1] == '\n' && next == end + 2) {
        end[1] = '\0';
    }
    char* cell = lineStart;
    for (int column = 0;; ++column) {
        char* cellEnd;
        if (*cell == '"') {
            cellEnd = cutQuotedCell(cell);
        } else {
            cellEnd = cell + std::strcspn(cell, ",");
        }
        // Read before the terminator replaces the comma, or the loop would stop after the first
        // cell.
        bool more = *cellEnd == ',';
        *cellEnd = '\0';
        // Cells beyond the header's column count are cut but not kept.
        if (column < _columnCount) {
            _cells[static_cast<std::size_t>(column)] = cell;
        }
        if (!more) {
            break;
        }
        cell = cellEnd + 1;
    }
    return next;
}

const char* CCsvReader::getCell(int column) const
{
    if (column < 0 || column >= _columnCount || !_cells[static_cast<std::size_t>(column)]) {
        return "";
    }
    return _cells[static_cast<std::size_t>(column)];
}

int CCsvReader::getInt(int column) const
{
    return textToInt(getCell(column));
}

float CCsvReader::getFloat(int column) const
{
    return textToFloat(getCell(column));
}

void CCsvReader::close()
{
    _columnCount = 0;
    _cells.clear();
}
