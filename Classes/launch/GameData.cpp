/*
 * Loads the campaign's start-up tables and checks the ones whose gaps would otherwise surface
 * during play. The loaders here read the whole text, pass it to a parser or checker that reports
 * failure to its caller, and turn that failure into a fatal load error; the readers that take a
 * text can therefore be used without stopping the program. Results land in shared managers, the
 * settings object and one static icon list. initGameData fixes the order, which later steps depend
 * on.
 */
#include "launch/GameData.h"

#include "world/CitySpecialAttribute.h"
#include "common/BgMusicConfigManager.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "game/OfficerRatio.h"
#include "game/WorkAwards.h"
#include "general/AbilityStepTable.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CGameItemManager.h"
#include "general/CGeneralManager.h"
#include "general/CItemManager.h"
#include "general/CSpecialAttributeManager.h"
#include "general/CSpecialSkillManager.h"
#include "general/GeneralTableReader.h"
#include "general/CPortraitManager.h"
#include "general/LargePortrait.h"
#include "common/ElementColumns.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "launch/BattleSetup.h"
#include "launch/PortraitIconPools.h"
#include "map/formulacalc1/FormulaTables.h"
#include "story/CAchievementManager.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "system/SetInfo.h"
#include "vm/CNoviceGuidanceVMManager.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/CityTable.h"
#include "world/InitMapPolygon.h"
#include "world/TechnologyTable.h"

#include "base/CCConsole.h"

#include <set>
#include <sstream>

namespace {

constexpr const char* kItemIconPath = "config/utility/itemiconconfig.txt";
constexpr const char* kPortraitInfoPath = "config/world/generalportraitinfo.txt";
constexpr int kLastBaseCity = 107;
constexpr int kAreaCount = 7;
constexpr int kLoanKinds = 10;

// Splits at commas and converts each piece with atoi. Blank pieces are dropped and a null text
// gives an empty list, so "1,,3" becomes 1 and 3; a piece that does not start with a number counts
// as 0.
std::vector<int> numbersOf(const char* text)
{
    std::vector<int> out;
    std::stringstream in(text ? text : "");
    std::string piece;
    while (std::getline(in, piece, ','))
        if (piece.find_first_not_of(" \t") != std::string::npos)
            out.push_back(std::atoi(piece.c_str()));
    return out;
}

// The table text of a shipped file; a missing or empty one stops the program.
std::string shippedText(const char* path)
{
    std::string text = readResourceText(path);
    fatalFileError(text.empty(), path, "the file is missing or empty");
    return text;
}

void stopOnBadTable(const char* path, const std::string& reason)
{
    if (reason.empty())
        return;
    // The reason is logged first because fatalLoadError is given only the path.
    cocos2d::log("%s: %s", path, reason.c_str());
    fatalLoadError(true, 0, path);
}

// The battle formulas read special-skill, restraint and equipment-skill rows by number; a gap is told now
// rather than found in the middle of a fight.
void reportBattleFormulaGaps()
{
    // The tables are only pointed to, so the three managers must already hold their rows, army
    // restraint included, when this runs.
    TBattleFormulaTables tables;
    tables.specialSkills = CSpecialSkillManager::getInstance();
    tables.armyTypes = CArmyTypeManager::getInstance();
    tables.equipment = CGameItemManager::getInstance();
    ReportBattleFormulaTableGaps(tables);
}

} // namespace

// Walks the rows with the next expected base id in hand and returns at the first breach. Ids 1, 2,
// 4 give "row 2 holds city 4 where city 3 belongs", as rows count from 0. A repeated id fails the
// same way, because the expected id has already moved on.
std::string checkCityTable(const CConfigTable& table)
{
    int nextBase = 1;
    for (int r = 0; r < table.rowCount(); ++r) {
        const CConfigRow row = table.row(r);
        const int id = row.getInt("ID");
        // Extra cities are skipped before the other tests, so their area and loan kinds are not
        // checked, and they may stand between base cities.
        if (id > kLastBaseCity)
            continue;
        if (id != nextBase)
            return "row " + std::to_string(r) + " holds city " + std::to_string(id) + " where city " +
                   std::to_string(nextBase) + " belongs";
        ++nextBase;
        const int area = row.getInt("Area");
        if (area < 0 || area >= kAreaCount)
            return "city " + std::to_string(id) + " lies in area " + std::to_string(area) + " outside 0..6";
        for (int kind : numbersOf(row.getText("LoanNpc")))
            if (kind < 0 || kind >= kLoanKinds)
                return "city " + std::to_string(id) + " offers loan kind " + std::to_string(kind) + " outside 0..9";
    }
    // A full table leaves nextBase at 108. A table that stops early, or has no rows, gets here
    // with a lower number, which is the first city absent.
    if (nextBase <= kLastBaseCity)
        return "the base cities end before city " + std::to_string(nextBase);
    return {};
}

void loadCityTable()
{
    const std::string text = shippedText(kCityTablePath);
    CConfigTable table;
    // This table serves the check alone; parseCityTable gets the raw text afterwards, so it runs
    // only on rows that passed.
    fatalFileError(!table.parse(text), kCityTablePath, table.error());
    stopOnBadTable(kCityTablePath, checkCityTable(table));
    parseCityTable(text);
}

