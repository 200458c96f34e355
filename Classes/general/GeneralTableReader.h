#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class CConfigTable;

// The shape of a JSON row table text, which decides what the general tables keep: a text that is not JSON is
// refused; a root that is not an object leaves a table empty; an object root gives at least the blank entry 0,
// and rows when its first member is an array.
enum class TableShape { kBroken, kNotObject, kObject };

// Parses text into table (rows only for an object root whose first member is an array).
TableShape parseRowTable(std::string_view text, CConfigTable& table);
// Reads a shipped table; a file that is not JSON ends the program with the load error naming the path.
TableShape loadRowTable(const char* path, CConfigTable& table);

// The decimal numbers of a comma-separated text, in order (an empty text gives none; an empty token gives 0).
std::vector<int> splitIntList(const char* text);

class CConfigRow;

// A record's number column read as a fraction: the column name and the field it fills.
template <class Record, class Value> struct NumberColumn {
    const char* name;
    Value Record::*field;
};

float readNumberCell(const CConfigRow& row, const char* column);

template <class Record, class Value, size_t N>
void readNumberColumns(const CConfigRow& row, Record& record, const NumberColumn<Record, Value> (&columns)[N])
{
    for (const auto& column : columns)
        record.*column.field = static_cast<Value>(readNumberCell(row, column.name));
}
