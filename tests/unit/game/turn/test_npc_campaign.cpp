// The NPCs of the sample world through the headless campaign, as varkelm-autoplay runs it: the world's step
// runner gives them their month (moves, shows, task choice, the computer's completions) and the campaign frame
// steps a running NPC mission to its end.
#include "autoplay/HeadlessCampaign.h"
#include "SampleStageFolder.h"

#include "game/CTurnBased.h"
#include "bigmap/WorldClock.h"
#include "general/CGeneral.h"
#include "launch/GameData.h"
#include "launch/StageGame.h"
#include "launch/StartupTables.h"
#include "story/CMission.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCityManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "BuildPaths.h"

namespace {

class NpcCampaign : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (startupTablesLoaded() && !CCityManager::getInstance()->findCity(1))
            loadCityTable();
        // An earlier test of this process may have given the managers tables of its own.
        CNpcTaskManager::getInstance()->loadTaskList();
        CNpcInfoManager::getInstance()->loadTables();
        autoplay::Options options;
        options.stageFolder = sampleStageFolder();
        options.months = 6;
        options.seed = 82;
        options.seedGiven = true;
        std::string error;
        ASSERT_TRUE(campaign.start(options, error)) << error;
    }

    void TearDown() override
    {
        CNpcTaskManager::getInstance()->dropRunningMission();
        CNpcInfoManager::getInstance()->reset();
        // The campaign's mission definitions would reach the next test's mission manager.
        CMissionManager::getInstance()->clear();
        // And its generals' works (the system generals' among them) the next test's days.
        resetWorldState();
    }

    autoplay::HeadlessCampaign campaign;
};

TEST_F(NpcCampaign, TheNpcsLiveTheirMonthsAndATaskRunsToItsEnd)
{
    CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
    CNpcTaskManager* tasks = CNpcTaskManager::getInstance();
    for (int t = 0; t < CNpcTaskManager::kTaskCount; ++t) {
        ASSERT_NE(tasks->getTask(t), nullptr) << t;
        EXPECT_FALSE(tasks->getTask(t)->steps.empty()) << "the shipped script of task " << t << " is read";
    }
    std::vector<CCity*> start;
    for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot) {
        const CNpcInfo* npc = npcs->getNpc(slot);
        ASSERT_NE(npc->getGeneral(), nullptr) << slot;
        EXPECT_FALSE(CCamp::isValid(npc->getGeneral()->getCamp())) << "NPC " << slot << " serves no camp";
        start.push_back(npc->city);
    }
    bool moved = false;
    bool shown = false;
    bool doneByComputer = false;
    autoplay::MonthReport report;
    for (int month = 0; month < 4; ++month) {
        ASSERT_TRUE(campaign.runMonth(report));
        for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot) {
            const CNpcInfo* npc = npcs->getNpc(slot);
            moved = moved || npc->city != start[static_cast<std::size_t>(slot)];
            shown = shown || npc->active == 1;
        }
        for (int t = 0; t < CNpcTaskManager::kTaskCount; ++t)
            doneByComputer = doneByComputer || tasks->getTask(t)->complate == 1;
    }
    EXPECT_TRUE(moved) << "no NPC left his city in four months";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(doneByComputer) << "no computer city completed an NPC's task";

    // An open task started as the NPC mission runs within the month's frames and marks itself done.
    CNpcInfo* chosen = nullptr;
    for (int slot = 0; slot < CNpcInfoManager::kCount && !chosen; ++slot)
        if (npcs->getNpc(slot)->hasOpenTask() && npcs->getNpc(slot)->currentTask <= 54)
            chosen = npcs->getNpc(slot);
    ASSERT_NE(chosen, nullptr);
    chosen->startTask();
    ASSERT_NE(tasks->getRunningMission(), nullptr);
    for (int frame = 0; frame < 100 && tasks->getRunningMission(); ++frame)
        worldclock::tick(CTurnBased::kBaseSpeed);
    EXPECT_EQ(tasks->getRunningMission(), nullptr);
    EXPECT_EQ(chosen->currentTask, CNpcInfo::kNoTask) << "the script's last step finished his task";
}

} // namespace
