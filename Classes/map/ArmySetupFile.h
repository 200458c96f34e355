#pragma once

// Army set-up records: the armies a stand-alone battle fields and the prepared forces a battle event brings
// onto the map ("config/<event>.json"). One reader serves both: every object of a named array is one army,
// keyed "ID", "general1", "genneral2" (so spelled in the files), "armyType", "number", "weaponType" and
// "boatType"; a missing key, or one that is not an integer, reads as 0.

#include <rapidjson/document.h>

#include <cstdint>
#include <string_view>
#include <vector>

class CMapLayer;

// One army: id, first and second general, army type, soldiers, weapon and boat type.
struct battleArmy {
    std::int32_t id = 0;
    std::int32_t general1 = 0;
    std::int32_t general2 = 0;
    std::int32_t armyType = 0;
    std::int32_t number = 0;
    std::int32_t weaponType = 0;
    std::int32_t boatType = 0;
};

// No set-up holds more armies in one list than this; the rest of a longer list is not read.
inline constexpr std::size_t kMaxSetupArmies = 64;

// Appends the armies of the array member `name` of `object`, in order; elements that are not objects are
// skipped, and nothing is read when the member is missing or not an array.
void ReadArmyList(const rapidjson::Value& object, const char* name, std::vector<battleArmy>& list);

// The event's file "config/<event>.json" turned into the layer's reinforcements. True when the file parses
// and has "AnniversaryInfo"; the list is replaced only when the file names at least one army. An event name
// that is not a plain file name (letters, digits, '_', at most 50 characters) reads nothing.
bool LoadArmyConfig(CMapLayer* layer, const char* eventName);
// The same over the file's text.
bool ReadArmyConfig(CMapLayer* layer, std::string_view text);
// The file's armies without a layer: false when it does not parse or lacks "AnniversaryInfo".
bool ParseArmyConfig(std::string_view text, std::vector<battleArmy>& armies);
