#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class CConfigTable;

// One special attribute of a general: its texts, picture class, ability, prestige and notoriety bonuses and
// the conditions under which it counts.
struct TGeneralSpecialAttribute {
    int32_t ID = 0;
    int32_t NAME = 0; // text ids: NAME, DEPICT, EffectDesc, ConditionDesc
    int32_t Class = 0; // picture "res/icons/gsa/%d.png" and class name text Class + 38450
    int32_t DEPICT = 0;
    int32_t EffectDesc = 0;
    int32_t ConditionDesc = 0;
    int32_t FUNCTION = 0;
    int32_t ABILITYNAME0 = 0;
    int32_t ABILITYVALUE0 = 0;
    int32_t ABILITYNAME1 = 0;
    int32_t ABILITYVALUE1 = 0;
    int32_t PRESTIGE = 0;
    int32_t Notoriety = 0;
    int32_t TECHCONDITION = 0;
    int32_t EXPCONDITION = 0;  // active only from this exp on
    int32_t YERACONDITION = 0; // active only from this year on
    int32_t ITEMCONDITION = 0; // active only while that item is absent or his own
};

// The special-attribute table of "config/general/generalspecialattributes.txt", indexed by id 1..382.
class CSpecialAttributeManager {
public:
    static constexpr const char* kPath = "config/general/generalspecialattributes.txt";
    static constexpr int kMaxId = 382;

    // Loaded on first use; a file that is not JSON ends the program with the load error.
    static CSpecialAttributeManager* getInstance();

    CSpecialAttributeManager() = default;
    virtual ~CSpecialAttributeManager() = default;

    // Fills the records from a table text; false (table all zero) when the text is not JSON. Rows whose ID
    // lies outside 1..382 are skipped with a log line; of two rows with one ID the later wins.
    bool loadFromText(std::string_view text);
    // The record of id 1..382; null for any other id.
    const TGeneralSpecialAttribute* getAttribute(int id) const;

private:
    void fill(const CConfigTable& table);

    std::array<TGeneralSpecialAttribute, kMaxId + 1> m_records{};
};
