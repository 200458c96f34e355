/*
 * Loads the technologies from their config text and serves them by id or by PlusType.
 * loadTechnologyTable reads the text, parseTechnologyTable builds the full row list, and setRows
 * swaps it in and rebuilds the index by type. That index points into the row vector, so the two
 * must be replaced together. Pointers and spans handed out earlier are invalid after a new
 * setRows.
 */
#include "world/TechnologyTable.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/RowColumns.h"

#include "base/CCConsole.h"

#include <algorithm>
#include <string>

namespace {

// Each integer field except ID is listed here, by its column name in the text. ID comes from the
// row's position and PlusValue is a float, so parseTechnologyTable fills those two itself.
constexpr IntColumn<TTechnology> kColumns[] = {
    {"Class", &TTechnology::Class},
    {"Name", &TTechnology::Name},
    {"Sort", &TTechnology::Sort},
    {"LabName", &TTechnology::LabName},
    {"Parent0", &TTechnology::Parent0},
    {"Parent1", &TTechnology::Parent1},
    {"Day", &TTechnology::Day},
    {"Money", &TTechnology::Money},
    {"ImportantTrait", &TTechnology::ImportantTrait},
    {"GeneralAbility0", &TTechnology::GeneralAbility0},
    {"GeneralAbilityValue0", &TTechnology::GeneralAbilityValue0},
    {"GeneralAbility1", &TTechnology::GeneralAbility1},
    {"GeneralAbilityValue1", &TTechnology::GeneralAbilityValue1},
    {"NoOpen", &TTechnology::NoOpen},
    {"Describe", &TTechnology::Describe},
    {"Describe1", &TTechnology::Describe1},
    {"SelGeneralType", &TTechnology::SelGeneralType},
    {"GeneralSortName", &TTechnology::GeneralSortName},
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
    // The file's row i is technology i + 1: asked many times a month, the row is looked up at its place first.
    if (id >= 1 && id <= static_cast<int>(m_rows.size()) && m_rows[static_cast<std::size_t>(id - 1)].ID == id)
        return &m_rows[static_cast<std::size_t>(id - 1)];
    // Rows given to setRows in another order, or with gaps in their ids, are found by this scan.
    for (const TTechnology& row : m_rows)
        if (row.ID == id)
            return &row;
    return nullptr;
}

void CTechnologyTable::setRows(std::vector<TTechnology> rows)
{
    // The rows must be in place before the index is built, because find searches m_rows and the
    // index keeps the addresses it returns.
    m_rows = std::move(rows);
    m_byPlusType.clear();
    for (int id = 1; id <= kMaxId; ++id)
        if (const TTechnology* row = find(id))
            m_byPlusType.push_back(row);
    // Rows enter by rising id and a stable sort keeps that order among equals, so ids 3 and 9 of
    // one type stay 3, 9.
    std::stable_sort(m_byPlusType.begin(), m_byPlusType.end(),
                     [](const TTechnology* a, const TTechnology* b) { return a->PlusType < b->PlusType; });
}

std::span<const TTechnology* const> CTechnologyTable::withPlusType(int type) const
{
    struct ByType {
        bool operator()(const TTechnology* row, int t) const { return row->PlusType < t; }
        bool operator()(int t, const TTechnology* row) const { return t < row->PlusType; }
    };
    // The binary search relies on the index being sorted by PlusType; a type no row has gives an
    // empty span.
    const auto [first, last] = std::equal_range(m_byPlusType.begin(), m_byPlusType.end(), type, ByType{});
    return {first, last};
}

bool parseTechnologyTable(std::string_view text)
{
    CConfigTable table;
    if (!table.parse(text))
        return false;
    if (table.rowCount() > CTechnologyTable::kMaxId) {
        cocos2d::log("%s: %d technologies, more than %d", CTechnologyTable::kPath, table.rowCount(),
                     CTechnologyTable::kMaxId);
        return false;
    }
    // Rows are gathered in a local list, so the shared table changes only after the checks above
    // have passed.
    std::vector<TTechnology> rows;
    for (int i = 0; i < table.rowCount(); ++i) {
        TTechnology row;
        row.ID = i + 1;
        readIntColumns(table.row(i), row, kColumns);
        row.PlusValue = table.row(i).getFloat("PlusValue");
        rows.push_back(row);
    }
    CTechnologyTable::getInstance()->setRows(std::move(rows));
    return true;
}

void loadTechnologyTable()
{
    const std::string text = readResourceText(CTechnologyTable::kPath);
    // An empty text fails at once without being parsed.
    fatalFileError(text.empty() || !parseTechnologyTable(text), CTechnologyTable::kPath,
                   [&] { return tableTextProblem(text); });
}
