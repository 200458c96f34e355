// The headless run is the game without its window: the campaign's clock runs on the engine's scheduler as the
// world screen runs it in the game, but no world screen is made, so neither its file nor its pictures are read.
#include "autoplay/HeadlessCampaign.h"
#include "SampleStageFolder.h"

#include "bigmap/CWorldUI_0.h"
#include "bigmap/WorldClock.h"
#include "launch/GameData.h"
#include "launch/StageGame.h"
#include "launch/StartupTables.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "world/CCityManager.h"

#include <gtest/gtest.h>

#include <string>
#include "BuildPaths.h"

TEST(WorldClockHeadless, TheClockAdvancesTheMonthsWithoutAWorldScreen)
{
    if (startupTablesLoaded() && !CCityManager::getInstance()->findCity(1))
        loadCityTable();
    autoplay::HeadlessCampaign campaign;
    autoplay::Options options;
    options.stageFolder = sampleStageFolder();
    options.months = 2;
    options.seed = 11;
    options.seedGiven = true;
    std::string error;
    ASSERT_TRUE(campaign.start(options, error)) << error;
    EXPECT_EQ(CWorldUI_0::existing(), nullptr);
    EXPECT_EQ(worldclock::parts() != nullptr, true);

    autoplay::MonthReport first, second;
    ASSERT_TRUE(campaign.runMonth(first));
    const int ticks = worldclock::ticksSinceReset();
    ASSERT_TRUE(campaign.runMonth(second));
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(second.year * 12 + second.month, first.year * 12 + first.month + 1);
    EXPECT_EQ(CWorldUI_0::existing(), nullptr);

    // The campaign's NPCs, missions and records would reach the next test.
    CNpcTaskManager::getInstance()->dropRunningMission();
    CNpcInfoManager::getInstance()->reset();
    CMissionManager::getInstance()->clear();
    resetWorldState();
}
