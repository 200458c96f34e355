/*
 * Sends a column id to the text function of its record kind. The upper bounds are tested in rising
 * order and rely on it: column 200 fails the first test and goes to the cities.
 */
#include "gui/elements/ElementCellText.h"

namespace {

constexpr const char* kNotApplicable = "---";

} // namespace

const char* getElementCellText(void* element, int column, char* buffer, int size, CellColour* colour)
{
    // Emptied before the tests so that early returns leave no old text behind.
    if (buffer != nullptr && size > 0)
        buffer[0] = '\0';
    if (column < 0 || (column >= 684 && column <= 797) || column >= 869)
        return kNotApplicable;
    if (element == nullptr || buffer == nullptr || size <= 0)
        return "";
    if (column <= 169)
        return getGeneralCellText(element, column, buffer, size);
    if (column <= 283)
        return getCityCellText(element, column, buffer, size);
    if (column <= 402)
        return getCampCellText(element, column, buffer, size);
    return getOtherCellText(element, column, buffer, size, colour);
}
