#pragma once

#include <string_view>
#include <vector>

class CConfigTable;

// The experience that buys one trained point, by base ability value 0..256 (0: the ability cannot be
// trained), from "config/general/generalattributeexp.txt".
class CAbilityStepTable {
public:
    static constexpr const char* kPath = "config/general/generalattributeexp.txt";
    static constexpr int kSize = 257;

    // Loaded on first use; a broken file ends the program with the load error.
    static CAbilityStepTable& instance();

    // 0 for a base value outside 0..256.
    int stepAt(int base) const;
    // Row n's Ability for base n; rows past 256 are ignored, missing rows read 0.
    void fill(const CConfigTable& table);
    void setSteps(const std::vector<int>& steps);
    const std::vector<int>& steps() const { return m_steps; }

private:
    std::vector<int> m_steps = std::vector<int>(kSize, 0);
};
