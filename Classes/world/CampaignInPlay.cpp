#include "world/CampaignInPlay.h"

namespace {

int g_achievementsOff = 0;
std::uint32_t g_recordedSeed = 0;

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
    month = campaignStartMonth - 1;
    assassinationTargets.clear();
    works.clear();
    appearedSpecialCities.clear();
    appearedRandomCities.clear();
    battleWork = nullptr;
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
