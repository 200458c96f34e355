// The camp-wide steps of the settlement: the player's intelligence, the computer camps' item finds, the
// figurehead's upkeep, the leader's promotions by towns held, and the order of the whole settlement.
#include "game/CampSettlement.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "game/CTurnBased.h"
#include "game/CampSelections.h"
#include "game/CityFinances.h"
#include "game/TurnServices.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CItemRewardTables.h"
#include "common/MonthReport.h"
#include "game/RulerQuestions.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <vector>

namespace campsettlement {
namespace {

// Settles one camp's month in the order run() fixes, each step writing straight into the cities,
// the leader and the camp. Later steps build on earlier ones: salaries draw on the quarter's
// income, royal convoys carry what the harvest set aside, and promotion comes last. Intelligence
// is the player's branch, and item finds and equipping are the computer camps'. The intelligence
// step also leaves its newly revealed cities in a shared list that stays until the next spread.
constexpr int kIntelWork = 10;
constexpr int kFullIntel = CCity::kMaxIntelligence;
constexpr int kRevealedIntel = 1000;
constexpr int kLastRevealedId = 67;
constexpr int kAreaKnownText = 8656;
constexpr int kCityRevealedText = 9188;
constexpr int kFigureheadId = 8007;
constexpr int kFigureheadPaidText = 9974;
constexpr int kFigureheadUnpaidText = 9975;
constexpr int kSupremeOffice = 337;
constexpr int kCountryOffice = 335;
constexpr int kSupremeItem = 426;
constexpr int kSupremePrestige = 5000;

struct TownOffice {
    int towns;
    int office;
};
// Both columns must rise from row to row, because promoteLeader walks the table once and skips
// offices at or below the one held. With 13 towns the last row met is {12, 267}, as the next asks
// for 14.
constexpr TownOffice kTownOffices[] = {{1, 27},   {2, 47},   {3, 71},   {4, 93},   {5, 120},  {6, 135},  {7, 162},
                                       {8, 181},  {9, 207},  {10, 233}, {11, 255}, {12, 267}, {14, 297}, {16, 308},
                                       {18, 321}, {20, 334}, {24, 335}, {30, 336}, {40, 337}};

std::string fullName(const CGeneral* g)
{
    char name[128];
    return g->getFullName(name, sizeof name);
}

void report(const CCity* city, int kind, const char* text)
{
    monthReport(city, kind, text);
}

template <class... Args> std::string formatId(int textId, const Args&... args)
{
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), args...);
    return text;
}

// An extra site never counts as the nearest of the player's cities.
bool countsAsNearest(const CCity* city)
{
    // Ids 59 to 108 inclusive are left out; 58 and 109 both count.
    return city->id < 59 || city->id > 108;
}

// Squaring makes closeness count heavily: a nearest distance of 100 weighs 9, a distance of 300
// weighs 1.
float nearestPlayerWeight(const CCity* city, const CCamp* player)
{
    int nearest = CCityManager::kNoRoute;
    for (const CCity* own : player->getCities())
        if (countsAsNearest(own))
            nearest = std::min(nearest, CCityManager::getInstance()->getDistance(city, own));
    // kNoRoute is still here when no counted city was found or none can be reached. Zero has to be
    // caught as well, since the distance is the divisor below.
    if (nearest <= 0 || nearest >= CCityManager::kNoRoute)
        return 0;
    const float w = 300.0f / static_cast<float>(nearest);
    return w * w;
}

// The city asked about is among those tested, so its own intelligence can make the area known.
bool areaKnown(const CCity* city)
{
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
        CCity* other = cities->findCity(id);
        // The area lists leave the extra cities out: one of them being known tells nothing of the area.
        if (other && !other->isSpecialCity() && other->Area == city->Area && other->getIntelLevel() > 0)
            return true;
    }
    return false;
}

// A null general or one without office gives 0, which ranks below every office in the town table.
int officeId(const CGeneral* g)
{
    return g && g->getOfficial() ? g->getOfficial()->ID : 0;
}

int officeLevel(int id)
{
    const COfficial* office = COfficialManager::getInstance()->getOfficial(id);
    return office ? office->Level : 0;
}

