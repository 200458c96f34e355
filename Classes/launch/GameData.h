#pragma once

#include <string>
#include <string_view>
#include <vector>

class CConfigTable;

// The start-up data of the campaign: every data manager is created, and every table loaded, in a fixed order
// before the title menu. A shipped table that is missing, not JSON or out of its bounds stops the program
// with the load error.
void initGameData();

// The city table with its bounds checked: base cities 1..107 in ascending rows without gaps, each in an area
// 0..6, and loan kinds 0..9; extra cities from 108 on are found by id and may leave gaps.
void loadCityTable();
// The reason a city table breaks those bounds, or "" when it keeps them.
std::string checkCityTable(const CConfigTable& table);
void loadCityDimensionsTable();

// The item icons the scenario editor offers (rows of Type 0 or 1); appended, never emptied here.
std::vector<int>& itemIconList();
void loadItemIconList();
// Appends the icons of a table text; false when the text is not JSON.
bool appendItemIcons(std::string_view text);

// The upgraded portrait of each general id (the first row of an id wins).
void loadPortraitInfoTable();
bool readPortraitInfoTable(std::string_view text);
