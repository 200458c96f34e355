// A city's month: its affairs in priority order, and the affairs that one city does alone.
#include "ai/CityAffairs.h"

#include "ai/AiCityActions.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "ai/CampCityRoutines.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

namespace cityaffairs {

namespace {

constexpr int kIdleFilter = 1;
constexpr int kIdleCapacity = 256;
constexpr int kRichCity = 19999;
// Ranking codes of the developments (agriculture, business, irrigation, safety, defence), the captive search
// and the training.
constexpr int kDevelopmentRanking[5] = {18, 19, 20, 22, 21};
constexpr int kCaptiveRanking = 24;
constexpr int kTrainingRanking = 6;
constexpr int kTrainers = 3;

using CityAction = int (*)(int cityId);

// The affairs that are one city action by the city's id.
constexpr CityAction kPlainActions[kAffairCount] = {
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    aiRecruitFreeGeneral,
    nullptr,
    nullptr,
    nullptr,
    aiEmptyAction6,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    aiEmptyAction1,
    aiEmptyAction2,
    aiEmptyAction3,
    aiEmptyAction4,
    aiExecuteEnemyCaptive,
    aiAppointChiefOfficers,
    aiChooseSatrap,
    aiAssignOffices,
    aiRunRandomStrategies,
    aiRelocateToStronghold,
    aiEmptyAction5,
    aiRunOccasionalStrategies,
    aiLurePlayerGeneral,
    aiPersuadeCaptive,
    aiBreakAlliances,
};

// Asked for each affair of every city: the idle list and the ranking keep their room from one ask to the next.
// The ranking holds until the next ask; the actions the affairs hand it to never come back here.
const std::vector<CGeneral*>& rankedIdle(CCity* city, int code)
{
    static std::vector<CGeneral*> idle;
    static std::vector<CGeneral*> ranked;
    aiListCityGenerals(city, kIdleFilter, kIdleCapacity, idle);
    aiRankGenerals(idle, code, ranked);
    return ranked;
}

void develop(const CityInfo& info, int kind)
{
    const int money = aiCityMoney(info.city);
    const int intensity = money > kRichCity ? 1 : 0;
    if (money < aiDevelopmentCost(info.city, intensity, kind))
        return;
    const std::vector<CGeneral*>& ranked = rankedIdle(info.city, kDevelopmentRanking[kind]);
    if (!ranked.empty())
        aiDevelop(kind, info.id, ranked.front()->getId(), intensity);
}

void train(const CityInfo& info)
{
    const std::vector<CGeneral*>& ranked = rankedIdle(info.city, kTrainingRanking);
    const int count = std::min(kTrainers, static_cast<int>(ranked.size()));
    // The weakest of the chosen trains first.
    for (int k = count - 1; k >= 0; --k)
        aiTrainArmy(info.id, ranked[static_cast<std::size_t>(k)]->getId());
}

} // namespace

void runAffair(int affair, CityInfo& info)
{
    if (affair < 5) {
        develop(info, affair);
        return;
    }
    switch (affair) {
    case 6:
        if (!rankedIdle(info.city, kCaptiveRanking).empty())
            aiSeekCaptive(info.id);
        return;
    case 7:
        if (!rankedIdle(info.city, kTrainingRanking).empty())
            aiInciteDefection(info.id);
        return;
    case 8:
        campcity::conscriptDecision(info);
        return;
    case 10:
        train(info);
        return;
    case 11:
        launchAttack(info);
        return;
    case 12:
        return;
    case 13:
        runTransport(info);
        return;
    case 14:
        rebalanceOfficers(info);
        return;
    default:
        if (affair >= 0 && affair < kAffairCount && kPlainActions[affair])
            kPlainActions[affair](info.id);
    }
}

void decideCityAffairs(CCity* city)
{
    if (!city)
        return;
    AffairsContext context = readContext(city);
    // Highest first: the first affair at 0 or below ends the affairs that run.
    for (const Affair& affair : runOrder(affairPriorities(context))) {
        if (affair.priority <= 0)
            break;
        runAffair(affair.number, context.city);
    }
}

} // namespace cityaffairs
