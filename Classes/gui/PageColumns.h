#pragma once

#include <string>

// The element table's words as the pages show them: a column's caption and one element's cell, "" where
// the table gives none. Cells longer than a row can hold are cut as the table cuts them.
namespace pagetext {

std::string columnCaption(int column);
std::string cellText(void* element, int column);

} // namespace pagetext
