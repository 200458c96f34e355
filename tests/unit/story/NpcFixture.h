#pragma once

// The small world with the mission screens recorded, 57 NPC tasks without steps, and the thirty NPC records
// played by generals 40..69 of no camp, none in a city; the month is February of the first year, so the
// scene lists are not empty for the first month. Settings, loans and the goods table are put back.

#include "MissionFixture.h"

#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"

#include <string>
#include <vector>

class NpcFixture : public MissionFixture {
protected:
    void SetUp() override
    {
        MissionFixture::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        m_chuzheng = camps->getSetting(kAiChuzhengRate);
        m_haveChild = camps->getSetting(kHaveChild);
        m_goods = npcs()->getCaravanGoods();
        camps->lmnpcid = camps->lfnpcid = -1;
        std::string list = "<tasklist>";
        for (int t = 0; t < CNpcTaskManager::kTaskCount; ++t)
            list += "<task/>";
        ASSERT_TRUE(tasks()->loadTaskListText(list + "</tasklist>"));
        npcs()->reset();
        for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot) {
            CNpcInfo* n = npc(slot);
            n->id = slot;
            n->city = nullptr;
            n->taskList.clear();
            n->generalId = general(40 + slot)->getId();
        }
        campaignInPlay().month = 2;
    }

    void TearDown() override
    {
        CCampManager* camps = CCampManager::getInstance();
        camps->setSetting(kAiChuzhengRate, m_chuzheng);
        camps->setSetting(kHaveChild, m_haveChild);
        camps->lmnpcid = camps->lfnpcid = -1;
        npcs()->setCaravanGoods(m_goods);
        npcs()->reset();
        tasks()->loadTaskListText("<tasklist/>");
        MissionFixture::TearDown();
    }

    static CNpcInfoManager* npcs() { return CNpcInfoManager::getInstance(); }
    static CNpcTaskManager* tasks() { return CNpcTaskManager::getInstance(); }
    static CNpcInfo* npc(int slot) { return npcs()->getNpc(slot); }
    static TMissionInfo* task(int id) { return tasks()->getTask(id); }
    // Offered and not done.
    static void offer(int id)
    {
        task(id)->publish = 1;
        task(id)->complate = 0;
    }
    // The NPC in the city, idle and shown, with the task open.
    CNpcInfo* placed(int slot, CCity* where, int taskId = CNpcInfo::kNoTask)
    {
        CNpcInfo* n = npc(slot);
        n->city = where;
        n->active = 1;
        n->currentTask = taskId;
        if (task(taskId))
            offer(taskId);
        return n;
    }

private:
    int m_chuzheng = 0;
    int m_haveChild = 0;
    std::vector<TCaravanGoods> m_goods;
};
