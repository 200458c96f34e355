#include "editor/ItemScreenRules.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "common/TextConvert.h"

#include <string>

namespace {

// A list cell: a text of comma-separated numbers (each piece that reads as 0 skipped, the flag set even for
// an empty text) or one non-negative integer (the flag set unless it is 0). A list longer than its field
// keeps the entries that fit.
template <int N>
int readList(const CConfigRow& row, const char* column, int (&slots)[N], int rowId, const char* source)
{
    int count = 0;
    bool overflow = false;
    if (row.hasText(column)) {
        const std::string text = row.getString(column);
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t comma = text.find(',', start);
            if (comma == std::string::npos)
                comma = text.size();
            const int value = textToInt(text.substr(start, comma - start).c_str());
            if (value != 0) {
                if (count < N)
                    slots[count++] = value;
                else
                    overflow = true;
            }
            start = comma + 1;
        }
        if (overflow)
            debugLog("%s: row %d: %s holds more than %d entries; the first %d are kept", source, rowId, column, N, N);
        return 1;
    }
    if (row.hasInt(column)) {
        const int value = row.getInt(column);
        if (value > 0) {
            slots[0] = value;
            return 1;
        }
    }
    return 0;
}

void fillRows(const CConfigTable& table, const char* source, std::map<int, TItemScreenInfo>& rows)
{
    rows.clear();
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        TItemScreenInfo info;
        info.id = row.getInt("ID");
        info.attrMax = row.getInt("ATTR_MAX");
        info.effectValueMax = row.getInt("EFFECT_VALUE");
        info.hasAttrs = readList(row, "ATTR", info.attrs, info.id, source);
        info.hasSkills = readList(row, "SKILL", info.skills, info.id, source);
        readList(row, "EFFECT", info.effects, info.id, source);
        const bool noEffects = row.hasInt("EFFECT") && row.getInt("EFFECT") == 0;
        info.effectCount = noEffects ? 0 : row.getInt("EFFECT_NUM");
        rows.emplace(info.id, info); // a later row of the same id is dropped
    }
}

} // namespace

void CItemScreenTable::load()
{
    fillRows(CConfigTable::load(kPath), kPath, _rows);
}

bool CItemScreenTable::loadFromText(std::string_view text, const char* source)
{
    CConfigTable table;
    if (!table.parse(text)) {
        debugLog("%s: %s", source, table.error().c_str());
        _rows.clear();
        return false;
    }
    fillRows(table, source, _rows);
    return true;
}

const TItemScreenInfo* CItemScreenTable::findRow(int id) const
{
    auto found = _rows.find(id);
    return found != _rows.end() ? &found->second : nullptr;
}
