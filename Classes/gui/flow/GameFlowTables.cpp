/*
 * Turns the two JSON tables of the endings and the opening stories into entry lists. Both readers
 * clear the output, parse the whole text, then check each row's keys and types before reading
 * values, so one bad row costs only itself. Rows for another ending or stage are dropped.
 */
#include "gui/flow/GameFlowTables.h"

#include "common/ConfigTable.h"
#include "common/FormatText.h"

namespace {

bool hasInts(const CConfigRow& row, std::initializer_list<const char*> columns)
{
    for (const char* column : columns)
        if (!row.hasInt(column))
            return false;
    return true;
}

} // namespace

bool readVictoryRows(std::string_view text, int finalType, std::vector<GameVictoryEntry>& out)
{
    out.clear();
    CConfigTable table;
    if (!table.parse(text))
        return false;
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        // The types are checked before any getInt, so a row with a text in LgId, for example, is
        // left out instead of yielding a made-up number.
        if (!hasInts(row, {"GameFinalType", "Type", "IllustrationId", "FormastrId", "LgId"}))
            continue;
        if (row.getInt("GameFinalType") != finalType)
            continue;
        GameVictoryEntry entry;
        entry.finalType = finalType;
        entry.type = row.getInt("Type");
        entry.illustrationId = row.getInt("IllustrationId");
        entry.textId = row.getInt("LgId");
        entry.namePattern = row.getInt("FormastrId");
        // The entry's text member is still empty at this point; only the ids needed to make it are
        // filled in.
        out.push_back(std::move(entry));
    }
    return true;
}

bool readGameStartRows(std::string_view text, const std::string& stageGuid, std::vector<GameStartEntry>& out)
{
    out.clear();
    CConfigTable table;
    if (!table.parse(text))
        return false;
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        if (!row.hasText("StoryGUID") || !row.hasText("ImageStr") || !hasInts(row, {"TextStr", "Time"}))
            continue;
        if (row.getString("StoryGUID") != stageGuid)
            continue;
        GameStartEntry entry;
        entry.seconds = static_cast<float>(row.getInt("Time"));
        char path[512];
        // The buffer is reused for each row, but picture is a string and keeps its own copy.
        entry.picture = formatText(path, sizeof path, "res/illustration/%s.jpg", row.getText("ImageStr"));
        entry.textId = row.getInt("TextStr");
        out.push_back(std::move(entry));
    }
    return true;
}
