#pragma once

class CGeneral;

// The scratch value a screen gives each general before it opens a table of them (the city a distance is
// measured to, a rank, a mark); the table's list columns show it. A general given none reads 0. Kept by
// general id, so it stays until the next screen sets it.
void setGeneralListValue(const CGeneral* general, int value);
int getGeneralListValue(const CGeneral* general);
void clearGeneralListValues();