// A computer camp's leader who reaches the highest office takes the seal and the figurehead's place.
void takeSupremeOffice(CCamp* camp, CGeneral* leader)
{
    CTurnBased* turn = CTurnBased::getInstance();
    camp->addItemById(kSupremeItem, 1);
    leader->addPrestige(kSupremePrestige);
    if (CGeneral* figurehead = CGeneralManager::getInstance()->getGeneral(kFigureheadId)) {
        if (CCity* seat = figurehead->getCity())
            seat->removeGeneral(figurehead, true);
        // promoteLeader holds back the player's leader while the figurehead has a city, so
        // clearing it here also lifts that bar.
        figurehead->setCity(nullptr);
    }
    const std::string name = fullName(leader);
    report(nullptr, 6, formatId(9976, name).c_str());
    report(nullptr, 6, formatId(9977, name, kSupremePrestige).c_str());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CGeneral* speaker = player ? player->getIm() : nullptr;
    // The flag must drop before the talk opens: the callback raises it again, and in the reverse
    // order a callback that ran at once would be overwritten.
    turn->continueFlag = 0;
    turnservices::screens()->talkText(formatId(9978, name), speaker,
                                      [] { CTurnBased::getInstance()->continueFlag = 1; });
}

} // namespace

std::vector<CCity*>& revealedCities()
{
    // One list shared by all callers. It is handed out by reference, so whoever keeps that
    // reference sees the contents replaced at the next spread; the list does not own the cities.
    static std::vector<CCity*> cities;
    return cities;
}

// Works in two passes over all cities: the first sums the weights of the foreign ones, the second
// shares the points out by each city's part of that sum.
void spreadIntelligence(CCamp* camp)
{
    // Stays 0 without a capital or without an officer on intelligence work there. The search stops
    // at the first such officer, so a second one adds nothing.
    int points = 0;
    if (CCity* capital = camp->getCapital())
        for (const CGeneral* officer : capital->getOfficerList())
            if (officer && officer->getWork()->getType() == kIntelWork) {
                if (const auto* data = officer->getWork()->data<TCityWorkData>())
                    points = data->intellpoint;
                break;
            }
    CCityManager* cities = CCityManager::getInstance();
    // The sum has to be complete before any share is taken. With weights 9 and 1 and 40 points,
    // the two cities get 36 and 4.
    float sum = 0;
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* city = cities->findCity(id); city && city->getCityOwner() != camp)
            sum += nearestPlayerWeight(city, camp);
    std::vector<CCity*>& revealed = revealedCities();
    revealed.clear();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
        CCity* city = cities->findCity(id);
        if (!city)
            continue;
        if (city->getCityOwner() == camp) {
            city->intellige = kFullIntel;
            continue;
        }
        // With no points at work, a foreign city loses 100 this month instead of gaining.
        int c = -100;
        if (points != 0)
            c = sum > 0 ? static_cast<int>(nearestPlayerWeight(city, camp) / sum * static_cast<float>(points)) : 0;
        // A share that rounds down to 0 still moves the city forward by 1.
        const int step = c == 0 ? 1 : c;
        // Tested before the city's own value is raised below, so areaKnown still sees the city as
        // it stood at the start of its turn.
        if (city->Area != 6 && city->intellige + c >= kRevealedIntel && !areaKnown(city)) {
            char area[128];
            report(nullptr, 2, formatId(kAreaKnownText, cities->getAreaName(city, area, sizeof area)).c_str());
        }
        // Reports the crossing, not the state: a city at 950 with a step of 60 is revealed, while
        // one already at 1010 is not reported again.
        if (city->intellige < kRevealedIntel && city->intellige + step > kRevealedIntel &&
            city->id <= kLastRevealedId) {
            revealed.push_back(city);
            report(nullptr, 2, formatId(kCityRevealedText, city->getName()).c_str());
        }
        city->intellige = std::clamp(city->intellige + step, 0, kFullIntel);
    }
}

