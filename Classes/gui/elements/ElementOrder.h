#pragma once

// How element tables order their rows by a column: the shared header sort state, the column whose text a
// column sorts by, and the comparison of two elements.

// The column every element sort compares by, and the direction of the last header sort. Opening a table sets
// them to kNoSortColumn and descending.
inline constexpr int kNoSortColumn = 869;
int elementSortColumn();
void setElementSortColumn(int column);
bool elementSortDescending();
void setElementSortDescending(bool descending);

// The column whose text orders column c (a general's name sorts by his id, a relation level by its raw value).
int elementSortTextColumn(int column);

// Orders two cell texts ascending: <0, 0 or >0. Texts that are whole numbers compare by value, and every number
// comes before a text that is not one; two other texts compare by length, then byte by byte.
int compareCellTexts(const char* a, const char* b);

// Orders two elements by column c ascending: their texts, then their identity for that column. 0 means the
// elements keep their row order (a stable sort).
int compareElements(const void* a, const void* b, int column);
