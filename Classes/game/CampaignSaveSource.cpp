/*
 * Gathers what a campaign save needs from the managers in play. The general facts, such as dates,
 * seed and stage, are copied once into a record when the source is built and handed to the base
 * class. The item, general, work and story blocks are instead read live from their managers when
 * each save method is called. A source should therefore be built for the save at hand and used
 * before the campaign moves on, or the record and the blocks will describe different moments.
 */
#include "game/CampaignSaveSource.h"

#include "common/GameRandom.h"
#include "game/CTurnBased.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "story/CAchievementManager.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CampaignInPlay.h"
#include "world/GameSettings.h"

namespace {

constexpr int kLfgHallSwitch = 5; // the campaign switch that saves the hall's skill block

} // namespace

TSaveCampaignInfo campaignSaveInfo()
{
    const CTurnBased* turn = CTurnBased::getInstance();
    const CCampManager* camps = CCampManager::getInstance();
    const TStageInPlay& stage = stageInPlay();
    TSaveCampaignInfo info;
    info.year = campaignInPlay().year;
    info.month = campaignInPlay().month;
    info.startYear = campaignInPlay().campaignStartYear;
    info.startMonth = campaignInPlay().campaignStartMonth;
    info.difficulty = camps->getSetting(kGameDifficulty);
    info.randomSeed = recordedSeed();
    info.storeName = stage.name;
    info.stageGuid = stage.guid;
    info.stageVersion = stage.version;
    info.stageLocation = stage.location;
    info.achievementsOff = achievementsOff();
    info.storyIndex = CStoryManager::getInstance()->currentIndex;
    info.lfgHallEnabled = camps->isDlcEnabled(kLfgHallSwitch);
    const CCamp* player = camps->getPlayerCamp();
    // A player's camp that exists but is invalid or inactive ends the game even if the turn has
    // not reached its final state. Having no player's camp at all does not count as game over.
    info.gameOver =
        turn->m_state == CTurnBased::kGameOverState || (player && (!CCamp::isValid(player) || player->active == 0));
    // Any value but 0 allows saving (-1, the unset option, among them).
    info.savingAllowed = camps->getSetting(kGameIsSave) != 0;
    info.betweenMonths = turn->isBetweenMonths();
    info.randomState = randomState();
    return info;
}

// The record must be complete before the base is built, so it comes from a free function that
// needs no part of this object.
CCampaignSaveSource::CCampaignSaveSource() : CWorldSaveSource(campaignSaveInfo()) {}

bool CCampaignSaveSource::saveItems(CTextBuffer& buffer) const
{
    CGameItemManager::getInstance()->saveItems(buffer);
    return true;
}

bool CCampaignSaveSource::saveNewItems(CTextBuffer& buffer) const
{
    CGameItemManager::getInstance()->saveNewItems(buffer);
    return true;
}

bool CCampaignSaveSource::saveGeneral(int id, CTextBuffer& buffer) const
{
    // An id without a general writes nothing and still reports success, so a gap in the ids does
    // not stop the save.
    if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(id))
        general->save(buffer);
    return true;
}

bool CCampaignSaveSource::saveWork(int generalId, CTextBuffer& buffer) const
{
    const CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId);
    // The work is asked for only after the general is known to be on the map and busy. For anyone
    // else the block stays empty, which is not a failure.
    if (general && general->isOnMap() && general->isBusy())
        general->getWork()->save(buffer);
    return true;
}

bool CCampaignSaveSource::saveMissions(CTextBuffer& buffer) const
{
    CMissionManager::getInstance()->save(buffer);
    return true;
}

bool CCampaignSaveSource::saveNpcTasks(CTextBuffer& buffer) const
{
    CNpcTaskManager::getInstance()->writeSaveBlock(buffer);
    return true;
}

bool CCampaignSaveSource::saveNpcs(CTextBuffer& buffer) const
{
    CNpcInfoManager::getInstance()->writeSaveBlock(buffer);
    return true;
}

bool CCampaignSaveSource::saveEvents(CTextBuffer& buffer) const
{
    writeEventInfo(buffer);
    return true;
}

bool CCampaignSaveSource::saveLfgSkills(CTextBuffer& buffer) const
{
    CGeneralManager::getInstance()->writeLfgSkillInfo(buffer);
    return true;
}

// Unlike the blocks above, this takes no buffer: the manager does its own saving. The hall's file
// below works the same way.
void CCampaignSaveSource::saveAchievements() const
{
    CAchievementManager::getInstance()->save();
}

void CCampaignSaveSource::saveLfgFile() const
{
    CGeneralManager::getInstance()->saveHall();
}