// The division drops the remainder, so levels 1 to 3 weigh 3, levels 4 to 6 weigh 2, 7 to 9 weigh
// 1, 10 to 12 nothing, and higher ones take weight away from the total.
int pickByLevelWeight(const int* levels, int count)
{
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += 3 - (levels[i] - 1) / 3;
    // High levels weigh below nothing; with no weight left there is nothing to draw.
    if (total <= 0)
        return -1;
    const int r = randomRange(0, total);
    int running = 0;
    // Levels 1, 4 and 7 give running totals of 3, 5 and 6, so a draw of 4 stops at index 1.
    for (int i = 0; i < count; ++i) {
        running += 3 - (levels[i] - 1) / 3;
        if (running >= r)
            return i;
    }
    return -1;
}

CGameItem* findCityItem(CCamp* camp, CCity* city)
{
    std::vector<CGameItem*> found;
    CGameItemManager::getInstance()->collectFreeItems(found, city->id);
    std::vector<CGameItem*> common;
    std::vector<CGameItem*> unique;
    for (CGameItem* item : found) {
        if (!item)
            continue;
        // Ownership is checked for unique items alone; common ones enter the pool as collected.
        if (!item->unique)
            common.push_back(item);
        else if (!item->getOwnerCamp() && !item->getOwner())
            unique.push_back(item);
    }
    const std::vector<CGameItem*>* pool = nullptr;
    // The second roll happens only when the first fails, so the common pool comes up in 0.95 *
    // 0.3, or 28.5% of calls. An empty unique pool ends the search without falling back to the
    // common one.
    if (randomChance(0.05f))
        pool = &unique;
    else if (randomChance(0.3f))
        pool = &common;
    if (!pool || pool->empty())
        return nullptr;
    std::vector<int> levels;
    for (const CGameItem* item : *pool)
        levels.push_back(item->getLevel());
    const int picked = pickByLevelWeight(levels.data(), static_cast<int>(levels.size()));
    if (picked < 0)
        return nullptr;
    CGameItem* item = (*pool)[static_cast<size_t>(picked)];
    camp->addItem(item, 1);
    return item;
}

bool payFigureheadUpkeep(CCamp* camp)
{
    CCity* capital = camp->getCapital();
    // Without a capital or the figurehead in it nothing is due, so this returns without a report,
    // unlike the failure to pay below.
    if (!capital || !camp->capitalHostsGeneral8007())
        return false;
    const int money = figureheadMoneyCost(capital);
    const int food = figureheadFoodCost(capital);
    // Both stocks are tested before either is charged, so a capital short of food does not lose
    // its money. A stock exactly equal to the cost counts as too small.
    if (capital->getEffectiveMoney() <= money || capital->getEffectiveFood() <= food) {
        report(nullptr, 6, CLanguageManager::getInstance()->getText(kFigureheadUnpaidText));
        return false;
    }
    capital->addCityMoney(-money, 0);
    capital->addMoneyExpenseStat(12, money);
    capital->addCityFood(-food, 0);
    capital->addFoodExpenseStat(12, food);
    // Food of 4000 and money of 200 give 5 + 10 = 15 contribution. A positive result below 1 is
    // lifted to 1, the top is 35, and the fraction is dropped when it is added.
    float e = static_cast<float>(food) / 800.0f + static_cast<float>(money) / 20.0f;
    if (e > 0 && e < 1)
        e = 1;
    e = std::min(e, 35.0f);
    CCampManager::getInstance()->counters.contribute += static_cast<int>(e);
    report(nullptr, 6, formatId(kFigureheadPaidText, money, food, static_cast<int>(e)).c_str());
    return true;
}

