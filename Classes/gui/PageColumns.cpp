/*
 * Wraps the element table's two text lookups, which write into a fixed buffer, and returns owned
 * strings; a null result becomes "" because std::string cannot be built from null.
 */
#include "gui/PageColumns.h"

#include "gui/ElementCellText.h"
#include "gui/ElementColumns.h"

namespace pagetext {

std::string columnCaption(int column)
{
    char buffer[128] = "";
    const char* words = getColumnCaption(column, buffer, sizeof buffer);
    return words ? words : "";
}

std::string cellText(void* element, int column)
{
    char buffer[256] = "";
    const char* words = getElementCellText(element, column, buffer, sizeof buffer, nullptr);
    return words ? words : "";
}

} // namespace pagetext
