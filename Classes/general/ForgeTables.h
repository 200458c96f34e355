#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// The rules and templates behind forging and fusing equipment, and the built-in pools and tables that roll a
// made item's attributes.

// One forge rule: what a forge type makes of an item class and type, from which template levels and at what
// cost.
struct TForgeRule {
    int forgeType = 0;
    int itemClass = 0;
    int itemType = 0;
    int levelLow = 0, levelHigh = 0;
    int material1 = 0, material2 = 0;
    int materialCount1 = 0, materialCount2 = 0;
    int costMoney = 0;
};

// One row of candidates and the range of values drawn for it.
struct TForgeAttrRow {
    std::vector<int> candidates;
    int low = 0, high = 0;
};

struct TForgeEffectRow {
    std::vector<int> candidates;
    int value = 0;
};

struct TForgeTemplate {
    int level = 0;
    int itemType = 0;
    TForgeAttrRow abilities[3];
    std::vector<int> skillCandidates[2];
    TForgeEffectRow effects[2];
    int modeItem = 0;
};

// The eleven level weights of a fusion; index 0 is always 0.
using TFusionWeights = std::array<float, 11>;

// A level and its weight in a forge type's level table.
struct TForgeLevelWeight {
    int level;
    float weight;
};

struct TForgeTables {
    static constexpr const char* kRulePath = "config/world/itemforg.txt";
    static constexpr const char* kTemplatePath = "config/world/itemforgattr.txt";
    static constexpr int kMaxRows = 4096;
    static constexpr int kMaxListValues = 64;

    std::vector<TForgeRule> forgeRules;
    std::vector<TForgeTemplate> forgeTemplates;

    // Each list is emptied before its file is read; a text that is not JSON ends the program with the load
    // error naming the file; a root that is not an object, or a first member that is not an array, leaves
    // that list empty.
    void load(const std::function<std::string(const char* path)>& readText);
};

namespace forgepools {

// The level table of a forge type (the top flag changes that of type 3).
std::vector<TForgeLevelWeight> levelTable(int forgeType, bool top);

} // namespace forgepools
