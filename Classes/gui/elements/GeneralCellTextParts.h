#pragma once

// The general columns, split by topic; each answers the text of a column it handles and null for any other.
class CellText;
class CGeneral;

const char* generalFamilyCellText(const CGeneral& g, int column, CellText& out);
const char* generalListCellText(const CGeneral& g, int column, CellText& out);
const char* generalRecordCellText(const CGeneral& g, int column, CellText& out);
