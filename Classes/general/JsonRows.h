#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

// Pieces the item economy's table readers share: the files are JSON documents whose root object's first member
// holds the array of row objects.
namespace jsonrows {

using Value = rapidjson::Value;

// A numeric cell as an int (decimals cut toward zero, clamped to the int range); 0 when missing or not a number.
int intOf(const Value& row, const char* name);
int intValue(const Value* v);
// A text cell; "" when missing or not a text.
const char* textOf(const Value& row, const char* name);
const Value* member(const Value& row, const char* name);

// Reads the file through readText and calls onRow(row, k) for its rows k = 1, 2, ..., at most maxRows. A text
// that is not JSON ends the program with the load error naming the file. False when the root is not an object
// (which ends a reader's chain of files); a first member that is not an array gives no rows.
bool readRows(const char* path, const std::function<std::string(const char*)>& readText, int maxRows,
              const std::function<void(const Value& row, int k)>& onRow);

} // namespace jsonrows
