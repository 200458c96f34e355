#pragma once

#include <string>
#include <vector>

// The element-table columns: per column id its caption text id and widths, and the layouts, the named sets of
// column groups (tabs) a table shows for a layout kind.

struct ElementColumnInfo {
    int languageId = 0;
    int cn = 0;
    int tc = 0;
    int en = 0;
    int jp = 0;
    int kr = 0;
    int androidCn = 0;
    int androidEn = 0;
};

// One tab of an element table: up to 21 column ids; the first stays put while the others scroll.
struct ColumnGroup {
    static constexpr int kMaxColumns = 21;
    int columns[kMaxColumns] = {};
    int count = 0;
    int caption = 0;
};

inline constexpr const char* kElementColumnFile = "config/utility/gameelementlistinfo.txt";

// Reads the column table file; an unreadable or unparsable file is fatal. A root that is not an object keeps the
// table as it was.
void loadElementColumnTable();
// The same from a text; false when it does not parse (the table is then left as it was).
bool parseElementColumnTable(const std::string& text);
const std::vector<ElementColumnInfo>& elementColumnTable();

// For ids outside the table: caption 0 and width 0.
int getColumnTextId(int column);
const char* getColumnCaption(int column, char* buffer, int size);
// The English width when the language number is 0, else the other one.
int getColumnWidth(int column);

// Appends the groups of the layout kind in tab order; null, with nothing appended, for a kind without a layout.
std::vector<ColumnGroup>* setupElementColumns(int layoutKind, std::vector<ColumnGroup>& groups);
// Whether the layout kind's columns read generals: a list of generals shown with any other kind would read
// each general as a city or a record.
bool isGeneralLayoutKind(int layoutKind);
