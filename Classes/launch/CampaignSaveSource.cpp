/*
 * Supplies the campaign's blocks of a save by passing the text buffer to the manager that owns
 * each kind of data. The general world data comes from the base class, set up with
 * campaignSaveInfo. Every block method returns true, even when it had nothing to write, so the
 * result does not tell whether text was added.
 */
#include "launch/CampaignSaveSource.h"

#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/StageGame.h"
#include "story/CAchievementManager.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/GameEventInfoManager.h"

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

// An id without a general adds nothing to the buffer and still counts as success.
bool CCampaignSaveSource::saveGeneral(int id, CTextBuffer& buffer) const
{
    if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(id))
        general->save(buffer);
    return true;
}

bool CCampaignSaveSource::saveWork(int generalId, CTextBuffer& buffer) const
{
    const CGeneral* general = CGeneralManager::getInstance()->getGeneral(generalId);
    // Only a general who is both on the map and busy has his work written; getWork is used
    // unchecked on the strength of this test.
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

// Takes no buffer and returns nothing: the manager does its own saving, as the hall's does in
// saveLfgFile.
void CCampaignSaveSource::saveAchievements() const
{
    CAchievementManager::getInstance()->save();
}

void CCampaignSaveSource::saveLfgFile() const
{
    CGeneralManager::getInstance()->saveHall();
}
