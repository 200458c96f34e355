#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The shipped configuration tables: JSON files with the extension ".txt" whose root object's first member
// (whatever its name) is an array of row objects keyed by column name.

// One row; a column missing from it, or of another JSON type, reads as 0, 0.0 or the empty text. A row
// holding a column name twice uses the first value. Valid while its table lives.
class CConfigRow {
public:
    bool has(const char* column) const;
    // Whether the column is there and holds a JSON integer / a JSON string.
    bool hasInt(const char* column) const;
    bool hasText(const char* column) const;
    // Integer cells: JSON integers; a decimal is truncated toward zero, out-of-range values are clamped.
    int getInt(const char* column) const;
    float getFloat(const char* column) const;
    // Byte for byte; "" when missing.
    const char* getText(const char* column) const;
    std::string getString(const char* column) const { return getText(column); }

private:
    friend class CConfigTable;
    CConfigRow(const void* value, const void* columns) : _value(value), _columns(columns) {}
    const void* find(const char* column) const;
    const void* _value;   // the row's JSON value
    const void* _columns; // the table's column places, when this row names its columns as the table's first does
};

// Why a JSON text does not parse, in words: "not JSON: <the parser's reason> at byte N" (the parser's error
// code and offset).
std::string jsonProblem(int parseErrorCode, std::size_t offset);

// Why a shipped table's text was refused by its reader: that it is empty, the JSON parser's reason, or, for a
// text that is JSON, that its rows are not the table's.
std::string tableTextProblem(std::string_view text);

class CConfigTable {
public:
    CConfigTable();
    ~CConfigTable();
    CConfigTable(CConfigTable&&) noexcept;
    CConfigTable& operator=(CConfigTable&&) noexcept;

    // Reads a shipped table through the resource paths. A missing, empty or unparsable file is a broken
    // installation: it shows the load-error box naming the path and ends the process (fatalLoadError).
    // A well-formed file of another shape loads as an empty table.
    static CConfigTable load(const char* path);

    // Parses a text; false (and an empty table) when it is not one JSON document, with the reason in error().
    bool parse(std::string_view text);
    const std::string& error() const { return _error; }

    int rowCount() const { return _rowCount; }
    CConfigRow row(int index) const;

private:
    struct Impl;
    static void placeColumns(Impl& impl);
    std::unique_ptr<Impl> _impl;
    int _rowCount = 0;
    std::string _error;
};
