/*
 * Keeps the city records and answers questions about them: where a city lies, how far two are
 * apart, which belong together. Ids up to 107 sit in a base table at the position of their id,
 * higher ids in a second list with an index by id; findCity joins the two. A walk over m_cities
 * therefore misses the extra cities, while a walk over the ids through findCity reaches them.
 * Cities must be added before rebuildAreaLists runs, as the area lists are filled from the base
 * table and hold plain pointers into it.
 */
#include "world/CCityManager.h"
#include "world/WorldRoutes.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/Geometry.h"
#include "common/LanguageManager.h"
#include "general/CItemCityTable.h"
#include "world/CampaignInPlay.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CWorldRoad.h"
#include "world/InitMapPolygon.h"

#include <algorithm>
#include <cstdlib>

namespace {

// 131 places a side, so the ids 0..130 index the distance table directly, without an offset.
constexpr int kTableSide = CCityManager::kMaxCityId + 1;
constexpr int kKeyCityIds[] = {7, 14, 19, 22, 29, 41, 48};
constexpr int kSpecialCityAppearedText = 72063;

bool isKeyCity(int id)
{
    return std::find(std::begin(kKeyCityIds), std::end(kKeyCityIds), id) != std::end(kKeyCityIds);
}

} // namespace

// The item tables keep one list for each city id.
static_assert(CItemCityTable::kCityListCount == CCityManager::kMaxCityId + 1);

// Every pair starts without a road; parseWorldPaths later fills in the pairs that have one.
CCityManager::CCityManager() : m_distances(kTableSide * kTableSide, kNoRoute)
{
    // An id of -1 lies outside the distance table, so getDistanceById answers kNoRoute for the
    // null city instead of reading a wrong cell.
    m_nullCity.id = -1;
    m_cities.emplace_back(); // position 0 holds no city
}

bool CCityManager::addCity(std::unique_ptr<CCity> city)
{
    // A null pointer is read as id 0, which the range test below refuses, so it needs no test of
    // its own.
    const int id = city ? city->id : 0;
    // findCity looks into both stores, so a repeated id is caught whether it belongs to a base or
    // an extra city.
    if (id < 1 || id > kMaxCityId || findCity(id)) {
        cocos2d::log("city table: city id %d is outside 1..%d or given twice; the row is skipped", id, kMaxCityId);
        return false;
    }
    CCity::noteCitiesChanged();
    if (id > kLastBaseCityId) {
        // The plain pointer is taken before the move empties city. It stays good when
        // m_extraCities grows, because the vector moves only the owning pointers and not the
        // records.
        m_extraById[static_cast<std::size_t>(id)] = city.get();
        m_extraCities.push_back(std::move(city));
        return true;
    }
    // Ids may come in any order. With id 3 first and id 10 next, the table grows from 1 to 4 and
    // then to 11 places, and positions 4..9 hold null until their city comes. Walks over the table
    // must therefore test for null.
    if (static_cast<int>(m_cities.size()) <= id)
        m_cities.resize(id + 1);
    m_cities[id] = std::move(city);
    return true;
}

// The id index and the area lists point into the records freed here, so they are emptied in the
// same call. The empty position 0 is put back to keep position equal to id for the next load.
void CCityManager::removeAllCities()
{
    CCity::noteCitiesChanged();
    m_cities.clear();
    m_cities.emplace_back();
    m_extraCities.clear();
    m_extraById.fill(nullptr);
    for (auto& list : m_areaCities)
        list.clear();
}

// The records are reset in place and not replaced, so pointers to them stay valid.
void CCityManager::resetAllCities()
{
    for (auto& city : m_cities)
        if (city)
            city->reset();
    for (auto& city : m_extraCities)
        if (city)
            city->reset();
}

// Two passes: every city's list is empty before the first one is rebuilt. Going by id takes in the
// extra cities too.
void CCityManager::rebuildSeatLists()
{
    for (int id = 0; id <= kMaxCityId; ++id)
        if (CCity* city = findCity(id))
            city->clearSeats();
    for (int id = 0; id <= kMaxCityId; ++id)
        if (CCity* city = findCity(id))
            city->rebuildSeats();
}

