#pragma once

#include <initializer_list>
#include <string>

// The element table's words as the pages show them: a column's caption and one element's cell, "" where
// the table gives none. Cells longer than a row can hold are cut as the table cuts them.
class CArmyUnit;

namespace pagetext {

std::string columnCaption(int column);
std::string cellText(void* element, int column);
// The head of a list row: the column's caption and the element's value in the head styles, as codelist markup.
std::string headPair(void* element, int column);
// One row line of caption and value pairs of the element's columns, as codelist markup.
std::string columnPairs(void* element, std::initializer_list<int> columns);
// The agents' rows of the intrigue pages: the first line, a caption text and a value ("---" before there is
// one), and the second, three caption and value pairs spaced by two and then three blanks.
std::string chanceRowLine(int captionText, const std::string& value);
std::string agentRowPairs(void* element, const int (&columns)[3]);
// Line 0..3 of a garrison unit's row in the pages' unit lists (soldiers and wounded, morale and experience,
// the fighting figures, the unit's standing); "" for any other line.
std::string garrisonRowLine(const CArmyUnit* unit, int line);

} // namespace pagetext
