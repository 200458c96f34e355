#pragma once

#include <string_view>
#include <vector>

class CGeneral;

// One row of the work award table; row n serves work type n.
struct AffairExpRow {
    int TaskID = 0;
    int Attribute0 = -1; // trained ability 0..29, negative for none
    float Attribute0Ratio = 0;
    int Attribute1 = -1;
    float Attribute1Ratio = 0;
    float Exploit = 0;  // experience per unit of the award factor
    float Prestige = 0; // prestige per unit of the award factor
};

// The work award table, loaded once at start-up and read-only afterwards.
class CAffairExpTable {
public:
    static constexpr const char* kPath = "config/general/affairexp.txt";

    static CAffairExpTable* getInstance();

    // Reads kPath (a missing or broken file ends the program with the load error).
    void load();
    // Replaces the rows from a table text; false (and an empty table) when the text is not JSON.
    bool loadFromText(std::string_view text);
    void setRows(std::vector<AffairExpRow> rows) { m_rows = std::move(rows); }
    // The row of a work type, or null when the table holds none for it.
    const AffairExpRow* find(unsigned int workType) const;

private:
    std::vector<AffairExpRow> m_rows;
};

// The standard award of a work: the row's ability experience, and exploit and prestige scaled by factor (queued
// on the general's city for the development works away from the player's capital).
void awardAffairExp(unsigned int workType, CGeneral* general, float factor);
// The research award: the two abilities of the technology, scaled by factor, all paid at once.
void awardAffairExpWithAbilities(unsigned int workType, CGeneral* general, int ability0, int ability1, float factor);
// Spreads 10,000 ability experience over five abilities of a random group; fills trained with them.
void distributeAbilityExp(CGeneral* general, std::vector<int>& trained);
// The random amounts of the idle officers' happenings.
int presentAmountByAbility(int abilityIndex, const CGeneral* general);
int presentAmountScaled(int a, int b);