void CCityManager::rebuildAreaLists()
{
    // Without this a second call would list each city twice. The walk below goes by position, so
    // every area's cities end up in rising id order.
    for (auto& list : m_areaCities)
        list.clear();
    for (auto& city : m_cities)
        if (city && city->Area >= 0 && city->Area < kAreaCount)
            m_areaCities[city->Area].push_back(city.get());
}

const std::vector<CCity*>& CCityManager::getAreaCities(int area) const
{
    // The result is a reference, so the empty list for an unknown area has to outlive the call.
    static const std::vector<CCity*> none;
    return area >= 0 && area < kAreaCount ? m_areaCities[area] : none;
}

void CCityManager::loadWorldPaths()
{
    const std::string text = readResourceText(kWorldPathsPath);
    fatalFileError(!parseWorldPaths(text), kWorldPathsPath, [&] { return tableTextProblem(text); });
}

bool CCityManager::parseWorldPaths(std::string_view json)
{
    // Cleared before the text is read, so no road of an earlier load survives beside the new ones
    // or after a failed parse.
    std::fill(m_distances.begin(), m_distances.end(), kNoRoute);
    CConfigTable table;
    if (!table.parse(json))
        return false;
    for (int r = 0; r < table.rowCount(); ++r) {
        const CConfigRow row = table.row(r);
        const int from = row.getInt("ID");
        const int to = row.getInt("TargetID");
        // A bad row costs only itself; the rows after it are still read.
        if (from < 0 || from > kMaxCityId || to < 0 || to > kMaxCityId) {
            cocos2d::log("world paths: row %d names city %d or %d outside 0..%d; skipped", r, from, to, kMaxCityId);
            continue;
        }
        const int distance = row.getInt("Distance");
        // Both directions are written, which keeps the table symmetric: cities 3 and 5 fill cells
        // 3 * 131 + 5 = 398 and 5 * 131 + 3 = 658. If a pair is given again, in either direction,
        // the later row wins.
        m_distances[from * kTableSide + to] = distance;
        m_distances[to * kTableSide + from] = distance;
    }
    return true;
}

// ---- finding cities

CCity* CCityManager::findCityAt(int x, int y) const
{
    for (const auto& city : m_cities)
        if (city && city->PosX == x && city->PosY == y)
            return city.get();
    return nullptr;
}

CCity* CCityManager::findCityNear(int x, int y) const
{
    for (int n = 0; n < static_cast<int>(m_cities.size()); ++n) {
        const CCity* city = m_cities[n].get();
        // The tolerance holds for each axis by itself, so the match is a square: city 10 at (100,
        // 100) answers to (102, 98), city 60 at the same place would not. The lowest id within
        // reach wins, even if a later city is closer.
        const int tolerance = n <= 58 ? 2 : 1;
        if (city && std::abs(city->PosX - x) <= tolerance && std::abs(city->PosY - y) <= tolerance)
            return m_cities[n].get();
    }
    return nullptr;
}

CCity* CCityManager::findNearestCity(int x, int y) const
{
    CCity* best = nullptr;
    long long bestDistance = 0;
    // The table is only as long as its highest loaded id, so it may end before 107.
    const int last = std::min(kLastBaseCityId, static_cast<int>(m_cities.size()) - 1);
    for (int n = 1; n <= last; ++n) {
        CCity* city = m_cities[n].get();
        if (!city || !city->isEnabled())
            continue;
        const long long dx = city->PosX - x, dy = city->PosY - y;
        // Squared distances rank the same as real ones and need no root; long long keeps the
        // squares from overflowing an int.
        const long long d = dx * dx + dy * dy;
        // The strict comparison leaves a tie with the lower id.
        if (!best || d < bestDistance) {
            best = city;
            bestDistance = d;
        }
    }
    return best;
}

