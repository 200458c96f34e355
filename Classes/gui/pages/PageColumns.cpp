#include "gui/pages/PageColumns.h"

#include "gui/elements/ElementCellText.h"
#include "common/ElementColumns.h"
#include "gui/framework/PageMarkup.h"
#include "general/CArmyUnit.h"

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

std::string headPair(void* element, int column)
{
    return formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>", columnCaption(column),
                        cellText(element, column));
}

std::string columnPairs(void* element, std::initializer_list<int> columns)
{
    // Pairs apart by two blanks and none after the last: four pairs of a general's aptitudes spaced by four ran
    // past the row they stand in.
    std::string runs;
    std::size_t left = columns.size();
    for (int column : columns) {
        appendCode(runs, 1, columnCaption(column) + " ");
        appendCode(runs, 2, cellText(element, column) + (--left > 0 ? "  " : ""));
    }
    return codelist(runs);
}

std::string chanceRowLine(int captionText, const std::string& value)
{
    return formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code></codelist>", text(captionText),
                        value);
}

std::string agentRowPairs(void* element, const int (&columns)[3])
{
    static constexpr const char* kGaps[] = {"  ", "   ", ""};
    std::string runs;
    for (int n = 0; n < 3; ++n) {
        appendCode(runs, 1, columnCaption(columns[n]) + " ");
        appendCode(runs, 2, cellText(element, columns[n]) + kGaps[n]);
    }
    return codelist(runs);
}

std::string garrisonRowLine(const CArmyUnit* unit, int line)
{
    if (unit == nullptr)
        return std::string();
    auto* element = const_cast<CArmyUnit*>(unit);
    switch (line) {
    case 0:
        return formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%d + %d</code></codelist>",
                            columnCaption(437), unit->getSoldiers(), unit->getWounded());
    case 1:
        return columnPairs(element, {441, 442});
    // The figures' room below a row holds two short lines: the four fighting figures with siege, move and
    // range on one line run past the row's width and lose their last ones.
    case 2:
        return columnPairs(element, {476, 477, 446});
    case 3:
        return columnPairs(element, {478, 479, 447, 448});
    default:
        return std::string();
    }
}

} // namespace pagetext
