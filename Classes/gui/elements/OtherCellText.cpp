/*
 * Routes a cell request to the function of its record kind, chosen by column number alone, so the
 * element must be the record type that the column's range implies. The tests up to 590 check upper
 * bounds only and rely on running in ascending order.
 */
#include "gui/elements/ElementCellText.h"
#include "gui/elements/RecordCellText.h"

// The kinds of the columns 403..868, by id range.
const char* getOtherCellText(void* element, int column, char* buffer, int size, CellColour* colour)
{
    if (buffer != nullptr && size > 0)
        buffer[0] = '\0';
    if (column <= 429)
        return getItemCellText(element, column, buffer, size);
    if (column <= 480)
        return getArmyUnitCellText(element, column, buffer, size);
    if (column <= 506)
        return getArmyTypeCellText(element, column, buffer, size);
    if (column <= 527)
        return getItemHolderCellText(element, column, buffer, size);
    if (column <= 538)
        return getTechnologyCellText(element, column, buffer, size);
    if (column <= 555)
        return getOfficeCellText(element, column, buffer, size);
    if (column <= 579)
        return getTroopsCellText(element, column, buffer, size);
    if (column <= 590)
        return getRelationRowCellText(element, column, buffer, size);
    if (column >= 602 && column <= 662)
        return getPersonCellText(element, column, buffer, size);
    if (column >= 830 && column <= 861)
        return getSubcampCellText(element, column, buffer, size);
    if (column >= 866 && column <= 868)
        return getTextRecordCellText(element, column, buffer, size);
    // Takes the columns between the ranges, such as 591 to 601 and 663 to 829, and is the one call
    // that gets the colour.
    return getInlineRecordCellText(element, column, buffer, size, colour);
}
