/*
 * Loads the battlefield and battle map tables and estimates how many days a march across the world
 * takes. The battlefields are kept by tile, and a flat grid built from them gives the city of a
 * tile quickly. An estimate asks for a route, looks up the city of each of its tiles and weighs
 * own ground against foreign. Estimates are remembered until the cities, the roads or the tables
 * change, so any refill of m_fields must be followed by indexTileCities, which rebuilds the grid
 * and drops the old answers.
 */
#include "battlefield/CBattleFieldInfoManager.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/FormatText.h"
#include "general/GeneralTableReader.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <algorithm>

namespace {

CBattleFieldInfoManager* g_instance = nullptr;

// Keys must stay unique, so a row is a tile only inside the key's 16-bit row range.
constexpr int kMaxTile = 65535;

TBattleFieldInfo readField(const CConfigRow& row)
{
    TBattleFieldInfo info;
    info.city0 = row.getInt("city0");
    info.city1 = row.getInt("city1");
    info.x = row.getInt("X");
    info.y = row.getInt("Y");
    info.id = row.getInt("ID");
    info.bfMap = row.getInt("BFMap");
    info.cityId = row.getInt("CityID");
    info.weatherArea = row.getInt("WeatherArea");
    return info;
}

// N comes from the array itself, so the number of columns read follows the field's declaration:
// boat[4] reads Boat0 to Boat3.
template <std::size_t N> void readRun(const CConfigRow& row, const char* prefix, int32_t (&values)[N])
{
    char column[32];
    for (std::size_t i = 0; i < N; ++i)
        values[i] = row.getInt(formatText(column, sizeof column, "%s%d", prefix, static_cast<int>(i)));
}

TBattleFieldMapInfo readMap(const CConfigRow& row)
{
    TBattleFieldMapInfo info;
    info.id = row.getInt("ID");
    info.fileName = row.getString("FileName");
    // Longer names are cut to 31 bytes, not rejected.
    if (info.fileName.size() > TBattleFieldMapInfo::kMaxFileName)
        info.fileName.resize(TBattleFieldMapInfo::kMaxFileName);
    readRun(row, "AttPosition", info.attPosition);
    readRun(row, "DefPosition", info.defPosition);
    readRun(row, "Weapon", info.weapon);
    readRun(row, "Boat", info.boat);
    readRun(row, "CityDefLv", info.cityDefLv);
    for (int value : splitIntList(row.getText("SoloMaps")))
        info.soloMaps.push_back(value);
    info.waterBattle = row.getInt("WaterBattle");
    return info;
}

} // namespace

CBattleFieldInfoManager* CBattleFieldInfoManager::getInstance()
{
    if (!g_instance) {
        // The pointer is set before load runs, so a call to getInstance made during loading finds
        // this object and does not start a second one.
        g_instance = new CBattleFieldInfoManager;
        g_instance->load();
    }
    return g_instance;
}

// Pointers from findAt and getMapInfo end here too; the next getInstance loads the tables afresh.
void CBattleFieldInfoManager::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

void CBattleFieldInfoManager::load()
{
    CConfigTable fields;
    m_fields.clear();
    if (loadRowTable(kFieldPath, fields) == TableShape::kObject)
        fillFields(fields);
    // Runs even when the table could not be read, so the grid never describes rows that are gone.
    indexTileCities();
    CConfigTable maps;
    m_maps.clear();
    if (loadRowTable(kMapPath, maps) == TableShape::kObject)
        fillMaps(maps);
}

// The old rows go whatever the text holds. False means broken text only; text of another shape
// than an object gives true and an empty table.
bool CBattleFieldInfoManager::loadFieldsFromText(std::string_view text)
{
    CConfigTable table;
    TableShape shape = parseRowTable(text, table);
    m_fields.clear();
    if (shape == TableShape::kObject)
        fillFields(table);
    indexTileCities();
    return shape != TableShape::kBroken;
}

bool CBattleFieldInfoManager::loadMapsFromText(std::string_view text)
{
    CConfigTable table;
    TableShape shape = parseRowTable(text, table);
    m_maps.clear();
    if (shape == TableShape::kObject)
        fillMaps(table);
    return shape != TableShape::kBroken;
}

void CBattleFieldInfoManager::fillFields(const CConfigTable& table)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        TBattleFieldInfo info = readField(table.row(i));
        if (info.x < 0 || info.y < 0 || info.x > kMaxTile || info.y > kMaxTile) {
            cocos2d::log("battlefields: row %d names the tile (%d, %d) outside the map, skipped", i, info.x, info.y);
            continue;
        }
        // The first row of a tile stays.
        m_fields.emplace(tileKey(info.x, info.y), info);
    }
}

void CBattleFieldInfoManager::fillMaps(const CConfigTable& table)
{
    for (int i = 0; i < table.rowCount(); ++i)
        m_maps.push_back(readMap(table.row(i)));
}

