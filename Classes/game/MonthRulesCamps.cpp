// The month's rules between generals and their camps: captives escaping, loyalty wearing away far from the
// capital, officers leaving their camps, the sick searchers' recall, the quadrennial gifts and the rebellions.
#include "game/MonthRules.h"

#include "ai/CampAiAnswers.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "general/RelationRules.h"
#include "game/TurnAnnouncements.h"
#include "game/TurnLists.h"
#include "game/TurnServices.h"
#include "game/WorkStates.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/MonthReport.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace monthrules {
namespace {

constexpr int kEscapeText = 8434;
constexpr int kManyEscapedText = 8472;
constexpr int kEscapedTalkText = 8777;
constexpr int kLoyaltyLossText = 8242;
constexpr int kSearchWork = 13;
using workstate::kReturning;
constexpr int kFirstGiftGeneral = 9065;
// rebellions() looks at the ids from 1 to this one, both included.
constexpr int kLastRebelCity = 58;
constexpr int kRebellionMonth = 19;

std::string nameOf(const CGeneral* g)
{
    char name[128];
    // The result is a string of its own, so it outlives the local buffer.
    return g->getFullName(name, sizeof name);
}

// Sworn brothers, spouses, children and parents stay loyal to their leader whatever the distance.
bool isKinOf(const CGeneral* g, const CGeneral* leader)
{
    return g->isSwornBrother(leader) || g->isSpouse(leader) || g->isChild(leader) || g->isParent(leader);
}

// The chance that one officer loses loyalty once his city has been picked. With individuality[2]
// and [1] both 5 it is (0.8 + 0.15 - 0.32) / 5 = 0.126. A high [1] can push the sum below zero, as
// 0 and 10 do with -0.098, and that counts as no chance.
float erosionChance(const CGeneral* g)
{
    const float u =
        (static_cast<float>(g->individuality[2]) * 0.16f + 0.15f - static_cast<float>(g->individuality[1]) * 0.064f) /
        5.0f;
    return std::max(u, 0.0f);
}

// The cities by rising id, with ids that have no city left out, so callers need no null check.
std::vector<CCity*> citiesInOrder()
{
    std::vector<CCity*> list;
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id)
        if (CCity* c = cities->findCity(id))
            list.push_back(c);
    return list;
}

// The player's office-0 officer names the escapees; the month goes on while the box is open.
void tellEscapes(const std::vector<CGeneral*>& escaped)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (escaped.empty() || !player)
        return;
    std::vector<std::string> names;
    for (const CGeneral* g : escaped)
        names.push_back(nameOf(g));
    // The names are joined into one text first, so a single talk box covers the whole month's
    // escapes.
    const std::string joined = announcements::joinNames(names, 2, 0, kManyEscapedText, 3);
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kEscapedTalkText), joined);
    turnservices::screens()->talkText(text, player->getIm(), nullptr);
}

} // namespace

void captivesEscape()
{
    // Emptied at the start, so the list holds this month's escapes only.
    lists().escapedFromPlayer.clear();
    CCampManager* camps = CCampManager::getInstance();
    for (CCity* city : citiesInOrder()) {
        // The loop walks a copy, so releasing a general cannot disturb it.
        const std::vector<CGeneral*> captives = city->getCaptiveList();
        for (CGeneral* g : captives) {
            // Despite its name the field is used as a count of months held. It goes up for every
            // captive, including those who cannot escape yet, so this function must run once a
            // month.
            const int months = ++g->capturedate;
            if (months <= 7 || g->getPersonalState() == CGeneral::kCaptiveInField)
                continue;
            // The integer division makes the chance rise in steps of half a year: 0.03 for months
            // 8 to 11, 0.06 for 12 to 17, and 0.12 at 24.
            if (!randomChance(static_cast<float>(months / 6) * 0.03f))
                continue;
            // Read before the release, so it tells of the captive's camp as it was while he was
            // held. A captive without a valid camp escapes without a report.
            const bool hadCamp = CCamp::isValid(g->getCamp());
            camps->releaseGeneral(g);
            if (hadCamp && city->isPlayerCity()) {
                char text[1024];
                formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kEscapeText), nameOf(g),
                           city->getName());
                monthReport(nullptr, 2, text);
                lists().escapedFromPlayer.push_back(g);
            }
        }
    }
    tellEscapes(lists().escapedFromPlayer);
}

