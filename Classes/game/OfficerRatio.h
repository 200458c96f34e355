#pragma once

#include <array>
#include <string_view>
#include <vector>

class CCity;
class CGeneral;

// The office ratio table: row n holds the 40 ratios of an officer whose score is n, in the column order
// Satrap0..9, DS0..9, IM0..9, G0..9. Loaded once at start-up, read-only afterwards.
class COfficeRatioTable {
public:
    static constexpr const char* kPath = "config/utility/civilservantratio.txt";
    static constexpr int kColumns = 40;
    using Row = std::array<float, kColumns>;

    static COfficeRatioTable* getInstance();

    // Reads kPath (a missing or broken file ends the program with the load error).
    void load();
    // Replaces the rows from a table text; false (and an empty table) when the text is not JSON.
    bool loadFromText(std::string_view text);
    void setRows(std::vector<Row> rows) { m_rows = std::move(rows); }
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    // The ratio at (row, column). A score beyond the last row reads the last row, a negative one row 0, so a
    // short table never reads past its end; 0 for an empty table or a column outside 0..39.
    float value(int row, int column) const;

private:
    std::vector<Row> m_rows;
};

// Officer kinds: the city's satrap and the capital's three officers.
enum EOfficerKind { kOfficerSatrap = 0, kOfficerDs = 1, kOfficerIm = 2, kOfficerGov = 3 };

// The score of a general for a field 0..9 (effective values); 0 for a null general or another field.
int officerScore(const CGeneral* general, int field);
// The ratio of the city's responsible officer (see the .cpp for who that is).
float officerRatio(const CCity* city, int officerKind, int field);
// The ratio of a given officer in an office block.
float officerRatioOf(const CGeneral* officer, int officerKind, int field);
// The ratio a work done in the city gets for a field: at a capital the capital officer of that field (im for
// 0 and 1, ds for 2, gov for 3 and 4), elsewhere the satrap.
float workOfficerRatio(const CCity* city, int field);
