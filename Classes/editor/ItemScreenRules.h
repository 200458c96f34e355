#pragma once

#include <map>
#include <string>
#include <string_view>

// One row of the item editor's rules (config/world/itemscreen.txt): for a family of small types, the
// abilities, skills and effects a custom item may carry and how high their values may go. Each list ends at
// its first entry of 0 or less.
struct TItemScreenInfo {
    static constexpr int kMaxAttrs = 30;
    static constexpr int kMaxSkills = 19;
    static constexpr int kMaxEffects = 64;

    int id = 0;
    int attrs[kMaxAttrs] = {};
    int attrMax = 0;
    int hasAttrs = 0;
    int skills[kMaxSkills] = {};
    int hasSkills = 0;
    int effects[kMaxEffects] = {};
    int effectValueMax = 0;
    int effectCount = 0;
};

// The rows by id; the first row of an id wins.
class CItemScreenTable {
public:
    static constexpr const char* kPath = "config/world/itemscreen.txt";

    // Reads the shipped file; one that is missing or not JSON ends the program naming it.
    void load();
    // Reads a text in place of the table; false (table emptied) when it is not JSON. A list longer than its
    // field keeps its first entries and logs the row.
    bool loadFromText(std::string_view text, const char* source = kPath);

    const TItemScreenInfo* findRow(int id) const;
    const std::map<int, TItemScreenInfo>& rows() const { return _rows; }

private:
    std::map<int, TItemScreenInfo> _rows;
};
