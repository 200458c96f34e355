#pragma once

#include "SampleStageFolder.h"
#include "autoplay/HeadlessCampaign.h"

#include "launch/GameData.h"
#include "launch/StageGame.h"
#include "launch/StartupTables.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "world/CCityManager.h"

#include <cstdint>
#include <string>

namespace samplecampaign {

// Starts the sample stage headless with the seed, as varkelm-autoplay does; false with the message.
inline bool start(autoplay::HeadlessCampaign& campaign, std::uint32_t seed, std::string& error)
{
    // The start-up tables are read once per process; a test before this one may have emptied the cities.
    if (startupTablesLoaded() && !CCityManager::getInstance()->findCity(1))
        loadCityTable();
    autoplay::Options options;
    options.stageFolder = sampleStageFolder();
    options.seed = seed;
    options.seedGiven = true;
    return campaign.start(options, error);
}

// The campaign's NPCs, missions and records would reach the next test of the process.
inline void end()
{
    CNpcTaskManager::getInstance()->dropRunningMission();
    CNpcInfoManager::getInstance()->reset();
    CMissionManager::getInstance()->clear();
    resetWorldState();
}

} // namespace samplecampaign
