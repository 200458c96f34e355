/*
 * Holds the one stage record and one campaign record, the achievements switch, the recorded seed
 * and the two hooks that tell the turn loop's side of camps made and dropped. All of it is
 * process-wide state.
 */
#include "world/CampaignInPlay.h"

namespace {

int g_achievementsOff = 0;
std::uint32_t g_recordedSeed = 0;
CampMadeHook g_campMade = nullptr;
CampsDroppedHook g_campsDropped = nullptr;

} // namespace

TStageInPlay& stageInPlay()
{
    static TStageInPlay stage;
    return stage;
}

TCampaignInPlay& campaignInPlay()
{
    static TCampaignInPlay campaign;
    return campaign;
}

void TCampaignInPlay::startAfresh()
{
    year = campaignStartYear;
    // A stage starting in March gets month 2, so getMonthsElapsed() gives 2; one starting in
    // January gets month 0.
    month = campaignStartMonth - 1;
    assassinationTargets.clear();
    works.clear();
    appearedSpecialCities.clear();
    appearedRandomCities.clear();
    battleWork = nullptr;
}

CampMadeHook setCampMadeHook(CampMadeHook hook)
{
    const CampMadeHook previous = g_campMade;
    g_campMade = hook;
    return previous;
}

CampsDroppedHook setCampsDroppedHook(CampsDroppedHook hook)
{
    const CampsDroppedHook previous = g_campsDropped;
    g_campsDropped = hook;
    return previous;
}

void campMadeInPlay(CCamp* camp, bool manual, bool joinTurnOrder)
{
    // Without an installed hook the new camp is simply not announced.
    if (g_campMade)
        g_campMade(camp, manual, joinTurnOrder);
}

void campRecordsDropped()
{
    if (g_campsDropped)
        g_campsDropped();
}

int achievementsOff()
{
    return g_achievementsOff;
}

void setAchievementsOff(int value)
{
    g_achievementsOff = value;
}

std::uint32_t recordedSeed()
{
    return g_recordedSeed;
}

void setRecordedSeed(std::uint32_t seed)
{
    g_recordedSeed = seed;
}
