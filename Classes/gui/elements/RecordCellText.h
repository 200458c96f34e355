#pragma once

#include <cstdint>

// The record kinds of the element table beyond generals, cities and camps, and their cell texts. The records
// live in the callers' lists or in the table's record stores; each kind function has the shape of
// getElementCellText without the colour.

class CCamp;
class CCity;
class CGameItem;
class CGeneral;
struct CellColour;

// A general with the figures a relation list computed for him: four whole values and two fractions.
struct TRelationRow {
    int generalId = 0;
    int values[4] = {};
    float fractions[2] = {};
};

// An item as a storehouse or a general keeps it.
struct TStoredItemRecord {
    CGameItem* item = nullptr;
    CCamp* camp = nullptr;
    CGeneral* general = nullptr;
};

// A country title of the title list and whether a camp already bears it.
struct TCountryTitleRecord {
    std::int32_t titleId = 0;
    std::int32_t taken = 0;
};

// Small rows of text ids: the int values name language texts, offset by column.
struct TFiveIntRecord {
    int values[5] = {};
};
struct TFourIntRecord {
    int values[4] = {};
};

// A colour of the editor's camp colour table and the camp that holds it.
struct TCampColourRecord {
    int index = 0;
    std::uint8_t rgb[3] = {};
    std::uint8_t dark = 0;
    int nameText = 0;
    CCamp* camp = nullptr;
};

// One sub-camp of a camp as the sub-camp list shows it.
struct TSubcampRecord {
    CCamp* camp = nullptr;
    int policyKind = 0;
    int subcampId = 1;
    CCity* seat = nullptr;
};

const char* getItemCellText(void* element, int column, char* buffer, int size);
const char* getTechnologyCellText(void* element, int column, char* buffer, int size);
const char* getOfficeCellText(void* element, int column, char* buffer, int size);
const char* getTroopsCellText(void* element, int column, char* buffer, int size);
const char* getRelationRowCellText(void* element, int column, char* buffer, int size);
const char* getPersonCellText(void* element, int column, char* buffer, int size);
const char* getSubcampCellText(void* element, int column, char* buffer, int size);
const char* getTextRecordCellText(void* element, int column, char* buffer, int size);
// The records without a kind function of their own: stored items, country titles, the int rows, camp colours
// (column 821 also hands out the colour) and attribute info rows.
const char* getInlineRecordCellText(void* element, int column, char* buffer, int size, CellColour* colour);
// Text 25034 + id.
const char* getSubcampNameText(int subcampId, char* buffer, int size);