CCity* CCityManager::findCityAtPoint(float x, float y) const
{
    const InitMapPolygon* outlines = InitMapPolygon::getInstance();
    for (int id = 1; id <= kLastBaseCityId; ++id) {
        const std::vector<float>& polygon = outlines->getPolygon(id);
        // The outline is a flat list of x, y pairs, hence half its size as the number of points.
        // The first outline hit ends the search, and the answer is null if no city of that id is
        // loaded.
        if (!polygon.empty() && pointInPolygon(x, y, polygon.data(), static_cast<int>(polygon.size() / 2)))
            return findCity(id);
    }
    return nullptr;
}

CCity* CCityManager::pickRandomFreeCity() const
{
    std::vector<CCity*> free;
    for (const auto& city : m_cities)
        if (city && city->isEnabled() && !city->getCityOwner() && city->id < 59)
            free.push_back(city.get());
    // The empty list is settled first, so randomBelow is asked only for a real range.
    return free.empty() ? nullptr : free[randomBelow(static_cast<int>(free.size()))];
}

// Appends to what the list already holds. An id with no loaded city adds a null, so callers must
// test the entries.
void CCityManager::collectKeyCities(std::vector<CCity*>& list) const
{
    for (int id : kKeyCityIds)
        list.push_back(findCity(id));
}

void CCityManager::collectOrdinaryCities(std::vector<CCity*>& list) const
{
    // Positions 1..58 at most, fewer if the table is shorter. Empty places are passed on as null
    // here too.
    const int last = std::min(58, static_cast<int>(m_cities.size()) - 1);
    for (int n = 1; n <= last; ++n)
        if (!isKeyCity(n))
            list.push_back(m_cities[n].get());
}

// ---- distances

int CCityManager::getDistanceById(int a, int b) const
{
    if (a < 0 || a > kMaxCityId || b < 0 || b > kMaxCityId)
        return kNoRoute;
    // The diagonal is nothing special: a city's distance to itself is kNoRoute unless the path
    // table has a row for it.
    return m_distances[a * kTableSide + b];
}

int CCityManager::getDistance(const CCity* a, const CCity* b) const
{
    return a && b ? getDistanceById(a->id, b->id) : kNoRoute;
}

// ---- sets of cities

bool CCityManager::areNeighbours(const CCity* a, const CCity* b)
{
    // One side naming the other is enough, so the answer does not depend on the order of the
    // arguments.
    return a && b && (a->isNeighbour(b) || b->isNeighbour(a));
}

bool CCityManager::anyCityHasPestilence() const
{
    return std::any_of(m_cities.begin(), m_cities.end(), [](const auto& c) { return c && c->pestilence != 0; });
}

bool CCityManager::areaHasPlayerCity(int area) const
{
    if (area < 0 || area >= kAreaCount)
        return false;
    // Reads the lists made by rebuildAreaLists, so a change of Area shows only after the next
    // rebuild.
    return std::any_of(m_areaCities[area].begin(), m_areaCities[area].end(),
                       [](const CCity* c) { return c->isPlayerCity(); });
}

bool CCityManager::campOwnsWholeArea(int area, const std::vector<CCity*>& campCities) const
{
    const auto inArea = [area](const CCity* c) { return c && c->Area == area; };
    const long n = std::count_if(m_cities.begin(), m_cities.end(), [&](const auto& c) { return inArea(c.get()); });
    // A camp with fewer cities than the area cannot hold all of it. Past this test the camp's
    // cities inside the area are counted: with 5 in the area and 8 owned, exactly 5 of the 8 must
    // lie there.
    if (static_cast<long>(campCities.size()) < n)
        return false;
    return std::count_if(campCities.begin(), campCities.end(), inArea) == n;
}

const char* CCityManager::getAreaNameByNumber(int n)
{
    return CLanguageManager::getInstance()->getText(2302 + n);
}