void CBattleFieldInfoManager::indexTileCities()
{
    constexpr int kMaxIndexedSide = 1024;
    // Remembered estimates were counted with the old tile cities, so they go as well.
    m_marchDays.clear();
    m_tileCities.clear();
    m_tileColumns = m_tileRows = 0;
    int columns = 0, rows = 0;
    // The grid reaches to the farthest tile: tiles (3, 0) and (1, 2) give 4 columns and 3 rows, 12
    // cells.
    for (const auto& [key, info] : m_fields) {
        columns = std::max(columns, info.x + 1);
        rows = std::max(rows, info.y + 1);
    }
    // One far-off tile would blow the grid up, so beyond 1024 a side it stays empty and tileCity
    // searches m_fields instead.
    if (columns > kMaxIndexedSide || rows > kMaxIndexedSide)
        return;
    m_tileColumns = columns;
    m_tileRows = rows;
    m_tileCities.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), -1);
    // Stored row by row: with 4 columns, tile (1, 2) lies at 2 x 4 + 1 = 9. Tiles without a row
    // keep -1.
    for (const auto& [key, info] : m_fields)
        m_tileCities[static_cast<std::size_t>(info.y) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(info.x)] = info.cityId;
}

int CBattleFieldInfoManager::tileCity(int column, int row) const
{
    // An empty grid beside filled fields means the tiles reached too far for indexing.
    if (m_tileCities.empty() && !m_fields.empty()) {
        const TBattleFieldInfo* field = findAt(column, row);
        return field ? field->cityId : -1;
    }
    if (column < 0 || row < 0 || column >= m_tileColumns || row >= m_tileRows)
        return -1;
    return m_tileCities[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_tileColumns) +
                        static_cast<std::size_t>(column)];
}

const TBattleFieldInfo* CBattleFieldInfoManager::findAt(int column, int row) const
{
    auto it = m_fields.find(tileKey(column, row));
    return it == m_fields.end() ? nullptr : &it->second;
}

// The index is the row's place in the table, not its ID column.
const TBattleFieldMapInfo* CBattleFieldInfoManager::getMapInfo(int index) const
{
    return index >= 0 && index < mapCount() ? &m_maps[static_cast<std::size_t>(index)] : nullptr;
}

std::size_t CBattleFieldInfoManager::MarchQuestionHash::operator()(const MarchQuestion& q) const
{
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(q.camp) * 0x9E3779B97F4A7C15ull;
    h ^= (reinterpret_cast<std::uintptr_t>(q.target) + (h << 6) + (h >> 2)) * 0xC2B2AE3D27D4EB4Full;
    // Column and row fill one half each of the 64 bits. The cast through uint32_t keeps a negative
    // row from spreading its sign bits over the column.
    h ^= (static_cast<std::uint64_t>(static_cast<std::uint32_t>(q.column)) << 32 |
          static_cast<std::uint32_t>(q.row)) * 0x165667B19E3779F9ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

int CBattleFieldInfoManager::estimateMarchDays(const CCamp* camp, int column, int row, const CCity* target) const
{
    constexpr std::size_t kMaxKeptEstimates = 65536;
    // A camp out of play marches on no road: its estimate is cheap and not kept.
    CWorldRoad* road = CCamp::isValid(camp) ? CWorldRoad::getInstance() : nullptr;
    // Also guards the uses of road below: keep is false whenever road is null.
    const bool keep = road && !road->hasBlockedCells();
    const MarchQuestion question{camp, column, row, target};
    if (keep) {
        // A change of cities or road grid makes every answer doubtful, so all are dropped
        // together; the size limit does the same to bound the memory.
        if (m_marchCities != CCity::citiesStamp() || m_marchGrid != road->generation() ||
            m_marchDays.size() >= kMaxKeptEstimates) {
            m_marchDays.clear();
            m_marchCities = CCity::citiesStamp();
            m_marchGrid = road->generation();
        }
        // Ownership is checked per entry, so when one camp's stamp changes the answers of the
        // other camps stay usable.
        if (const auto known = m_marchDays.find(question);
            known != m_marchDays.end() && known->second.ownedCities == CCity::ownedCitiesStamp(camp))
            return known->second.days;
    }
    // Asked for many candidate targets a month: the route's room is kept from one estimate to the next.
    static std::vector<std::pair<int, int>> route;
    route.clear();
    CCityManager::getInstance()->findWorldPath(camp, column, row, target, {column, row}, route);
    const int days = estimateDaysForRoute(camp, route, target);
    if (keep)
        m_marchDays.insert_or_assign(question, MarchAnswer{days, CCity::ownedCitiesStamp(camp)});
    return days;
}

int CBattleFieldInfoManager::estimateDaysForRoute(const CCamp* camp, const std::vector<std::pair<int, int>>& route,
                                                  const CCity* target) const
{
    int own = 0;
    int foreign = 0;
    const CCityManager* cities = CCityManager::getInstance();
    for (const auto& [column, row] : route) {
        // With a null camp the tile city is not asked for, so the whole route counts as foreign
        // and no null owner can match.
        const int cityId = camp ? tileCity(column, row) : -1;
        const CCity* city = cityId >= 0 ? cities->findCity(cityId) : nullptr;
        if (city && city->getCityOwner() == camp)
            ++own;
        else
            ++foreign;
    }
    // Own tiles count half, rounded down. 5 foreign and 4 own tiles give 5 + 2 - 2 = 5 days to
    // another camp's city and 5 + 2 + 1 = 8 to one's own. An empty route to a foreign target would
    // give -2 and is raised to 0.
    int days = foreign + own / 2 + (target && target->getCityOwner() == camp ? 1 : -2);
    return days < 0 ? 0 : days;
}
