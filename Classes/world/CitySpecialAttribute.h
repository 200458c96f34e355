#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CCity;

// One city special attribute: a named local feature that switches on when its conditions are met, changes the
// city's figures through its effect function and may produce specialty items. How the conditions, specialties
// and rate are used belongs to the city; the table only stores them.
struct TCitySpecialAttribute {
    int id = 0;
    int nameText = 0;
    int classId = 0;
    int descText = 0;
    int conditionText = 0;
    int effectText = 0;
    int function = 0; // slot of the effect table; below 1 = none
    std::array<int, 2> techCondition{};
    std::array<int, 2> generalCondition{};
    std::array<int, 2> cityAttributeKind{-1, -1}; // -1 = no figure test
    std::array<int, 2> cityAttributeValue{};
    std::array<int, 4> brotherCity{};
    // Item ids, in the order of the text; the city resolves them when it produces, so an id without an item
    // is the city's to skip.
    std::vector<int> localProductIds;
    double rate = 0.0;
};

// The 300 special attributes by id; index 0 holds no attribute.
class CCitySpecialAttributeTable {
public:
    static constexpr int kMaxId = 300;

    CCitySpecialAttributeTable();

    const TCitySpecialAttribute* find(int id) const;
    TCitySpecialAttribute* find(int id);

private:
    std::array<TCitySpecialAttribute, kMaxId + 1> _records;
};

// Where the table is read from, relative to the resource search paths.
constexpr const char* kCitySpecialAttributesPath = "config/world/cityspecialattributes.txt";

// Fills the table from the JSON text of the attributes file, a configuration table whose cells read as the
// common table rules say (a missing or mistyped cell is 0). A root of another shape or an empty array loads
// nothing and is not an error. Returns false with a reason in error, leaving the rows before it stored, for
// text that is not JSON, a row whose "ID" is outside 1..300 (a row that is not an object has none) or whose
// "Function" lies beyond the last slot of the effect table.
bool parseCitySpecialAttributes(std::string_view json, CCitySpecialAttributeTable& table, std::string* error);

// Reads the attributes file (a path under the data folder, or absolute) into the table; a file that is missing
// or refused by parseCitySpecialAttributes stops the program with the load error naming the path.
void loadCitySpecialAttributes(const char* path, CCitySpecialAttributeTable& table);

// The process-wide table, loaded from kCitySpecialAttributesPath on the first call.
const CCitySpecialAttributeTable& getCitySpecialAttributeTable();

// The record of an id, or null for an id outside 1..300.
const TCitySpecialAttribute* findCitySpecialAttribute(const CCitySpecialAttributeTable& table, int id);

// The attribute's contribution to a kind of city figure: 0 without a function (or with an empty slot),
// otherwise the result of its effect function.
int applyCitySpecialAttribute(const TCitySpecialAttribute& record, const CCity* city, int kind);
