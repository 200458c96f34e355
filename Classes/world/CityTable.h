#pragma once

#include <string_view>

// The city table ("config/world/city.txt") and the level table ("config/world/citydimensions.txt"), read into
// the city manager and the level table at start-up.
inline constexpr const char* kCityTablePath = "config/world/city.txt";
inline constexpr const char* kCityLevelTablePath = "config/world/citydimensions.txt";

// Replaces every city of the city manager with the rows of the text. Ids that name no place are skipped with
// a log line: a row whose ID is outside 1..130 or given twice, a neighbour that names no city (or a special
// city, for a base city), a special attribute outside 1..300 or beyond ten, a loan kind outside 0..9.
// False when the text is not JSON (no cities then).
bool parseCityTable(std::string_view json);

// Fills the level table from the text, one row per level; false when the text is not JSON.
bool parseCityLevels(std::string_view json);

// Both shipped tables; a missing or unparsable file stops the program with the load error.
void loadCityTables();
