#include "launch/CampaignSaveSource.h"

#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/StageGame.h"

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
    if (CGeneral* general = CGeneralManager::getInstance()->getGeneral(id))
        general->save(buffer);
    return true;
}

bool CCampaignSaveSource::saveLfgSkills(CTextBuffer& buffer) const
{
    CGeneralManager::getInstance()->writeLfgSkillInfo(buffer);
    return true;
}

void CCampaignSaveSource::saveLfgFile() const
{
    CGeneralManager::getInstance()->saveHall();
}
