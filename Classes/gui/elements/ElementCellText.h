#pragma once

// The text of one element-table cell: element and column id in, text out. Column ids 0..868 name every value
// the screens show about generals, cities, camps, items, armies and the other record kinds; the id range says
// what the element points to. "---" marks a value that does not apply and "***" one the player's information
// level hides.

// The colour a cell asks for, when it asks for one.
struct CellColour {
    unsigned char r = 1;
    unsigned char g = 1;
    unsigned char b = 1;
};

// Returns the buffer or a text owned elsewhere (a language text, a constant); use the returned pointer. A null
// element gives the empty text. colour may be null.
const char* getElementCellText(void* element, int column, char* buffer, int size, CellColour* colour);

// The kinds, one per id range; each empties the buffer first and gives "" for a column it does not handle.
const char* getGeneralCellText(void* element, int column, char* buffer, int size);
const char* getCityCellText(void* element, int column, char* buffer, int size);
const char* getCampCellText(void* element, int column, char* buffer, int size);
// While a new game's camp is chosen, a camp's money, food and troops read as that camp would start with them
// in the player's hands: its records times these factors (applied to the sums, as the camp selection's
// summary does). 1 and 1, the default, show the records.
void setCampStartFactors(float resources, float troops);
const char* getArmyUnitCellText(void* element, int column, char* buffer, int size);
const char* getArmyTypeCellText(void* element, int column, char* buffer, int size);
const char* getItemHolderCellText(void* element, int column, char* buffer, int size);
const char* getOtherCellText(void* element, int column, char* buffer, int size, CellColour* colour);
