#pragma once

#include <initializer_list>
#include <string>

// The element table's words as the pages show them: a column's caption and one element's cell, "" where
// the table gives none. Cells longer than a row can hold are cut as the table cuts them.
namespace pagetext {

std::string columnCaption(int column);
std::string cellText(void* element, int column);
// One row line of caption and value pairs of the element's columns, as codelist markup.
std::string columnPairs(void* element, std::initializer_list<int> columns);

} // namespace pagetext
