#pragma once

// Seeded headless runs of the sample stage, and their saves compared.

#include "../../common/CommonTestFiles.h"
#include "SampleStageFolder.h"

#include "autoplay/HeadlessCampaign.h"
#include "launch/GameData.h"
#include "launch/StartupTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

// Plays the sample stage from seed 11 for the months, afterStart running once the campaign has started, and
// returns the save written at the end into the folder under the name. Each run starts from the city table just
// read, as the program does: a stage start keeps what the garrisons' empty slots hold.
inline std::string runSeededSample(const TempFolder& folder, const std::string& name, int months,
                                   const std::function<void()>& afterStart)
{
    if (startupTablesLoaded())
        loadCityTable();
    {
        autoplay::HeadlessCampaign campaign;
        autoplay::Options options;
        options.stageFolder = sampleStageFolder();
        options.months = months;
        options.seed = 11;
        options.seedGiven = true;
        std::string error;
        EXPECT_TRUE(campaign.start(options, error)) << error;
        afterStart();
        autoplay::MonthReport report;
        for (int month = 0; month < months && campaign.runMonth(report); ++month) {
        }
        EXPECT_TRUE(campaign.writeSave(folder.path(name), error)) << error;
    }
    return TempFolder::read(folder.path(name));
}

// The save without its NPC block and its tail (whose hash covers the block). A stage start scatters the NPCs
// before the run's seed is set, so within one process their places follow whatever the last campaign drew;
// the program itself runs one campaign a process.
inline std::string saveWithoutNpcPlaces(std::string save)
{
    for (const auto& [open, close] :
         {std::pair<std::string, std::string>{"<npcinfo>", "</npcinfo>"}, {"<tail ", "/>"}}) {
        const std::size_t from = save.find(open);
        const std::size_t to = from == std::string::npos ? from : save.find(close, from);
        if (to != std::string::npos)
            save.erase(from, to + close.size() - from);
    }
    return save;
}
