// The health course of the month: death months drawn in January, illnesses that pass or grow grave, deaths,
// and the long illness that a city's money may cure.
#include "game/MonthRules.h"

#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/MonthReport.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldNotices.h"

#include <set>
#include <vector>

namespace monthrules {
namespace {

constexpr int kDeathDueText = 8258;
constexpr int kGraveIllnessText = 8257;
constexpr int kLongIllnessHealedText = 71621;
constexpr int kLongIllnessWorseText = 9343;
constexpr int kLongIllness = 14;
constexpr int kDying = 12;
constexpr int kGrave = 7;
constexpr int kCureMoney = 500;

void reportName(const CGeneral* g, int textId)
{
    char name[128];
    char text[1024];
    formatText(text, sizeof text, CLanguageManager::getInstance()->getText(textId), g->getFullName(name, sizeof name));
    monthReport(nullptr, 2, text);
}

// The created and configured generals on the map; system units from 8000 up keep their own course.
std::vector<CGeneral*> presentGenerals()
{
    std::vector<CGeneral*> list;
    CGeneralManager::getInstance()->forEachInPlay(0, CGeneral::kFirstSystemId, [&list](CGeneral* g) {
        if (g->isOnMap())
            list.push_back(g);
    });
    return list;
}

// Month and year are compared separately, so the death month has to be in step with the current
// year. That is why healthAndAgeing() draws it anew each January for those whose death year has
// come.
bool deathDue(const CGeneral* g, int year, int month)
{
    return year >= g->getDeathYear() && month >= g->getDeathMonth();
}

} // namespace

MonthLists& lists()
{
    // One object, built on the first call, is shared by the steps that fill the lists and those
    // that announce them. Each filling step clears its own list first.
    static MonthLists monthLists;
    return monthLists;
}

// One monthly step. States 1 to 3 run upwards and then pass to 0, while 4 to 11 climb by one
// towards 12, where death follows. From 7 it takes five steps to reach 12, and the sixth sets
// dies. The long illness has a 20 percent chance to end; other values stay as they are.
int nextHealthState(int health, bool awayOrFieldCaptive, bool& dies)
{
    dies = false;
    switch (health) {
    case 1:
    case 2:
        return health + 1;
    case 3:
        return 0;
    case kDying:
        // A general away on a work or held in the field lives on until he is home.
        dies = !awayOrFieldCaptive;
        return kDying;
    case kLongIllness:
        return randomPercent(20) ? 0 : kLongIllness;
    default:
        if (health >= 4 && health < kDying)
            return health + 1;
        return health;
    }
}

void healthAndAgeing()
{
    CWorldNotices::getInstance()->deadOfficers.clear();
    const TCampaignInPlay& calendar = campaignInPlay();
    const std::vector<CGeneral*> generals = presentGenerals();
    // Drawn before the main loop, so a general whose month comes out as 1 is already due in this
    // same pass.
    if (calendar.month == 1)
        for (CGeneral* g : generals)
            if (g->getAge() > 98 || g->getDeathYear() <= calendar.year)
                g->setDeathMonth(randomRange(1, 12));
    for (CGeneral* g : generals) {
        // The list was taken before the loop, and deaths are handled inside it, so presence is
        // tested again.
        if (!g->isOnMap())
            continue;
        g->setDrunkState(0);
        // A general may be talked round once a month.
        g->communicationsign = 0;
        const bool player = g->isInPlayerCamp();
        // The limit of 6 leaves those already at 7 or beyond to their course; without it they
        // would be sent back here each month and never reach the fatal state.
        if (deathDue(g, calendar.year, calendar.month) && g->getHealthState() <= 6) {
            g->worsenHealth(kGrave);
            if (player)
                reportName(g, kDeathDueText);
            // Skipping the rest keeps the illness from advancing a second step in the month it was
            // set.
            continue;
        }
        bool dies = false;
        // The old state is kept because the report below is for the step from 4 to 5, which the
        // new value would no longer show as 4.
        const int before = g->getHealthState();
        const bool away = g->isAwayOnWork() || g->getPersonalState() == CGeneral::kCaptiveInField;
        g->setHealth(nextHealthState(before, away, dies));
        if (before == 4 && player)
            reportName(g, kGraveIllnessText);
        // Death is handled last, after the new state has been stored and reported.
        if (dies)
            CCampManager::getInstance()->onGeneralDeath(g);
    }
}

void longIllness()
{
    for (CGeneral* g : presentGenerals()) {
        if (g->getHealthState() != kLongIllness || g->fallinilltime <= 0)
            continue;
        // The outcome is settled only in the month the counter reaches 0: a counter of 3 waits
        // through two calls and is decided in the third. Counters already at 0 are passed over
        // above.
        if (--g->fallinilltime > 0)
            continue;
        const bool player = g->isInPlayerCamp();
        if (randomPercent(20)) {
            g->setHealth(0);
            if (player)
                reportName(g, kLongIllnessHealedText);
            continue;
        }
        CCity* city = g->getCity();
        // Members of the player's camp turn grave without any payment by the city. For others the
        // city's owner decides, and someone with no city, or in a city without a valid owner,
        // simply recovers.
        if (player) {
            g->setHealth(kGrave);
            reportName(g, kLongIllnessWorseText);
        } else if (city && CCamp::isValid(city->getCityOwner())) {
            // A rich city pays for the cure.
            if (city->getMoney() > kCureMoney) {
                city->addCityMoney(-kCureMoney, 0);
                g->setHealth(0);
            } else {
                g->setHealth(kGrave);
            }
        } else {
            g->setHealth(0);
        }
    }
}

void plague()
{
    const CCampaignCounters& counters = CCampManager::getInstance()->counters;
    // The value -1 switches the whole pass off, including for cities that are still marked.
    if (counters.pestilencetime == -1)
        return;
    CCityManager* cities = CCityManager::getInstance();
    // A city reached by the spread this pass does not spread it again.
    std::set<const CCity*> reached;
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
        CCity* city = cities->findCity(id);
        // Cities struck by the spread have already had applyPlague() below. Without the set, a
        // neighbour with a higher id would suffer it again when the scan reached it.
        if (!city || reached.count(city) || city->pestilence == 0)
            continue;
        city->applyPlague();
        // The percent chance of spreading: 10 from other cities, 20 from the player's, lowered to
        // 4 once isdealwithpestilence is set.
        const int q = city->isPlayerCity() ? (counters.isdealwithpestilence ? 4 : 20) : 10;
        if (!randomPercent(q) || city->neighbours.empty())
            continue;
        CCity* next = city->neighbours[static_cast<size_t>(randomRange(0, static_cast<int>(city->neighbours.size())))];
        next->pestilence = 1;
        next->applyPlague();
        reached.insert(next);
    }
}

} // namespace monthrules
