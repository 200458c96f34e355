/*
 * Fills one shared battle set-up from JSON texts or from a row of the battlefield map table. The
 * set-up readers pass through readSetupObject, which empties the army lists, parses the text and
 * gives the named object to a callback. Members absent from that object keep the set-up's current
 * value, so values of an earlier load can remain. The table is a second shared store and has to be
 * read before selectBattlefieldMap can copy a row from it.
 */
#include "launch/BattleSetup.h"

#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/TextConvert.h"

#include "base/CCConsole.h"

#include <rapidjson/document.h>

#include <sstream>
#include <utility>

namespace {

constexpr int kArmyCells = 6;
constexpr int kArmyFields = 7;

// A member of the wrong type counts as missing: "12" in quotes or 12.5 gives the fallback, not 12.
int intMember(const rapidjson::Value& object, const char* name, int fallback)
{
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : fallback;
}

std::string textMember(const rapidjson::Value& object, const char* name, const std::string& fallback)
{
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsString()
               ? std::string(it->value.GetString(), it->value.GetStringLength())
               : fallback;
}

// A cell of up to seven numbers; false for an empty cell.
bool armyOfCell(const std::string& cell, battleArmy& army)
{
    // The order of these pointers is the order of numbers in a cell: "7,101,0,2" sets id 7,
    // general1 101, general2 0 and armyType 2, while number, weaponType and boatType keep their
    // defaults.
    std::int32_t* fields[kArmyFields] = {&army.id,     &army.general1,   &army.general2, &army.armyType,
                                         &army.number, &army.weaponType, &army.boatType};
    std::stringstream in(cell);
    std::string piece;
    int n = 0;
    // An empty cell yields no piece, so n stays 0. The bound is tested before reading, and numbers
    // after the seventh are ignored.
    while (n < kArmyFields && std::getline(in, piece, ','))
        *fields[n++] = textToInt(piece.c_str());
    return n > 0;
}

// The map and music members of a row or a set-up file; a member that is missing keeps its value.
void readMapInfo(const rapidjson::Value& object, TBattleMapInfo& info)
{
    info.battleMapNameId = intMember(object, "battleMapNameId", info.battleMapNameId);
    info.battleMapFile = textMember(object, "battleMapFile", info.battleMapFile);
    info.mainSceneMusic = textMember(object, "mainSceneMusic", info.mainSceneMusic);
    info.soloMusic = textMember(object, "soloMusic", info.soloMusic);
    info.leafCardMusic = textMember(object, "leafCardMusic", info.leafCardMusic);
    info.battleMusic = textMember(object, "battleMusic", info.battleMusic);
    info.battleConfigMusic = textMember(object, "battleConfigMusic", info.battleConfigMusic);
}

void readBattleValues(const rapidjson::Value& object, TBattleSetup& setup)
{
    readMapInfo(object, setup);
    ReadArmyList(object, "battleArmyInfoA", setup.sideA);
    ReadArmyList(object, "battleArmyInfoB", setup.sideB);
}

// Parses text and hands the named object to read; false when there is none.
template <class Read> bool readSetupObject(std::string_view text, const char* objectName, Read read)
{
    // Emptied before parsing, so a failed read leaves no armies of the previous battle behind.
    battleSetup().clearArmies();
    rapidjson::Document document;
    // The length is passed along because a string_view need not end in a zero character.
    document.Parse(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject())
        return false;
    auto it = std::as_const(document).FindMember(objectName);
    if (it == std::as_const(document).MemberEnd() || !it->value.IsObject())
        return false;
    read(it->value, battleSetup());
    return true;
}

bool readBattleFile(std::string_view text, const char* objectName)
{
    return readSetupObject(text, objectName, [](const rapidjson::Value& object, TBattleSetup& setup) {
        setup.battleType = intMember(object, "battleType", setup.battleType);
        readBattleValues(object, setup);
    });
}

// Starts from a fresh row, so a missing member becomes 0 or empty instead of taking over the
// previous row's value.
battlefieldMapRow mapRowOf(const rapidjson::Value& object)
{
    battlefieldMapRow row;
    row.ID = intMember(object, "ID", 0);
    row.battleType = intMember(object, "battleType", 0);
    readMapInfo(object, row);
    for (int cell = 0; cell < kArmyCells; ++cell) {
        battleArmy army;
        // Cells without an army leave no gap: with armyinfo0 and armyinfo3 filled, they become
        // armies[0] and armies[1].
        if (armyOfCell(textMember(object, ("armyinfo" + std::to_string(cell)).c_str(), ""), army))
            row.armies.push_back(army);
    }
    return row;
}

} // namespace

