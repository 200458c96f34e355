/*
 * Loads the technology rows from the config table into one shared list and finds them by id; find
 * returns null until loadTechnologyTable has run.
 */
#include "launch/TechnologyTable.h"

#include "common/ConfigTable.h"
#include "common/RowColumns.h"

namespace {

constexpr IntColumn<TTechnology> kColumns[] = {
    {"ID", &TTechnology::ID},
    {"Name", &TTechnology::Name},
    {"Day", &TTechnology::Day},
    {"Money", &TTechnology::Money},
    {"Parent0", &TTechnology::Parent0},
    {"Parent1", &TTechnology::Parent1},
    {"NoOpen", &TTechnology::NoOpen},
    {"PlusType", &TTechnology::PlusType},
};

} // namespace

CTechnologyTable* CTechnologyTable::getInstance()
{
    static CTechnologyTable table;
    return &table;
}

const TTechnology* CTechnologyTable::find(int id) const
{
    // Returned pointers go into m_rows, so they hold only until the next setRows; on a repeated id
    // the first row wins.
    for (const TTechnology& row : m_rows)
        if (row.ID == id)
            return &row;
    return nullptr;
}

void loadTechnologyTable()
{
    CConfigTable table = CConfigTable::load(CTechnologyTable::kPath);
    std::vector<TTechnology> rows;
    for (int i = 0; i < table.rowCount(); ++i) {
        TTechnology row;
        readIntColumns(table.row(i), row, kColumns);
        // Read apart because kColumns covers only the integer fields.
        row.PlusValue = table.row(i).getFloat("PlusValue");
        rows.push_back(row);
    }
    CTechnologyTable::getInstance()->setRows(std::move(rows));
}
