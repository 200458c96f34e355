#include "gui/pages/PageColumns.h"

#include "gui/elements/ElementCellText.h"
#include "gui/elements/ElementColumns.h"
#include "gui/framework/PageMarkup.h"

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

std::string columnPairs(void* element, std::initializer_list<int> columns)
{
    std::string runs;
    for (int column : columns) {
        appendCode(runs, 1, columnCaption(column) + " ");
        appendCode(runs, 2, cellText(element, column) + "    ");
    }
    return codelist(runs);
}

} // namespace pagetext