int promoteLeader(CCamp* camp)
{
    CGeneral* leader = camp->getLeader();
    if (!leader)
        return 0;
    // The player's leader gains no office by towns while the figurehead lives in some city.
    if (camp->isPlayerCamp()) {
        const CGeneral* figurehead = CGeneralManager::getInstance()->getGeneral(kFigureheadId);
        if ((figurehead && figurehead->getCity()) || officeId(leader) == kSupremeOffice)
            return 0;
    }
    const int towns = camp->countTowns();
    // Every promotion is paid against the office held when the step began.
    const int startLevel = officeLevel(officeId(leader));
    int promotions = 0;
    // One call can climb several rows, since the office is read afresh for each: a leader holding
    // 71 with five towns takes 93, then 120, and counts two promotions.
    for (const TownOffice& row : kTownOffices) {
        if (towns < row.towns || officeId(leader) >= row.office)
            continue;
        COfficial* office = COfficialManager::getInstance()->getOfficial(row.office);
        // The row is skipped unless the manager hands back the very office asked for.
        if (!office || office->ID != row.office)
            continue;
        // Each gain is measured from the starting level, so the gains add up: from level 1 through
        // 2 to 3 pays 200 + 400 = 600.
        leader->addPrestige((office->Level - startLevel) * 200);
        leader->setOfficial(office);
        ++promotions;
    }
    // Refreshed even when no promotion was made, so the camp's record follows the leader's present
    // office.
    camp->leaderOffice = leader->getOfficial();
    if (promotions == 0 || camp->isPlayerCamp())
        return promotions;
    // Judged by the final office, not by the rows passed on the way.
    const int reached = officeId(leader);
    if (reached == kCountryOffice)
        CCampManager::getInstance()->pickCountryId(camp);
    else if (reached > kCountryOffice)
        camp->setCountry(camp->getCountryId());
    // Reached only after a promotion in this call, so a leader who already held the office does
    // not take the seal again.
    if (reached == kSupremeOffice)
        takeSupremeOffice(camp, leader);
    return promotions;
}

void run(CCamp* camp, int month)
{
    if (!camp)
        return;
    const bool player = camp->isPlayerCamp();
    // A copy, so every loop below covers the same cities even if a step changes the camp's list.
    const std::vector<CCity*> cities = camp->getCities();
    CCamp* playerCamp = CCampManager::getInstance()->getPlayerCamp();
    // Read from the player's capital whichever camp is being settled.
    const int healer = playerCamp && cityHostsNpcVisitor(playerCamp->getCapital()) ? 2 : 1;
    for (CCity* city : cities)
        healGarrison(camp, city, healer);
    settleLoans(camp);
    for (CCity* city : cities)
        payGarrisonUpkeep(camp, city);
    researchStep(camp);
    if (month == 12)
        for (CCity* city : cities)
            growPopulation(camp, city);
    for (CCity* city : cities)
        upgradeLevel(camp, city);
    if (month % 3 == 0) {
        for (CCity* city : cities) {
            if (!city->getSatrap())
                continue;
            // The count is set anew, not added to: 60000 people give 1000. Cities without a satrap
            // were skipped above and get neither this nor income and pay.
            city->soldiers = city->people / 60;
            // Must precede paySalaries, which pays from the new money and quotes the income stored
            // here.
            quarterlyMoneyIncome(camp, city, incomeFactor(camp, city));
            paySalaries(camp, city);
            if (city->isPlayerCapital())
                CItemRewardTables::getInstance()->restockShop();
        }
        CCampManager* camps = CCampManager::getInstance();
        if (player)
            camps->addItemType2(1);
        if (player && month == 12)
            for (int i = 0; i < 6; ++i)
                camps->addCallTypeCount(i, 2);
        // June is also a quarter month, and this loop starts after all incomes are booked, so the
        // convoys carry this quarter's royal money too.
        if (month == 6)
            for (CCity* city : cities)
                if (city->getSatrap()) {
                    harvest(camp, city, incomeFactor(camp, city));
                    sendRoyalStores(city);
                }
    }
    // Safety of 250 adds 7 support: 2.5 + 5 with the fraction dropped.
    for (CCity* city : cities)
        city->addSupport(static_cast<int>(static_cast<float>(city->safety) / 100.0f + 5.0f));
    if (player) {
        spreadIntelligence(camp);
    } else {
        for (CCity* city : cities)
            findCityItem(camp, city);
        camp->equipOfficers();
    }
    if (player)
        payFigureheadUpkeep(camp);
    // The January question comes before the promotion, so its conditions see the office the month began with.
    rulerquestions::askJanuaryQuestion(camp, month);
    const CGeneral* leader = camp->getLeader();
    // Taken before promoteLeader replaces the office, so the announcement can compare old and new.
    const COfficial* officeBefore = leader ? leader->getOfficial() : nullptr;
    promoteLeader(camp);
    rulerquestions::announcePromotion(camp, officeBefore);
}

} // namespace campsettlement
