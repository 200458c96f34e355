#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// One technology of "config/world/technology.txt"; row i of the file is technology i + 1.
struct TTechnology {
    // The first columns keep their places: callers fill rows positionally.
    int32_t ID = 0;
    int32_t Name = 0; // text id
    int32_t Day = 0;
    int32_t Money = 0;
    int32_t Parent0 = 0; // technologies researched first
    int32_t Parent1 = 0;
    int32_t NoOpen = 0;
    int32_t PlusType = 0;
    float PlusValue = 0;
    int32_t Class = 0;
    int32_t Sort = 0;
    int32_t LabName = 0;
    int32_t ImportantTrait = 0;
    int32_t GeneralAbility0 = 0;
    int32_t GeneralAbilityValue0 = 0;
    int32_t GeneralAbility1 = 0;
    int32_t GeneralAbilityValue1 = 0;
    int32_t Describe = 0;
    int32_t Describe1 = 0;
    int32_t SelGeneralType = 0;
    int32_t GeneralSortName = 0;
};

// The technology table, read at start-up; ids 1..81.
class CTechnologyTable {
public:
    static constexpr const char* kPath = "config/world/technology.txt";
    static constexpr int kMaxId = 81;

    static CTechnologyTable* getInstance();
    CTechnologyTable() = default;
    // The rows by type point into the table's own rows.
    CTechnologyTable(const CTechnologyTable&) = delete;
    CTechnologyTable& operator=(const CTechnologyTable&) = delete;

    // The technology of that id, or null.
    const TTechnology* find(int id) const;
    // The technologies of ids 1..kMaxId (as find gives them) whose PlusType is the type, by rising id.
    std::span<const TTechnology* const> withPlusType(int type) const;
    void setRows(std::vector<TTechnology> rows);

private:
    std::vector<TTechnology> m_rows;
    // The rows of ids 1..kMaxId by PlusType, then id: a camp sums its researched ones of one type many times a
    // month.
    std::vector<const TTechnology*> m_byPlusType;
};

// Replaces the table from a table text. False (table unchanged) when the text is not JSON or holds more
// technologies than kMaxId.
bool parseTechnologyTable(std::string_view text);
// Reads kPath into the table (a missing file, one that is not JSON or one of more than kMaxId rows ends the
// program with the load error).
void loadTechnologyTable();
