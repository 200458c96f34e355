#pragma once

#include <string_view>
#include <vector>

class CConfigTable;

// The portrait icons that generals made in play draw from, one pool per sex flag, from
// "config/utility/generaliconconfig.txt" or a stage's own table of the same name.
class CPortraitIconPools {
public:
    static constexpr const char* kPath = "config/utility/generaliconconfig.txt";
    static constexpr const char* kFileName = "generaliconconfig.txt";

    static CPortraitIconPools* getInstance();

    // The pool of generals whose sex flag is set (female) or not.
    const std::vector<int>& pool(bool female) const { return female ? m_female : m_male; }
    void clear();
    // Appends each row's Icon to the pool its Sex chooses (1 or more: the flagged pool). False when the text
    // is not JSON; nothing is appended unless the root is an object whose first member is an array.
    bool appendFromText(std::string_view text);
    void appendRows(const CConfigTable& table);

private:
    std::vector<int> m_male;
    std::vector<int> m_female;
};

// Fills both pools from the shipped table, only while both are empty (a missing or broken file ends the
// program with the load error).
void loadPortraitIconPools();
// The stage's own table when its folder has one (under the stage root of the settings record), else the
// shipped one.
void loadStagePortraitIconPools(const char* stageName);
