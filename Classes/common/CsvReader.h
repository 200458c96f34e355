#pragma once

#include <vector>

// The comma-separated line reader of the sprite frame lists. It cuts the caller's text in place (writing
// terminators over line ends and separators) and keeps one pointer per column into it.
class CCsvReader {
public:
    void clear();
    // Counts the columns (from the header line) and the line ends of the whole text; returns the text.
    char* open(char* text);
    // Splits the line at lineStart into cells and returns the start of the next line; null at the end of the
    // text or for a last line without a line end (which is not read).
    char* readLine(char* lineStart);
    int getLineCount() const { return _lineCount; }
    int getColumnCount() const { return _columnCount; }
    // The cell of a column of the last line read; "" for a column out of range or never filled.
    const char* getCell(int column) const;
    int getInt(int column) const;
    float getFloat(int column) const;
    void close();

private:
    int _columnCount = 0;
    int _lineCount = 0;
    std::vector<char*> _cells;
};