void TBattleSetup::clearArmies()
{
    sideA.clear();
    sideB.clear();
    reliefA.clear();
    reliefB.clear();
}

// Created on the first call and then shared by all callers, so a change made through the reference
// is seen everywhere.
TBattleSetup& battleSetup()
{
    static TBattleSetup setup;
    return setup;
}

std::vector<battlefieldMapRow>& battlefieldMapTable()
{
    static std::vector<battlefieldMapRow> table;
    return table;
}

bool readBattlefieldMapTable(std::string_view text)
{
    // References to rows taken before this call are no longer valid after it.
    battlefieldMapTable().clear();
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError())
        return false;
    // Valid JSON of another shape is an empty table, not an error: {} and {"a": 5} both return
    // true with no rows. The rows come from the first member, whatever its name.
    if (!document.IsObject() || document.MemberCount() == 0 || !document.MemberBegin()->value.IsArray())
        return true;
    // Elements that are not objects are dropped, so row numbers count the kept rows: in [{}, 3,
    // {}] the last element is row 1.
    for (const rapidjson::Value& row : document.MemberBegin()->value.GetArray())
        if (row.IsObject())
            battlefieldMapTable().push_back(mapRowOf(row));
    return true;
}

void loadBattlefieldMapTable()
{
    const std::string text = readResourceText(kBattlefieldMapPath);
    // The table is filled while this condition is evaluated; the lambda supplies the description
    // of a problem in the text.
    fatalFileError(text.empty() || !readBattlefieldMapTable(text), kBattlefieldMapPath,
                   [&] { return tableTextProblem(text); });
}

bool readKtqConfig(std::string_view text)
{
    // battleType is not read from this object, so the set-up keeps the one it had.
    return readSetupObject(text, "ktqInfo", [](const rapidjson::Value& object, TBattleSetup& setup) {
        setup.storyName = textMember(object, "storyName", setup.storyName);
        setup.playerCampId = intMember(object, "playerCampId", setup.playerCampId);
        setup.soloA = intMember(object, "soloA", setup.soloA);
        setup.soloB = intMember(object, "soloB", setup.soloB);
        setup.leafCardA = intMember(object, "leafCardA", setup.leafCardA);
        setup.leafCardB = intMember(object, "leafCardB", setup.leafCardB);
        readBattleValues(object, setup);
        ReadArmyList(object, "battleReliefArmyInfoA", setup.reliefA);
        ReadArmyList(object, "battleReliefArmyInfoB", setup.reliefB);
    });
}

bool readAnniversaryBattle(std::string_view text)
{
    return readBattleFile(text, "AnniversaryInfo");
}

bool readCustomBattle(std::string_view text)
{
    return readBattleFile(text, "customInfo");
}

// An unusable text gives false here and in the two loaders below, whereas the map table's loader
// ends the program.
bool loadKtqConfig()
{
    return readKtqConfig(readResourceText(kKtqConfigPath));
}

bool loadAnniversaryBattle()
{
    return readAnniversaryBattle(readResourceText(kAnniversaryPath));
}

bool loadCustomBattle()
{
    return readCustomBattle(readResourceText(kCustomBattlePath));
}

bool selectBattlefieldMap(int row)
{
    const std::vector<battlefieldMapRow>& table = battlefieldMapTable();
    // Checked before anything is cleared, which is what keeps the set-up unchanged for a bad row.
    if (row < 0 || row >= static_cast<int>(table.size())) {
        cocos2d::log("battle set-up: battlefield row %d is outside the table of %zu rows", row, table.size());
        return false;
    }
    const battlefieldMapRow& chosen = table[static_cast<std::size_t>(row)];
    TBattleSetup& setup = battleSetup();
    setup.clearArmies();
    // Copies the shared base part alone: the row's ID is not carried over, and the story name,
    // player camp, duel and card values stay as they were.
    static_cast<TBattleMapInfo&>(setup) = chosen;
    // Side A and both relief lists stay empty after the clearing above.
    setup.sideB = chosen.armies;
    return true;
}