const char* CCityManager::getAreaName(const CCity* city, char* buffer, std::size_t size) const
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    const int area = city ? city->Area : 0;
    // The name goes in through "%s", so a percent sign in it is not read as a format. No city
    // counts as area 0; area 3 has text number 2305.
    formatText(buffer, size, "%s", texts->stageName(CLanguageManager::kAreaNames, area, 2302 + area));
    return buffer;
}

const char* CCityManager::getStateName(const CCity* city, char* buffer, std::size_t size) const
{
    CLanguageManager* texts = CLanguageManager::getInstance();
    const int state = city ? city->State : 0;
    formatText(buffer, size, "%s", texts->stageName(CLanguageManager::kStateNames, state, 6207 + state));
    return buffer;
}

// ---- month steps

void CCityManager::startMonthStats()
{
    for (const auto& city : m_cities) {
        if (!city)
            continue;
        // The running month's figures move to the last month's fields before they are zeroed. A
        // second call in the same month would overwrite them with zeros.
        city->mmr = city->mr;
        city->mme = city->me;
        city->mfr = city->fr;
        city->mfe = city->fe;
        city->mr = city->me = city->fr = city->fe = 0;
        city->monthStats.fill(0);
        if (city->isPlayerCity())
            city->intellige = 4000;
    }
}

void CCityManager::updateSpecialCities(int year, int month, int day)
{
    CCampManager* camps = CCampManager::getInstance();
    if (!camps->isDlcEnabled(0))
        return;
    TCampaignInPlay& campaign = campaignInPlay();
    // Both lists tell only what the present call brought up, so they are emptied even on days when
    // nothing can appear.
    campaign.appearedSpecialCities.clear();
    campaign.appearedRandomCities.clear();
    if (campaign.getMonthsElapsed() == 120)
        for (int id = 127; id <= 130; ++id)
            if (CCity* city = findCity(id))
                city->markOccupied();
    // Every third year, counting the starting year as the first: a campaign begun in 190 gets them
    // in 192 and 195, since 192 - 190 + 1 = 3.
    if ((year - campaign.campaignStartYear + 1) % 3 == 0 && month == 7 && day >= 30) {
        for (int id = 108; id <= 114; ++id) {
            CCity* city = findCity(id);
            if (!city || !city->isEmptySpecialCity())
                continue;
            city->markOccupied();
            campaign.appearedSpecialCities.push_back(id);
            char name[256], line[1024];
            city->formatName(name, sizeof name);
            formatText(line, sizeof line, CLanguageManager::getInstance()->getText(kSpecialCityAppearedText), name);
            CReportLog::getInstance()->addReport(city, 3, line, false);
        }
    }
    if (day >= 30) {
        campaign.appearedRandomCities.clear();
        for (int id = 115; id <= 126; ++id) {
            CCity* city = findCity(id);
            // The draw comes last, so cities that cannot appear use up no random number. Each city
            // draws for itself, and several may appear in one call.
            if (city && city->isEmptySpecialCity() && randomChance(0.02f)) {
                city->markOccupied();
                campaign.appearedRandomCities.push_back(id);
            }
        }
    }
    if (month == 1 && day >= 30)
        std::fill(std::begin(camps->yimingzucofon_off), std::end(camps->yimingzucofon_off), 1);
}

void CCityManager::releaseCaptivesOfUnownedCities()
{
    CCampManager* camps = CCampManager::getInstance();
    for (const auto& city : m_cities) {
        if (!city || CCamp::isValid(city->getCityOwner()))
            continue;
        // Released one by one from a copy: each release takes the captive out of the city's list.
        const std::vector<CGeneral*> captives = city->getCaptiveList();
        for (CGeneral* captive : captives)
            camps->releaseGeneral(captive);
        // Drops whatever entries the releases left in the list.
        city->getCaptiveList().clear();
    }
}

// ---- march paths

void CCityManager::findWorldPath(const CCamp* camp, int startX, int startY, const CCity* target,
                                 std::pair<int, int> targetCell, std::vector<std::pair<int, int>>& path) const
{
    worldroutes::searchRoute(camp, startX, startY, target, targetCell, path);
}