void loadCityDimensionsTable()
{
    const std::string text = shippedText(kCityLevelTablePath);
    fatalFileError(!parseCityLevels(text), kCityLevelTablePath, [&] { return tableTextProblem(text); });
}

// One list lives for the whole run and is handed out by reference. Appending can move its storage,
// so don't hold iterators or element pointers across a load.
std::vector<int>& itemIconList()
{
    static std::vector<int> icons;
    return icons;
}

// Broken text returns before anything is added, leaving the list as it was. Rows of Type 0, 2, 1
// with icons 11, 12, 13 append 11 and 13. Duplicates are kept, so reading the same text twice
// lists its icons twice.
bool appendItemIcons(std::string_view text)
{
    CConfigTable table;
    if (parseRowTable(text, table) == TableShape::kBroken)
        return false;
    for (int r = 0; r < table.rowCount(); ++r) {
        const int type = table.row(r).getInt("Type");
        if (type == 0 || type == 1)
            itemIconList().push_back(table.row(r).getInt("Icon"));
    }
    return true;
}

void loadItemIconList()
{
    const std::string text = shippedText(kItemIconPath);
    fatalFileError(!appendItemIcons(text), kItemIconPath, [&] { return tableTextProblem(text); });
}

// Fills two maps under the same general id: the upgrade data, rebuilt on each call, and the
// player's chosen variant, which is only added to. An id already in the chosen map keeps its
// variant when the table is read again.
bool readPortraitInfoTable(std::string_view text)
{
    std::map<int, TPortraitUpgrade>& upgrades = CGeneralManager::getInstance()->getPortraitUpgradeMap();
    std::map<int, int>& chosen = theSetInfo().dlcPortraitIndexMap;
    // Clearing comes before parsing, so a broken text leaves no upgrades behind.
    upgrades.clear();
    CConfigTable table;
    if (parseRowTable(text, table) == TableShape::kBroken)
        return false;
    for (int r = 0; r < table.rowCount(); ++r) {
        TPortraitUpgrade upgrade;
        largeportrait::readUpgradeRow(table.row(r), upgrade);
        const int id = table.row(r).getInt("ID");
        upgrades.emplace(id, upgrade); // the first row of an id wins
        chosen.emplace(id, 0);         // the first variant until the player picks another
    }
    return true;
}

void loadPortraitInfoTable()
{
    const std::string text = shippedText(kPortraitInfoPath);
    fatalFileError(!readPortraitInfoTable(text), kPortraitInfoPath, [&] { return tableTextProblem(text); });
    // The player's stored choices replace the first variants just entered.
    CSetSystemUI::readConfig();
}

// Keep the order when adding a step: a table must follow the managers it fills or reads.
void initGameData()
{
    CCampManager::getInstance();
    CGeneralManager::getInstance();
    CGameItemManager::getInstance();
    loadBattlefieldMapTable();
    CLanguageManager::getInstance();
    COfficeRatioTable::getInstance()->load();
    CAbilityStepTable::instance();
    loadCityDimensionsTable();
    COfficialManager::getInstance();
    CAffairExpTable::getInstance()->load();
    CIllustrationManager::getInstance();
    CStoryManager::getInstance();
    loadTechnologyTable();
    // Every new city names its army slots after the army types, so they come first.
    CArmyTypeManager::getInstance();
    CSpecialAttributeManager::getInstance();
    CSpecialSkillManager::getInstance();
    CBattleSkillTable::getInstance();
    getCitySpecialAttributeTable();
    loadCityTable();
    CItemManager::getInstance();
    // The search table goes into the item manager created near the top.
    CGameItemManager::getInstance()->loadSearchTable();
    CCityManager::getInstance()->loadWorldPaths();
    InitMapPolygon::getInstance()->readConfig();
    CBgMusicConfigManager::getInstance()->readConfig();
    CMissionManager::getInstance()->loadTaskList();
    CNpcTaskManager::getInstance();
    CNpcInfoManager::getInstance();
    // The element table names the columns: the lists' headings, and the ability and skill names the reports
    // of the works away from home use.
    loadElementColumnTable();
    // The achievements' table and the collection screen's catalogue come before the achievement file.
    CAchievementManager* achievements = CAchievementManager::getInstance();
    // The player's achievement file is read last of these three, onto the table and catalogue.
    achievements->loadTable();
    achievements->loadGeneralCatalogue();
    achievements->readFile(CAchievementManager::kFileName);
    CNoviceGuidanceVMManager::getInstance()->start();
    loadPortraitIconPools();
    // The portraits of every screen (the desk's and the big map's satrap, the lists' heads) come from here.
    CPortraitManager::recreate();
    // Restraint rows are loaded separately from the army types and must be in place before the gap
    // report below reads them.
    CArmyTypeManager::getInstance()->loadArmyRestraint();
    reportBattleFormulaGaps();
    loadPortraitInfoTable();
}