void loyaltyErosion()
{
    CCampManager* camps = CCampManager::getInstance();
    CCityManager* cityManager = CCityManager::getInstance();
    std::string playerCities;
    for (CCamp* camp : camps->getCampsInPlay()) {
        CCity* capital = camp->getCapital();
        const CGeneral* leader = camp->getLeader();
        if (!capital)
            continue;
        // Larger camps wear away more slowly per city: the divisor is 1.0 with one city and 2.17
        // with ten.
        const float f = 0.13f * static_cast<float>(camp->getCityCount()) + 0.87f;
        for (CCity* city : camp->getCities()) {
            const float d = static_cast<float>(cityManager->getDistance(city, capital));
            // One roll per city opens the rolls for its officers. At distance 500 the chance is
            // 0.6 / 3 = 0.2 for a camp of one city and about 0.09 for ten. Even the capital, at
            // distance 0, keeps a small chance.
            if (!leader || !randomChance((d / 1000.0f + 0.1f) / f / 3.0f))
                continue;
            bool lost = false;
            for (CGeneral* g : city->getOfficerList()) {
                // The leader, his kin and officers whose relation kind to him is above 2 are
                // passed over before any roll.
                if (g == leader || isKinOf(g, leader) || g->getRelationKind(leader) > 2)
                    continue;
                if (!randomChance(erosionChance(g)))
                    continue;
                // The loss is truncated to whole points: a roll of 1.5 with a compatibility
                // distance of 46 gives 1.5 + 50 / 25 = 3.5, so 3 points go.
                g->addLoyalty(-static_cast<int>(randomFloatRange(1, 3) +
                                                static_cast<float>(compatibilityDistance(g, leader) + 4) / 25.0f));
                lost = true;
            }
            // The names read as a list in the report: "Weiriar, Rociax".
            if (lost && city->isPlayerCity())
                playerCities += (playerCities.empty() ? "" : ", ") + std::string(city->getName());
        }
    }
    // Captives wear away by another rule, measured against the leader of their own camp and not
    // their captor. Those whose camp is invalid or has no leader are left out.
    for (CCity* city : citiesInOrder()) {
        for (CGeneral* g : city->getCaptiveList()) {
            CCamp* own = g->getCamp();
            const CGeneral* leader = CCamp::isValid(own) ? own->getLeader() : nullptr;
            if (!leader || g->isSameFamily(leader) || g->getRelationKind(leader) > 2)
                continue;
            const float m = static_cast<float>(g->capturedate);
            const float t = static_cast<float>(compatibilityDistance(g, leader));
            // Months held add less than one hundredth in all, since m / (m + 2) stays below 1;
            // character and compatibility weigh more. With m 2, individuality[1] 10 and t 50 the
            // chance is (0.5 + 15 - 10 + 10) * 0.01 + 0.05 = 0.205.
            const float x = (m / (m + 2) + 15 - static_cast<float>(g->individuality[1]) + t / 5) * 0.01f + 0.05f;
            if (randomChance(x))
                g->addLoyalty(-randomRange(1, 3));
        }
    }
    // Comes after the erosion, so the order below goes by the lowered loyalties. In each computer
    // camp up to three of the least loyal officers may win a point back; officers with equal
    // loyalty keep the order they were gathered in.
    for (CCamp* camp : camps->getCampsInPlay()) {
        if (camp->isPlayerCamp())
            continue;
        std::vector<CGeneral*> officers;
        camp->appendOfficers(officers);
        std::stable_sort(officers.begin(), officers.end(),
                         [](const CGeneral* a, const CGeneral* b) { return a->getLoyalty() < b->getLoyalty(); });
        for (size_t i = 0; i < officers.size() && i < 3; ++i)
            if (randomChance(0.5f))
                officers[i]->addLoyalty(1);
    }
    CCamp* player = camps->getPlayerCamp();
    // One report names all the player's cities that lost loyalty, and none is sent when there were
    // none.
    if (!playerCities.empty() && player) {
        char text[1024];
        formatText(text, sizeof text, CLanguageManager::getInstance()->getText(kLoyaltyLossText), playerCities);
        monthReport(player->getCapital(), 2, text);
    }
}

