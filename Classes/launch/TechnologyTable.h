#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// One technology of "config/world/technology.txt" (the columns read so far).
struct TTechnology {
    int32_t ID = 0;
    int32_t Name = 0; // text id
    int32_t Day = 0;
    int32_t Money = 0;
    int32_t Parent0 = 0; // technologies researched first
    int32_t Parent1 = 0;
    int32_t NoOpen = 0;
    int32_t PlusType = 0;
    float PlusValue = 0;
};

// The technology table, read at start-up; ids 1..81.
class CTechnologyTable {
public:
    static constexpr const char* kPath = "config/world/technology.txt";
    static constexpr int kMaxId = 81;

    static CTechnologyTable* getInstance();

    // The technology of that id, or null.
    const TTechnology* find(int id) const;
    void setRows(std::vector<TTechnology> rows) { m_rows = std::move(rows); }

private:
    std::vector<TTechnology> m_rows;
};

// Reads kPath into the table (a file that is not JSON ends the program with the load error).
void loadTechnologyTable();