void defections()
{
    // Cleared before the early return, so last month's names never linger for the announcements.
    lists().defectors.clear();
    CCampManager* camps = CCampManager::getInstance();
    const CCamp* player = camps->getPlayerCamp();
    if (!player || !player->getLeader())
        return;
    for (CCamp* camp : camps->getCampsInPlay()) {
        const CGeneral* leader = camp->getLeader();
        if (!CCamp::isValid(camp) || !leader)
            continue;
        // Those who go are gathered first and moved afterwards, because moving them inside this
        // loop would change the officer lists it walks.
        std::vector<CGeneral*> leaving;
        for (CCity* city : camp->getCities())
            for (CGeneral* g : city->getOfficerList()) {
                if (g == leader || !mayLeaveCamp(g))
                    continue;
                const int level = relationLevel(g->getRelation(leader->getId()));
                // Level 0 leaves for certain. Level 1 and a loyalty below 60 each give a separate
                // chance of 0.3, so an officer with both leaves with 1 - 0.7 * 0.7 = 0.51.
                if (level == 0 || (level == 1 && randomChance(0.3f)) || (g->getLoyalty() < 60 && randomChance(0.3f)))
                    leaving.push_back(g);
            }
        // The count is fixed before wives are added, so only the first defectors' households are
        // looked up. Indexes are used because push_back may move the vector's storage.
        const size_t defectorCount = leaving.size();
        for (size_t i = 0; i < defectorCount; ++i)
            for (CGeneral* member : householdOf(leaving[i]))
                leaving.push_back(member);
        // unique drops only neighbours that are equal, so the sort must come first to bring the
        // same general's entries together.
        std::sort(leaving.begin(), leaving.end(),
                  [](const CGeneral* a, const CGeneral* b) { return a->getId() < b->getId(); });
        // A wife who would have left on her own goes only once.
        leaving.erase(std::unique(leaving.begin(), leaving.end()), leaving.end());
        for (CGeneral* g : leaving) {
            CCity* city = g->getCity();
            if (!city)
                continue;
            // Noted before the move, while the city still stands for the side he is leaving.
            const bool fromPlayer = city->isPlayerCity();
            // His work is cancelled and reset before he changes lists, so he becomes a free
            // general of the same city with no task left over.
            g->cancelWork();
            g->getWork()->reset();
            city->removeGeneral(g, true);
            city->addFreeGeneral(g, true);
            if (fromPlayer)
                lists().defectors.push_back(g);
        }
    }
}

void cancelSickSearches()
{
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        for (CCity* city : camp->getCities())
            for (CGeneral* g : city->getOfficerList()) {
                CWork* work = g->getWork();
                // Only health states above 6 count, and a searcher already on his way back is left
                // to finish his return.
                if (g->getHealthState() > 6 && work->getType() == kSearchWork && work->state != kReturning)
                    work->cancel();
            }
}

void quadrennialGift()
{
    static const int kRows[9][4] = {{41, 156, 167, 1},    {42, 157, 168, 2},    {43, 158, 169, 6},
                                    {44, 159, 170, 7},    {45, 163, 171, 10},   {664, 668, 672, 676},
                                    {665, 669, 673, 677}, {666, 670, 674, 678}, {667, 671, 675, 679}};
    const TCampaignInPlay& calendar = campaignInPlay();
    const int years = calendar.year - calendar.campaignStartYear;
    // Gifts fall in January of years 4, 8 and so on up to 36 after the campaign's start. These
    // tests also keep the row index below within 0 to 8: year 4 reads the first row, year 36 the
    // last, and year 40 gives nothing.
    if (calendar.month != 1 || years <= 0 || years % 4 != 0 || years / 4 > 9)
        return;
    const int* row = kRows[years / 4 - 1];
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (int n = 0; n < 4; ++n) {
        CGeneral* g = generals->getGeneral(kFirstGiftGeneral + n);
        if (!g)
            continue;
        for (int i = 0; i < 4; ++i)
            if (CGameItem* item = CGameItemManager::getInstance()->findItem(row[i]))
                g->receiveItem(item, false);
    }
}

void rebellions()
{
    // Before that month the function returns without touching either list.
    if (campaignInPlay().getMonthsElapsed() < kRebellionMonth)
        return;
    // Two separate lists are started afresh: satraps who rise go to the turn lists, cities that
    // become independent to the month lists.
    turnlists::clearRebelCities();
    lists().independentCities.clear();
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= kLastRebelCity; ++id) {
        CCity* city = cities->findCity(id);
        if (!city)
            continue;
        if (CCamp::isValid(city->getCityOwner())) {
            // A city under siege has other cares than its satrap's ambition.
            if (campAiAnswers().agreesToRebellion(city) && city->isNotBesieged() && city->satrapRebellion())
                turnlists::addRebelCity(city);
        } else if (!city->getFreeGeneralList().empty() && campAiAnswers().agreesToFreeCamp(city)) {
            // Reached only for a city without a valid owner that has at least one free general and
            // whose founding was agreed to.
            city->foundFreeCamp();
            lists().independentCities.push_back(city);
        }
    }
}

} // namespace monthrules
